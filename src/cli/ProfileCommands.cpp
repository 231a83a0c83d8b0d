// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl dump and set: the five profiles in the owner's terms, and changes
// made through the same model the main window uses.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/BackupDocument.h"
#include "cli/CliCommands.h"
#include "cli/ProfileFileCommands.h"
#include "cli/ProfileSession.h"
#include "cli/ProfileSettingKeys.h"
#include "cli/SettingsTable.h"
#include "device/Cp1252.h"
#include "device/FileStore.h"
#include "i18n/Translations.h"

namespace zul::cli {

namespace {

void PrintShown(const ProfileEditor& editor, int profile, bool active) {
    std::printf(zul::i18n::TrUtf8("zulctl", "Profile %d: %s%s\n").c_str(), profile,
                Printable(editor.Caption(profile)).c_str(),
                active ? zul::i18n::TrUtf8("zulctl", " (active)").c_str() : "");
    // Profiles are numbered 1 to 5, and the record index is one less.
    const ProfileRecord& record = editor.Set().profiles[static_cast<std::size_t>(profile - 1)];
    for (const ShownLine& line : DumpLines(ValuesOf(editor, record, Said))) {
        std::printf("  %s%s\n", LabelColumn(TranslatedWord(line.label)).c_str(),
                    Printable(line.text).c_str());
    }
}

int RunDump(CliContext& context, bool json) {
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    ProfileEditor& editor = session.Editor();
    // The active profile is 0-based. It is shown 1-based, and profile - 1 is compared with it.
    const int active = session.MouseActiveProfile();
    if (json) {
        nlohmann::ordered_json out;
        out["active-profile"] = active + 1;
        nlohmann::ordered_json profiles = nlohmann::ordered_json::array();
        for (int profile = 1; profile <= static_cast<int>(kProfileCount); ++profile) {
            // Each profile is selected before its values are read, since ValuesOf takes the editor
            // as well as the record.
            editor.SelectProfile(profile);
            nlohmann::ordered_json entry;
            entry["profile"] = profile;
            entry["settings"] = SettingsJson(
                ValuesOf(editor, editor.Set().profiles[static_cast<std::size_t>(profile - 1)]));
            profiles.push_back(entry);
        }
        out["profiles"] = profiles;
        std::printf("%s\n", out.dump(2).c_str());
        return kExitOk;
    }
    for (int profile = 1; profile <= static_cast<int>(kProfileCount); ++profile) {
        editor.SelectProfile(profile);
        PrintShown(editor, profile, profile - 1 == active);
        // A blank line goes between profiles but not after the last one.
        if (profile < static_cast<int>(kProfileCount)) {
            std::printf("\n");
        }
    }
    return kExitOk;
}

// The settings of a JSON object as KEY=VALUE words; prints what is wrong.
bool SettingsFromJsonFile(const std::string& path, std::vector<std::string>& out) {
    // One profile's object of 'dump --json' is a few KiB.
    constexpr std::size_t kMaxSettingsJsonBytes = 1024 * 1024;
    std::string text;
    if (const FileRead read = ReadWholeFile(path, kMaxSettingsJsonBytes, text);
        read != FileRead::kOk) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl", "'%1' %2. Check the path and that you may read the file."),
            {path, Said(FileReadText(read, kMaxSettingsJsonBytes))}));
        return false;
    }
    try {
        nlohmann::json root = nlohmann::json::parse(text);
        // Either a whole profile object from 'dump --json' or just its "settings" object is
        // accepted.
        if (root.is_object() && root.contains("settings")) {
            root = root.at("settings");
        }
        if (!root.is_object()) {
            PrintError(
                Fill(zul::i18n::TrUtf8("zulctl", "'%1' holds no JSON object of settings"), {path}));
            return false;
        }
        // nlohmann::json keeps object keys sorted, so the words come out in key order, not file
        // order.
        for (const auto& [key, value] : root.items()) {
            std::string text;
            if (value.is_string()) {
                text = value.get<std::string>();
            } else if (value.is_boolean()) {
                // true and false become the words on and off. Integers are written as decimal
                // text. Floats, null, arrays and nested objects are refused.
                text = value.get<bool>() ? "on" : "off";
            } else if (value.is_number_integer()) {
                text = value.dump();
            } else {
                PrintError(Fill(
                    zul::i18n::TrUtf8("zulctl", "'%1' in '%2' must be a whole number or a text"),
                    {key, path}));
                return false;
            }
            out.push_back(key + "=" + text);
        }
        return true;
    } catch (const nlohmann::json::exception& e) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "'%1' is not JSON: %2"), {path, e.what()}));
        return false;
    }
}

}  // namespace

int RunSet(CliContext& context, int profile, const std::vector<std::string>& assignments) {
    if (assignments.empty()) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl", "name at least one setting, for example: zulctl set cpi1=800"));
        return kExitUsage;
    }
    std::vector<SettingChange> changes;
    // Every word is checked before the mouse is read, so a bad word stops the command without
    // touching the device.
    for (const std::string& text : assignments) {
        SettingChange change;
        std::string error;
        if (!ParseSettingChange(text, change, error, Said)) {
            PrintError(error);
            return kExitUsage;
        }
        changes.push_back(change);
    }
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    ProfileEditor& editor = session.Editor();
    // A profile of 0 means --profile was not given, so the active profile (0-based) plus one is
    // edited.
    const int edited = profile == 0 ? session.MouseActiveProfile() + 1 : profile;
    editor.SelectProfile(edited);
    // Choosing a profile to edit does not make it the mouse's active one.
    int active = session.MouseActiveProfile();
    std::string error;
    // The value of active after the changes is what goes into the written set and into the result.
    if (!ApplySettingChanges(editor, changes, active, error, Said)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "%1 Nothing was written."), {error}));
        return kExitUsage;
    }
    const ButtonControl firstButton = editor.Button(0);
    editor.PrepareApply();
    // PrepareApply can rewrite Button 1. Comparing with the copy taken before it shows whether
    // that happened.
    const bool guarded = editor.Button(0) != firstButton;
    if (guarded) {
        std::printf(
            zul::i18n::TrUtf8(
                "zulctl",
                "No button was left as Left Click, so Button 1 became Left Click (it was %s).\n")
                .c_str(),
            Printable(firstButton.text).c_str());
    }
    // Only what the command named changes; every other value is written back
    // as the mouse holds it.
    auto toWrite = std::make_unique<DeviceProfileSet>(session.Loaded());
    const auto slot = static_cast<std::size_t>(edited - 1);
    // RecordToWrite builds the written record from the changes, the record as loaded and the
    // edited record.
    toWrite->profiles[slot] = RecordToWrite(changes, session.Loaded().profiles[slot],
                                            editor.Set().profiles[slot], guarded);
    toWrite->activeProfile = active;
    nlohmann::ordered_json& result = context.Result();
    result["profile"] = edited;
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    for (const SettingChange& change : changes) {
        long long number = 0;
        const char* end = change.value.data() + change.value.size();
        // A value that is a whole decimal number goes into the result as a JSON number, and any
        // other value goes in as text. "800" gives 800, "-5" gives -5, and "on" stays "on". An
        // empty value stays text.
        const auto [at, parsed] = std::from_chars(change.value.data(), end, number);
        written[change.key] = parsed == std::errc() && at == end && !change.value.empty()
                                  ? nlohmann::ordered_json(number)
                                  : nlohmann::ordered_json(change.value);
    }
    // The result is filled before the save is attempted.
    result["written"] = written;
    result["active-profile"] = active + 1;
    const int saved = session.SaveSet(*toWrite);
    // Only kExitFailure skips the message. Any other code from SaveSet is printed as saved and
    // returned as it is.
    if (saved == kExitFailure) {
        return saved;
    }
    std::printf(
        zul::i18n::TrUtf8("zulctl", "Profile %d saved; all five profiles written to the mouse.\n")
            .c_str(),
        edited);
    return saved;
}

void AddProfileCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* dump = app.add_subcommand(
        "dump", zul::i18n::TrUtf8("zulctl", "Show the five profiles of the mouse"));
    // Option storage is shared_ptr so it outlives this function. The callbacks capture it and read
    // it only when the action runs.
    auto json = std::make_shared<bool>(false);
    dump->add_flag("--json", *json,
                   zul::i18n::TrUtf8("zulctl", "Print the profile records as JSON"));
    dump->callback([&context, &action, json] {
        // The callback only stores the action, which runs later. JSON output comes from either the
        // command's own --json or the global option.
        action = [&context, json] { return RunDump(context, *json || context.Options().json); };
    });

    auto* set = app.add_subcommand(
        "set", zul::i18n::TrUtf8("zulctl",
                                 "Change settings of a profile and save all five "
                                 "profiles to the mouse.") +
                   zul::i18n::TrUtf8("zulctl", kDesktopHelp));
    // A default of 0 stands for the active profile, since the Range check applies only when
    // --profile is given.
    auto profile = std::make_shared<int>(0);
    auto assignments = std::make_shared<std::vector<std::string>>();
    set->add_option(
           "--profile", *profile,
           zul::i18n::TrUtf8("zulctl", "The profile to change (1..5; default: the active one)"))
        ->check(CLI::Range(1, 5));
    set->add_option("KEY=VALUE", *assignments, SettingKeysHelp(Said));
    auto from = std::make_shared<std::string>();
    set->add_option("--from", *from,
                    zul::i18n::TrUtf8(
                        "zulctl",
                        "A JSON object of settings, as 'zulctl --json dump' gives one profile's "
                        "\"settings\" (or the profile's whole object)"))
        ->type_name("FILE");
    set->callback([&context, &action, profile, assignments, from] {
        action = [&context, profile, assignments, from] {
            std::vector<std::string> all;
            // Words from the --from file come first, and the command-line KEY=VALUE words are
            // appended after them. A bad file stops before any parsing of the words.
            if (!from->empty() && !SettingsFromJsonFile(*from, all)) {
                return kExitUsage;
            }
            all.insert(all.end(), assignments->begin(), assignments->end());
            return RunSet(context, *profile, all);
        };
    });
    AddProfileFileCommands(app, context, action);
}

}  // namespace zul::cli
