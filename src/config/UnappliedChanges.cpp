// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/UnappliedChanges.h"

#include <algorithm>

#include "config/ProfileCompare.h"

namespace zul {

std::vector<int> ProfilesThatDiffer(const DeviceProfileSet& held, const DeviceProfileSet& pending) {
    std::vector<int> profiles;
    for (const ProfileSetDifference& d : ProfileSetDifferenceList(held, pending)) {
        if (d.profile &&
            std::find(profiles.begin(), profiles.end(), *d.profile) == profiles.end()) {
            profiles.push_back(*d.profile);
        }
    }
    std::sort(profiles.begin(), profiles.end());
    return profiles;
}

DeviceProfileSet UnappliedChanges::Pending(const ProfileEditor& editor) {
    // A copy makes the visits and APPLY's conversion; the window's editor
    // keeps its notices, its snapshots and the profile on screen.
    ProfileEditor copy(editor);
    const int current = copy.CurrentProfile();
    for (int profile = 1; profile <= static_cast<int>(kProfileCount); ++profile) {
        if (profile != current) {
            copy.SelectProfile(profile);
        }
    }
    copy.SelectProfile(current);
    copy.PrepareApply();
    return copy.Set();
}

std::vector<int> UnappliedChanges::Profiles(const ProfileEditor& editor) const {
    if (!held_) {
        return {};
    }
    return ProfilesThatDiffer(*held_, Pending(editor));
}

}  // namespace zul
