// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PointerSettingsFile.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "device/FileStore.h"
#include "device/UiText.h"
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

// Deleter that frees the key file on every return path of the functions below.
struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileFree>;

// Keys before the first group belong to the group of the values.
std::string WithGroup(const std::string& text) {
    // Scans line by line for the first line that is neither blank nor a '#' comment. If it starts
    // with '[', the text is kept. Otherwise "[Pointer]\n" is put in front: "mouse-speed=12\n"
    // becomes "[Pointer]\nmouse-speed=12\n". Text of only blanks and comments comes back
    // unchanged.
    std::size_t pos = 0;
    while (pos < text.size()) {
        // For a last line without '\n', find gives npos and min caps it at the size. pos then
        // becomes size + 1 and the loop ends.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::size_t first = text.find_first_not_of(" \t\r", pos);
        // first < end checks that the non-blank character is on this line; first may also be npos.
        if (first < end && text[first] != '#') {
            return text[first] == '[' ? text : "[" + std::string(kGroup) + "]\n" + text;
        }
        pos = end + 1;
    }
    return text;
}

// When the key is missing or is not an integer, `value` keeps what it held, so the defaults in
// Values stand.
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
// (the pointer values and the program's language share it): empty when
// missing. A file that is there but cannot be read or is no key file is not
// for us to overwrite: null, and `why` says what is wrong with it.
KeyFilePtr LoadForChange(const std::filesystem::path& path, UiText& why) {
    // Only a path that is surely absent counts as missing and gives an empty key file, which a
    // later store turns into a new file. A dangling symlink or a status error goes on to the read
    // below.
    KeyFilePtr file(g_key_file_new());
    std::error_code missing;
    if (std::filesystem::symlink_status(path, missing).type() ==
        std::filesystem::file_type::not_found) {
        return file;
    }
    std::string text;
    if (const FileRead read = ReadWholeFile(path, kMaxSettingsFileBytes, text);
        read != FileRead::kOk) {
        why = {ZUL_TEXT("core",
                        "the settings file %1 %2; it is left as it is and the pointer settings "
                        "were not applied. Check the file and its permissions"),
               {path.string(), DescribeFileRead(read, kMaxSettingsFileBytes)}};
        return nullptr;
    }
    // The group line is added so that keys written before any group still load.
    text = WithGroup(text);
    GError* error = nullptr;
    // Comments are kept so that the user's remarks survive the rewrite.
    if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_KEEP_COMMENTS,
                                   &error)) {
        why = {ZUL_TEXT("core",
                        "the settings file %1 is damaged (%2); it is left as it is and the "
                        "pointer settings were not applied. Mend or remove the file"),
               {path.string(), error != nullptr ? error->message : ""}};
        g_clear_error(&error);
        return nullptr;
    }
    return file;
}

// Creates the parent folders first, then serializes the whole key file and hands it to
// ReplaceFile. Any failure is described in `why`.
bool StoreKeyFile(const std::filesystem::path& path, GKeyFile* file, UiText& why) {
    if (!MakeFolders(path.parent_path(), why)) {
        return false;
    }
    gsize length = 0;
    // g_key_file_to_data returns a newly allocated buffer; it is copied into text and freed at
    // once.
    gchar* data = g_key_file_to_data(file, &length, nullptr);
    const std::string text(data, length);
    g_free(data);
    return ReplaceFile(path, text, why);
}

}  // namespace

// Any problem, whether an unreadable file, a damaged file, or no [Program] group or key, gives an
// empty string. The reason is dropped.
std::string ReadProgramLanguage(const std::filesystem::path& path) {
    UiText ignored;
    const KeyFilePtr file = LoadForChange(path, ignored);
    if (!file) {
        return {};
    }
    gchar* value = g_key_file_get_string(file.get(), kProgramGroup, "language", nullptr);
    if (value == nullptr) {
        return {};
    }
    std::string language(value);
    g_free(value);
    return language;
}

// Returns false without writing when the file is there but cannot be read or is damaged. The
// reason is not passed on.
bool StoreProgramLanguage(const std::filesystem::path& path, const std::string& language) {
    UiText why;
    const KeyFilePtr file = LoadForChange(path, why);
    if (!file) {
        return false;
    }
    if (language.empty()) {
        // Removing a key that is not there only fails inside GLib; the ignored error leaves the
        // file as it was.
        g_key_file_remove_key(file.get(), kProgramGroup, "language", nullptr);
    } else {
        g_key_file_set_string(file.get(), kProgramGroup, "language", language.c_str());
    }
    return StoreKeyFile(path, file.get(), why);
}

FilePointerSettings::FilePointerSettings(std::filesystem::path path) : path_(std::move(path)) {}

// Read-only, so comments are not kept. Any failure to read, including a missing file, and any
// unparsable text give the default Values.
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
    // Cleared first, so that Refusal() describes only the latest store.
    refusal_ = {};
    const KeyFilePtr file = LoadForChange(path_, refusal_);
    if (!file) {
        return false;
    }
    g_key_file_set_integer(file.get(), kGroup, "mouse-speed", values.speed);
    g_key_file_set_integer(file.get(), kGroup, "wheel-lines", values.wheelLines);
    g_key_file_set_integer(file.get(), kGroup, "double-click-ms", values.doubleClickMs);
    g_key_file_set_integer(file.get(), kGroup, "threshold1", values.parameters.threshold1);
    g_key_file_set_integer(file.get(), kGroup, "threshold2", values.parameters.threshold2);
    g_key_file_set_integer(file.get(), kGroup, "acceleration", values.parameters.acceleration);
    // A null group and key put the comment at the top of the file.
    g_key_file_set_comment(
        file.get(), nullptr, nullptr,
        " Pointer settings of the Quorvane Zul profiles; wheel-lines -1 scrolls by pages.",
        nullptr);
    return StoreKeyFile(path_, file.get(), refusal_);
}

// An out-of-range speed is refused before the file is touched. The other values are read and
// written back as they were.
bool FilePointerSettings::SetMouseSpeed(int speed) {
    if (!kMouseSpeedRange.Contains(speed)) {
        return false;
    }
    Values values = Load();
    values.speed = speed;
    return Store(values);
}

bool FilePointerSettings::SetWheelScrollLines(int lines) {
    // The accepted range runs from kWheelPageWise up to 100 lines.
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

// Unlike the other setters, nothing here checks the parameters before storing them.
bool FilePointerSettings::SetMouseParameters(const MouseParameters& parameters) {
    Values values = Load();
    values.parameters = parameters;
    return Store(values);
}

// An empty config folder gives an empty path rather than a relative "pointer.conf".
std::filesystem::path DefaultPointerSettingsFile() {
    const std::filesystem::path folder = UserConfigFolder();
    return folder.empty() ? folder : folder / "pointer.conf";
}

}  // namespace zul::platform
