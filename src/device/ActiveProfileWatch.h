// SPDX-License-Identifier: GPL-2.0-or-later
// Following the mouse's active profile: the owner switches profiles with the
// button on the mouse, and the watch polls the active profile and says when
// it changes, when the mouse goes away and when it comes back.
#pragma once

#include <cstdint>
#include <functional>

#include "device/Connection.h"

namespace zul {

enum class WatchEvent {
    kActiveProfile,  // the active profile is `activeProfile` (first poll, or a change)
    kMouseGone,      // the mouse went away (or was not there at the start)
    kMouseBack,      // the mouse is connected again
};

// Time between two polls: one read exchange, four HID calls, twice a second.
inline constexpr std::uint32_t kWatchPollMs = 500;

class ActiveProfileWatch {
  public:
    // activeProfile: 1..5, or 0 when not known.
    using Report = std::function<void(WatchEvent event, int activeProfile)>;

    // `connected`: whether the connection is open and greeted now.
    ActiveProfileWatch(DeviceConnection& connection, bool connected, Report report);

    // One poll: with the mouse away, tries to connect; then reads the active
    // profile and reports what changed. A busy mouse is asked again at the
    // next poll.
    void Poll();
    // Polls every periodMs on the connection's clock until stop() is true
    // (asked before each poll).
    void Run(const std::function<bool()>& stop, std::uint32_t periodMs = kWatchPollMs);

    int ActiveProfile() const { return active_; }
    bool MousePresent() const { return present_; }

  private:
    DeviceConnection& connection_;
    Report report_;
    bool present_;
    bool saidGone_ = false;
    int active_ = 0;
};

}  // namespace zul
