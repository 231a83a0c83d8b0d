// SPDX-License-Identifier: GPL-2.0-or-later
// The end of the program does not wait on the mouse. Once the windows have
// closed, the workers that use the mouse stop before their next HID call;
// but one call to a mouse that does not answer can take seconds (a USB
// request left to its timeout), and joining that worker would keep the
// program alive with no window. An EndDeadline armed when the windows have
// closed gives the orderly end `limit`; if it has not come by then, the
// steps that must not be lost (the virtual mouse's state, the socket) run on
// the deadline's own thread and the process leaves with the window's status,
// the call still in the kernel's hands.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zul::app {

inline constexpr std::chrono::milliseconds kEndLimit{500};

class EndDeadline {
  public:
    // `lastSteps` runs on the deadline's thread, only when `limit` passes
    // before the deadline is destroyed; the process then ends with `status`,
    // or with 1 when `lastSteps` says something was lost (false).
    EndDeadline(std::chrono::milliseconds limit, std::function<bool()> lastSteps, int status);
    // The orderly end has come: nothing more happens. (If the limit has just
    // passed, this waits for the process to leave.)
    ~EndDeadline();
    EndDeadline(const EndDeadline&) = delete;
    EndDeadline& operator=(const EndDeadline&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable met_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace zul::app
