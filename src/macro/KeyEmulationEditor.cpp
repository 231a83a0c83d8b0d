// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/KeyEmulationEditor.h"

#include <algorithm>
#include <filesystem>

#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

// Every key takes two events, its press and its release (a modifier's release comes at the end),
// so this many keys fill exactly kMaxKeyEmulationEvents.
constexpr std::size_t kMaxKeys = kMaxKeyEmulationEvents / 2;

// The modifiers by scan code (extended flag in bit 8) and the word a button
// shows for each: the left keys as the keyboard labels them, the right ones
// with their side.
struct Modifier {
    MacroEvent key;
    std::u16string_view shown;
};
constexpr Modifier kModifiers[] = {
    {0x01D, u"Ctrl"}, {0x11D, u"RCtrl"}, {0x02A, u"Shift"}, {0x036, u"RShift"},
    {0x038, u"Alt"},  {0x138, u"RAlt"},  {0x15B, u"Win"},   {0x15C, u"RWin"},
};

// Modifiers get their word from kModifiers; other keys use their table name. "@2" is two
// characters and starts with a sign, so it shows "2". "F1" starts with a letter and stays "F1",
// and longer names such as "7Home" stay whole.
std::u16string ShownKey(MacroEvent key) {
    for (const Modifier& modifier : kModifiers) {
        if (modifier.key == key) {
            return std::u16string(modifier.shown);
        }
    }
    // The main block's symbol keys are named by both their signs ("@2",
    // "{["): a button shows the key's own, "Shift+2".
    const std::u16string_view name = KeyCodeToName(key).text;
    // Any character other than an ASCII digit or letter counts as a sign.
    const auto sign = [](char16_t c) {
        return !(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z');
    };
    if (name.size() == 2 && sign(name[0])) {
        return std::u16string(name.substr(1));
    }
    return std::u16string(name);
}

}  // namespace

bool KeyEmulationEditor::IsModifier(MacroEvent key) {
    return std::any_of(std::begin(kModifiers), std::end(kModifiers),
                       [key](const Modifier& modifier) { return modifier.key == key; });
}

std::vector<MacroEvent> KeyEmulationEditor::KeysOf(const MacroEvent* events, std::size_t count) {
    std::vector<MacroEvent> keys;
    // The count is limited so that no more than kMaxMacroEvents events are read.
    count = std::min<std::size_t>(count, kMaxMacroEvents);
    for (std::size_t i = 0; i < count && keys.size() < kMaxKeys; ++i) {
        const MacroEvent event = events[i];
        // The release bit is cleared so that a release names its key too: {Ctrl, C up} gives Ctrl
        // and C, while in {Ctrl, C, C up, Ctrl up} both releases match keys already taken.
        const auto key = static_cast<MacroEvent>(event & ~kReleaseBit);
        if (!IsMouseEvent(event) && key != 0 &&
            std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// held is never emptied, so a modifier applies to every key typed after it. {Ctrl, A, B} gives
// "Ctrl+A, Ctrl+B"; {A, Ctrl, Shift} gives "A" and then "Ctrl+Shift".
std::u16string KeyEmulationEditor::KeysText(const std::vector<MacroEvent>& keys) {
    std::u16string text;
    std::u16string held;  // "Ctrl+Shift+"
    bool heldShown = true;
    auto stroke = [&text](const std::u16string& words) {
        if (!text.empty()) {
            text += u", ";
        }
        text += words;
    };
    for (const MacroEvent key : keys) {
        if (IsModifier(key)) {
            held += ShownKey(key) + u"+";
            heldShown = false;
        } else {
            stroke(held + ShownKey(key));
            heldShown = true;
        }
    }
    if (!heldShown) {
        // Drops the trailing '+' of modifiers that no key followed.
        stroke(held.substr(0, held.size() - 1));
    }
    return text;
}

// {Ctrl, C} gives Ctrl, C, C up, Ctrl up. Each key adds at most two events, so with at most
// kMaxKeys keys n stays within kMaxKeyEmulationEvents. The offsets are left as MacroData has them.
MacroData KeyEmulationEditor::MacroOfKeys(const std::vector<MacroEvent>& keys) {
    MacroData macro;
    std::vector<MacroEvent> held;
    std::size_t n = 0;
    for (std::size_t i = 0; i < keys.size() && i < kMaxKeys; ++i) {
        const MacroEvent key = keys[i];
        macro.events[n++] = key;
        if (IsModifier(key)) {
            held.push_back(key);
        } else {
            macro.events[n++] = static_cast<MacroEvent>(key | kReleaseBit);
        }
    }
    // Reverse order, so the modifier pressed last is released first.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        macro.events[n++] = static_cast<MacroEvent>(*it | kReleaseBit);
    }
    macro.eventCount = static_cast<std::uint16_t>(n);
    return macro;
}

KeyEmulationEditor::KeyEmulationEditor(MacroLibrary& library, int profile, int button)
    : library_(library), name_(ReservedName(profile, button)) {}

std::u16string KeyEmulationEditor::ReservedName(int profile, int button) {
    // Profile 1, button 0 gives index 0, "KeyEmulation1"; profile 5, button 8 gives 44,
    // "KeyEmulation45". A negative index, or one that KeyEmulationName refuses (45 and above),
    // gives an empty name, and Open then fails.
    const int index = 9 * (profile - 1) + button;
    return index < 0 ? std::u16string() : KeyEmulationName(static_cast<std::size_t>(index));
}

bool KeyEmulationEditor::Open() {
    if (name_.empty()) {
        return false;
    }
    std::error_code error;
    // The reserved names are ASCII, so narrowing each character keeps the file name intact.
    const std::filesystem::path file =
        library_.Folder() / (std::string(name_.begin(), name_.end()) + ".rma");
    // The empty entry is created only when neither the file exists nor the library lists the name;
    // an error from exists counts as no file. It is saved at once so that the lookup below can
    // find it.
    if (!std::filesystem::exists(file, error) && library_.FindEntry(name_) < 0) {
        library_.EntryCount(0);
        MacroEntry empty;
        empty.name = name_;
        if (library_.InsertEntryAt(0, 0, empty)) {
            library_.SaveModifiedEntries();
        }
    }
    library_.EntryCount(0);
    // On failure entryIndex_ stays negative, so Ok() also fails.
    entryIndex_ = library_.FindEntry(name_);
    if (entryIndex_ < 0) {
        return false;
    }
    MacroEntry entry;
    library_.GetEntry(0, static_cast<std::size_t>(entryIndex_), entry);
    Clear();
    for (const MacroEvent key : KeysOf(entry.events.data(), entry.eventCount)) {
        keys_.push_back(key);
        keyField_ += u' ';
        keyField_ += KeyCodeToName(key).text;
    }
    // This snapshot is what KeysChanged compares against.
    openedKeys_ = keys_;
    return true;
}

bool KeyEmulationEditor::OnScanKeyDown(std::uint16_t keyFlags) {
    // Auto-repeats are refused, so holding a key adds it only once.
    if (keys_.size() >= kMaxKeys || (keyFlags & kKeyFlagRepeat) != 0) {
        return false;
    }
    // Keeps the scan code and the extended flag (bit 8) and drops every higher flag.
    const auto key = static_cast<MacroEvent>(keyFlags & 0x1FF);
    if (key == 0 || std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
        return false;  // every key once
    }
    keys_.push_back(key);
    keyField_ += u' ';
    keyField_ += KeyCodeToName(key).text;
    return true;
}

bool KeyEmulationEditor::OnScanKeyUp(std::uint16_t) {
    return false;  // the macro releases every key itself
}

void KeyEmulationEditor::Clear() {
    keys_.clear();
    keyField_.clear();
}

bool KeyEmulationEditor::Ok() {
    if (entryIndex_ < 0) {
        return false;
    }
    // Nothing is written when the keys are the same as when opened.
    if (!KeysChanged()) {
        return true;  // an old file's form stays as it is
    }
    const MacroData macro = BuildMacro();
    MacroEntry entry;
    entry.name = name_;
    entry.events = macro.events;
    entry.offsets = macro.offsets;
    entry.eventCount = macro.eventCount;
    if (!library_.ReplaceEntry(0, static_cast<std::size_t>(entryIndex_), entry)) {
        return false;
    }
    return library_.SaveModifiedEntries();
}

void KeyEmulationEditor::Cancel() {
    // Undoes every library entry changed and not yet saved.
    library_.RevertModifiedEntries();
}

}  // namespace zul
