// SPDX-License-Identifier: GPL-2.0-or-later
// The five profiles as the mouse keeps them: the records that the load and
// save sequences exchange with it.
#pragma once

#include <array>
#include <cstdint>

#include "device/MacroTransfer.h"
#include "macro/MacroModel.h"

namespace zul {

inline constexpr std::size_t kProfileCount = 5;
inline constexpr std::size_t kCpiLevelCount = 7;
// 54 characters and a terminator.
inline constexpr std::size_t kProfileNameUnits = 55;
// Written into the change markers by APPLY; the sequences never read them.
inline constexpr std::int32_t kChangedMarker = 1001;

inline constexpr std::uint8_t kFixedValueA = 100;
inline constexpr std::uint8_t kFixedValueB = 100;
inline constexpr std::uint8_t kFixedValueD = 100;
inline constexpr std::uint8_t kCpiLevelsUsed = 2;
inline constexpr std::uint8_t kWheelOnePage = 255;

struct SettingsBlock {
    std::uint8_t enhancePointerPrecision = 0;
    std::uint8_t fixedA = 0;
    std::uint8_t fixedB = 0;
    std::uint8_t fixedC = 0;  // never sent
    std::uint16_t reportRate = 0;
    std::uint8_t accelerationEnabled = 0;
    std::uint8_t accelerationPercent = 0;
    std::uint8_t pointerNotch = 0;      // 0: not set
    std::uint8_t angleSnapping = 0;     // 100 + 5 x level
    std::uint8_t jitterCorrection = 0;  // 100 + 5 x level
    std::uint8_t lcdBrightness = 0;
    std::uint8_t lcdContrast = 0;

    bool operator==(const SettingsBlock&) const = default;
};

struct ButtonBlock {
    std::uint8_t leftHanded = 0;
    std::uint8_t fixedD = 0;
    std::uint16_t fixedE = 0;
    std::uint8_t cpiLevelCount = 0;
    std::array<std::uint16_t, kCpiLevelCount> cpiLevels{};
    std::uint8_t wheelLines = 0;  // 255: one page at a time
    std::uint8_t doubleClickLevel = 0;
    ButtonSlots slots{};
};

struct ProfileRecord {
    std::int32_t changeMarker = 0;
    std::int32_t hasName = 0;
    std::array<char16_t, kProfileNameUnits> name{};
    SettingsBlock settings;
    ButtonBlock buttons;
    ButtonCodeCopies codeCopies{};
};

struct DeviceProfileSet {
    std::int32_t changeMarker = 0;
    std::int32_t activeProfile = 0;  // 0..4
    std::array<ProfileRecord, kProfileCount> profiles{};
};

}  // namespace zul
