// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/MacroLibrary.h"

#include <algorithm>
#include <system_error>

#include "device/Cp1252.h"
#include "device/FileStore.h"
#include "device/UiText.h"

namespace zul {

namespace {

constexpr std::string_view kExtension = kRmaExtension;

// The base name of a macro file, or empty when the file is no macro file or
// its name would not lead back to it.
std::u16string MacroNameOfFile(const std::string& fileName) {
    if (fileName.size() <= kExtension.size() ||
        fileName.compare(fileName.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
        return {};
    }
    const std::string base = fileName.substr(0, fileName.size() - kExtension.size());
    std::u16string name = Utf8ToUtf16(base);
    if (Utf16ToUtf8(name) != base || !IsValidMacroName(name)) {
        return {};
    }
    return name;
}

}  // namespace

MacroLibrary::MacroLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    entries_.reserve(kMaxLibraryEntries);
}

bool MacroLibrary::EnsureFolder() const {
    UiText ignored;
    return EnsureFolder(ignored);
}

bool MacroLibrary::EnsureFolder(UiText& error) const {
    return MakeFolders(folder_, error);
}

bool MacroLibrary::ValidIndex(int set, std::size_t index) const {
    // Sets other than 0 (sub-folders of the macro folder) are not supported.
    return set == 0 && index < entries_.size();
}

std::filesystem::path MacroLibrary::PathForName(std::u16string_view name) const {
    return folder_ / (Utf16ToUtf8(name) + std::string(kExtension));
}

bool MacroLibrary::NameTaken(std::u16string_view name, std::size_t except) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i != except && entries_[i].name == name) {
            return true;
        }
    }
    return false;
}

int MacroLibrary::FindEntry(std::u16string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::size_t MacroLibrary::EntryCount(int set) {
    if (set != 0) {
        return 0;
    }
    if (entries_.empty()) {
        EnumerateMacroFiles(set);
    }
    return entries_.size();
}

bool MacroLibrary::EnumerateMacroFiles(int set) {
    if (set != 0) {
        return false;
    }
    entries_.clear();
    // A folder reached through another user's link is not listed: its files
    // would not be read anyway.
    if (!ForeignLinkOnTheWay(folder_).empty()) {
        return false;
    }
    // Temporaries of a writer that was killed (a `zulctl macro write` cut
    // short) go; a young one may be another writer's at work.
    RemoveStaleTemporaries(folder_);
    std::error_code error;
    std::filesystem::directory_iterator it(folder_, error);
    if (error) {
        return false;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error || entries_.size() >= kMaxLibraryEntries) {
            break;
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        std::u16string name = MacroNameOfFile(it->path().filename().string());
        if (!name.empty()) {
            MacroEntry entry;
            entry.fileName = name;
            entry.name = std::move(name);
            entries_.push_back(std::move(entry));
        }
    }
    return true;
}

std::filesystem::path MacroLibrary::MacroFilePath(int set, std::size_t index) const {
    if (!ValidIndex(set, index)) {
        return {};
    }
    const MacroEntry& entry = entries_[index];
    return PathForName(entry.fileName.empty() ? entry.name : entry.fileName);
}

void MacroLibrary::LoadEntry(std::size_t index) {
    MacroEntry& entry = entries_[index];
    // A missing or unreadable file leaves the name and no events; it is not retried.
    MacroEntry read = entry;
    ReadMacroFile(MacroFilePath(0, index), read);
    // Two files that carry one inner name are shown apart: the second keeps
    // its file's own name.
    if (read.name != entry.name && NameTaken(read.name, index)) {
        read.name = entry.name;
    }
    entry = std::move(read);
    entry.loaded = true;
}

bool MacroLibrary::GetEntry(int set, std::size_t index, MacroEntry& out) {
    if (!ValidIndex(set, index)) {
        return false;
    }
    if (!entries_[index].loaded) {
        LoadEntry(index);
    }
    out = entries_[index];
    return true;
}

bool MacroLibrary::InsertEntryAt(int set, std::size_t index, const MacroEntry& entry) {
    // The files on disk are listed first, or they would never be listed after.
    EntryCount(set);
    std::error_code error;
    if (set != 0 || index > entries_.size() || entries_.size() >= kMaxLibraryEntries ||
        !IsValidMacroName(entry.name) || NameTaken(entry.name, entries_.size()) ||
        std::filesystem::exists(PathForName(entry.name), error)) {
        return false;
    }
    MacroEntry copy = entry;
    copy.fileName.clear();  // it gets its own file when saved
    copy.eventCount = std::min<std::uint16_t>(copy.eventCount, kMaxMacroEvents);
    copy.modified = true;
    copy.loaded = true;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(copy));
    dirty_ = true;
    return true;
}

bool MacroLibrary::ReplaceEntry(int set, std::size_t index, const MacroEntry& entry) {
    if (!ValidIndex(set, index) || !IsValidMacroName(entry.name) || NameTaken(entry.name, index)) {
        return false;
    }
    MacroEntry& target = entries_[index];
    target.name = entry.name;
    target.events = entry.events;
    target.offsets = entry.offsets;
    target.eventCount = std::min<std::uint16_t>(entry.eventCount, kMaxMacroEvents);
    target.modified = true;
    target.loaded = true;
    dirty_ = true;
    return true;
}

bool MacroLibrary::MoveEntry(int set, std::size_t from, std::size_t to) {
    if (!ValidIndex(set, from) || !ValidIndex(set, to)) {
        return false;
    }
    MacroEntry moved;
    GetEntry(set, from, moved);
    moved.modified = true;
    moved.loaded = true;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from));
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    dirty_ = true;
    return true;
}

bool MacroLibrary::DeleteEntry(int set, std::size_t index) {
    if (!ValidIndex(set, index)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove(MacroFilePath(set, index), error);
    if (error) {
        return false;  // the file is still there: keep the entry that shows it
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool MacroLibrary::RenameEntry(int set, std::size_t index, std::u16string_view newName) {
    if (!ValidIndex(set, index) || !IsValidMacroName(newName) || NameTaken(newName, index)) {
        return false;
    }
    MacroEntry& entry = entries_[index];
    if (entry.name == newName) {
        return true;
    }
    const std::filesystem::path oldPath = MacroFilePath(set, index);
    const std::filesystem::path newPath = PathForName(newName);
    std::error_code error;
    // Renaming over an existing file would destroy the macro in it.
    if (std::filesystem::exists(newPath, error)) {
        return false;
    }
    if (std::filesystem::exists(oldPath, error)) {
        MacroEntry onDisk;
        onDisk.name = entry.name;
        RmaParse parse = RmaParse::kIgnored;
        if (ReadMacroFile(oldPath, onDisk, &parse) && parse == RmaParse::kRead) {
            // The file keeps its own contents but gets the new inner name, so a
            // later read does not bring the old name back.
            onDisk.name = std::u16string(newName);
            onDisk.fileName = std::u16string(newName);
            if (!WriteMacroFile(newPath, onDisk, commitHook_)) {
                return false;
            }
            std::filesystem::remove(oldPath, error);
        } else {
            std::filesystem::rename(oldPath, newPath, error);
            if (error) {
                return false;
            }
        }
    }
    entry.name = std::u16string(newName);
    entry.fileName = entry.name;
    return true;
}

bool MacroLibrary::SaveModifiedEntries() {
    saveFailures_.clear();
    if (!dirty_) {
        return true;
    }
    bool allWritten = true;
    // A fresh account has no macro folder yet: the first save makes it.
    UiText folderError;
    const bool folderMade = EnsureFolder(folderError);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        MacroEntry& entry = entries_[i];
        if (!entry.modified) {
            continue;
        }
        const std::filesystem::path file = MacroFilePath(0, i);
        UiText reason = folderError;
        if (folderMade && WriteMacroFile(file, entry, reason, commitHook_)) {
            entry.modified = false;
            if (entry.fileName.empty()) {
                entry.fileName = entry.name;
            }
        } else {
            allWritten = false;  // stays modified, so the edit is not dropped silently
            saveFailures_.push_back({entry.name, file, std::move(reason)});
        }
    }
    dirty_ = !allWritten;
    return allWritten;
}

void MacroLibrary::RevertModifiedEntries() {
    if (!dirty_) {
        return;
    }
    for (std::size_t i = 0; i < entries_.size();) {
        MacroEntry& entry = entries_[i];
        if (!entry.modified) {
            ++i;
            continue;
        }
        MacroEntry fresh;
        fresh.name = entry.name;
        fresh.fileName = entry.fileName;
        if (!ReadMacroFile(MacroFilePath(0, i), fresh)) {
            // Never saved: it has no file to go back to. The next entry moves
            // into this place and is examined too.
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        fresh.loaded = true;
        entry = std::move(fresh);
        ++i;
    }
    dirty_ = false;
}

}  // namespace zul
