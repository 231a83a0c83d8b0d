// SPDX-License-Identifier: GPL-2.0-or-later
// Notices HID interfaces that arrive and leave by comparing one enumeration
// with the next. Paths are delivered lower-cased, as device-interface names
// of the system's notifications are matched.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace zul {

// Longest time between two enumerations of a watcher.
inline constexpr unsigned kDeviceWatchIntervalMs = 250;

struct DeviceChange {
    bool arrived = false;  // false: removed
    std::string path;      // lower-cased
};

class DeviceWatch {
  public:
    // Takes the first enumeration as what is present; it reports nothing.
    // With `startNow` false, that enumeration is the first Poll's instead,
    // made on whatever thread polls.
    explicit DeviceWatch(HidBackend& backend, bool startNow = true);

    // Enumerates once and appends what changed since the last poll: removals
    // first, then arrivals. A failed enumeration changes nothing.
    void Poll(std::vector<DeviceChange>& changes);

    // The system said that this device node went away: appends the removal
    // of every present interface on it at once, so that a mouse that comes
    // back on the same node before the next enumeration is still seen to
    // have left and arrived.
    void Forget(const std::string& node, std::vector<DeviceChange>& changes);

  private:
    bool Snapshot(std::set<std::string>& paths);

    HidBackend& backend_;
    std::set<std::string> present_;
    bool started_ = false;
    std::vector<HidDeviceInfo> scratch_;
};

std::string LowerAscii(std::string text);

}  // namespace zul
