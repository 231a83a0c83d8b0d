// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's per-profile snapshot of its controls. Slider values are
// stored truncated toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zul {

inline constexpr std::size_t kScreenButtonCount = 9;

struct ProfileSettings {
    std::array<std::u16string, kScreenButtonCount> buttonTexts;
    std::int32_t leftHanded = 0;
    std::int32_t wheelLines = 5;
    std::int32_t wheelOnePage = 0;
    std::int32_t doubleClickLevel = 5;
    std::int32_t pointerNotch = 6;
    std::int32_t enhancePointerPrecision = 0;
    std::int32_t cpi1 = 900;
    std::int32_t cpi2 = 1800;
    std::int32_t reportRate = 1000;
    std::int32_t lcdBrightness = 10;
    std::int32_t lcdContrast = 24;
    std::int32_t acceleration = 0;
    std::int32_t angleSnappingLevel = 0;
    std::int32_t jitterCorrectionLevel = 0;
    std::int32_t accelerationEnabled = 0;
    std::int32_t jitterCorrectionDisabled = 0;
    std::u16string name;

    bool operator==(const ProfileSettings&) const = default;
};

// The current profile's settings: what profile files are written from and read into.
using CurrentSettings = ProfileSettings;

}  // namespace zul
