// SPDX-License-Identifier: GPL-2.0-or-later
// What differs between two profile sets, in the owner's terms: the values
// that travel to the mouse, and the macros of the buttons that play one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/ProfileSet.h"

namespace zul {

// One difference: where (profile 1..5, or none for the set's own values),
// what, and the two values; a value is a number, or a text when `isText`.
struct ProfileSetDifference {
    std::optional<int> profile;
    std::string what;
    bool isText = false;
    long long first = 0;
    long long second = 0;
    std::string firstText;
    std::string secondText;
};

std::vector<ProfileSetDifference> ProfileSetDifferenceList(const DeviceProfileSet& first,
                                                           const DeviceProfileSet& second);

// A difference's values as a line shows them: "800 -> 1600", "\"a\" -> \"b\"",
// or the one text that says it ("event 3 differs").
std::string DifferenceValues(const ProfileSetDifference& difference);

// One line per difference, "Profile 3: CPI 1: 800 -> 1600" (first set's
// value, then the second's); empty when the sets agree.
std::vector<std::string> ProfileSetDifferences(const DeviceProfileSet& first,
                                               const DeviceProfileSet& second);

}  // namespace zul
