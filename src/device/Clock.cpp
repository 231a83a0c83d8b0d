// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/Clock.h"

#include <chrono>
#include <thread>

namespace zul {

void SystemClock::SleepMs(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t SystemClock::NowMs() {
    // steady_clock is monotonic, so later readings never fall below earlier ones when the wall
    // clock is changed.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

SystemClock& DefaultClock() {
    // A function-local static is built on the first call with thread-safe initialisation, and
    // every caller shares it.
    static SystemClock clock;
    return clock;
}

}  // namespace zul
