// The key emulation dialog as data: up to eight typed keys, each a press and
// a release, kept as a library macro under the name reserved for the
// profile's button.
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
    // then shows what the entry holds. False when the entry cannot be had.
    bool Open();

    // The typing rules; true when the key was taken.
    bool OnScanKeyDown(std::uint16_t keyFlags);
    bool OnScanKeyUp(std::uint16_t keyFlags);

    // Press and release names in order (at most 16).
    const std::vector<std::u16string>& Names() const { return names_; }
    // What the key field shows: each press name after one space.
    const std::u16string& KeyField() const { return keyField_; }
    int KeyCount() const { return static_cast<int>(names_.size()); }

    void Clear();
    // Stores the keys as the reserved macro and writes the library.
    MacroData BuildMacro() const;
    bool Ok();
    void Cancel();

  private:
    MacroLibrary& library_;
    std::u16string name_;
    int entryIndex_ = -1;
    std::vector<std::u16string> names_;
    std::vector<MacroEvent> codes_;  // the key each name was typed with
    std::u16string keyField_;
    bool released_ = true;
};

}  // namespace zul
