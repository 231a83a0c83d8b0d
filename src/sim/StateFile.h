// Keeps the virtual mouse's state in a JSON file between runs, as a real
// mouse keeps its settings.
#pragma once

#include <string>

#include "sim/MouseState.h"

namespace zul::sim {

// Five profiles and every macro block of every slot, as hex, fit many times.
inline constexpr std::size_t kMaxStateFileBytes = 1024 * 1024;

// Reads the state; a missing file is created with the defaults. False with a
// message when the file exists but cannot be read or is not a state file.
bool LoadStateFile(const std::string& path, MouseState& state, std::string& error);

// Replaces the file whole (ReplaceFile).
bool SaveStateFile(const std::string& path, const MouseState& state, std::string& error);

}  // namespace zul::sim
