// SPDX-License-Identifier: GPL-2.0-or-later
// The one error type of the device code: every exchange and every command,
// sequence and transfer built on it returns a std::error_code. A HID call
// that failed gives its errno (compare with std::errc); what the mouse's side
// of an exchange came to gives a DeviceErrc of our own category. An empty
// code is success.
#pragma once

#include <system_error>

namespace zul {

enum class DeviceErrc {
    kLinkNotOpen = 1,  // no link, or it is not open: nothing was sent
    kCommandRefused,   // a command byte the host never sends: nothing was sent
    kNoAnswer,         // no reply of the awaited type came back
    kBadCheckValue,    // the last reply's check value was wrong
    kWrongSequence,    // the last reply carried another sequence number
    kDeviceRefused,    // the mouse's acknowledge carried a non-zero status
    kValueOutOfRange,  // a read's reply named an index or size that does not exist
};

const std::error_category& DeviceCategory();
std::error_code make_error_code(DeviceErrc error);

// The errno of a failed system call as an error code (0: success).
std::error_code SystemError(int error);

// The number messages show for `error`: the errno of a failed call; for the
// mouse's side 1, and ERANGE for a value out of range, as they always read.
int ShownErrorNumber(const std::error_code& error);

// True for the errors by which the HID layer says the interface is gone
// (unplugged, or restarted so that the open handle is dead): no retry can
// help, so the exchange and the sequence it belongs to stop at once. Other
// errors (a busy or stalled mouse) are retried.
bool IsDeviceGone(const std::error_code& error);

// What `error` says in words, marked for translation (the English is the
// category's message): "the mouse went away" for a mouse that is gone, the
// DeviceErrc texts; null for other system errors, whose message() is theirs.
const char* DeviceErrorText(const std::error_code& error);

// Sequences that go on after a failed exchange report the first failure.
inline void KeepFirstFailure(std::error_code& firstFailure, const std::error_code& result) {
    if (!firstFailure) {
        firstFailure = result;
    }
}

}  // namespace zul

template <>
struct std::is_error_code_enum<zul::DeviceErrc> : std::true_type {};
