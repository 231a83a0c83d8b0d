// SPDX-License-Identifier: GPL-2.0-or-later
// The per-user folders of the program, after the XDG base directory rules,
// found through GLib. GLib reads the environment once per process: a change
// of $HOME or $XDG_* after the first call is not seen.
#pragma once

#include <filesystem>

namespace zul::platform {

// $XDG_DATA_HOME (or ~/.local/share) followed by "Quorvane Zul"; empty when
// no absolute folder can be found.
std::filesystem::path UserDataFolder();
// $XDG_CONFIG_HOME (or ~/.config) followed by "Quorvane Zul"; empty likewise.
std::filesystem::path UserConfigFolder();

}  // namespace zul::platform
