// SPDX-License-Identifier: GPL-2.0-or-later
// What only the operating system can do for the file store (FileStore.h):
// create a file that must not exist without following a link, open a file
// for reading without following a link or waiting for a writer, tell whose a
// link is, make a folder for the user alone, and push files and folders to
// the disk. The platform installs its
// own at start (platform::InstallFileSystem); without one, the standard
// library's stands in: it cannot tell whose a link is, so it follows none,
// and it does not flush to the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace zul {

// An open file; closed when destroyed. Failures leave errno set.
class OpenFile {
  public:
    virtual ~OpenFile() = default;
    // Bytes read into `into`, 0 at the end, -1 on failure.
    virtual std::ptrdiff_t Read(char* into, std::size_t size) = 0;
    virtual bool Write(std::string_view bytes) = 0;
    // Exactly these permissions, whatever the umask.
    virtual bool SetPermissions(std::filesystem::perms permissions) = 0;
    virtual bool SyncToDisk() = 0;
    // Closes the file; false when written bytes could not be stored.
    virtual bool Close() = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Creates `path` for writing with `permissions` (less the umask); fails
    // (EEXIST) when anything is there, a link included.
    virtual std::unique_ptr<OpenFile> CreateNew(const std::filesystem::path& path,
                                                std::filesystem::perms permissions) = 0;
    // Opens `path` for reading when it is a regular file and not a link;
    // `notRegular` tells a file of another kind (which is not waited for,
    // however it answers) from one that could not be opened.
    virtual std::unique_ptr<OpenFile> OpenRegular(const std::filesystem::path& path,
                                                  bool& notRegular) = 0;
    // Whose the link `path` itself is.
    enum class LinkOwner {
        kRunningUser,    // the user running the program
        kAdministrator,  // root: only root could have put it there
        kOtherUser,      // anybody else, or nobody can tell
    };
    virtual LinkOwner OwnerOfLink(const std::filesystem::path& path) = 0;
    // Makes the folder `path` (its parent must exist) that only its owner may
    // enter: 0700, less the umask. Fails (EEXIST) when anything is there.
    virtual bool CreateFolder(const std::filesystem::path& path) = 0;
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
};

// The process's file system; null puts the standard library's back. Not owned.
void InstallFileSystem(FileSystem* system);
FileSystem& CurrentFileSystem();

}  // namespace zul
