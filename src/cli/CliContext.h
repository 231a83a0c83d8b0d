// SPDX-License-Identifier: GPL-2.0-or-later
// What every zulctl command shares: the options, the backend (the real mouse
// or the virtual one), and the connection made as the program makes it.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "device/Clock.h"
#include "device/Connection.h"
#include "device/HidBackend.h"
#include "device/UiText.h"
#include "platform/FileLock.h"
#include "sim/VirtualMouse.h"

namespace zul::cli {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDifferent = 3;  // diff: the mouse and the backup differ
// The profiles were saved to the mouse, but the desktop refused the pointer settings.
inline constexpr int kExitDesktopRefused = 4;

// `text` (a translated message) with %1, %2, ... replaced by `args` in turn.
std::string Fill(const std::string& text, std::initializer_list<std::string> args);

// A core text with values in the program's language, as a plain function
// that the core's parsers take to say their reasons: the text is translated,
// its values are not (a text among them is said before it is given).
std::string Said(const UiText& text);

// A label of the text views in the program's language: a text the core
// marks, or a numbered label ("Button 4"). The values stay the words `set`
// takes.
std::string TranslatedWord(const std::string& text);

// "Label:" padded to the 27 columns of the text views, counted in
// characters; a longer label keeps one space before its value.
std::string LabelColumn(const std::string& label);

// "No Quorvane Zul detected!" and what to check, on standard error.
void PrintNoMouse();

struct CliOptions {
    bool simulate = false;
    std::string simulateFile;  // empty: the virtual mouse starts from its defaults
    bool trace = false;
    bool json = false;
    bool noDesktop = false;  // leave the desktop's pointer settings alone
    std::string devicePath;  // --device: the identity path of the mouse to use
};

class CliContext {
  public:
    CliContext() = default;
    ~CliContext();
    CliContext(const CliContext&) = delete;
    CliContext& operator=(const CliContext&) = delete;

    // The options as parsed; set before Init.
    void Configure(CliOptions options) { options_ = std::move(options); }
    const CliOptions& Options() const { return options_; }
    // Sets up the backend; false (with a message on stderr) when the virtual
    // mouse's state file cannot be locked or read. The state file stays
    // locked until the context ends, so that commands run at once on one
    // file take turns instead of losing each other's changes. With the
    // virtual mouse, ZUL_SIM_UNPLUG_AFTER=N in the environment unplugs it
    // after N commands and ZUL_SIM_REPLUG_AFTER_MS=M plugs it back M ms
    // later (for scripted tests); a value that is not a whole number is
    // refused with a message. With a state file, what the mouse stores is
    // written to the file at once.
    bool Init();
    HidBackend& Backend() { return *backend_; }
    sim::VirtualMouse* Mouse() { return mouse_.get(); }
    // Real time; with the virtual mouse and ZUL_NO_DEVICE_WAIT=1 in the
    // environment, time that passes without waiting (for scripted tests).
    Clock& GetClock() { return *clock_; }

    // Connects and greets the mouse as the program does. On failure prints
    // what happened and what to do, and returns false.
    bool Connect();
    DeviceConnection& Connection() { return *connection_; }

    // Writes the virtual mouse's state back to its file, if it has one.
    bool SaveSimulation();
    // The end of a command: saves the virtual mouse's state and gives the
    // command's exit code, or kExitFailure when the state could not be saved.
    int Finish(int exitCode);

    // With --json, what a command that writes tells a script: what it wrote
    // and where. main prints it with the exit status and the command's
    // messages.
    nlohmann::ordered_json& Result() { return result_; }

  private:
    // Names on stderr every other process that holds the mouse's
    // configuration interface open.
    void WarnAboutOtherHolders();

    CliOptions options_;
    nlohmann::ordered_json result_ = nlohmann::ordered_json::object();
    std::unique_ptr<platform::FileLock> stateLock_;
    bool finished_ = false;
    std::unique_ptr<sim::VirtualMouse> mouse_;
    std::unique_ptr<HidBackend> base_;
    std::unique_ptr<HidBackend> trace_;
    HidBackend* backend_ = nullptr;
    std::unique_ptr<DeviceConnection> connection_;
    FakeClock fakeClock_;
    Clock* clock_ = &DefaultClock();
};

// Prints an error line to stderr, prefixed with "zulctl: ". With JSON errors
// on, the message is kept for FlushErrors instead.
void PrintError(const std::string& message);
// Lines for standard error without the prefix (advice under an error).
void PrintNotice(const std::string& text);
// With --json, errors go to standard error as one JSON object when the command
// ends: {"error": "...", "code": N}; a command that succeeds despite warnings
// gives {"warnings": [...]}.
void SetJsonErrors(bool json);
bool JsonErrors();
void FlushErrors(int exitCode);

// A text from a file or the mouse, safe to print: control characters (which
// would forge lines or recolour the terminal) are shown escaped, as \n, \t,
// \r or \xHH (\u0080..\u009F for C1).
std::string Printable(std::string_view utf8);
// A path as a shell takes it to paste: in single quotes, control characters escaped.
std::string Quoted(const std::string& path);
std::string Printable(std::u16string_view text);

}  // namespace zul::cli
