#include "cli/CliContext.h"

#include <cstdlib>

#include "device/Connection.h"
#include "device/TraceBackend.h"
#include "platform/HidapiBackend.h"
#include "platform/OtherHolders.h"
#include "sim/StateFile.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::cli {

void PrintError(const std::string& message) {
    std::fprintf(stderr, "zulctl: %s\n", message.c_str());
}

namespace {

void SayWaitingForState() {
    std::fprintf(stderr, "zulctl: waiting for another zulctl that uses the same state file\n");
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

bool CliContext::Init() {
    if (options_.simulate) {
        sim::MouseState state = sim::MouseState::Defaults();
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
        // For scripted tests: the virtual mouse is unplugged after this many
        // commands, as an owner might pull it out in the middle of a command.
        if (const char* unplug = std::getenv("ZUL_SIM_UNPLUG_AFTER"); unplug != nullptr) {
            mouse_->UnplugAfterCommands(std::atoi(unplug));
        }
        if (const char* noWait = std::getenv("ZUL_NO_DEVICE_WAIT");
            noWait != nullptr && std::string(noWait) == "1") {
            clock_ = &fakeClock_;
            mouse_->SetClock(fakeClock_);  // its restart takes no real time either
        }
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
    return true;
}

void CliContext::WarnAboutOtherHolders() {
    std::vector<HidDeviceInfo> interfaces;
    if (backend_->Enumerate(interfaces) != 0) {
        return;
    }
    for (const HidDeviceInfo& info : interfaces) {
        if (!PathMatchesHardwareId(info.path)) {
            continue;
        }
        const std::string node = DeviceNodeFromPath(info.path);
        const auto holders = platform::OtherHolders(node);
        if (!holders.empty()) {
            PrintError("warning: " + node + " is held open by " +
                       platform::DescribeHolders(holders) +
                       "; two programs talking to the mouse at once spoil each other's "
                       "commands. Close it if this command fails.");
        }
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
        PrintError(
            "the mouse was found but may not be opened (permission denied). Install "
            "packaging/70-quorvane-zul.rules into /etc/udev/rules.d/, run "
            "'sudo udevadm control --reload' and plug the mouse in again.");
    } else if (connection_->LastFoundInterface()) {
        PrintError("the mouse did not answer the greeting. Unplug it, plug it in again and retry.");
    } else {
        std::fprintf(stderr, "No Quorvane Zul detected!\n");
    }
    return false;
}

bool CliContext::SaveSimulation() {
    if (!mouse_ || options_.simulateFile.empty()) {
        return true;
    }
    std::string error;
    if (!sim::SaveStateFile(options_.simulateFile, mouse_->State(), error)) {
        PrintError("cannot save the virtual mouse: " + error +
                   ". What this command changed on it is lost.");
        return false;
    }
    return true;
}

}  // namespace zul::cli
