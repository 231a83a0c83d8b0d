// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CliContext.h"

#include <cstdlib>

#include "device/Connection.h"
#include "device/Cp1252.h"
#include "device/TraceBackend.h"
#include "i18n/Translations.h"
#include "platform/HidapiBackend.h"
#include "platform/OtherHolders.h"
#include "platform/UdevRulePlace.h"
#include "sim/SimEnvironment.h"
#include "sim/StateFile.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::cli {

namespace {

// Installed, the package has put the rule in place; from a build folder, the
// rule is copied from the source tree.
std::string UdevRuleAdvice() {
    // Hands the platform helper the rule found among the installed rule folders, the rule in the
    // source tree, Quoted to show paths, and a translator that looks its texts up in the zulctl
    // catalogue.
    return platform::UdevRuleAdvice(
        platform::FindInstalledUdevRule(platform::UdevRuleFolders()), platform::SourceUdevRule(),
        Quoted, [](const char* text) { return zul::i18n::TrUtf8("zulctl", text); });
}

}  // namespace

void PrintNoMouse() {
    // The three parts go out through PrintNotice as one text, so with --json the whole advice
    // becomes a single collected message instead of several lines on stderr.
    PrintNotice(
        zul::i18n::TrUtf8("zulctl",
                          "No Quorvane Zul detected!\n"
                          "Check that the mouse is plugged in, and see what 'zulctl list' "
                          "finds.\n"
                          "If it is listed but cannot be opened:\n") +
        UdevRuleAdvice() +
        zul::i18n::TrUtf8("zulctl", "To try the program without a mouse, add --simulate.\n"));
}

std::string Fill(const std::string& text, std::initializer_list<std::string> args) {
    return zul::FillText(text, args);
}

// The template is looked up in the "core" catalogue and only then filled, so each %1, %2 gets the
// value from text.args unchanged.
std::string Said(const UiText& text) {
    // The values stay as they are: a value typed or read that happens to be
    // a text of the catalogue ("Disable") is not translated.
    return zul::FillText(zul::i18n::TrUtf8("core", text.text), text.args);
}

std::string TranslatedWord(const std::string& text) {
    // A text the catalogue holds comes back translated; an unknown one comes back equal to the
    // input, which is how the lookup's miss is told from a hit.
    if (std::string translated = zul::i18n::TrUtf8("core", text.c_str()); translated != text) {
        return translated;
    }
    // A numbered label such as "Button 4" has no catalogue entry: the space is at 6 and "4" is all
    // digits, so "Button" is translated and " 4" appended. A text ending in a space, or whose last
    // word has a non-digit, falls through to be returned as it is.
    const std::size_t space = text.find_last_of(' ');
    if (space != std::string::npos && space + 1 < text.size() &&
        text.find_first_not_of("0123456789", space + 1) == std::string::npos) {
        return zul::i18n::TrUtf8("core", text.substr(0, space).c_str()) + text.substr(space);
    }
    return text;
}

std::string LabelColumn(const std::string& label) {
    std::string column = label + ":";
    std::size_t characters = 0;
    // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
    // once.
    for (const char c : column) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
    }
    // "DPI" becomes "DPI:" (4 characters) plus 23 spaces, 27 in all; a column already 27 or more
    // characters long gets the single separating space.
    column.append(characters < 27 ? 27 - characters : 1, ' ');
    return column;
}

namespace {

// Collects messages while JSON errors are on, for FlushErrors to print as one object.
struct ErrorSink {
    bool json = false;
    std::vector<std::string> messages;
};

ErrorSink& Errors() {
    // A function-local static, created on first use and shared by every caller in the program.
    static ErrorSink sink;
    return sink;
}

}  // namespace

void SetJsonErrors(bool json) {
    Errors().json = json;
}

bool JsonErrors() {
    return Errors().json;
}

void PrintError(const std::string& message) {
    if (Errors().json) {
        // Kept without the "zulctl: " prefix, since the JSON object names the program's messages
        // itself.
        Errors().messages.push_back(message);
        return;
    }
    // The prefix format is itself translated, so a language may place the program name
    // differently.
    std::fprintf(stderr, zul::i18n::TrUtf8("zulctl", "zulctl: %s\n").c_str(), message.c_str());
}

void PrintNotice(const std::string& text) {
    if (Errors().json) {
        std::string line = text;
        // Only trailing newlines go: a JSON entry is one message, while newlines inside the text
        // are kept.
        while (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        Errors().messages.push_back(line);
        return;
    }
    std::fputs(text.c_str(), stderr);
}

void FlushErrors(int exitCode) {
    ErrorSink& sink = Errors();
    // Prints nothing without --json, or when a successful command left no messages; a failing
    // command prints an object even with no messages.
    if (!sink.json || (sink.messages.empty() && exitCode == kExitOk)) {
        return;
    }
    nlohmann::ordered_json out;
    // diff's "different" is an answer, not a failure.
    if (exitCode == kExitOk || exitCode == kExitDifferent) {
        // With kExitDifferent and no messages this gives {"warnings": []}.
        out["warnings"] = sink.messages;
    } else {
        std::string joined;
        // Messages ["a", "b"] with exit code 1 give {"error": "a\nb", "code": 1}; with no messages
        // the fixed text stands in.
        for (const std::string& message : sink.messages) {
            joined += (joined.empty() ? "" : "\n") + message;
        }
        out["error"] = joined.empty() ? std::string("the command failed") : joined;
        out["code"] = exitCode;
    }
    std::fprintf(stderr, "%s\n", out.dump().c_str());
    // Emptied so that collected messages are not printed again by a later flush.
    sink.messages.clear();
}

namespace {

// Given to FileLock::Acquire; silent with JSON errors on so that stderr carries only the JSON
// object.
void SayWaitingForState() {
    if (!JsonErrors()) {
        std::fputs(
            zul::i18n::TrUtf8("zulctl",
                              "zulctl: waiting for another program that uses the same state file\n")
                .c_str(),
            stderr);
    }
}

}  // namespace

CliContext::~CliContext() {
    // The connection is closed before the state is saved, so the saved state follows the link's
    // last exchange with the mouse.
    connection_.reset();
    // A command that returned without Finish still has its virtual mouse saved here; after Finish
    // the state has already been written once.
    if (!finished_) {
        SaveSimulation();
    }
}

int CliContext::Finish(int exitCode) {
    // Set first, so the destructor does not save a second time.
    finished_ = true;
    connection_.reset();
    if (!SaveSimulation()) {
        // A failed save overrides the command's own exit code, even a success.
        return kExitFailure;
    }
    return exitCode;
}

std::string Printable(std::string_view utf8) {
    std::string out;
    // Reserved for the common case of no escapes; escaped text only grows past it.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char escaped[8] = {};
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else if (c == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X",
                          static_cast<unsigned char>(utf8[i + 1]));
            out += escaped;
            // The second byte of the pair was consumed by the escape.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Quoted(const std::string& path) {
    std::string out = "'";
    // Escaping runs first, so the quoted text holds no raw control characters.
    for (const char c : Printable(path)) {
        // Each single quote closes the quoting, adds an escaped quote and reopens: it's becomes
        // 'it'\''s'.
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string Printable(std::u16string_view text) {
    return Printable(Utf16ToUtf8(text));
}

bool CliContext::Init() {
    // The environment is read before any lock is taken, so a bad ZUL_SIM_ value fails without
    // touching the state file.
    if (options_.simulate) {
        sim::MouseState state = sim::MouseState::Defaults();
        sim::SimEnvironment environment;
        if (std::string error; !sim::ReadSimEnvironment(environment, error)) {
            PrintError(error);
            return false;
        }
        if (!options_.simulateFile.empty()) {
            std::string error;
            // Locked before loading, so no other zulctl using the same file can write between this
            // command's load and its save.
            stateLock_ =
                platform::FileLock::Acquire(options_.simulateFile, error, SayWaitingForState);
            if (!stateLock_) {
                PrintError(
                    Fill(zul::i18n::TrUtf8("zulctl", "cannot lock the virtual mouse's state: %1"),
                         {error}));
                return false;
            }
            if (!sim::LoadStateFile(options_.simulateFile, state, error)) {
                PrintError(Fill(zul::i18n::TrUtf8("zulctl", "cannot load the virtual mouse: %1"),
                                {error}));
                return false;
            }
        }
        // Built from the defaults, or from the loaded file when one was given.
        mouse_ = std::make_unique<sim::VirtualMouse>(state);
        if (!options_.simulateFile.empty()) {
            // What the mouse stores reaches the file at once, as a real mouse
            // keeps it: a killed zulctl loses nothing the mouse had taken.
            sim::KeepStateFile(*mouse_, options_.simulateFile, [](const std::string& error) {
                PrintError(Fill(zul::i18n::TrUtf8("zulctl", "cannot save the virtual mouse: %1"),
                                {error}));
            });
        }
        // Only the exact value "1" switches the clock; any other value keeps real time.
        if (const char* noWait = std::getenv("ZUL_NO_DEVICE_WAIT");
            noWait != nullptr && std::string(noWait) == "1") {
            clock_ = &fakeClock_;
            mouse_->SetClock(fakeClock_);  // its restart takes no real time either
        }
        // For scripted tests: the owner pulls the mouse out after a number of
        // commands, and plugs it back in a while later.
        sim::ApplySimEnvironment(environment, *mouse_);
        // The virtual backend is built only after the environment is applied, so it talks to the
        // mouse as configured.
        base_ = std::make_unique<sim::VirtualBackend>(*mouse_);
    } else {
        base_ = std::make_unique<platform::HidapiBackend>();
    }
    // backend_ always points at the outermost backend: the base alone, or the trace wrapped around
    // it.
    backend_ = base_.get();
    if (options_.trace) {
        trace_ = std::make_unique<TraceBackend>(*base_, stderr);
        backend_ = trace_.get();
    }
    // The connection is given the outermost backend, so with --trace every exchange it makes
    // passes through the trace.
    connection_ = std::make_unique<DeviceConnection>(*backend_, GetClock());
    connection_->SetRequiredPath(options_.devicePath);
    return true;
}

void CliContext::WarnAboutOtherHolders() {
    // Each warning goes through PrintError, so with --json it is collected and, on success, shown
    // among the warnings.
    for (const UiText& warning : platform::MouseHolderWarningTexts(*backend_)) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "warning: %1 Close it if this command fails."),
                        {Said(warning)}));
    }
}

bool CliContext::Connect() {
    // Other holders are looked for only with the real mouse.
    if (!options_.simulate) {
        WarnAboutOtherHolders();
    }
    if (connection_->ConnectAndLoad(false, true, 0)) {
        return true;
    }
    // Causes are checked from the most specific down: access denied, then an interface found that
    // did not answer, then an explicit --device path, then nothing found at all.
    if (connection_->LastOpenDeniedAccess()) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl", "the mouse was found but may not be opened (permission denied)."));
        PrintNotice(UdevRuleAdvice());
    } else if (connection_->LastFoundInterface()) {
        PrintError(zul::i18n::TrUtf8(
            "zulctl",
            "the mouse did not answer the greeting. Unplug it, plug it in again and retry."));
    } else if (!options_.devicePath.empty()) {
        PrintError(Fill(
            zul::i18n::TrUtf8(
                "zulctl", "no Quorvane Zul at '%1'. 'zulctl list' shows the paths of the mice."),
            {options_.devicePath}));
    } else {
        PrintNoMouse();
    }
    return false;
}

bool CliContext::SaveSimulation() {
    // Nothing to write without a virtual mouse or without a state file; that counts as success.
    if (!mouse_ || options_.simulateFile.empty()) {
        return true;
    }
    std::string error;
    // StoredState is written, the state the mouse keeps.
    if (!sim::SaveStateFile(options_.simulateFile, mouse_->StoredState(), error)) {
        PrintError(
            Fill(zul::i18n::TrUtf8(
                     "zulctl",
                     "cannot save the virtual mouse: %1. What this command changed on it is lost."),
                 {error}));
        return false;
    }
    return true;
}

}  // namespace zul::cli
