// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ProfileFileCommands.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/BackupDocument.h"
#include "cli/ProfileSession.h"
#include "config/ProFile.h"
#include "config/ProfileCompare.h"
#include "device/Cp1252.h"
#include "device/FileStore.h"
#include "i18n/Translations.h"

namespace zul::cli {

namespace {

bool ReadProOrSay(const std::string& file, ProFileContents& contents) {
    // Read here rather than by ReadProFile, so that a file that cannot be
    // read is said in the program's language.
    std::string bytes;
    // Reading is capped at kMaxProFileBytes, and a larger file counts as a read failure.
    if (const FileRead got = ReadWholeFile(file, kMaxProFileBytes, bytes); got != FileRead::kOk) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl", "%1 %2. Check the path and that you may read the file."),
            {file, Said(FileReadText(got, kMaxProFileBytes))}));
        return false;
    }
    const ProFileResult read =
        ParseProFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), contents);
    // The error names the file and the general invalid-file message, with the parser's reason in
    // brackets.
    if (!read.ok) {
        PrintError(file + ": " + zul::i18n::TrUtf8("core", kInvalidProFileMessage) + " (" +
                   Said(read.error) + ")");
    }
    return read.ok;
}

int RunProShow(const std::string& file, bool json) {
    ProFileContents pro;
    if (!ReadProOrSay(file, pro)) {
        return kExitFailure;
    }
    // In both modes the values are the ones ValuesOf derives from the file. Nothing is read from
    // the mouse.
    const ProfileValues values = ValuesOf(pro, Said);
    if (json) {
        // The words `set` takes, as 'zulctl --json dump' gives them.
        std::printf("%s\n", SettingsJson(values).dump(2).c_str());
        return kExitOk;
    }
    for (const ShownLine& line : ProShowLines(values)) {
        std::printf("%s%s\n", LabelColumn(TranslatedWord(line.label)).c_str(),
                    Printable(line.text).c_str());
    }
    return kExitOk;
}

// The mouse's profiles are loaded so the chosen one can be selected and written as a .pro file.
// Nothing is written back to the mouse.
int RunExport(CliContext& context, int profile, const std::string& file) {
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    session.Editor().SelectProfile(profile);
    const ProFileResult written = WriteProFile(file, session.Editor().SaveToProFile());
    if (!written.ok) {
        PrintError(Fill(
            zul::i18n::TrUtf8(
                "zulctl", "cannot write %1: %2. Check the folder and that you may write to it."),
            {file, Said(written.error)}));
        return kExitFailure;
    }
    // The result gets the profile and file only after the file was written.
    context.Result()["profile"] = profile;
    context.Result()["file"] = file;
    std::printf(zul::i18n::TrUtf8("zulctl", "Profile %d saved to %s.\n").c_str(), profile,
                Quoted(file).c_str());
    return kExitOk;
}

int RunImport(CliContext& context, int profile, const std::string& file) {
    // The whole file is read before anything changes.
    ProFileContents pro;
    // The file is read and checked before the session loads. A bad file therefore leaves the mouse
    // unread and unchanged.
    if (!ReadProOrSay(file, pro)) {
        return kExitFailure;
    }
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    ProfileEditor& editor = session.Editor();
    editor.SelectProfile(profile);
    editor.TakeNoticeTexts();  // what the mouse's own profiles gave is not this file's
    editor.LoadFromProFile(pro);
    // What the file could not give as it is (a name cut, a macro the library
    // lacks, a switch the profile cannot take), as the window says it.
    nlohmann::json notices = nlohmann::json::array();
    // Notices are printed in the program's language. The result keeps the English form.
    for (const UiText& notice : editor.TakeNoticeTexts()) {
        std::printf("%s\n", Printable(Said(notice)).c_str());
        notices.push_back(notice.Filled());  // data for scripts: in English
    }
    context.Result()["notices"] = std::move(notices);
    // This is the same Button 1 check as in set. PrepareApply may turn Button 1 into Left Click,
    // and the comparison reports it.
    const ButtonControl firstButton = editor.Button(0);
    editor.PrepareApply();
    if (editor.Button(0) != firstButton) {
        std::printf(
            zul::i18n::TrUtf8(
                "zulctl",
                "No button was left as Left Click, so Button 1 became Left Click (it was %s).\n")
                .c_str(),
            Printable(firstButton.text).c_str());
    }
    // The file gives the whole profile; the other four stay as the mouse holds them.
    auto toWrite = std::make_unique<DeviceProfileSet>(session.Loaded());
    const auto slot = static_cast<std::size_t>(profile - 1);
    // The edited record replaces the slot whole. Unlike set, nothing from the loaded record is
    // merged into it.
    toWrite->profiles[slot] = editor.Set().profiles[slot];
    // The active profile is written back as the mouse had it, so importing does not switch
    // profiles.
    toWrite->activeProfile = session.MouseActiveProfile();
    context.Result()["profile"] = profile;
    context.Result()["file"] = file;
    const int saved = session.SaveSet(*toWrite);
    // Only kExitFailure skips the message. Other codes from SaveSet are returned after it.
    if (saved == kExitFailure) {
        return saved;
    }
    std::printf(
        zul::i18n::TrUtf8("zulctl", "%s loaded into profile %d and saved to the mouse.\n").c_str(),
        Quoted(file).c_str(), profile);
    return saved;
}

int RunBackup(CliContext& context, const std::string& file) {
    // The file is recorded in the result before the attempt, so it is present even when the backup
    // fails.
    context.Result()["file"] = file;
    if (!WriteBackup(context, file)) {
        return kExitFailure;
    }
    std::printf(
        zul::i18n::TrUtf8("zulctl", "The profiles of the mouse were saved to %s.\n").c_str(),
        Quoted(file).c_str());
    return kExitOk;
}

int RunRestore(CliContext& context, const std::string& file) {
    context.Result()["file"] = file;
    const int result = RestoreBackup(context, file);
    // The message is printed only for kExitOk. Any other code from RestoreBackup is returned
    // unchanged.
    if (result == kExitOk) {
        std::printf(
            zul::i18n::TrUtf8("zulctl", "The profiles of %s were written to the mouse.\n").c_str(),
            Quoted(file).c_str());
    }
    return result;
}

int RunDiff(CliContext& context, const std::string& file) {
    auto backup = std::make_unique<DeviceProfileSet>();
    // The backup is read before the mouse, and a bad file stops before the device is loaded.
    if (!ReadBackupFile(file, *backup)) {
        return kExitFailure;
    }
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    auto mouse = std::make_unique<DeviceProfileSet>(session.Editor().Set());
    // The active profile is taken from the mouse, so a different active profile counts as a
    // difference.
    mouse->activeProfile = session.MouseActiveProfile();
    if (context.Options().json) {
        nlohmann::ordered_json differences = nlohmann::ordered_json::array();
        // The backup is passed first and the mouse second, so first and firstText are the file's
        // values and second and secondText the mouse's.
        for (const ProfileSetDifference& d : ProfileSetDifferenceList(*backup, *mouse)) {
            nlohmann::ordered_json entry;
            // A difference with no profile concerns the whole set and is written as null.
            entry["profile"] = d.profile ? nlohmann::ordered_json(*d.profile) : nullptr;
            entry["what"] = d.what;
            entry["file"] =
                d.isText ? nlohmann::ordered_json(d.firstText) : nlohmann::ordered_json(d.first);
            entry["mouse"] =
                d.isText ? nlohmann::ordered_json(d.secondText) : nlohmann::ordered_json(d.second);
            differences.push_back(entry);
        }
        const bool same = differences.empty();
        const nlohmann::ordered_json out = {
            {"file", file}, {"same", same}, {"differences", differences}};
        std::printf("%s\n", out.dump(2).c_str());
        // The exit code is kExitOk when nothing differs and kExitDifferent otherwise. The diff
        // help text gives these as 0 and 3.
        return same ? kExitOk : kExitDifferent;
    }
    // What differs in the program's language; the values and names as they are.
    const std::vector<ProfileSetDifference> differences = ProfileSetDifferenceList(*backup, *mouse);
    for (const ProfileSetDifference& d : differences) {
        // Only a difference tied to one profile gets the "Profile N: " prefix.
        std::string line = d.profile ? Fill(zul::i18n::TrUtf8("zulctl", "Profile %1: "),
                                            {std::to_string(*d.profile)})
                                     : std::string();
        line += TranslatedWord(d.what) + ": " + DifferenceValues(d);
        std::printf("%s\n", Printable(line).c_str());
    }
    if (differences.empty()) {
        std::printf(zul::i18n::TrUtf8("zulctl", "The mouse holds the profiles of %s.\n").c_str(),
                    Quoted(file).c_str());
        return kExitOk;
    }
    // The legend follows the list and tells which side of each pair is the file.
    std::printf(zul::i18n::TrUtf8("zulctl", "(values: %s -> mouse)\n").c_str(),
                Quoted(file).c_str());
    return kExitDifferent;
}

}  // namespace

nlohmann::ordered_json SettingsJson(const ProfileValues& values) {
    nlohmann::ordered_json out;
    // Numeric entries become JSON numbers and all others become strings. ordered_json keeps the
    // entries' order.
    for (const ProfileValues::Entry& entry : values.entries) {
        if (entry.value.isNumber) {
            out[entry.key] = entry.value.number;
        } else {
            out[entry.key] = entry.value.text;
        }
    }
    return out;
}

void AddProfileFileCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* profile = app.add_subcommand(
        "profile", zul::i18n::TrUtf8("zulctl", "Save a profile to a .pro file or load one"));
    // profile and pro each need exactly one of their subcommands.
    profile->require_subcommand(1);
    // number and file are one storage shared by every subcommand registered here. Each action
    // reads them when it runs. number defaults to 1.
    auto number = std::make_shared<int>(1);
    auto file = std::make_shared<std::string>();
    auto* exportCommand = profile->add_subcommand(
        "export", zul::i18n::TrUtf8("zulctl", "Save profile N to a .pro file"));
    exportCommand->add_option("N", *number, zul::i18n::TrUtf8("zulctl", "Profile 1..5"))
        ->required()
        ->check(CLI::Range(1, 5));
    exportCommand->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The .pro file to write"))
        ->required();
    exportCommand->callback([&context, &action, number, file] {
        action = [&context, number, file] { return RunExport(context, *number, *file); };
    });
    auto* importCommand = profile->add_subcommand(
        "import",
        zul::i18n::TrUtf8("zulctl", "Load a .pro file into profile N and save to the mouse.") +
            zul::i18n::TrUtf8("zulctl", kDesktopHelp));
    importCommand->add_option("N", *number, zul::i18n::TrUtf8("zulctl", "Profile 1..5"))
        ->required()
        ->check(CLI::Range(1, 5));
    importCommand->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The .pro file to read"))
        ->required();
    importCommand->callback([&context, &action, number, file] {
        action = [&context, number, file] { return RunImport(context, *number, *file); };
    });

    auto* pro =
        app.add_subcommand("pro", zul::i18n::TrUtf8("zulctl", "Look into .pro profile files"));
    pro->require_subcommand(1);
    auto* show = pro->add_subcommand(
        "show", zul::i18n::TrUtf8("zulctl", "Show the elements of a .pro file"));
    auto json = std::make_shared<bool>(false);
    show->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The .pro file"))->required();
    show->add_flag("--json", *json, zul::i18n::TrUtf8("zulctl", "Print the elements as JSON"));
    show->callback([&context, &action, file, json] {
        action = [&context, file, json] {
            // The file is shown as JSON if either show's own --json or the global JSON option is
            // set.
            return RunProShow(*file, *json || context.Options().json);
        };
    });

    auto* backup = app.add_subcommand(
        "backup", zul::i18n::TrUtf8("zulctl", "Save the mouse's five profiles to a JSON file"));
    backup->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The .json file to write"))
        ->required();
    backup->callback([&context, &action, file] {
        action = [&context, file] { return RunBackup(context, *file); };
    });
    auto* restore = app.add_subcommand(
        "restore", zul::i18n::TrUtf8("zulctl", "Write a JSON backup back to the mouse.") +
                       zul::i18n::TrUtf8("zulctl", kDesktopHelp));
    restore->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The backup file"))->required();
    restore->callback([&context, &action, file] {
        action = [&context, file] { return RunRestore(context, *file); };
    });
    auto* diff = app.add_subcommand(
        "diff", zul::i18n::TrUtf8(
                    "zulctl",
                    "List what differs between a JSON backup and the mouse (exit 0: the same, 3: "
                    "different, 1: failure)"));
    diff->add_option("FILE", *file, zul::i18n::TrUtf8("zulctl", "The backup file"))->required();
    diff->callback([&context, &action, file] {
        action = [&context, file] { return RunDiff(context, *file); };
    });
}

}  // namespace zul::cli
