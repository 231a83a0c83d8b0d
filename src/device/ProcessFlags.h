// SPDX-License-Identifier: GPL-2.0-or-later
// One-byte flags of the program's windows, shared by the windows, the timers
// and the worker threads. Each is written by one thread and polled by the
// others. What a link knows of its mouse is the link's (LinkFlags).
#pragma once

#include <atomic>
#include <cstdint>

namespace zul {

struct ProcessFlags {
    std::atomic<std::uint8_t> versionCheckBusy{0};
    std::atomic<std::uint8_t> profileWorkBusy{0};
    std::atomic<std::uint8_t> waitingReady{0};
    std::atomic<std::uint8_t> initialLoadDone{0};
    std::atomic<std::uint8_t> saveInProgress{0};

    // Back to the start values (tests and a fresh connection use this).
    void Reset();
};

// The process's flags.
ProcessFlags& Flags();

}  // namespace zul
