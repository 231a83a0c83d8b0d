// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/SettingsConversions.h"

#include <algorithm>
#include <cmath>

namespace zul {

int TruncateSlider(double value) {
    // NaN and infinities give 0 and never reach the cast, which would be undefined for them.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Truncation comes before clamping: 2.9 gives 2 and -2.9 gives -2, and anything beyond the int
    // range pins to its ends.
    const double clamped = std::clamp(std::trunc(value), -2147483648.0, 2147483647.0);
    return static_cast<int>(clamped);
}

std::uint16_t ClampCpi(long long cpi) {
    return static_cast<std::uint16_t>(
        std::clamp<long long>(cpi, kCpiRange.minimum, kCpiRange.maximum));
}

// Clamping first keeps the byte within 100..150; level 3 gives 115.
std::uint8_t LevelToByte(int level) {
    return static_cast<std::uint8_t>(
        100 + 5 * std::clamp(level, kLevelRange.minimum, kLevelRange.maximum));
}

int ByteToLevel(std::uint8_t value) {
    // Integer division truncates toward zero: 117 gives 3, and 97 gives 0 (-3 / 5).
    return (static_cast<int>(value) - 100) / 5;
}

// Speed 20 gives notch 11 and speed 7 gives 4; speeds of 1 or less give 1.
int NotchFromMouseSpeed(int speed) {
    return speed > 1 ? speed / 2 + 1 : 1;
}

// Notch 4 gives speed 6, so an odd speed such as 7 does not survive the round trip.
int MouseSpeedFromNotch(int notch) {
    return notch >= 2 ? 2 * (notch - 1) : 2;
}

std::optional<int> LevelFromDoubleClickMs(int ms) {
    // Each entry is the threshold for the level at its index, and the first one ms exceeds wins.
    // For 500 ms, 479 is the first threshold below it, giving level 6, which maps back to 480 ms.
    static constexpr int kAbove[] = {899, 829, 759, 689, 619, 549, 479, 409, 339, 269, 199};
    for (int level = 0; level <= 10; ++level) {
        if (ms > kAbove[level]) {
            return level;
        }
    }
    return std::nullopt;
}

int DoubleClickMsFromLevel(int level) {
    return 900 - 70 * level;
}

int LimitWheelLines(int lines) {
    // 99 and above become 100. Zero or less, including kWheelPageWise, becomes 1.
    if (lines > 98) {
        return 100;
    }
    return std::max(lines, 1);
}

}  // namespace zul
