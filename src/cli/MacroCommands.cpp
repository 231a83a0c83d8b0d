// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl macro show, write and list.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/MacroWords.h"
#include "device/Cp1252.h"
#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"
#include "macro/MacroList.h"
#include "macro/RmaFile.h"
#include "platform/Paths.h"

namespace zul::cli {

namespace {

const char* TypeWord(ItemType type) {
    switch (type) {
        case ItemType::kKeyPress:
            return "press";
        case ItemType::kKeyRelease:
            return "release";
        case ItemType::kPause:
            return "pause";
        case ItemType::kMouseEvent:
            return "mouse";
    }
    return "?";
}

std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The file `macro show` reads: the path as given, or, for a bare name that
// is no file in the current folder, that macro in the library ("Fire" or
// "Fire.rma"), as `macro write` puts a bare name there.
std::string ShownFile(const std::string& given) {
    std::error_code error;
    if (given.find('/') != std::string::npos || std::filesystem::exists(given, error)) {
        return given;
    }
    const std::filesystem::path data = platform::UserDataFolder();
    if (data.empty()) {
        return given;
    }
    const std::string name = given.ends_with(".rma") ? given : given + ".rma";
    return (MacroLibrary(data / "MacroSet").Folder() / name).string();
}

int RunShow(bool json, const std::string& given) {
    const std::string file = ShownFile(given);
    MacroEntry entry;
    entry.name = Utf8ToUtf16(std::filesystem::path(file).stem().string());
    RmaParse parse = RmaParse::kIgnored;
    if (!ReadMacroFile(file, entry, &parse)) {
        PrintError("cannot open " + file + ". Check the path and that you may read the file.");
        return kExitFailure;
    }
    if (parse == RmaParse::kRefused) {
        std::string ignored;
        PrintError(file + " " + DescribeFileRead(ReadWholeFile(file, 0, ignored), 0) +
                   ". Check the path.");
        return kExitFailure;
    }
    if (parse != RmaParse::kRead) {
        PrintError(file +
                   " is not a macro file this program can read: its tag is foreign, its version "
                   "is newer than 1001, or it is damaged.");
        return kExitFailure;
    }
    const auto lines = MacroToList(entry.events, entry.offsets, entry.eventCount);
    const std::string name = Utf16ToUtf8(entry.name);
    if (json) {
        nlohmann::json events = nlohmann::json::array();
        for (std::size_t i = 0; i < entry.eventCount; ++i) {
            events.push_back({{"code", Hex4(entry.events[i])}, {"offset-ms", entry.offsets[i]}});
        }
        nlohmann::json shown = nlohmann::json::array();
        for (const EventListItem& line : lines) {
            shown.push_back({{"type", TypeWord(line.type)}, {"text", Utf16ToUtf8(line.text)}});
        }
        const nlohmann::json out = {{"name", name},
                                    {"event-count", entry.eventCount},
                                    {"events", events},
                                    {"lines", shown}};
        std::printf("%s\n", out.dump(2).c_str());
        return kExitOk;
    }
    std::printf("Name: %s\nEvents: %u\n", Printable(name).c_str(), entry.eventCount);
    for (const EventListItem& line : lines) {
        std::printf("  %-8s %s\n", TypeWord(line.type), Utf16ToUtf8(line.text).c_str());
    }
    return kExitOk;
}

int RunWrite(CliContext& context, const std::string& target, const std::string& name,
             const std::vector<std::string>& words) {
    if (!target.ends_with(".rma")) {
        PrintError("'" + target +
                   "' does not end in .rma; a macro file does. Nothing was written.");
        return kExitUsage;
    }
    std::filesystem::path file = target;
    if (target.find('/') == std::string::npos) {
        // A bare name goes into the macro library.
        const std::filesystem::path data = platform::UserDataFolder();
        MacroLibrary library(data / "MacroSet");
        if (data.empty() || !library.EnsureFolder()) {
            PrintError("cannot find or make the macro folder; set HOME or XDG_DATA_HOME");
            return kExitFailure;
        }
        file = library.Folder() / target;
    }
    MacroEntry entry;
    entry.name = Utf8ToUtf16(name);
    if (MacroNameTooLong(entry.name)) {
        PrintError("the macro name has " + std::to_string(entry.name.size()) +
                   " characters (an emoji counts as two); a button of the mouse keeps at most " +
                   std::to_string(kMaxMacroNameLength) +
                   ". Give a shorter name. Nothing was written.");
        return kExitUsage;
    }
    if (!IsValidMacroName(entry.name)) {
        PrintError(
            "a macro name must be 1 to 99 characters (its file name, with .rma, at most 255 "
            "bytes), without '/', '\\' or control characters, and not '.' or '..'. Nothing was "
            "written.");
        return kExitUsage;
    }
    std::string error;
    if (!ParseMacroWords(words, entry, error)) {
        PrintError(error + ". Nothing was written.");
        return kExitUsage;
    }
    if (std::string why; !WriteMacroFile(file, entry, {}, &why)) {
        PrintError("cannot write " + Quoted(file.string()) + ": " + why +
                   ". Check that the folder exists and that you may write to it.");
        return kExitFailure;
    }
    context.Result()["file"] = file.string();
    context.Result()["name"] = name;
    context.Result()["event-count"] = entry.eventCount;
    std::printf("Macro %s (%u event%s) written to %s.\n", Printable(name).c_str(), entry.eventCount,
                entry.eventCount == 1 ? "" : "s", Quoted(file.string()).c_str());
    return kExitOk;
}

int RunList(bool json) {
    const std::filesystem::path data = platform::UserDataFolder();
    if (data.empty()) {
        PrintError("cannot find the user data folder: set HOME or XDG_DATA_HOME");
        return kExitFailure;
    }
    MacroLibrary library(data / "MacroSet");
    if (!library.EnsureFolder()) {
        PrintError("cannot create the macro folder " + library.Folder().string() +
                   ". Check its permissions.");
        return kExitFailure;
    }
    nlohmann::json out = nlohmann::json::array();
    const std::size_t count = library.EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        library.GetEntry(0, i, entry);
        const std::string name = Utf16ToUtf8(entry.name);
        if (json) {
            out.push_back({{"name", name}, {"event-count", entry.eventCount}});
        } else {
            std::printf("%3zu  %-40s %3u event%s\n", i + 1, Printable(name).c_str(),
                        entry.eventCount, entry.eventCount == 1 ? "" : "s");
        }
    }
    if (json) {
        std::printf("%s\n", out.dump(2).c_str());
    } else if (count == 0) {
        std::printf("No macros in %s\n", Quoted(library.Folder().string()).c_str());
    }
    return kExitOk;
}

}  // namespace

void AddMacroCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* macro = app.add_subcommand("macro", "Show, write and list macro files");
    macro->require_subcommand(1);
    auto json = std::make_shared<bool>(false);

    auto* show = macro->add_subcommand("show", "Show a macro file as the editor shows it");
    auto file = std::make_shared<std::string>();
    show->add_option("FILE", *file,
                     "The .rma file; a bare name (Fire or Fire.rma) that is no file here is "
                     "looked for in the library")
        ->required();
    show->add_flag("--json", *json, "Print data as JSON");
    show->callback([&context, &action, file, json] {
        action = [&context, file, json] { return RunShow(*json || context.Options().json, *file); };
    });

    auto* write = macro->add_subcommand("write", "Write a macro file as the library does");
    auto target = std::make_shared<std::string>();
    auto name = std::make_shared<std::string>();
    auto events = std::make_shared<std::vector<std::string>>();
    write
        ->add_option("FILE", *target,
                     "The .rma file to write; a bare name (Fire.rma) goes into the library")
        ->required();
    write->add_option("NAME", *name, "The macro's name")->required();
    write->add_option("EVENT", *events,
                      "Events at their time in ms (A@0 A-up@100, 0x001E@0), or the editor's "
                      "words in order (press:A pause:0.100 release:A, mouse:'Wheel Up')");
    write->callback([&context, &action, target, name, events] {
        action = [&context, target, name, events] {
            return RunWrite(context, *target, *name, *events);
        };
    });

    auto* list = macro->add_subcommand("list", "List the macro library with event counts");
    list->add_flag("--json", *json, "Print data as JSON");
    list->callback([&context, &action, json] {
        action = [&context, json] { return RunList(*json || context.Options().json); };
    });
}

}  // namespace zul::cli
