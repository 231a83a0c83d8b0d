// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CliContext.h"

#include <cstdlib>

#include "device/Connection.h"
#include "device/Cp1252.h"
#include "device/TraceBackend.h"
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
    return platform::UdevRuleAdvice(platform::FindInstalledUdevRule(platform::UdevRuleFolders()),
                                    platform::SourceUdevRule(), Quoted);
}

}  // namespace

void PrintNoMouse() {
    PrintNotice(std::string("No Quorvane Zul detected!\n"
                            "Check that the mouse is plugged in, and see what 'zulctl list' "
                            "finds.\n"
                            "If it is listed but cannot be opened:\n") +
                UdevRuleAdvice() + "To try the program without a mouse, add --simulate.\n");
}

namespace {

struct ErrorSink {
    bool json = false;
    std::vector<std::string> messages;
};

ErrorSink& Errors() {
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
        Errors().messages.push_back(message);
        return;
    }
    std::fprintf(stderr, "zulctl: %s\n", message.c_str());
}

void PrintNotice(const std::string& text) {
    if (Errors().json) {
        std::string line = text;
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
    if (!sink.json || (sink.messages.empty() && exitCode == kExitOk)) {
        return;
    }
    nlohmann::ordered_json out;
    // diff's "different" is an answer, not a failure.
    if (exitCode == kExitOk || exitCode == kExitDifferent) {
        out["warnings"] = sink.messages;
    } else {
        std::string joined;
        for (const std::string& message : sink.messages) {
            joined += (joined.empty() ? "" : "\n") + message;
        }
        out["error"] = joined.empty() ? std::string("the command failed") : joined;
        out["code"] = exitCode;
    }
    std::fprintf(stderr, "%s\n", out.dump().c_str());
    sink.messages.clear();
}

namespace {

void SayWaitingForState() {
    if (!JsonErrors()) {
        std::fprintf(stderr, "zulctl: waiting for another program that uses the same state file\n");
    }
}

}  // namespace

CliContext::~CliContext() {
    connection_.reset();
    if (!finished_) {
        SaveSimulation();
    }
}

int CliContext::Finish(int exitCode) {
    finished_ = true;
    connection_.reset();
    if (!SaveSimulation()) {
        return kExitFailure;
    }
    return exitCode;
}

std::string Printable(std::string_view utf8) {
    std::string out;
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
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Quoted(const std::string& path) {
    std::string out = "'";
    for (const char c : Printable(path)) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string Printable(std::u16string_view text) {
    return Printable(Utf16ToUtf8(text));
}

bool CliContext::Init() {
    if (options_.simulate) {
        sim::MouseState state = sim::MouseState::Defaults();
        sim::SimEnvironment environment;
        if (std::string error; !sim::ReadSimEnvironment(environment, error)) {
            PrintError(error);
            return false;
        }
        if (!options_.simulateFile.empty()) {
            std::string error;
            stateLock_ =
                platform::FileLock::Acquire(options_.simulateFile, error, SayWaitingForState);
            if (!stateLock_) {
                PrintError("cannot lock the virtual mouse's state: " + error);
                return false;
            }
            if (!sim::LoadStateFile(options_.simulateFile, state, error)) {
                PrintError("cannot load the virtual mouse: " + error);
                return false;
            }
        }
        mouse_ = std::make_unique<sim::VirtualMouse>(state);
        if (!options_.simulateFile.empty()) {
            // What the mouse stores reaches the file at once, as a real mouse
            // keeps it: a killed zulctl loses nothing the mouse had taken.
            sim::KeepStateFile(*mouse_, options_.simulateFile, [](const std::string& error) {
                PrintError("cannot save the virtual mouse: " + error);
            });
        }
        if (const char* noWait = std::getenv("ZUL_NO_DEVICE_WAIT");
            noWait != nullptr && std::string(noWait) == "1") {
            clock_ = &fakeClock_;
            mouse_->SetClock(fakeClock_);  // its restart takes no real time either
        }
        // For scripted tests: the owner pulls the mouse out after a number of
        // commands, and plugs it back in a while later.
        sim::ApplySimEnvironment(environment, *mouse_);
        base_ = std::make_unique<sim::VirtualBackend>(*mouse_);
    } else {
        base_ = std::make_unique<platform::HidapiBackend>();
    }
    backend_ = base_.get();
    if (options_.trace) {
        trace_ = std::make_unique<TraceBackend>(*base_, stderr);
        backend_ = trace_.get();
    }
    connection_ = std::make_unique<DeviceConnection>(*backend_, GetClock());
    connection_->SetRequiredPath(options_.devicePath);
    return true;
}

void CliContext::WarnAboutOtherHolders() {
    for (const std::string& warning : platform::MouseHolderWarnings(*backend_)) {
        PrintError("warning: " + warning + " Close it if this command fails.");
    }
}

bool CliContext::Connect() {
    if (!options_.simulate) {
        WarnAboutOtherHolders();
    }
    if (connection_->ConnectAndLoad(false, true, 0)) {
        return true;
    }
    if (connection_->LastOpenDeniedAccess()) {
        PrintError("the mouse was found but may not be opened (permission denied).");
        PrintNotice(UdevRuleAdvice());
    } else if (connection_->LastFoundInterface()) {
        PrintError("the mouse did not answer the greeting. Unplug it, plug it in again and retry.");
    } else if (!options_.devicePath.empty()) {
        PrintError("no Quorvane Zul at '" + options_.devicePath +
                   "'. 'zulctl list' shows the paths of the mice.");
    } else {
        PrintNoMouse();
    }
    return false;
}

bool CliContext::SaveSimulation() {
    if (!mouse_ || options_.simulateFile.empty()) {
        return true;
    }
    std::string error;
    if (!sim::SaveStateFile(options_.simulateFile, mouse_->StoredState(), error)) {
        PrintError("cannot save the virtual mouse: " + error +
                   ". What this command changed on it is lost.");
        return false;
    }
    return true;
}

}  // namespace zul::cli
