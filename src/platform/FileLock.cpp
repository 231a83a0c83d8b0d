// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zul::platform {

std::unique_ptr<FileLock> FileLock::Acquire(const std::filesystem::path& guarded,
                                            std::string& error, void (*onWait)()) {
    // The lock lives in a sibling file; for example, /data/conf is guarded through
    // /data/conf.lock.
    std::filesystem::path path = guarded;
    path += ".lock";
    // Never through a link, and never a device or FIFO (not even opened when
    // seen first): a lock file is a plain file, created here when missing.
    struct stat info {};
    // A missing lock file makes lstat fail, and that case falls through to creation below; only an
    // existing non-regular entry is refused here.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file; remove it and run again";
        return nullptr;
    }
    // O_NONBLOCK keeps open from hanging on a FIFO swapped in after the lstat check, and
    // O_NOFOLLOW refuses a link swapped in the same way.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // fstat checks the object that was actually opened, which closes the gap between lstat and
    // open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file; remove it and run again";
        ::close(fd);
        return nullptr;
    }
    // The non-blocking try comes first so that onWait is called only when another holder really
    // exists; then a blocking wait follows, retried on EINTR.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK && onWait != nullptr) {
            onWait();
        }
        int result = 0;
        while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            error = "cannot lock " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
    }
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

std::unique_ptr<FileLock> FileLock::TryAcquire(const std::filesystem::path& guarded, bool& busy,
                                               std::string& error) {
    busy = false;
    std::filesystem::path path = guarded;
    path += ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int result = 0;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // busy is set only for EWOULDBLOCK, and any other failure fills error, so callers can tell
        // contention from a fault.
        busy = errno == EWOULDBLOCK;
        if (!busy) {
            error = "cannot lock " + path.string() + ": " + std::strerror(errno);
        }
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() {
    ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace zul::platform
