#include "platform/PointerSettingsFile.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "device/FileStore.h"
#include "platform/Paths.h"

namespace zul::platform {

namespace {

// Seven short lines; a file this large is not ours.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

bool ParseInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

FilePointerSettings::FilePointerSettings(std::filesystem::path path) : path_(std::move(path)) {}

FilePointerSettings::Values FilePointerSettings::Load() const {
    Values values;
    std::string text;
    if (ReadWholeFile(path_, kMaxSettingsFileBytes, text) != FileRead::kOk) {
        return values;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        int value = 0;
        if (!ParseInt(line.substr(equals + 1), value)) {
            continue;
        }
        if (key == "mouse-speed") {
            values.speed = value;
        } else if (key == "wheel-lines") {
            values.wheelLines = value;
        } else if (key == "double-click-ms") {
            values.doubleClickMs = value;
        } else if (key == "threshold1") {
            values.parameters.threshold1 = value;
        } else if (key == "threshold2") {
            values.parameters.threshold2 = value;
        } else if (key == "acceleration") {
            values.parameters.acceleration = value;
        }
    }
    return values;
}

bool FilePointerSettings::Store(const Values& values) const {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    std::ostringstream text;
    text << "# Pointer settings of the Quorvane Zul profiles; wheel-lines -1 scrolls by pages.\n"
         << "mouse-speed=" << values.speed << "\n"
         << "wheel-lines=" << values.wheelLines << "\n"
         << "double-click-ms=" << values.doubleClickMs << "\n"
         << "threshold1=" << values.parameters.threshold1 << "\n"
         << "threshold2=" << values.parameters.threshold2 << "\n"
         << "acceleration=" << values.parameters.acceleration << "\n";
    std::string ignored;
    return ReplaceFile(path_, text.str(), ignored);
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
