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
#include "i18n/Translations.h"
#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"
#include "macro/MacroList.h"
#include "macro/RmaFile.h"
#include "platform/Paths.h"

namespace zul::cli {

namespace {

// Gives the same word for the JSON "type" field and the text column. "?" covers a value outside
// the four listed.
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

// Example: 30 gives "0x001E". The 8-byte buffer holds "0x", four digits and the terminating NUL;
// snprintf cuts a longer result to fit.
std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The file `macro show` reads: the path as given, or, for a bare name that
// is no file in the current folder, that macro in the library ("Fire" or
// "Fire.rma"), as `macro write` puts a bare name there.
std::string ShownFile(const std::string& given) {
    // The error_code form keeps exists from throwing; an error counts as "not there".
    std::error_code error;
    // Any '/' makes the argument a path, used as given even if it does not exist.
    if (given.find('/') != std::string::npos || std::filesystem::exists(given, error)) {
        return given;
    }
    const std::filesystem::path data = platform::UserDataFolder();
    // Without a user data folder the name stays as given, and the read below then reports that it
    // cannot open it.
    if (data.empty()) {
        return given;
    }
    // "Fire" becomes "Fire.rma"; "Fire.rma" is kept. The file is looked for in the MacroSet
    // library under the user data folder.
    const std::string name = given.ends_with(".rma") ? given : given + ".rma";
    return (MacroLibrary(data / "MacroSet").Folder() / name).string();
}

int RunShow(bool json, const std::string& given) {
    const std::string file = ShownFile(given);
    MacroEntry entry;
    // The shown name comes from the file name, not from the file's contents: ".../Fire.rma" is
    // named "Fire".
    entry.name = Utf8ToUtf16(std::filesystem::path(file).stem().string());
    RmaParse parse = RmaParse::kIgnored;
    if (!ReadMacroFile(file, entry, &parse)) {
        PrintError(
            Fill(zul::i18n::TrUtf8(
                     "zulctl", "cannot open %1. Check the path and that you may read the file."),
                 {file}));
        return kExitFailure;
    }
    // For a refused file, the file is read again only to get FileReadText's wording of why.
    if (parse == RmaParse::kRefused) {
        std::string ignored;
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "%1 %2. Check the path."),
                        {file, Said(FileReadText(ReadWholeFile(file, 0, ignored), 0))}));
        return kExitFailure;
    }
    // Anything but kRead, including kIgnored left as set above, means the contents cannot be
    // shown.
    if (parse != RmaParse::kRead) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl",
                                   "%1 is not a macro file this program can read: its tag is "
                                   "foreign, its version is newer than 1001, or it is damaged."),
                 {file}));
        return kExitFailure;
    }
    // The lines are built from the events and their offsets, as the editor's list shows them.
    const auto lines = MacroToList(entry.events, entry.offsets, entry.eventCount);
    const std::string name = Utf16ToUtf8(entry.name);
    if (json) {
        // The JSON holds both views: each raw event with its code in hex and its offset in ms, and
        // the editor's lines.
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
    std::printf(zul::i18n::TrUtf8("zulctl", "Name: %s\nEvents: %u\n").c_str(),
                Printable(name).c_str(), entry.eventCount);
    for (const EventListItem& line : lines) {
        std::printf("  %-8s %s\n", TypeWord(line.type), Utf16ToUtf8(line.text).c_str());
    }
    return kExitOk;
}

// Checks the extension, the place, the name's length, the name's form and the events in that
// order. A problem with the input gives kExitUsage, one with the folder gives kExitFailure, and
// nothing is written before WriteMacroFile.
int RunWrite(CliContext& context, const std::string& target, const std::string& name,
             const std::vector<std::string>& words) {
    if (!target.ends_with(".rma")) {
        PrintError(Fill(
            zul::i18n::TrUtf8("zulctl",
                              "'%1' does not end in .rma; a macro file does. Nothing was written."),
            {target}));
        return kExitUsage;
    }
    std::filesystem::path file = target;
    // Unlike `macro show`, a bare name never means a file in the current folder here.
    if (target.find('/') == std::string::npos) {
        // A bare name goes into the macro library.
        const std::filesystem::path data = platform::UserDataFolder();
        MacroLibrary library(data / "MacroSet");
        // The library is built first, but an empty data folder is caught before its folder is
        // used.
        if (data.empty() || !library.EnsureFolder()) {
            PrintError(zul::i18n::TrUtf8(
                "zulctl", "cannot find or make the macro folder; set HOME or XDG_DATA_HOME"));
            return kExitFailure;
        }
        file = library.Folder() / target;
    }
    MacroEntry entry;
    entry.name = Utf8ToUtf16(name);
    // The length is checked before the form, so this message can give both counts. The size counts
    // UTF-16 units, which is why an emoji counts as two.
    if (MacroNameTooLong(entry.name)) {
        PrintError(
            Fill(zul::i18n::TrUtf8(
                     "zulctl",
                     "the macro name has %1 characters (an emoji counts as two); a button of the "
                     "mouse keeps at most %2. Give a shorter name. Nothing was written."),
                 {std::to_string(entry.name.size()), std::to_string(kMaxMacroNameLength)}));
        return kExitUsage;
    }
    if (!IsValidMacroName(entry.name)) {
        PrintError(zul::i18n::TrUtf8("zulctl",
                                     "a macro name must be 1 to 99 characters (its file name, with "
                                     ".rma, at most 255 bytes), without '/', '\\' or control "
                                     "characters, and not '.' or '..'. Nothing was written."));
        return kExitUsage;
    }
    std::string error;
    if (!ParseMacroWords(words, entry, error)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "%1. Nothing was written."), {error}));
        return kExitUsage;
    }
    if (UiText why; !WriteMacroFile(file, entry, {}, &why)) {
        PrintError(Fill(
            zul::i18n::TrUtf8(
                "zulctl",
                "cannot write %1: %2. Check that the folder exists and that you may write to it."),
            {Quoted(file.string()), Said(why)}));
        return kExitFailure;
    }
    // Recorded in the result object only after the file was written.
    context.Result()["file"] = file.string();
    context.Result()["name"] = name;
    context.Result()["event-count"] = entry.eventCount;
    // The plural "s" is dropped for exactly one event.
    std::printf(zul::i18n::TrUtf8("zulctl", "Macro %s (%u event%s) written to %s.\n").c_str(),
                Printable(name).c_str(), entry.eventCount, entry.eventCount == 1 ? "" : "s",
                Quoted(file.string()).c_str());
    return kExitOk;
}

// Lists library 0 of the MacroSet folder, making the folder if it is missing. An empty library is
// not an error.
int RunList(bool json) {
    const std::filesystem::path data = platform::UserDataFolder();
    if (data.empty()) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl", "cannot find the user data folder: set HOME or XDG_DATA_HOME"));
        return kExitFailure;
    }
    MacroLibrary library(data / "MacroSet");
    if (!library.EnsureFolder()) {
        PrintError(Fill(zul::i18n::TrUtf8(
                            "zulctl", "cannot create the macro folder %1. Check its permissions."),
                        {library.Folder().string()}));
        return kExitFailure;
    }
    nlohmann::json out = nlohmann::json::array();
    const std::size_t count = library.EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        // GetEntry supplies the name and event count. The file is then read again into `probe`
        // only to learn whether it opens and parses.
        library.GetEntry(0, i, entry);
        const std::string name = Utf16ToUtf8(entry.name);
        // A file that cannot be read or is damaged is no macro of 0 events: say so.
        MacroEntry probe;
        RmaParse parse = RmaParse::kIgnored;
        UiText why;
        const bool opened = ReadMacroFile(library.MacroFilePath(0, i), probe, &parse, &why);
        // A file that opens but is not parsed as kRead is treated the same as one that cannot be
        // opened.
        const bool damaged = !opened || parse != RmaParse::kRead;
        if (json) {
            nlohmann::json line = {{"name", name}, {"event-count", entry.eventCount}};
            if (damaged) {
                // In JSON, a damaged entry keeps its name and event count and gains "unreadable"
                // with the reason.
                line["unreadable"] = why.Filled();
            }
            out.push_back(std::move(line));
        } else if (damaged) {
            char number[24];
            // The number is padded to three places like the "%3zu" of good lines, so both kinds of
            // line line up.
            std::snprintf(number, sizeof number, "%3zu", i + 1);
            std::printf("%s\n",
                        Fill(zul::i18n::TrUtf8("zulctl", "%1  %2 is damaged or unreadable: %3"),
                             {number, Printable(name), Said(why)})
                            .c_str());
        } else {
            std::printf(zul::i18n::TrUtf8("zulctl", "%3zu  %-40s %3u event%s\n").c_str(), i + 1,
                        Printable(name).c_str(), entry.eventCount,
                        entry.eventCount == 1 ? "" : "s");
        }
    }
    if (json) {
        std::printf("%s\n", out.dump(2).c_str());
    } else if (count == 0) {
        std::printf(zul::i18n::TrUtf8("zulctl", "No macros in %s\n").c_str(),
                    Quoted(library.Folder().string()).c_str());
    }
    return kExitOk;
}

}  // namespace

void AddMacroCommands(CLI::App& app, CliContext& context, Action& action) {
    auto* macro = app.add_subcommand(
        "macro", zul::i18n::TrUtf8("zulctl", "Show, write and list macro files"));
    macro->require_subcommand(1);
    // One flag shared by show and list, set by either one's --json; the global --json also counts
    // in their actions.
    auto json = std::make_shared<bool>(false);

    auto* show = macro->add_subcommand(
        "show", zul::i18n::TrUtf8("zulctl", "Show a macro file as the editor shows it"));
    auto file = std::make_shared<std::string>();
    show->add_option("FILE", *file,
                     zul::i18n::TrUtf8(
                         "zulctl",
                         "The .rma file; a bare name (Fire or Fire.rma) that is no file here is "
                         "looked for in the library"))
        ->required();
    show->add_flag("--json", *json, zul::i18n::TrUtf8("zulctl", "Print data as JSON"));
    show->callback([&context, &action, file, json] {
        action = [&context, file, json] { return RunShow(*json || context.Options().json, *file); };
    });

    auto* write = macro->add_subcommand(
        "write", zul::i18n::TrUtf8("zulctl", "Write a macro file as the library does"));
    auto target = std::make_shared<std::string>();
    auto name = std::make_shared<std::string>();
    auto events = std::make_shared<std::vector<std::string>>();
    write
        ->add_option(
            "FILE", *target,
            zul::i18n::TrUtf8(
                "zulctl", "The .rma file to write; a bare name (Fire.rma) goes into the library"))
        ->required();
    write->add_option("NAME", *name, zul::i18n::TrUtf8("zulctl", "The macro's name"))->required();
    write->add_option(
        "EVENT", *events,
        zul::i18n::TrUtf8("zulctl",
                          "Events at their time in ms (A@0 A-up@100, 0x001E@0), or the editor's "
                          "words in order (press:A pause:0.100 release:A, mouse:'Wheel Up')"));
    // The captured shared_ptrs keep target, name and events alive until the stored action runs.
    write->callback([&context, &action, target, name, events] {
        action = [&context, target, name, events] {
            return RunWrite(context, *target, *name, *events);
        };
    });

    auto* list = macro->add_subcommand(
        "list", zul::i18n::TrUtf8("zulctl", "List the macro library with event counts"));
    list->add_flag("--json", *json, zul::i18n::TrUtf8("zulctl", "Print data as JSON"));
    list->callback([&context, &action, json] {
        action = [&context, json] { return RunList(*json || context.Options().json); };
    });
}

}  // namespace zul::cli
