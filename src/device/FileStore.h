// SPDX-License-Identifier: GPL-2.0-or-later
// Every file the program writes (macro and profile files, backups, the
// settings file, firmware images, the virtual mouse's state) is replaced whole
// through ReplaceFile, and every file it reads is read through ReadWholeFile
// with a bound that its format can need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zul {

struct UiText;

// Who may read a file that ReplaceFile creates; a file it replaces keeps its
// own permissions.
enum class NewFileAccess {
    kEveryone,   // 0644
    kOwnerOnly,  // 0600: macros, which can hold recorded keystrokes
};

// Called once the temporary file is complete and on the disk, before it
// replaces the old file; returning false stands for a writer that died there.
using CommitHook = std::function<bool(const std::filesystem::path& temporary)>;

// Writes `bytes` to a temporary file with a unique name in the folder of
// `path`, flushes it to the disk, renames it over `path` and flushes the
// folder. Only a regular file is replaced: a folder, device, FIFO or socket
// is refused. A symbolic link is followed when it belongs to the user running
// the program, and refused otherwise, so that a link planted in a shared
// folder cannot turn the write against another file. On failure the old file
// is as it was, no temporary file is left, and `error` says why and what to
// do: as a text to translate, or in English.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, UiText& error,
                 const CommitHook& beforeCommit = {},
                 NewFileAccess access = NewFileAccess::kEveryone);
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 const CommitHook& beforeCommit = {},
                 NewFileAccess access = NewFileAccess::kEveryone);

// Makes `folder` and each missing folder above it, every new one for the
// user alone (0700), as the program's own folders are made. Links on the way
// are followed as ReplaceFile follows them. True when `folder` is a folder at
// the end; else `error` says why.
bool MakeFolders(const std::filesystem::path& folder, UiText& error);

// The link of another user on the way to `folder` (the folder itself
// included), which neither reads nor writes follow; empty when there is none.
std::filesystem::path ForeignLinkOnTheWay(const std::filesystem::path& folder);

// The temporaries of ReplaceFile: "." + (the start of) the file's name + "."
// + 12 hex digits + ".tmp".
bool IsTemporaryFileName(const std::filesystem::path& name);

// A temporary this old was left by a writer that was killed; a younger one
// may belong to a writer at work in another process.
inline constexpr int kStaleTemporaryMinutes = 2;

// Removes the stale temporaries that writers of `path` left beside it;
// ReplaceFile does so after each replace, so a killed writer's temporary
// lasts until the file is next written.
void RemoveStaleTemporariesOf(const std::filesystem::path& path);

// Removes the stale temporaries of ReplaceFile from `folder`.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

enum class FileRead {
    kOk,
    kCannotOpen,
    kTooLarge,  // more than the limit: nothing is kept
    kReadError,
    kNotRegularFile,  // a folder, device, FIFO or socket: not read, not waited for
    kForeignLink,     // a symbolic link of another user: not followed
};

// Reads the whole regular file into `out`, never more than `limit` bytes.
// Links are followed as ReplaceFile follows them.
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::string& out);

// What happened, to follow the file's name: "cannot be opened", "is larger
// than any such file (limit 64 KiB)", ...; as a text to translate, and in English.
UiText FileReadText(FileRead result, std::size_t limit);
std::string DescribeFileRead(FileRead result, std::size_t limit);

}  // namespace zul
