// zulctl dump and set: the five profiles in the owner's terms, and changes
// made through the same model the main window uses.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/BackupDocument.h"
#include "cli/CliCommands.h"
#include "cli/ProfileFileCommands.h"
#include "cli/ProfileSession.h"
#include "cli/ProfileSettingKeys.h"
#include "device/Cp1252.h"

namespace zul::cli {

namespace {

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

void PrintShown(const ProfileEditor& editor, int profile, bool active) {
    auto value = [&editor](Slider slider) { return editor.StoredSliderValue(slider); };
    std::printf("Profile %d: %s%s\n", profile, Printable(editor.Caption(profile)).c_str(),
                active ? " (active)" : "");
    std::printf("  CPI 1:                     %d\n", value(Slider::kCpi1));
    std::printf("  CPI 2:                     %d\n", value(Slider::kCpi2));
    std::printf("  Report rate:               %d Hz\n", value(Slider::kReportRate));
    std::printf("  LCD brightness:            %d\n", value(Slider::kBrightness));
    std::printf("  LCD contrast:              %d\n", value(Slider::kContrast));
    std::printf("  Hardware acceleration:     %d %% (%s)\n", value(Slider::kAcceleration),
                OnOff(editor.AccelerationEnabled()).c_str());
    std::printf("  Glideline level:           %d\n", value(Slider::kAngleSnapping));
    std::printf("  Steadix level:             %d\n", value(Slider::kJitterCorrection));
    std::printf("  Handedness:                %s\n", editor.LeftHanded() ? "left" : "right");
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        std::printf("  Button %d:%*s%s\n", b + 1, b + 1 < 10 ? 18 : 17, "",
                    Printable(editor.Button(b).text).c_str());
    }
    if (editor.OnePage()) {
        std::printf("  Wheel:                     one page\n");
    } else {
        std::printf("  Wheel:                     %d lines\n", value(Slider::kWheelLines));
    }
    std::printf("  Double-click speed:        %d\n", value(Slider::kDoubleClick));
    std::printf("  Pointer speed:             notch %d\n", value(Slider::kPointer));
    std::printf("  Enhance pointer precision: %s\n", OnOff(editor.EnhancePrecision()).c_str());
}

int RunDump(CliContext& context, bool json) {
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    ProfileEditor& editor = session.Editor();
    const int active = session.MouseActiveProfile();
    if (json) {
        DeviceProfileSet set = editor.Set();
        set.activeProfile = active;
        std::printf("%s", BackupToJson(set).c_str());
        return kExitOk;
    }
    for (int profile = 1; profile <= static_cast<int>(kProfileCount); ++profile) {
        editor.SelectProfile(profile);
        PrintShown(editor, profile, profile - 1 == active);
        if (profile < static_cast<int>(kProfileCount)) {
            std::printf("\n");
        }
    }
    return kExitOk;
}

}  // namespace

int RunSet(CliContext& context, int profile, const std::vector<std::string>& assignments) {
    if (assignments.empty()) {
        PrintError("name at least one setting, for example: zulctl set cpi1=800");
        return kExitUsage;
    }
    std::vector<SettingChange> changes;
    for (const std::string& text : assignments) {
        SettingChange change;
        std::string error;
        if (!ParseSettingChange(text, change, error)) {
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
    const int edited = profile == 0 ? session.MouseActiveProfile() + 1 : profile;
    editor.SelectProfile(edited);
    // Choosing a profile to edit does not make it the mouse's active one.
    int active = session.MouseActiveProfile();
    std::string error;
    if (!ApplySettingChanges(editor, changes, active, error)) {
        PrintError(error + " Nothing was written.");
        return kExitUsage;
    }
    const ButtonControl firstButton = editor.Button(0);
    editor.PrepareApply();
    const bool guarded = editor.Button(0) != firstButton;
    if (guarded) {
        std::printf(
            "No button was left as Left Click, so Button 1 became Left Click (it was %s).\n",
            Printable(firstButton.text).c_str());
    }
    // Only what the command named changes; every other value is written back
    // as the mouse holds it.
    auto toWrite = std::make_unique<DeviceProfileSet>(session.Loaded());
    const auto slot = static_cast<std::size_t>(edited - 1);
    toWrite->profiles[slot] = RecordToWrite(changes, session.Loaded().profiles[slot],
                                            editor.Set().profiles[slot], guarded);
    toWrite->activeProfile = active;
    if (!session.SaveSet(*toWrite)) {
        return kExitFailure;
    }
    std::printf("Profile %d saved; all five profiles written to the mouse.\n", edited);
    return kExitOk;
}

void AddProfileCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* dump = app.add_subcommand("dump", "Show the five profiles of the mouse");
    auto json = std::make_shared<bool>(false);
    dump->add_flag("--json", *json, "Print the profile records as JSON");
    dump->callback([&context, &action, json] {
        action = [&context, json] { return RunDump(context, *json || context.Options().json); };
    });

    auto* set = app.add_subcommand(
        "set", std::string("Change settings of a profile and save all five profiles to the "
                           "mouse.") +
                   kDesktopHelp);
    auto profile = std::make_shared<int>(0);
    auto assignments = std::make_shared<std::vector<std::string>>();
    set->add_option("--profile", *profile, "The profile to change (1..5; default: the active one)")
        ->check(CLI::Range(1, 5));
    set->add_option("KEY=VALUE", *assignments, SettingKeysHelp())->required();
    set->callback([&context, &action, profile, assignments] {
        action = [&context, profile, assignments] {
            return RunSet(context, *profile, *assignments);
        };
    });
    AddProfileFileCommands(app, context, action);
}

}  // namespace zul::cli
