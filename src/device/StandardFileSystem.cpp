// SPDX-License-Identifier: GPL-2.0-or-later
// The file system of the standard library, for a process that installed none
// (the core's own tests): exclusive creation through fopen's "x", which never
// follows a link, and a look at the name before it is opened for reading.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "device/FileSystem.h"

namespace zul {

namespace {

class StandardFile final : public OpenFile {
  public:
    StandardFile(std::FILE* file, std::filesystem::path path)
        : file_(file), path_(std::move(path)) {}
    ~StandardFile() override {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }

    std::ptrdiff_t Read(char* into, std::size_t size) override {
        const std::size_t got = std::fread(into, 1, size, file_);
        return std::ferror(file_) != 0 ? -1 : static_cast<std::ptrdiff_t>(got);
    }
    bool Write(std::string_view bytes) override {
        return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
               std::fflush(file_) == 0;
    }
    bool SetPermissions(std::filesystem::perms permissions) override {
        std::error_code ec;
        std::filesystem::permissions(path_, permissions, ec);
        return !ec;
    }
    bool SyncToDisk() override { return std::fflush(file_) == 0; }
    bool Close() override {
        std::FILE* file = file_;
        file_ = nullptr;
        return std::fclose(file) == 0;
    }

  private:
    std::FILE* file_;
    std::filesystem::path path_;
};

class StandardFileSystem final : public FileSystem {
  public:
    std::unique_ptr<OpenFile> CreateNew(const std::filesystem::path& path,
                                        std::filesystem::perms permissions) override {
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr) {
            return nullptr;
        }
        auto open = std::make_unique<StandardFile>(file, path);
        std::error_code ec;
        std::filesystem::permissions(path, permissions, ec);
        return open;
    }

    // Between the look and the open the name may change; only a system call
    // that opens without waiting closes that gap (the platform's).
    std::unique_ptr<OpenFile> OpenRegular(const std::filesystem::path& path,
                                          bool& notRegular) override {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(path, ec);
        notRegular = status.type() != std::filesystem::file_type::not_found &&
                     status.type() != std::filesystem::file_type::none &&
                     !std::filesystem::is_regular_file(status);
        if (ec || notRegular) {
            errno = ec ? ec.value() : EINVAL;
            return nullptr;
        }
        std::FILE* file = std::fopen(path.c_str(), "rb");
        return file == nullptr ? nullptr : std::make_unique<StandardFile>(file, path);
    }

    LinkOwner OwnerOfLink(const std::filesystem::path&) override { return LinkOwner::kOtherUser; }
    bool CreateFolder(const std::filesystem::path& path) override {
        std::error_code ec;
        if (!std::filesystem::create_directory(path, ec)) {
            errno = ec ? ec.value() : EEXIST;
            return false;
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        return true;
    }
    bool SyncFolder(const std::filesystem::path&) override { return true; }
};

StandardFileSystem g_standard;
std::atomic<FileSystem*> g_installed{nullptr};

}  // namespace

void InstallFileSystem(FileSystem* system) {
    g_installed.store(system);
}

FileSystem& CurrentFileSystem() {
    FileSystem* system = g_installed.load();
    return system != nullptr ? *system : g_standard;
}

}  // namespace zul
