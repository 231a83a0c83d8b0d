// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PointerSettingsFile.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "device/FileStore.h"
#include "platform/Paths.h"

namespace zul::platform {

namespace {

// Seven short lines; a file this large is not ours.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;
// The group of the values. Files written before it was there hold the keys
// alone; readers that skip lines without '=' skip the group line.
constexpr const char* kGroup = "Pointer";
// The group of the program's own choices (its language).
constexpr const char* kProgramGroup = "Program";

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileFree>;

// Keys before the first group belong to the group of the values.
std::string WithGroup(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::size_t first = text.find_first_not_of(" \t\r", pos);
        if (first < end && text[first] != '#') {
            return text[first] == '[' ? text : "[" + std::string(kGroup) + "]\n" + text;
        }
        pos = end + 1;
    }
    return text;
}

void ReadInt(GKeyFile* file, const char* key, int& value) {
    GError* error = nullptr;
    const gint read = g_key_file_get_integer(file, kGroup, key, &error);
    if (error == nullptr) {
        value = read;
    } else {
        g_error_free(error);
    }
}

// The file as it is, to read a key or to change some keys and keep the others
// (the pointer values and the program's language share it); empty when
// missing or unreadable.
KeyFilePtr LoadForChange(const std::filesystem::path& path) {
    KeyFilePtr file(g_key_file_new());
    std::string text;
    if (ReadWholeFile(path, kMaxSettingsFileBytes, text) == FileRead::kOk) {
        text = WithGroup(text);
        if (!g_key_file_load_from_data(file.get(), text.data(), text.size(),
                                       G_KEY_FILE_KEEP_COMMENTS, nullptr)) {
            file.reset(g_key_file_new());
        }
    }
    return file;
}

bool StoreKeyFile(const std::filesystem::path& path, GKeyFile* file) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    gsize length = 0;
    gchar* data = g_key_file_to_data(file, &length, nullptr);
    const std::string text(data, length);
    g_free(data);
    std::string ignored;
    return ReplaceFile(path, text, ignored);
}

}  // namespace

std::string ReadProgramLanguage(const std::filesystem::path& path) {
    const KeyFilePtr file = LoadForChange(path);
    gchar* value = g_key_file_get_string(file.get(), kProgramGroup, "language", nullptr);
    if (value == nullptr) {
        return {};
    }
    std::string language(value);
    g_free(value);
    return language;
}

bool StoreProgramLanguage(const std::filesystem::path& path, const std::string& language) {
    const KeyFilePtr file = LoadForChange(path);
    if (language.empty()) {
        g_key_file_remove_key(file.get(), kProgramGroup, "language", nullptr);
    } else {
        g_key_file_set_string(file.get(), kProgramGroup, "language", language.c_str());
    }
    return StoreKeyFile(path, file.get());
}

FilePointerSettings::FilePointerSettings(std::filesystem::path path) : path_(std::move(path)) {}

FilePointerSettings::Values FilePointerSettings::Load() const {
    Values values;
    std::string text;
    if (ReadWholeFile(path_, kMaxSettingsFileBytes, text) != FileRead::kOk) {
        return values;
    }
    text = WithGroup(text);
    const KeyFilePtr file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE,
                                   nullptr)) {
        return values;
    }
    ReadInt(file.get(), "mouse-speed", values.speed);
    ReadInt(file.get(), "wheel-lines", values.wheelLines);
    ReadInt(file.get(), "double-click-ms", values.doubleClickMs);
    ReadInt(file.get(), "threshold1", values.parameters.threshold1);
    ReadInt(file.get(), "threshold2", values.parameters.threshold2);
    ReadInt(file.get(), "acceleration", values.parameters.acceleration);
    return values;
}

bool FilePointerSettings::Store(const Values& values) const {
    const KeyFilePtr file = LoadForChange(path_);
    g_key_file_set_integer(file.get(), kGroup, "mouse-speed", values.speed);
    g_key_file_set_integer(file.get(), kGroup, "wheel-lines", values.wheelLines);
    g_key_file_set_integer(file.get(), kGroup, "double-click-ms", values.doubleClickMs);
    g_key_file_set_integer(file.get(), kGroup, "threshold1", values.parameters.threshold1);
    g_key_file_set_integer(file.get(), kGroup, "threshold2", values.parameters.threshold2);
    g_key_file_set_integer(file.get(), kGroup, "acceleration", values.parameters.acceleration);
    g_key_file_set_comment(
        file.get(), nullptr, nullptr,
        " Pointer settings of the Quorvane Zul profiles; wheel-lines -1 scrolls by pages.",
        nullptr);
    return StoreKeyFile(path_, file.get());
}

bool FilePointerSettings::SetMouseSpeed(int speed) {
    if (!kMouseSpeedRange.Contains(speed)) {
        return false;
    }
    Values values = Load();
    values.speed = speed;
    return Store(values);
}

bool FilePointerSettings::SetWheelScrollLines(int lines) {
    if (lines < kWheelPageWise || lines > 100) {
        return false;
    }
    Values values = Load();
    values.wheelLines = lines;
    return Store(values);
}

bool FilePointerSettings::SetDoubleClickTimeMs(int ms) {
    if (ms <= 0) {
        return false;
    }
    Values values = Load();
    values.doubleClickMs = ms;
    return Store(values);
}

bool FilePointerSettings::SetMouseParameters(const MouseParameters& parameters) {
    Values values = Load();
    values.parameters = parameters;
    return Store(values);
}

std::filesystem::path DefaultPointerSettingsFile() {
    const std::filesystem::path folder = UserConfigFolder();
    return folder.empty() ? folder : folder / "pointer.conf";
}

}  // namespace zul::platform
