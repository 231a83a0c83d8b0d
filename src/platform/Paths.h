// The per-user folders of the program, after the XDG base directory rules.
#pragma once

#include <filesystem>

namespace zul::platform {

// $XDG_DATA_HOME (or ~/.local/share) followed by "Quorvane Zul"; empty when
// neither the variable nor $HOME gives an absolute folder.
std::filesystem::path UserDataFolder();
// $XDG_CONFIG_HOME (or ~/.config) followed by "Quorvane Zul"; empty likewise.
std::filesystem::path UserConfigFolder();

}  // namespace zul::platform
