// SPDX-License-Identifier: GPL-2.0-or-later
// What can be planted at the name of a file the programs write: a link of
// another user to that user's file, an own link to a device, a device, a FIFO
// and a folder. Each trap keeps what it needs in a folder beside the name.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zul::test {

struct FileTrap {
    const char* what;
    const char* said;  // in the refusal
    bool needsRoot;    // a link given to another user, a device made
    // Plants the trap at `name`; false when it could not be planted.
    std::function<bool(const std::filesystem::path& name)> plant;
    // Whether the trap, and whatever it leads to, is as it was planted.
    std::function<bool(const std::filesystem::path& name)> intact;
};

namespace traps {

namespace fs = std::filesystem;

// Somebody else: the account of no one.
inline constexpr uid_t kOtherUser = 65534;

inline fs::path Beside(const fs::path& name) {
    return name.parent_path() / (name.filename().string() + ".trap");
}

inline std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A character device like /dev/null.
inline bool MakeDevice(const fs::path& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

}  // namespace traps

inline const std::vector<FileTrap>& FileTraps() {
    namespace fs = std::filesystem;
    using traps::Beside;
    static const std::vector<FileTrap> all = {
        {"a link of another user to their file", "symbolic link of another user", true,
         [](const fs::path& name) {
             fs::create_directories(Beside(name));
             std::ofstream(Beside(name) / "theirs") << "keep";
             fs::create_symlink(Beside(name) / "theirs", name);
             return ::lchown(name.c_str(), traps::kOtherUser, traps::kOtherUser) == 0;
         },
         [](const fs::path& name) {
             return fs::is_symlink(name) && traps::Text(Beside(name) / "theirs") == "keep" &&
                    std::distance(fs::directory_iterator(Beside(name)), {}) == 1;
         }},
        {"an own link to a device", "is a device", true,
         [](const fs::path& name) {
             fs::create_directories(Beside(name));
             fs::create_symlink(Beside(name) / "null", name);
             return traps::MakeDevice(Beside(name) / "null");
         },
         [](const fs::path& name) {
             return fs::is_symlink(name) &&
                    fs::is_character_file(fs::symlink_status(Beside(name) / "null")) &&
                    std::distance(fs::directory_iterator(Beside(name)), {}) == 1;
         }},
        {"a device", "is a device", true,
         [](const fs::path& name) { return traps::MakeDevice(name); },
         [](const fs::path& name) { return fs::is_character_file(fs::symlink_status(name)); }},
        {"a FIFO", "is a FIFO", false,
         [](const fs::path& name) { return ::mkfifo(name.c_str(), 0600) == 0; },
         [](const fs::path& name) { return fs::is_fifo(fs::symlink_status(name)); }},
        {"a folder", "is a folder", false,
         [](const fs::path& name) {
             fs::create_directory(name);
             std::ofstream(name / "inside") << "x";
             return true;
         },
         [](const fs::path& name) {
             return fs::is_directory(fs::symlink_status(name)) &&
                    traps::Text(name / "inside") == "x";
         }},
    };
    return all;
}

}  // namespace zul::test
