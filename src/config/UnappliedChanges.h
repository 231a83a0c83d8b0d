// SPDX-License-Identifier: GPL-2.0-or-later
// What the window holds that the mouse does not yet: the profiles APPLY
// would change, against what the mouse took last (its load, or the last save
// it took whole). The window asks before closing over them.
#pragma once

#include <optional>
#include <vector>

#include "config/ProfileEditor.h"
#include "device/ProfileSet.h"

namespace zul {

// Profiles 1..5 whose settings, name, buttons or macros differ between two
// sets, in order; the choice of the active profile aside (looking at a
// profile is not a change to it).
std::vector<int> ProfilesThatDiffer(const DeviceProfileSet& held, const DeviceProfileSet& pending);

class UnappliedChanges {
  public:
    // The set APPLY would send now, every profile converted as a visit to it
    // converts it, so that a profile only looked at compares equal to itself.
    // The editor is not touched.
    static DeviceProfileSet Pending(const ProfileEditor& editor);

    // The editor holds what the mouse holds: after the load, and after a save
    // the mouse took whole.
    void Take(const ProfileEditor& editor) { held_ = Pending(editor); }
    // Nothing is known of the mouse's profiles (none were loaded).
    void Forget() { held_.reset(); }
    bool Known() const { return held_.has_value(); }

    // The profiles whose changes APPLY has not taken to the mouse; none while
    // nothing is known of the mouse.
    std::vector<int> Profiles(const ProfileEditor& editor) const;

  private:
    std::optional<DeviceProfileSet> held_;
};

}  // namespace zul
