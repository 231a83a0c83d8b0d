// SPDX-License-Identifier: GPL-2.0-or-later
// Any text as the virtual mouse's state file: it is refused or read into a
// state that writes back and reads again to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sim/MouseState.h"
#include "sim/StateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > zul::sim::kMaxStateFileBytes) {
        return 0;  // the reader refuses larger files before parsing
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    zul::sim::MouseState state;
    std::string error;
    if (!zul::sim::FromJson(text, state, error)) {
        return 0;
    }
    const std::string written = zul::sim::ToJson(state);
    zul::sim::MouseState again;
    if (!zul::sim::FromJson(written, again, error) || zul::sim::ToJson(again) != written) {
        std::abort();
    }
    return 0;
}
