// SPDX-License-Identifier: GPL-2.0-or-later
// A firmware version: major, minor and patch as unsigned bytes, compared in that order.
#pragma once

#include <compare>
#include <cstdint>

namespace zul {

struct FirmwareVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;

    bool IsUnset() const { return major == 0 && minor == 0 && patch == 0; }
    friend auto operator<=>(const FirmwareVersion&, const FirmwareVersion&) = default;
};

}  // namespace zul

namespace zul {

// The version this build expects on the mouse (and carries in its image).
inline constexpr FirmwareVersion kExpectedFirmwareVersion{1, 4, 2};

// An upgrade is needed exactly when the mouse's version is below the expected one.
inline bool FirmwareUpgradeNeeded(const FirmwareVersion& device,
                                  const FirmwareVersion& expected = kExpectedFirmwareVersion) {
    return device < expected;
}

}  // namespace zul
