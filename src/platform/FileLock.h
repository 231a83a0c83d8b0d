// SPDX-License-Identifier: GPL-2.0-or-later
// An exclusive lock (flock) held for as long as the object lives, on a lock
// file of its own beside the file it guards: the guarded file itself is
// replaced by rename, which would leave a lock on the old one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zul::platform {

class FileLock {
  public:
    // Locks "<guarded>.lock", creating it when missing, and waits while
    // another process holds it (calling `onWait` once first, if given).
    // Null with `error` set when the lock file cannot be opened or locked.
    static std::unique_ptr<FileLock> Acquire(const std::filesystem::path& guarded,
                                             std::string& error, void (*onWait)() = nullptr);
    // The same without waiting: null with `busy` set when another process
    // holds the lock, or with `error` set when it cannot be taken.
    static std::unique_ptr<FileLock> TryAcquire(const std::filesystem::path& guarded, bool& busy,
                                                std::string& error);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace zul::platform
