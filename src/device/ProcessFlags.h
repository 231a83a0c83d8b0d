// One-byte flags shared by the windows, the timers and the worker threads.
// Each is written by one thread and polled by the others.
#pragma once

#include <atomic>
#include <cstdint>

namespace zul {

struct ProcessFlags {
    std::atomic<std::uint8_t> versionCheckBusy{0};
    std::atomic<std::uint8_t> profileWorkBusy{0};
    std::atomic<std::uint8_t> waitingReady{0};
    std::atomic<std::uint8_t> unplugRequested{0};
    std::atomic<std::uint8_t> firmwareUpgraded{0};
    std::atomic<std::uint8_t> initialLoadDone{0};
    std::atomic<std::uint8_t> saveInProgress{0};
    std::atomic<std::uint8_t> deviceLost{0};
    // While 1, a wrong check value in a reply is ignored; cleared at connection
    // when the firmware is new enough.
    std::atomic<std::uint8_t> replyCheckDisabled{1};

    // Back to the start values (tests and a fresh connection use this).
    void Reset();
};

// The process's flags.
ProcessFlags& Flags();

}  // namespace zul
