// SPDX-License-Identifier: GPL-2.0-or-later
// Any file as the pointer-settings file: it is read, a value is written
// into it, and the file reads back with that value; or, when the file cannot
// be read or parsed, the write is refused with the reason and the file is
// left exactly as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/PointerSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of our own for the run, removed at exit.
    static const struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "pointer-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) {
                std::abort();
            }
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    } folder;
    const std::filesystem::path path = folder.path / "pointer.conf";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    zul::platform::FilePointerSettings settings(path);
    settings.MouseSpeed();
    settings.WheelScrollLines();
    settings.DoubleClickTimeMs();
    settings.GetMouseParameters();
    if (settings.SetWheelScrollLines(7)) {
        if (settings.WheelScrollLines() != 7) {
            std::abort();
        }
        return 0;
    }
    // Refused: only a file that cannot be read or parsed, which is left
    // byte for byte as it was, and the refusal says why.
    std::ifstream in(path, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (settings.Refusal().empty() ||
        kept != std::string(reinterpret_cast<const char*>(data), size)) {
        std::abort();
    }
    return 0;
}
