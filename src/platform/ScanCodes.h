// SPDX-License-Identifier: GPL-2.0-or-later
// Key events on Linux carry the evdev code + 8 as their native scan code; the
// program stores keys as Set-1 scan codes with an extended flag, as keyboard
// messages report them. This is the one translation between the two.
#pragma once

#include <cstdint>
#include <optional>

namespace zul::platform {

struct Set1ScanCode {
    std::uint8_t code = 0;
    bool extended = false;
    friend bool operator==(const Set1ScanCode&, const Set1ScanCode&) = default;
};

// The Set-1 code of a native (X11/evdev + 8) scan code; nothing for keys that
// have no Set-1 code.
std::optional<Set1ScanCode> NativeToSet1(std::uint32_t nativeScanCode);

}  // namespace zul::platform
