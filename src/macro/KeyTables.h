// SPDX-License-Identifier: GPL-2.0-or-later
// Names of keys and mouse buttons, the scan-code to HID-usage tables the mouse
// needs, and the conversions between event codes and their display text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "macro/MacroModel.h"

namespace zul {

inline constexpr std::size_t kScanCodeCount = 89;  // Set-1 scan codes 0x00..0x58
inline constexpr std::size_t kExtendedKeyCount = 19;
inline constexpr std::size_t kMouseButtonNameCount = 6;  // index 0 has no name
inline constexpr std::size_t kShortButtonCount = 14;
inline constexpr std::size_t kButtonMaskCount = 15;  // button indexes 0..14
inline constexpr std::size_t kKeyEmulationNameCount = 45;

struct ExtendedKey {
    std::uint8_t scanCode;
    std::u16string_view name;
    std::uint8_t usage;
};

// Keys beyond the first 89 codes without the extended flag: F13 .. F24.
struct ExtraKey {
    std::uint8_t scanCode;
    std::u16string_view name;
    std::uint8_t usage;
};
inline constexpr std::size_t kExtraKeyCount = 12;

struct ShortButton {
    MacroEvent code;
    std::u16string_view name;
};

// Empty entries have no name.
extern const std::array<std::u16string_view, kScanCodeCount> ScanCodeNames;
// Searched in this order; also the pairs of ExtendedScanToUsage.
extern const std::array<ExtendedKey, kExtendedKeyCount> ExtendedKeyNames;
// F13 .. F24, so that they can be recorded, named and played like any key.
extern const std::array<ExtraKey, kExtraKeyCount> ExtraKeyNames;
extern const std::array<std::u16string_view, kMouseButtonNameCount> MouseButtonNames;
extern const std::array<ShortButton, kShortButtonCount> ShortButtonNames;
// HID keyboard usage of each Set-1 scan code, 0 for none.
extern const std::array<std::uint8_t, kScanCodeCount> ScanToUsage;
// HID mouse-button bits by button index.
extern const std::array<std::uint16_t, kButtonMaskCount> ButtonMask;

// Usage of an extended key (scan code without the extended flag); 0 for none.
std::uint8_t ExtendedScanToUsage(std::uint8_t scanCode);
// Usage of one of the extra keys (scan code without the extended flag); 0 for none.
std::uint8_t ExtraScanToUsage(std::uint8_t scanCode);

// "KeyEmulation1" .. "KeyEmulation45" for index 0..44; empty outside.
std::u16string KeyEmulationName(std::size_t index);

struct KeyName {
    std::u16string_view text;  // "???" when not found
    bool found = false;
};

KeyName KeyCodeToName(MacroEvent code);
// Exact, case-sensitive; 0 when the text is no key name.
MacroEvent KeyNameToCode(std::u16string_view text);
// A mouse button name followed by " Down" or " Up"; 0 when none matches.
MacroEvent MouseTextToCode(std::u16string_view text);

// "<button name> Down" / " Up" for a mouse event ("???" for an unnamed index).
std::u16string MouseEventText(MacroEvent event);
// "%.03f sec delay" of a pause in milliseconds, independent of the locale.
std::u16string PauseText(std::uint32_t milliseconds);

}  // namespace zul
