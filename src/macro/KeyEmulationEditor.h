// SPDX-License-Identifier: GPL-2.0-or-later
// The key emulation dialog as data: up to eight typed keys played as one
// chord (each pressed in order, then released in reverse order), kept as a
// library macro under the name reserved for the profile's button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "macro/MacroList.h"

namespace zul {

class MacroLibrary;

class KeyEmulationEditor {
  public:
    // `profile` 1..5, `button` 0..8.
    KeyEmulationEditor(MacroLibrary& library, int profile, int button);

    // "KeyEmulation" and the number 9 × (profile − 1) + button + 1.
    static std::u16string ReservedName(int profile, int button);
    const std::u16string& Name() const { return name_; }

    // Creates the reserved entry and its empty file when the folder has none,
    // then shows the keys the entry holds. False when the entry cannot be had.
    bool Open();

    // The typing rules; true when the key was taken. Every key pressed counts
    // once, also while others are held; releases add nothing.
    bool OnScanKeyDown(std::uint16_t keyFlags);
    bool OnScanKeyUp(std::uint16_t keyFlags);

    // The keys in the order typed (press codes, at most 8).
    const std::vector<MacroEvent>& Keys() const { return keys_; }
    // What the key field shows: each key's name after one space.
    const std::u16string& KeyField() const { return keyField_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }

    void Clear();
    // The chord: the presses in order, then the releases in reverse order.
    MacroData BuildMacro() const;
    // Stores the keys as the reserved macro and writes the library; false
    // when the write failed (the library's SaveFailures() say why).
    bool Ok();
    void Cancel();

  private:
    MacroLibrary& library_;
    std::u16string name_;
    int entryIndex_ = -1;
    std::vector<MacroEvent> keys_;
    std::u16string keyField_;
};

}  // namespace zul
