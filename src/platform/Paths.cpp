// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Paths.h"

#include <glib.h>

namespace zul::platform {

namespace {

constexpr const char* kProgramFolder = "Quorvane Zul";

// GLib gives $XDG_DATA_HOME or $XDG_CONFIG_HOME when set, else the folder
// under the home folder ($HOME, or the account's home when HOME is unset).
// GLib keeps a relative value, which the base directory rules say to ignore:
// then the folder under the home folder is taken, and nothing when that is
// not absolute either.
std::filesystem::path BaseFolder(const gchar* fromGlib, const char* fallbackUnderHome) {
    if (fromGlib != nullptr) {
        const std::filesystem::path path(fromGlib);
        if (path.is_absolute()) {
            return path;
        }
    }
    if (const gchar* home = g_get_home_dir(); home != nullptr) {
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
    return ProgramFolder(BaseFolder(g_get_user_data_dir(), ".local/share"));
}

std::filesystem::path UserConfigFolder() {
    return ProgramFolder(BaseFolder(g_get_user_config_dir(), ".config"));
}

}  // namespace zul::platform
