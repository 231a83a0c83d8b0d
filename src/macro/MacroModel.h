// SPDX-License-Identifier: GPL-2.0-or-later
// How a macro is held in memory: the event and offset words, a button slot of
// a profile, a library entry, and the limits every macro operation respects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// Key event: bits 0..7 Set-1 scan code, bit 8 extended flag. Mouse event:
// button index in bits 9..14. Bit 15 marks a release in both.
using MacroEvent = std::uint16_t;
// Milliseconds from the start of the macro at which the event is played.
using TimeOffset = std::uint16_t;

inline constexpr std::size_t kMaxMacroEvents = 200;
inline constexpr std::size_t kMaxKeyEmulationEvents = 16;
inline constexpr std::size_t kMaxLibraryEntries = 100;
inline constexpr std::size_t kSlotNameUnits = 100;  // 99 characters and a terminator
inline constexpr std::size_t kSetNameUnits = 160;
inline constexpr std::size_t kMaxEntryNameLength = 259;
inline constexpr std::uint32_t kMaxMacroDurationMs = 65535;
inline constexpr std::size_t kButtonSlotCount = 13;
inline constexpr std::size_t kMacroProfileCount = 5;

inline constexpr MacroEvent kReleaseBit = 0x8000;
inline constexpr MacroEvent kExtendedBit = 0x0100;
inline constexpr MacroEvent kMouseIndexMask = 0x7E00;

using MacroEvents = std::array<MacroEvent, kMaxMacroEvents>;
using TimeOffsets = std::array<TimeOffset, kMaxMacroEvents>;

inline bool IsMouseEvent(MacroEvent event) {
    return (event & kMouseIndexMask) != 0;
}
inline int MouseButtonIndex(MacroEvent event) {
    return (event >> 9) & 0x3F;
}
inline bool IsRelease(MacroEvent event) {
    return (event & kReleaseBit) != 0;
}

// One programmable button of a profile with the macro it plays.
struct ButtonSlot {
    std::array<char16_t, kSlotNameUnits> macroName{};
    std::array<char16_t, kSetNameUnits> setName{};
    std::uint16_t functionCode = 0;  // 0: the button plays this slot's macro
    std::uint16_t eventCount = 0;
    MacroEvents events{};
    TimeOffsets offsets{};
    std::uint8_t releaseMarker = 0;  // set by a download; marks release words on upload
};

// The text of a zero-terminated name field, never reading past the field.
template <std::size_t N>
std::u16string_view FieldText(const std::array<char16_t, N>& field) {
    std::size_t length = 0;
    while (length < N && field[length] != 0) {
        ++length;
    }
    return {field.data(), length};
}

// Copies `text` into a name field, cut so that the terminator always fits.
template <std::size_t N>
void SetFieldText(std::array<char16_t, N>& field, std::u16string_view text) {
    field.fill(0);
    const std::size_t length = text.size() < N ? text.size() : N - 1;
    text.copy(field.data(), length);
}

// One macro of the library, mirrored by one .rma file.
struct MacroEntry {
    std::u16string name;  // the name shown; at most kMaxEntryNameLength units
    // The base name of the file the entry was read from or last written to;
    // empty while it has none. The entry's file is this one, whatever name
    // the file carries inside.
    std::u16string fileName;
    MacroEvents events{};
    TimeOffsets offsets{};
    std::uint16_t eventCount = 0;
    bool modified = false;  // differs from its file; written by SaveModifiedEntries
    bool loaded = false;    // events present; otherwise GetEntry reads the file first
};

}  // namespace zul
