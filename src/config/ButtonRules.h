// SPDX-License-Identifier: GPL-2.0-or-later
// The button functions: the drop-down's items and their codes, the codes read
// from the mouse, and which record slot each on-screen button uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "macro/MacroModel.h"

namespace zul {

inline constexpr int kItemLeftClick = 0;
inline constexpr int kItemDisable = 9;
inline constexpr int kItemBasicMacro = 10;
inline constexpr int kItemAdvancedMacro = 11;
inline constexpr int kItemMacro = 12;  // a macro is assigned
inline constexpr int kItemNone = 13;
// Items 0..9 are offered in a button's popup menu.
inline constexpr int kPopupItemCount = 10;

inline constexpr std::uint16_t kCodeMacro = 0;
inline constexpr std::uint16_t kCodeCpiMenu = 7;
inline constexpr std::uint16_t kCodeDisabled = 13;
inline constexpr int kCpiMenuSlot = 7;

inline constexpr std::u16string_view kMacroAssignedText = u"Macro Assigned";
inline constexpr std::u16string_view kLeftClickText = u"Left Click";

// The text of items 0..11; empty for any other index.
std::u16string_view FunctionItemText(int item);
// Item 0..11 by its text; -1 when no item has it.
int FunctionItemByText(std::u16string_view text);
// The code an item writes: the table for 0..11, 0 for a macro, 13 otherwise.
std::uint16_t CodeOfItem(int item);
// The item a code read from the mouse selects; 0 is a macro (item 12), and a
// code without an item shows "Disable".
int ItemOfCode(std::uint16_t code);

// The on-screen button (0..8 for "Button 1" .. "Button 9") of a record slot,
// or -1 for slot 7 (fixed CPI / LCD menu) and slots 8..10 (no control).
int ButtonOfSlot(int slot, bool leftHanded);
// The record slot of an on-screen button 0..8.
int SlotOfButton(int button, bool leftHanded);

// Only slots 1..6 carry a macro to the mouse: the upload covers slots 1..7,
// and slot 7 is the fixed CPI / LCD menu.
bool SlotTakesMacros(int slot);
// Whether an on-screen button can play a macro in the given hand: decided by
// the slot it uses (right-handed Buttons 2..7, left-handed Buttons 1, 2 and
// 4..7).
bool ButtonTakesMacros(int button, bool leftHanded);
// The function a button goes back to when its macro is deleted: the mouse's
// own function for that button ("Left Click" for Button 1, and so on).
int DefaultItemOfButton(int button);
// Macros whose name is contained in "KeyEmulation" (so also unnamed ones)
// are not offered.
bool MacroOffered(std::u16string_view name);

// The events a macro assignment carries with it, so that a macro read from
// the mouse and missing from the library still reaches the mouse again
// whichever slot its button moves to.
struct CarriedMacro {
    std::uint16_t eventCount = 0;
    MacroEvents events{};
    TimeOffsets offsets{};
    bool operator==(const CarriedMacro&) const = default;
};

// What the window keeps per record slot.
struct ButtonAssignment {
    std::int32_t code = kCodeDisabled;
    std::u16string macroName;
    std::u16string setName;
    std::uint8_t releaseMarker = 0;
    CarriedMacro macro;
    bool operator==(const ButtonAssignment&) const = default;
};

}  // namespace zul
