// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "device/FileSystem.h"

namespace zul::platform {

namespace {

// Retries fsync only when a signal interrupts it. Any other failure returns false and leaves errno
// as fsync set it, which SyncFolder relies on.
bool SyncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Owns one descriptor. The destructor closes it unless Close already ran, because Close sets fd_
// to -1 first.
class PosixFile final : public OpenFile {
  public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    // Returns the byte count, 0 at end of file, or -1 with errno set. Only an EINTR interruption
    // is retried, so a short read is handed back as it is.
    std::ptrdiff_t Read(char* into, std::size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, into, size);
            if (got >= 0 || errno != EINTR) {
                return got;
            }
        }
    }

    // Loops because write may take only part of the bytes. For example, 10 bytes with a first
    // write of 4 leave 6 for the next round. A write of zero bytes counts as failure, so the loop
    // cannot spin forever.
    bool Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return true;
    }

    bool SetPermissions(std::filesystem::perms permissions) override {
        return ::fchmod(fd_, static_cast<mode_t>(permissions)) == 0;
    }

    bool SyncToDisk() override { return SyncDescriptor(fd_); }

    bool Close() override {
        const int fd = fd_;
        // fd_ is cleared before close so the destructor never closes this number again, even when
        // close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<OpenFile> CreateNew(const std::filesystem::path& path,
                                        std::filesystem::perms permissions) override {
        // O_EXCL fails when anything already has the name, and O_NOFOLLOW refuses a symbolic link
        // as the last component. The mode given is still reduced by the process umask.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(permissions));
        return fd < 0 ? nullptr : std::make_unique<PosixFile>(fd);
    }

    // O_NONBLOCK: a FIFO is opened at once instead of waiting for a writer,
    // and then refused; on a regular file it changes nothing.
    std::unique_ptr<OpenFile> OpenRegular(const std::filesystem::path& path,
                                          bool& notRegular) override {
        notRegular = false;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        // The descriptor is wrapped before fstat so that every early return below closes it.
        auto file = std::make_unique<PosixFile>(fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            return nullptr;
        }
        if (!S_ISREG(info.st_mode)) {
            notRegular = true;
            // errno is set so that a caller reading it finds a reason that matches this refusal,
            // not a stale one.
            errno = EINVAL;
            return nullptr;
        }
        return file;
    }

    LinkOwner OwnerOfLink(const std::filesystem::path& path) override {
        struct stat info {};
        // A path that cannot be lstat'ed, or that is not a symbolic link, is reported as another
        // user's.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return LinkOwner::kOtherUser;
        }
        if (info.st_uid == ::geteuid()) {
            return LinkOwner::kRunningUser;
        }
        // A link owned by root is told apart from one owned by any other user; the running user
        // was matched first, so a process running as root gets kRunningUser.
        return info.st_uid == 0 ? LinkOwner::kAdministrator : LinkOwner::kOtherUser;
    }

    bool CreateFolder(const std::filesystem::path& path) override {
        // Mode 0700 grants access to the owner only, and the umask can narrow it further.
        return ::mkdir(path.c_str(), 0700) == 0;
    }

    bool SyncFolder(const std::filesystem::path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool ok = SyncDescriptor(fd);
        // fsync's errno is kept across close, which could overwrite it, so the caller sees why the
        // sync failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return ok;
    }
};

}  // namespace

void InstallFileSystem() {
    static PosixFileSystem system;
    zul::InstallFileSystem(&system);
}

}  // namespace zul::platform
