// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/ActiveProfileWatch.h"

#include "device/Commands.h"
#include "device/DeviceError.h"

namespace zul {

ActiveProfileWatch::ActiveProfileWatch(DeviceConnection& connection, bool connected, Report report)
    : connection_(connection), report_(std::move(report)), present_(connected) {}

void ActiveProfileWatch::Poll() {
    // While the mouse is away, kMouseGone is reported only once, guarded by saidGone_. Each poll
    // then tries to reconnect.
    if (!present_) {
        if (!saidGone_) {
            saidGone_ = true;
            report_(WatchEvent::kMouseGone, active_);
        }
        if (!connection_.ConnectAndLoad(false, true, 0)) {
            return;
        }
        present_ = true;
        saidGone_ = false;
        report_(WatchEvent::kMouseBack, 0);
        // Resetting active_ makes the first successful read after the return report
        // kActiveProfile, even when the mouse comes back with the profile it had.
        active_ = 0;  // the profile it comes back with is said again
    }
    std::uint8_t index = 0;
    const std::error_code result = ReadActiveProfile(connection_.Link(), index);
    // A vanished device, or a link whose handle is closed, tears the connection down and reports
    // kMouseGone with the last known profile. Setting saidGone_ keeps the next poll from reporting
    // it again.
    if (IsDeviceGone(result) || connection_.Link().open == 0) {
        connection_.Disconnect();
        present_ = false;
        saidGone_ = true;
        report_(WatchEvent::kMouseGone, active_);
        return;
    }
    // Other read failures, kValueOutOfRange among them, leave all state alone; the next poll asks
    // again.
    if (result) {
        return;
    }
    // Wire index 0..4 becomes profile 1..5.
    const int active = index + 1;
    if (active != active_) {
        active_ = active;
        report_(WatchEvent::kActiveProfile, active_);
    }
}

void ActiveProfileWatch::Run(const std::function<bool()>& stop, std::uint32_t periodMs) {
    while (!stop()) {
        Poll();
        // Asking stop again after the poll avoids sleeping a whole period once stop has turned
        // true.
        if (stop()) {
            return;
        }
        connection_.GetClock().SleepMs(periodMs);
    }
}

}  // namespace zul
