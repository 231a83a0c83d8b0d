// SPDX-License-Identifier: GPL-2.0-or-later
// The key emulation dialog as data: up to eight typed keys, each pressed and
// released in turn; Ctrl, Shift, Alt and Win stay held around the keys typed
// after them (Ctrl, C plays Ctrl+C). Kept as a library macro under the name
// reserved for the profile's button.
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

    // Ctrl, Shift, Alt and Win, either side: held around the keys after them.
    static bool IsModifier(MacroEvent key);
    // The keys a key emulation's events type, each once in the order first
    // pressed: the pairs ({A, A up, B, B up}), the chord ({Ctrl, C, C up,
    // Ctrl up}) and the recorder's Ctrl+C ({Ctrl, C up}) all give theirs.
    static std::vector<MacroEvent> KeysOf(const MacroEvent* events, std::size_t count);
    // How a button shows the keys: each key with the modifiers held for it,
    // "Ctrl+C", "A, B", "Ctrl+A, Ctrl+B"; modifiers typed last on their own,
    // "A, Ctrl+Shift". Empty for no keys.
    static std::u16string KeysText(const std::vector<MacroEvent>& keys);
    // The events the keys play: each key pressed and released in turn, the
    // modifiers pressed where typed and released at the end, last first.
    static MacroData MacroOfKeys(const std::vector<MacroEvent>& keys);

    // The keys in the order typed (press codes, at most 8).
    const std::vector<MacroEvent>& Keys() const { return keys_; }
    // What the key field shows: each key's name after one space.
    const std::u16string& KeyField() const { return keyField_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }

    void Clear();
    MacroData BuildMacro() const { return MacroOfKeys(keys_); }
    // Whether the keys differ from those the entry held when opened.
    bool KeysChanged() const { return keys_ != openedKeys_; }
    // Stores the keys as the reserved macro and writes the library; false
    // when the write failed (the library's SaveFailures() say why). Keys as
    // they were opened leave the entry and its file untouched, whatever
    // form the file has.
    bool Ok();
    void Cancel();

  private:
    MacroLibrary& library_;
    std::u16string name_;
    int entryIndex_ = -1;
    std::vector<MacroEvent> keys_;
    std::vector<MacroEvent> openedKeys_;
    std::u16string keyField_;
};

}  // namespace zul
