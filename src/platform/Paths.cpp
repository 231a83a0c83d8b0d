#include "platform/Paths.h"

#include <cstdlib>

namespace zul::platform {

namespace {

constexpr const char* kProgramFolder = "Quorvane Zul";

// A relative value of an XDG variable is to be ignored, as if it were unset.
std::filesystem::path BaseFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        const std::filesystem::path path(value);
        if (path.is_absolute()) {
            return path;
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        const std::filesystem::path path(home);
        if (path.is_absolute()) {
            return path / fallbackUnderHome;
        }
    }
    return {};
}

std::filesystem::path ProgramFolder(const std::filesystem::path& base) {
    return base.empty() ? base : base / kProgramFolder;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    return ProgramFolder(BaseFolder("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path UserConfigFolder() {
    return ProgramFolder(BaseFolder("XDG_CONFIG_HOME", ".config"));
}

}  // namespace zul::platform
