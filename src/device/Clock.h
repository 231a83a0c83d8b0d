// SPDX-License-Identifier: GPL-2.0-or-later
// Every wait the protocol fixes (the pause after save-begin, the wait after the
// firmware start) goes through a Clock, so that tests advance time instead of
// waiting for it.
#pragma once

#include <atomic>
#include <cstdint>

namespace zul {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual void SleepMs(std::uint32_t ms) = 0;
    // Milliseconds since an arbitrary start.
    virtual std::uint64_t NowMs() = 0;
};

// Real time.
class SystemClock final : public Clock {
  public:
    void SleepMs(std::uint32_t ms) override;
    std::uint64_t NowMs() override;
};

// Time that moves only when slept through or advanced; remembers every sleep.
// Safe to share between a worker that sleeps and a thread that reads the time.
class FakeClock final : public Clock {
  public:
    void SleepMs(std::uint32_t ms) override {
        now_ += ms;
        slept_ += ms;
        ++sleeps_;
    }
    std::uint64_t NowMs() override { return now_; }
    void Advance(std::uint64_t ms) { now_ += ms; }
    std::uint64_t TotalSleptMs() const { return slept_; }
    int SleepCount() const { return sleeps_; }

  private:
    std::atomic<std::uint64_t> now_{0};
    std::atomic<std::uint64_t> slept_{0};
    std::atomic<int> sleeps_{0};
};

SystemClock& DefaultClock();

}  // namespace zul
