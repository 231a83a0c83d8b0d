// SPDX-License-Identifier: GPL-2.0-or-later
// What differs between two profile sets, in the owner's terms: the values
// that travel to the mouse, and the macros of the buttons that play one.
#pragma once

#include <string>
#include <vector>

#include "device/ProfileSet.h"

namespace zul {

// One line per difference, "Profile 3: CPI 1: 800 -> 1600" (first set's
// value, then the second's); empty when the sets agree.
std::vector<std::string> ProfileSetDifferences(const DeviceProfileSet& first,
                                               const DeviceProfileSet& second);

}  // namespace zul
