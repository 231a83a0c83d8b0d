// SPDX-License-Identifier: GPL-2.0-or-later
// A full disk under one folder: while a FullDisk lives, every file written
// there through the file store fails with ENOSPC as on a full file system;
// everything else goes to the file system that was in place.
#pragma once

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "device/FileSystem.h"

namespace zul::test {

class FullDisk final : public FileSystem {
  public:
    explicit FullDisk(std::filesystem::path folder)
        : folder_(std::move(folder)), before_(CurrentFileSystem()) {
        InstallFileSystem(this);
    }
    ~FullDisk() override { InstallFileSystem(&before_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    std::unique_ptr<OpenFile> CreateNew(const std::filesystem::path& path,
                                        std::filesystem::perms permissions) override {
        std::unique_ptr<OpenFile> file = before_.CreateNew(path, permissions);
        if (file && path.parent_path() == folder_) {
            return std::make_unique<NoSpace>(std::move(file));
        }
        return file;
    }
    std::unique_ptr<OpenFile> OpenRegular(const std::filesystem::path& path,
                                          bool& notRegular) override {
        return before_.OpenRegular(path, notRegular);
    }
    LinkOwner OwnerOfLink(const std::filesystem::path& path) override {
        return before_.OwnerOfLink(path);
    }
    bool CreateFolder(const std::filesystem::path& path) override {
        return before_.CreateFolder(path);
    }
    bool SyncFolder(const std::filesystem::path& folder) override {
        return before_.SyncFolder(folder);
    }

  private:
    // The file is made (the folder has room for a name) but takes no bytes.
    class NoSpace final : public OpenFile {
      public:
        explicit NoSpace(std::unique_ptr<OpenFile> file) : file_(std::move(file)) {}
        std::ptrdiff_t Read(char* into, std::size_t size) override {
            return file_->Read(into, size);
        }
        bool Write(std::string_view bytes) override {
            if (bytes.empty()) {
                return true;
            }
            errno = ENOSPC;
            return false;
        }
        bool SetPermissions(std::filesystem::perms permissions) override {
            return file_->SetPermissions(permissions);
        }
        bool SyncToDisk() override { return file_->SyncToDisk(); }
        bool Close() override { return file_->Close(); }

      private:
        std::unique_ptr<OpenFile> file_;
    };

    std::filesystem::path folder_;
    FileSystem& before_;
};

}  // namespace zul::test
