// One complete exchange with the mouse: the command frame, the acknowledge
// poll, the data poll for read commands, and the host's final acknowledge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/HidDeviceLink.h"

namespace zul {

inline constexpr int kMaxAttempts = 100;
inline constexpr int kMaxPollReads = 20;
inline constexpr int kMaxFinalAckWrites = 100;
inline constexpr std::size_t kPayloadSize = 59;

// Result: 0 on success, 1 when nothing suitable happened (refused command,
// link not open, no usable reply), or the system error code of the last
// failed HID call. `length` payload bytes go to frame bytes 4 onward.
int SendCommand(HidDeviceLink* link, std::uint8_t command, const std::uint8_t* payload,
                std::size_t length);

enum class CommandKind { kRefused, kRead, kWrite };
CommandKind ClassifyCommand(std::uint8_t command);

}  // namespace zul
