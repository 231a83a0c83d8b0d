// SPDX-License-Identifier: GPL-2.0-or-later
// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zul::test {

// Owns a folder for one test: the constructor creates it under the system's temporary folder and
// the destructor deletes it with everything in it. Copying is deleted, so only one object ever
// removes the folder. Declaring the copy operations also leaves the class without implicit moves.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        // The name joins two numbers drawn from std::random_device, so folders made in the same
        // run or by parallel runs get different names.
        path_ = std::filesystem::temp_directory_path() /
                ("zul-macro-test-" + std::to_string(random()) + std::to_string(random()));
        // This overload throws std::filesystem::error when the folder cannot be made, so a test
        // fails at construction rather than later.
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind silently.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, the same
// as an empty file.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates or creates the file, so an empty vector leaves an empty file; write errors are not
// reported.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Names of the files in a folder, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator lists entries in no fixed order and includes folders and links, so
    // sorting is what makes two listings of the same folder compare equal.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zul::test
