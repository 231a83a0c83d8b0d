// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/KeyEmulationEditor.h"

#include <algorithm>
#include <filesystem>

#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

constexpr std::size_t kMaxKeys = kMaxKeyEmulationEvents / 2;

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
    // Each key once, in the order it first occurs: a chord as stored now
    // ({Ctrl, C, C up, Ctrl up}) and the pairs stored before ({A, A up, B,
    // B up}, or {Ctrl, C up}) both give their keys back.
    const std::size_t count = std::min<std::size_t>(entry.eventCount, kMaxMacroEvents);
    for (std::size_t i = 0; i < count && keys_.size() < kMaxKeys; ++i) {
        const MacroEvent event = entry.events[i];
        const auto key = static_cast<MacroEvent>(event & ~kReleaseBit);
        if (!IsMouseEvent(event) && key != 0 &&
            std::find(keys_.begin(), keys_.end(), key) == keys_.end()) {
            keys_.push_back(key);
            keyField_ += u' ';
            keyField_ += KeyCodeToName(key).text;
        }
    }
    return true;
}

bool KeyEmulationEditor::OnScanKeyDown(std::uint16_t keyFlags) {
    if (keys_.size() >= kMaxKeys || (keyFlags & kKeyFlagRepeat) != 0) {
        return false;
    }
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
    return false;  // the chord releases every key itself
}

void KeyEmulationEditor::Clear() {
    keys_.clear();
    keyField_.clear();
}

MacroData KeyEmulationEditor::BuildMacro() const {
    MacroData macro;
    const std::size_t count = keys_.size();
    for (std::size_t i = 0; i < count; ++i) {
        macro.events[i] = keys_[i];
        macro.events[2 * count - 1 - i] = static_cast<MacroEvent>(keys_[i] | kReleaseBit);
    }
    macro.eventCount = static_cast<std::uint16_t>(2 * count);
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
