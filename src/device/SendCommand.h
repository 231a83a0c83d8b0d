// SPDX-License-Identifier: GPL-2.0-or-later
// One complete exchange with the mouse: the command frame, the acknowledge
// poll, the data poll for read commands, and the host's final acknowledge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>

#include "device/DeviceError.h"
#include "device/HidDeviceLink.h"

namespace zul {

inline constexpr int kMaxAttempts = 100;
inline constexpr int kMaxPollReads = 20;
inline constexpr int kMaxFinalAckWrites = 100;
inline constexpr std::size_t kPayloadSize = 59;

// Empty on success; else the errno of the last failed HID call, or what the
// mouse's side came to (DeviceErrc: link not open, refused command, or the
// last reply's fault when no attempt got a usable reply). `length` payload
// bytes go to frame bytes 4 onward. A link whose interface is gone sends
// nothing and returns its `goneError`.
std::error_code SendCommand(HidDeviceLink* link, std::uint8_t command, const std::uint8_t* payload,
                            std::size_t length);

enum class CommandKind { kRefused, kRead, kWrite };
CommandKind ClassifyCommand(std::uint8_t command);

}  // namespace zul
