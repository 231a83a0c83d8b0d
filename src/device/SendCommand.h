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
// failed HID call. `length` payload bytes go to frame bytes 4 onward. A
// link whose interface is gone sends nothing and returns its `goneError`.
int SendCommand(HidDeviceLink* link, std::uint8_t command, const std::uint8_t* payload,
                std::size_t length);

// True for the errors by which the HID layer says the interface is gone
// (unplugged, or restarted so that the open handle is dead): no retry can
// help, so the exchange and the sequence it belongs to stop at once. Other
// errors (a busy or stalled mouse) are retried.
bool IsDeviceGone(int result);

enum class CommandKind { kRefused, kRead, kWrite };
CommandKind ClassifyCommand(std::uint8_t command);

}  // namespace zul
