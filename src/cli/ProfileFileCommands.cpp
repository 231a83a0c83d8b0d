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

namespace zul::cli {

namespace {

std::string ItemText(std::int32_t item) {
    if (item == kItemMacro) {
        return "macro";
    }
    if (item == kItemNone) {
        return "none";
    }
    const std::u16string_view text = FunctionItemText(item);
    return text.empty() ? "unknown (" + std::to_string(item) + ")" : Utf16ToUtf8(text);
}

bool ReadProOrSay(const std::string& file, ProFileContents& contents) {
    const ProFileResult read = ReadProFile(file, contents);
    if (!read.ok) {
        PrintError(file + ": " + kInvalidProFileMessage + " (" + read.error + ")");
    }
    return read.ok;
}

int RunProShow(const std::string& file, bool json) {
    ProFileContents pro;
    if (!ReadProOrSay(file, pro)) {
        return kExitFailure;
    }
    const CurrentSettings& s = pro.settings;
    if (json) {
        // The words `set` takes, as 'zulctl --json dump' gives them.
        auto onOff = [](std::int32_t flag) { return flag != 0 ? "on" : "off"; };
        nlohmann::ordered_json out;
        out["name"] = Utf16ToUtf8(pro.name);
        out["cpi1"] = s.cpi1;
        out["cpi2"] = s.cpi2;
        out["rate"] = s.reportRate;
        out["brightness"] = s.lcdBrightness;
        out["contrast"] = s.lcdContrast;
        out["accel-enabled"] = onOff(s.accelerationEnabled);
        out["accel"] = s.acceleration;
        out["glideline"] = s.angleSnappingLevel;
        out["steadix-disabled"] = onOff(s.jitterCorrectionDisabled);
        out["steadix"] = s.jitterCorrectionLevel;
        out["handed"] = s.leftHanded != 0 ? "left" : "right";
        for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
            const ProFileButton& button = pro.buttons[b];
            std::string text = Utf16ToUtf8(s.buttonTexts[b]);
            if (button.item == kItemMacro) {
                text = "macro:" + Utf16ToUtf8(button.macroName);
            } else if (button.item >= 0 && button.item < kPopupItemCount) {
                text = Utf16ToUtf8(FunctionItemText(button.item));
            }
            out["button" + std::to_string(b + 1)] = text;
        }
        out["wheel"] = s.wheelLines;
        out["one-page"] = onOff(s.wheelOnePage);
        out["double-click"] = s.doubleClickLevel;
        out["pointer"] = s.pointerNotch;
        out["precision"] = onOff(s.enhancePointerPrecision);
        std::printf("%s\n", out.dump(2).c_str());
        return kExitOk;
    }
    std::printf("Name:                      %s\n", Printable(pro.name).c_str());
    std::printf("Handedness:                %s\n", s.leftHanded != 0 ? "left" : "right");
    std::printf("CPI 1:                     %d\n", s.cpi1);
    std::printf("CPI 2:                     %d\n", s.cpi2);
    std::printf("Report rate:               %d Hz\n", s.reportRate);
    std::printf("LCD brightness:            %d\n", s.lcdBrightness);
    std::printf("LCD contrast:              %d\n", s.lcdContrast);
    std::printf("Hardware acceleration:     %d %% (%s)\n", s.acceleration,
                s.accelerationEnabled != 0 ? "on" : "off");
    std::printf("Glideline level:           %d\n", s.angleSnappingLevel);
    std::printf("Steadix level:             %d%s\n", s.jitterCorrectionLevel,
                s.jitterCorrectionDisabled != 0 ? " (disabled)" : "");
    std::printf("Wheel:                     %d lines%s\n", s.wheelLines,
                s.wheelOnePage != 0 ? ", one page" : "");
    std::printf("Double-click speed:        %d\n", s.doubleClickLevel);
    std::printf("Pointer speed:             notch %d\n", s.pointerNotch);
    std::printf("Enhance pointer precision: %s\n", s.enhancePointerPrecision != 0 ? "on" : "off");
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        std::printf("Button %zu:                  %s (item: %s", b + 1,
                    Printable(s.buttonTexts[b]).c_str(), ItemText(pro.buttons[b].item).c_str());
        if (!pro.buttons[b].macroName.empty()) {
            std::printf(", last macro: %s", Printable(pro.buttons[b].macroName).c_str());
        }
        std::printf(")\n");
    }
    return kExitOk;
}

int RunExport(CliContext& context, int profile, const std::string& file) {
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    session.Editor().SelectProfile(profile);
    const ProFileResult written = WriteProFile(file, session.Editor().SaveToProFile());
    if (!written.ok) {
        PrintError("cannot write " + file + ": " + written.error +
                   ". Check the folder and that you may write to it.");
        return kExitFailure;
    }
    std::printf("Profile %d saved to %s.\n", profile, Quoted(file).c_str());
    return kExitOk;
}

int RunImport(CliContext& context, int profile, const std::string& file) {
    // The whole file is read before anything changes.
    ProFileContents pro;
    if (!ReadProOrSay(file, pro)) {
        return kExitFailure;
    }
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    ProfileEditor& editor = session.Editor();
    editor.SelectProfile(profile);
    editor.LoadFromProFile(pro);
    const ButtonControl firstButton = editor.Button(0);
    editor.PrepareApply();
    if (editor.Button(0) != firstButton) {
        std::printf(
            "No button was left as Left Click, so Button 1 became Left Click (it was %s).\n",
            Printable(firstButton.text).c_str());
    }
    // The file gives the whole profile; the other four stay as the mouse holds them.
    auto toWrite = std::make_unique<DeviceProfileSet>(session.Loaded());
    const auto slot = static_cast<std::size_t>(profile - 1);
    toWrite->profiles[slot] = editor.Set().profiles[slot];
    toWrite->activeProfile = session.MouseActiveProfile();
    const int saved = session.SaveSet(*toWrite);
    if (saved == kExitFailure) {
        return saved;
    }
    std::printf("%s loaded into profile %d and saved to the mouse.\n", Quoted(file).c_str(),
                profile);
    return saved;
}

int RunBackup(CliContext& context, const std::string& file) {
    if (!WriteBackup(context, file)) {
        return kExitFailure;
    }
    std::printf("The profiles of the mouse were saved to %s.\n", Quoted(file).c_str());
    return kExitOk;
}

int RunRestore(CliContext& context, const std::string& file) {
    const int result = RestoreBackup(context, file);
    if (result == kExitOk) {
        std::printf("The profiles of %s were written to the mouse.\n", Quoted(file).c_str());
    }
    return result;
}

int RunDiff(CliContext& context, const std::string& file) {
    auto backup = std::make_unique<DeviceProfileSet>();
    if (!ReadBackupFile(file, *backup)) {
        return kExitFailure;
    }
    ProfileSession session(context);
    if (!session.Load()) {
        return kExitFailure;
    }
    auto mouse = std::make_unique<DeviceProfileSet>(session.Editor().Set());
    mouse->activeProfile = session.MouseActiveProfile();
    const std::vector<std::string> lines = ProfileSetDifferences(*backup, *mouse);
    for (const std::string& line : lines) {
        std::printf("%s\n", Printable(line).c_str());
    }
    if (lines.empty()) {
        std::printf("The mouse holds the profiles of %s.\n", Quoted(file).c_str());
        return kExitOk;
    }
    std::printf("(values: %s -> mouse)\n", Quoted(file).c_str());
    return kExitDifferent;
}

}  // namespace

void AddProfileFileCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* profile = app.add_subcommand("profile", "Save a profile to a .pro file or load one");
    profile->require_subcommand(1);
    auto number = std::make_shared<int>(1);
    auto file = std::make_shared<std::string>();
    auto* exportCommand = profile->add_subcommand("export", "Save profile N to a .pro file");
    exportCommand->add_option("N", *number, "Profile 1..5")->required()->check(CLI::Range(1, 5));
    exportCommand->add_option("FILE", *file, "The .pro file to write")->required();
    exportCommand->callback([&context, &action, number, file] {
        action = [&context, number, file] { return RunExport(context, *number, *file); };
    });
    auto* importCommand = profile->add_subcommand(
        "import",
        std::string("Load a .pro file into profile N and save to the mouse.") + kDesktopHelp);
    importCommand->add_option("N", *number, "Profile 1..5")->required()->check(CLI::Range(1, 5));
    importCommand->add_option("FILE", *file, "The .pro file to read")->required();
    importCommand->callback([&context, &action, number, file] {
        action = [&context, number, file] { return RunImport(context, *number, *file); };
    });

    auto* pro = app.add_subcommand("pro", "Look into .pro profile files");
    pro->require_subcommand(1);
    auto* show = pro->add_subcommand("show", "Show the elements of a .pro file");
    auto json = std::make_shared<bool>(false);
    show->add_option("FILE", *file, "The .pro file")->required();
    show->add_flag("--json", *json, "Print the elements as JSON");
    show->callback([&context, &action, file, json] {
        action = [&context, file, json] {
            return RunProShow(*file, *json || context.Options().json);
        };
    });

    auto* backup = app.add_subcommand("backup", "Save the mouse's five profiles to a JSON file");
    backup->add_option("FILE", *file, "The .json file to write")->required();
    backup->callback([&context, &action, file] {
        action = [&context, file] { return RunBackup(context, *file); };
    });
    auto* restore = app.add_subcommand(
        "restore", std::string("Write a JSON backup back to the mouse.") + kDesktopHelp);
    restore->add_option("FILE", *file, "The backup file")->required();
    restore->callback([&context, &action, file] {
        action = [&context, file] { return RunRestore(context, *file); };
    });
    auto* diff = app.add_subcommand(
        "diff",
        "List what differs between a JSON backup and the mouse (exit 0: the same, 3: "
        "different, 1: failure)");
    diff->add_option("FILE", *file, "The backup file")->required();
    diff->callback([&context, &action, file] {
        action = [&context, file] { return RunDiff(context, *file); };
    });
}

}  // namespace zul::cli
