// Every file the program writes (macro and profile files, backups, the
// settings file, firmware images, the virtual mouse's state) is replaced whole
// through ReplaceFile, and every file it reads is read through ReadWholeFile
// with a bound that its format can need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zul {

// What only the operating system can do: push a written file, and a folder's
// entries, to the disk. The platform installs its own at start
// (platform::InstallDiskSync); without one, files are still replaced whole
// but may sit in the system's cache when the power goes.
class DiskSync {
  public:
    virtual ~DiskSync() = default;
    virtual bool SyncFile(std::FILE* file) = 0;
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
};

// The process's disk sync; null removes it. Not owned.
void InstallDiskSync(DiskSync* sync);

// Called once the temporary file is complete and on the disk, before it
// replaces the old file; returning false stands for a writer that died there.
using CommitHook = std::function<bool(const std::filesystem::path& temporary)>;

// Writes `bytes` to a temporary file with a unique name in the folder of
// `path`, flushes it to the disk, renames it over `path` and flushes the
// folder. The file's permissions are kept; a symbolic link is followed. On
// failure the old file is as it was, no temporary file is left, and `error`
// says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 const CommitHook& beforeCommit = {});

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
};

// Reads the whole file into `out`, never more than `limit` bytes (a device
// such as /dev/zero ends as kTooLarge, not by exhausting memory).
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::string& out);

// What happened, to follow the file's name: "cannot be opened", "is larger
// than any such file (limit 64 KiB)", ...
std::string DescribeFileRead(FileRead result, std::size_t limit);

}  // namespace zul
