// SPDX-License-Identifier: GPL-2.0-or-later
// The library of named macros: one .rma file per macro in the macro folder,
// read lazily, written back when the editor is confirmed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "macro/MacroModel.h"
#include "macro/RmaFile.h"

namespace zul {

// A macro file that could not be written, and why (a text to translate,
// with the system's words among its values).
struct MacroSaveFailure {
    std::u16string macro;
    std::filesystem::path file;
    UiText reason;
};

class MacroLibrary {
  public:
    // `folder` is the MacroSet folder; nothing touches the disk until used.
    explicit MacroLibrary(std::filesystem::path folder);

    // Creates the folder (and the program's folder above it) when missing,
    // for the user alone; false, with the reason, when it cannot be made.
    bool EnsureFolder() const;
    bool EnsureFolder(UiText& error) const;
    const std::filesystem::path& Folder() const { return folder_; }

    // Every `set` argument: only set 0, the MacroSet folder itself, exists.
    // Folders beside the macro files are not offered as further sets.
    //
    // Number of entries; an empty library searches the folder first.
    std::size_t EntryCount(int set);
    // Lists the names of at most 100 .rma files; their contents stay unread.
    bool EnumerateMacroFiles(int set);
    // The file the entry was read from or last written to; for an entry not
    // yet saved, the file its name gives.
    std::filesystem::path MacroFilePath(int set, std::size_t index) const;

    // A copy of the entry, its file read on first use.
    bool GetEntry(int set, std::size_t index, MacroEntry& out);
    // Refused (library unchanged) when full, for an invalid or taken name, or
    // an index past the end.
    bool InsertEntryAt(int set, std::size_t index, const MacroEntry& entry);
    bool ReplaceEntry(int set, std::size_t index, const MacroEntry& entry);
    bool MoveEntry(int set, std::size_t from, std::size_t to);
    // Deletes the file at once.
    bool DeleteEntry(int set, std::size_t index);
    // Renames the file at once and updates the name inside it; refused when
    // the name is invalid or another macro has it.
    bool RenameEntry(int set, std::size_t index, std::u16string_view newName);

    // Writes every modified entry. An entry whose write failed stays modified
    // and is listed in SaveFailures() until the next save.
    bool SaveModifiedEntries();
    const std::vector<MacroSaveFailure>& SaveFailures() const { return saveFailures_; }
    // Reads every modified entry back from its file; an entry without a file
    // (created and never saved) is removed.
    void RevertModifiedEntries();

    bool Dirty() const { return dirty_; }
    const std::u16string& SetName() const { return setName_; }
    // Finds an entry by name; -1 when there is none.
    int FindEntry(std::u16string_view name) const;

    // For tests: called by every file write before the new file replaces the old.
    void SetCommitHook(RmaCommitHook hook) { commitHook_ = std::move(hook); }

  private:
    bool ValidIndex(int set, std::size_t index) const;
    bool NameTaken(std::u16string_view name, std::size_t except) const;
    void LoadEntry(std::size_t index);
    std::filesystem::path PathForName(std::u16string_view name) const;

    std::filesystem::path folder_;
    std::u16string setName_;  // empty for the MacroSet folder
    std::vector<MacroEntry> entries_;
    bool dirty_ = false;
    RmaCommitHook commitHook_;
    std::vector<MacroSaveFailure> saveFailures_;
};

}  // namespace zul
