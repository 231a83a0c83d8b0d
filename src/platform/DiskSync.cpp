/*
 * Gives the file store a POSIX disk sync, which runs fsync on a stream's descriptor or on a folder
 * opened read-only and retries while interrupted. One instance lives for the whole process and is
 * handed to zul::InstallDiskSync.
 */
#include "platform/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "device/FileStore.h"

namespace zul::platform {

namespace {

// Retries only on EINTR; any other failure returns false with errno left as fsync set it.
bool SyncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

class PosixDiskSync final : public DiskSync {
  public:
    bool SyncFile(std::FILE* file) override { return SyncDescriptor(::fileno(file)); }

    bool SyncFolder(const std::filesystem::path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool ok = SyncDescriptor(fd);
        // close may overwrite errno, so the fsync result's errno is kept for the caller.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return ok;
    }
};

}  // namespace

void InstallDiskSync() {
    static PosixDiskSync sync;
    zul::InstallDiskSync(&sync);
}

}  // namespace zul::platform
