// SPDX-License-Identifier: GPL-2.0-or-later
// Faults of the virtual mouse set from the environment, so that scripted runs
// of both programs can pull the mouse out and plug it back in.
#pragma once

#include <cstdint>
#include <string>

#include "sim/VirtualMouse.h"

namespace zul::sim {

struct SimEnvironment {
    int unplugAfter = -1;             // ZUL_SIM_UNPLUG_AFTER: commands before the mouse is pulled
    std::int64_t replugAfterMs = -1;  // ZUL_SIM_REPLUG_AFTER_MS: the mouse is back this long after
    int silentAfter = -1;             // ZUL_SIM_SILENT_AFTER: commands before it stops answering
    std::int64_t silentCallMs = 0;    // ZUL_SIM_SILENT_CALL_MS: what each call of it then takes
};

// Reads the values as the environment gives them (null: not set). False,
// with a message that names the variable, for anything but a whole number in
// range (0 to 1000000 commands, 0 to 3600000 ms).
bool ParseSimEnvironment(const char* unplugAfter, const char* replugAfterMs, SimEnvironment& out,
                         std::string& error, const char* silentAfter = nullptr,
                         const char* silentCallMs = nullptr);
// All from the process's environment.
bool ReadSimEnvironment(SimEnvironment& out, std::string& error);
void ApplySimEnvironment(const SimEnvironment& environment, VirtualMouse& mouse);

}  // namespace zul::sim
