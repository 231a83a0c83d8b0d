// SPDX-License-Identifier: GPL-2.0-or-later
// The file store's system calls: files created with O_EXCL|O_NOFOLLOW, read
// with O_NONBLOCK|O_NOFOLLOW after fstat says they are regular files, a
// link's owner from lstat, folders made with mode 0700, and fsync of written files and their
// folders.
#pragma once

namespace zul::platform {

// Installs the process's file system (zul::InstallFileSystem); call once at start.
void InstallFileSystem();

}  // namespace zul::platform
