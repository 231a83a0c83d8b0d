// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the virtual mouse's state in a JSON file between runs, as a real
// mouse keeps its settings.
#pragma once

#include <functional>
#include <string>

#include "sim/MouseState.h"
#include "sim/VirtualMouse.h"

namespace zul::sim {

// Five profiles and every macro block of every slot, as hex, fit many times.
inline constexpr std::size_t kMaxStateFileBytes = 1024 * 1024;

// Reads the state; a missing file is created with the defaults. False with a
// message when the file exists but cannot be read or is not a state file.
bool LoadStateFile(const std::string& path, MouseState& state, std::string& error);

// Replaces the file whole (ReplaceFile).
bool SaveStateFile(const std::string& path, const MouseState& state, std::string& error);

// Keeps the file in step with the mouse: written each time the mouse stores
// what it took (VirtualMouse::SetStoreHook), so that a program killed at any
// moment leaves the file as a mouse pulled out at that moment would be. A
// write that fails is told through `onError` with the reason, and the mouse
// answers the command that was to be kept with a failure, as a mouse whose
// flash failed: the save that sent it fails.
void KeepStateFile(VirtualMouse& mouse, const std::string& path,
                   std::function<void(const std::string&)> onError);

}  // namespace zul::sim
