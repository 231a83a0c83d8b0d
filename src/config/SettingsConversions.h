// SPDX-License-Identifier: GPL-2.0-or-later
// Conversions between the window's control values, the profile record's
// bytes and the desktop's pointer parameters.
#pragma once

#include <cstdint>
#include <optional>

namespace zul {

struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    bool Contains(long long value) const { return value >= minimum && value <= maximum; }
};

inline constexpr ControlRange kCpiRange{100, 5001};
inline constexpr ControlRange kReportRateRange{125, 1000};
inline constexpr ControlRange kBrightnessRange{1, 10};
inline constexpr ControlRange kContrastRange{1, 40};
inline constexpr ControlRange kAccelerationRange{0, 100};
inline constexpr ControlRange kLevelRange{0, 10};  // Glideline and Steadix
inline constexpr ControlRange kWheelLinesRange{1, 20};
inline constexpr ControlRange kDoubleClickRange{0, 10};
inline constexpr ControlRange kNotchRange{1, 11};
inline constexpr ControlRange kMouseSpeedRange{1, 20};

// Slider values are truncated toward zero wherever they are stored.
int TruncateSlider(double value);

std::uint16_t ClampCpi(long long cpi);
// Glideline and Steadix: level L travels as 100 + 5 L; a byte b shows
// (b - 100) / 5, truncated toward zero.
std::uint8_t LevelToByte(int level);
int ByteToLevel(std::uint8_t value);

// Desktop pointer speed 1..20 to the notch 1..11 and back.
int NotchFromMouseSpeed(int speed);
int MouseSpeedFromNotch(int notch);
// Double-click time in ms to the level 0..10; nothing at 199 ms or less.
std::optional<int> LevelFromDoubleClickMs(int ms);
int DoubleClickMsFromLevel(int level);
// Wheel lines from the desktop limited to 1..100 (above 98 becomes 100, 0 becomes 1).
int LimitWheelLines(int lines);

struct MouseParameters {
    int threshold1 = 0;
    int threshold2 = 0;
    int acceleration = 0;
    bool operator==(const MouseParameters&) const = default;
};
inline constexpr MouseParameters kEnhancedPrecision{6, 10, 1};
inline constexpr MouseParameters kNoPrecision{0, 0, 0};

// Wheel lines the desktop reports for page-wise scrolling.
inline constexpr int kWheelPageWise = -1;

}  // namespace zul
