// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/ButtonRules.h"

#include <array>

namespace zul {

namespace {

// One drop-down item: its shown text and the code it writes to the mouse.
struct FunctionItem {
    std::u16string_view text;
    std::uint16_t code;
};

// The index is the item number. Items 9..11 all write code 13, so any of them reads back from the
// mouse as "Disable".
constexpr std::array<FunctionItem, 12> kItems{{
    {u"Left Click", 9},
    {u"Middle Click", 6},
    {u"Right Click", 10},
    {u"IE Forward", 4},
    {u"IE Backward", 5},
    {u"Tilt Left", 2},
    {u"Tilt Right", 3},
    {u"Mouse Wheel Up", 11},
    {u"Mouse Wheel Down", 12},
    {u"Disable", 13},
    {u"Basic Macro", 13},
    {u"Advanced Macro", 13},
}};

// Item by code 0..13; code 1 and 13 show "Disable".
constexpr std::array<int, 14> kItemByCode{kItemMacro, 9, 5, 6, 3, 4, 1, 10, 11, 0, 2, 7, 8, 9};

// Slot to on-screen button, with -1 where no control exists. Left-handed swaps slots 0 and 2 and
// moves 3/4 to 5/6, so slot 0 is Button 1 right-handed and Button 3 left-handed.
constexpr std::array<int, 13> kRightButtonOfSlot{0, 1, 2, 3, 4, 5, 6, -1, -1, -1, -1, 7, 8};
constexpr std::array<int, 13> kLeftButtonOfSlot{2, 1, 0, 5, 6, 3, 4, -1, -1, -1, -1, 7, 8};

}  // namespace

std::u16string_view FunctionItemText(int item) {
    if (item < 0 || item >= static_cast<int>(kItems.size())) {
        return {};
    }
    return kItems[static_cast<std::size_t>(item)].text;
}

int FunctionItemByText(std::u16string_view text) {
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        if (kItems[i].text == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A macro writes code 0, and any index outside the table writes 13.
std::uint16_t CodeOfItem(int item) {
    if (item == kItemMacro) {
        return kCodeMacro;
    }
    if (item < 0 || item >= static_cast<int>(kItems.size())) {
        return kCodeDisabled;
    }
    return kItems[static_cast<std::size_t>(item)].code;
}

// Codes of 14 and up show "Disable".
int ItemOfCode(std::uint16_t code) {
    return code < kItemByCode.size() ? kItemByCode[code] : kItemDisable;
}

int ButtonOfSlot(int slot, bool leftHanded) {
    if (slot < 0 || slot >= static_cast<int>(kRightButtonOfSlot.size())) {
        return -1;
    }
    const auto s = static_cast<std::size_t>(slot);
    return leftHanded ? kLeftButtonOfSlot[s] : kRightButtonOfSlot[s];
}

// Inverts ButtonOfSlot by search. Left-handed Button 1 (0) gives slot 2, and a button no slot maps
// to gives -1.
int SlotOfButton(int button, bool leftHanded) {
    for (int slot = 0; slot < static_cast<int>(kRightButtonOfSlot.size()); ++slot) {
        if (ButtonOfSlot(slot, leftHanded) == button) {
            return slot;
        }
    }
    return -1;
}

bool SlotTakesMacros(int slot) {
    return slot >= 1 && slot <= 6;
}

// A button with no slot gets -1, which fails the range. Right-handed Button 1 uses slot 0 and
// takes no macro, while left-handed it uses slot 2 and does.
bool ButtonTakesMacros(int button, bool leftHanded) {
    return SlotTakesMacros(SlotOfButton(button, leftHanded));
}

int DefaultItemOfButton(int button) {
    // Buttons 1..9 come with the list's first nine functions, in order.
    return button >= 0 && button < 9 ? button : kItemDisable;
}

// An empty name is found at position 0, so it is not offered, nor is any part such as "Key".
bool MacroOffered(std::u16string_view name) {
    return std::u16string_view(u"KeyEmulation").find(name) == std::u16string_view::npos;
}

}  // namespace zul
