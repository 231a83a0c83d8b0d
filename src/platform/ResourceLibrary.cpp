// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ResourceLibrary.h"

#include <algorithm>

#ifndef ZUL_INSTALLED_RESOURCE_DIR
#define ZUL_INSTALLED_RESOURCE_DIR "/usr/local/share/quorvane-zul"
#endif
#ifndef ZUL_INSTALLED_MODULE_DIR
#define ZUL_INSTALLED_MODULE_DIR "/usr/local/lib/quorvane-zul"
#endif

namespace zul::platform {

std::vector<std::filesystem::path> ResourceLibraryFolders() {
    std::vector<std::filesystem::path> folders;
    const auto add = [&folders](const std::filesystem::path& folder) {
        // Normalising makes "bin/../share/x" and the same folder written plainly compare equal, so
        // no folder is searched twice. An empty path is dropped.
        const std::filesystem::path normal = folder.lexically_normal();
        if (!normal.empty() && std::find(folders.begin(), folders.end(), normal) == folders.end()) {
            folders.push_back(normal);
        }
    };
    std::error_code error;
    // /proc/self/exe is Linux's link to the running executable. When it cannot be read, only the
    // build-time folders are searched.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        add(self.parent_path());
        add(self.parent_path() / ".." / "share" / "quorvane-zul");
        add(self.parent_path() / ".." / "lib" / "quorvane-zul");
    }
    add(ZUL_INSTALLED_RESOURCE_DIR);
    add(ZUL_INSTALLED_MODULE_DIR);
    return folders;
}

std::filesystem::path FindResourceLibrary(const std::string& fileName,
                                          const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        std::error_code error;
        const std::filesystem::path candidate = folder / fileName;
        // The error_code form does not throw, so an unreadable folder is skipped. A name that is a
        // folder does not count as a match.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    // An empty path is the "not found" answer.
    return {};
}

std::filesystem::path FindResourceLibrary(const std::string& fileName) {
    return FindResourceLibrary(fileName, ResourceLibraryFolders());
}

}  // namespace zul::platform
