// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/DeviceTimers.h"

#include "device/Commands.h"
#include "device/ProcessFlags.h"

namespace zul::app {

// An upgrade comes first: the link is marked open and the tick ends, even while other work is
// busy. Otherwise a connect happens only when the link is closed and no version check, profile
// work or unplug request is pending. Every other case goes to the first-load check.
ConnectTick OnConnectTick(HidDeviceLink& link) {
    ProcessFlags& flags = Flags();
    const bool idle = flags.versionCheckBusy == 0 && flags.profileWorkBusy == 0 &&
                      link.flags.unplugRequested == 0;
    if (link.flags.firmwareUpgraded != 0) {
        link.open = 1;
        link.flags.firmwareUpgraded = 0;
        return ConnectTick::kUpgradeReopened;
    }
    if (link.open == 0 && idle) {
        return ConnectTick::kConnect;
    }
    return ConnectTick::kCheckFirstLoad;
}

bool FirstLoadFinished(bool waitingExists, bool workDone) {
    const ProcessFlags& flags = Flags();
    // All four must hold: both busy counters at zero, a waiting window present, and its work
    // reported done.
    return flags.versionCheckBusy == 0 && flags.profileWorkBusy == 0 && waitingExists && workDone;
}

PresenceTick PresenceDecision(const HidInterfaceRecord* selected, const HidDeviceLink& link) {
    const ProcessFlags& flags = Flags();
    // Loss is judged before readiness, so a missing selected entry or a lost device gives kLost
    // even while a save or version check runs.
    if (selected == nullptr || !selected->HasHandle() || link.flags.deviceLost != 0) {
        return PresenceTick::kLost;
    }
    if (!link.HasHandle() || link.open == 0 || !link.openedForWriting ||
        flags.initialLoadDone == 0 || flags.versionCheckBusy != 0 || flags.saveInProgress != 0) {
        return PresenceTick::kSkipped;
    }
    return PresenceTick::kPresent;
}

PresenceTick PollPresence(HidDeviceLink& link, Clock& clock) {
    ProcessFlags& flags = Flags();
    FirmwareVersion ignored;
    // A false result from ReadFirmwareVersion counts as an answer: a one-millisecond pause, then
    // kPresent.
    if (!ReadFirmwareVersion(link, ignored)) {
        clock.SleepMs(1);
        return PresenceTick::kPresent;
    }
    // While a version check runs the link is left as it is, yet the poll still reports kFailed.
    if (flags.versionCheckBusy == 0) {
        link.openedForWriting = false;
        link.selectedMark = 0;
        link.open = 0;
        if (link.HasHandle()) {
            // Setting deviceLost before the close makes the next PresenceDecision return kLost.
            link.flags.deviceLost = 1;
            CloseHidInterface(*link.backend, link);
        }
    }
    return PresenceTick::kFailed;
}

PresenceTick OnPresenceTick(const HidInterfaceRecord* selected, HidDeviceLink& link, Clock& clock) {
    const PresenceTick decision = PresenceDecision(selected, link);
    return decision == PresenceTick::kPresent ? PollPresence(link, clock) : decision;
}

// thread_ is the last member, so the mutex, flags and callbacks exist before Loop starts.
LinkWorker::LinkWorker(std::function<void(int)> run, std::function<void(int)> finished)
    : run_(std::move(run)), finished_(std::move(finished)), thread_([this] { Loop(); }) {}

LinkWorker::~LinkWorker() {
    {
        // Setting quit_ under the lock means Loop cannot miss it between its check and its wait.
        // The join then waits out a running job.
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool LinkWorker::Start(int job) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // busy_ is raised under the lock but cleared by the worker without it; because it is
        // atomic, Busy() can read it from any thread.
        if (busy_.load() != 0 || quit_) {
            return false;
        }
        busy_ = 1;
        pending_ = job;
    }
    wake_.notify_all();
    return true;
}

void LinkWorker::Loop() {
    for (;;) {
        int job = -1;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_ >= 0; });
            // A job already pending when quit_ is set still runs before the thread ends.
            if (pending_ < 0) {
                return;  // asked to end, with no job left
            }
            job = pending_;
            pending_ = -1;
        }
        run_(job);
        // busy_ is cleared before finished_ is called, so whatever finished_ hands on already sees
        // Busy() false and may Start the next job.
        busy_ = 0;
        finished_(job);
    }
}

}  // namespace zul::app
