#include "macro/KeyEmulationEditor.h"

#include <algorithm>
#include <filesystem>

#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

constexpr int kMaxKeyNames = static_cast<int>(kMaxKeyEmulationEvents);

}  // namespace

KeyEmulationEditor::KeyEmulationEditor(MacroLibrary& library, int profile, int button)
    : library_(library), name_(ReservedName(profile, button)) {}

std::u16string KeyEmulationEditor::ReservedName(int profile, int button) {
    const int index = 9 * (profile - 1) + button;
    return index < 0 ? std::u16string() : KeyEmulationName(static_cast<std::size_t>(index));
}

bool KeyEmulationEditor::Open() {
    if (name_.empty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path file =
        library_.Folder() / (std::string(name_.begin(), name_.end()) + ".rma");
    if (!std::filesystem::exists(file, error) && library_.FindEntry(name_) < 0) {
        library_.EntryCount(0);
        MacroEntry empty;
        empty.name = name_;
        if (library_.InsertEntryAt(0, 0, empty)) {
            library_.SaveModifiedEntries();
        }
    }
    library_.EntryCount(0);
    entryIndex_ = library_.FindEntry(name_);
    if (entryIndex_ < 0) {
        return false;
    }
    MacroEntry entry;
    library_.GetEntry(0, static_cast<std::size_t>(entryIndex_), entry);
    Clear();
    const std::size_t count = std::min<std::size_t>(entry.eventCount, kMaxKeyEmulationEvents);
    for (std::size_t i = 0; i < count; ++i) {
        const MacroEvent event = entry.events[i];
        names_.push_back(IsMouseEvent(event) ? MouseEventText(event)
                                             : std::u16string(KeyCodeToName(event).text));
        codes_.push_back(IsMouseEvent(event) ? 0 : static_cast<MacroEvent>(event & 0x1FF));
        if (i % 2 == 0) {
            keyField_ += u' ';
            keyField_ += names_.back();
        }
    }
    return true;
}

bool KeyEmulationEditor::OnScanKeyDown(std::uint16_t keyFlags) {
    if (!released_ || KeyCount() >= kMaxKeyNames) {
        return false;
    }
    released_ = false;
    if ((keyFlags & kKeyFlagRepeat) != 0) {
        return false;
    }
    const auto code = static_cast<MacroEvent>(keyFlags & 0x1FF);
    const std::u16string name(KeyCodeToName(code).text);
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) {
        return false;  // every key once
    }
    names_.push_back(name);
    codes_.push_back(code);
    keyField_ += u' ';
    keyField_ += name;
    return true;
}

bool KeyEmulationEditor::OnScanKeyUp(std::uint16_t keyFlags) {
    if (KeyCount() >= kMaxKeyNames) {
        released_ = true;
        return false;
    }
    released_ = true;
    // A release belongs after a press: with an even count the last key is
    // already released, and a further release would be stored as a press.
    if (names_.size() % 2 == 0) {
        return false;
    }
    const auto code = static_cast<MacroEvent>(keyFlags & 0x1FF);
    const std::u16string name(KeyCodeToName(code).text);
    // A key whose name occurs before the last entry was a repeat.
    if (std::find(names_.begin(), names_.end() - 1, name) != names_.end() - 1) {
        return false;
    }
    names_.push_back(name);
    codes_.push_back(code);
    return true;
}

void KeyEmulationEditor::Clear() {
    names_.clear();
    codes_.clear();
    keyField_.clear();
    released_ = true;
}

MacroData KeyEmulationEditor::BuildMacro() const {
    MacroData macro;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        MacroEvent event = KeyNameToCode(names_[i]);
        if (codes_[i] != 0 && KeyCodeToName(codes_[i]).text == names_[i]) {
            event = codes_[i];  // the key typed, also where two keys share a name
        }
        if (i % 2 == 1) {
            event = static_cast<MacroEvent>(event + kReleaseBit);
        }
        macro.events[i] = event;
    }
    macro.eventCount = static_cast<std::uint16_t>(names_.size());
    return macro;
}

bool KeyEmulationEditor::Ok() {
    if (entryIndex_ < 0) {
        return false;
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
    library_.RevertModifiedEntries();
}

}  // namespace zul
