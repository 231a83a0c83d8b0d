// SPDX-License-Identifier: GPL-2.0-or-later
// Arrival and removal notifications for HID interfaces. Where udev runs, its
// monitor says when a hidraw node came or went and the backend is enumerated
// then; elsewhere (containers, tests, the virtual mouse) the backend's
// enumeration is polled at most 250 ms apart. Works with any HidBackend.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "upgrade/DeviceWatch.h"

namespace zul::platform {

class UdevMonitor;

// What tells the watcher that something changed.
enum class WatchSource {
    kSystem,   // udev's monitor when udev runs, else polling
    kPolling,  // polling only: backends that udev does not see (the virtual mouse)
    kUdev,     // udev's monitor even where udev is not seen to run (a mocked /sys)
};

class DeviceWatcher {
  public:
    using Callback = std::function<void(const DeviceChange&)>;

    // The interfaces present now are the starting point; they are not reported.
    DeviceWatcher(HidBackend& backend, Callback callback,
                  WatchSource source = WatchSource::kSystem);
    // For a window's thread, which must not wait for the system's device
    // tree: a thread of the watcher's own, started at once, takes the
    // starting point and then enumerates once whenever RequestPoll asks. The
    // callback runs on that thread, and `afterPoll` (when given) after each
    // enumeration's changes. Not used together with PollOnce, Check or Start.
    struct OnRequest {};
    DeviceWatcher(HidBackend& backend, Callback callback, OnRequest,
                  std::function<void()> afterPoll = {});
    ~DeviceWatcher();  // stops the thread
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // True when udev's monitor drives the watcher; false when it polls.
    bool UsesUdev() const { return monitor_ != nullptr; }

    // One enumeration on the caller's thread; the callback runs before it returns.
    void PollOnce();

    // For callers that run their own loop: the callback runs on the caller's
    // thread before it returns. With udev, enumerates once if the monitor has
    // seen a hidraw node come or go since the last call, and never waits;
    // when polling, enumerates when nowMs has reached the next poll
    // (kDeviceWatchIntervalMs after the last).
    void Check(std::uint64_t nowMs);

    // Watches on a thread of its own; the callback runs on that thread. The
    // interval applies to polling only. Check and Start are not used together.
    void Start(unsigned intervalMs = kDeviceWatchIntervalMs);
    // Joins the thread: waits for an enumeration that runs to end.
    void Stop();

    // Asks the OnRequest thread for one more enumeration; while one asked
    // for has not begun yet, asking again adds nothing. Any thread.
    void RequestPoll();
    // How many enumerations the OnRequest thread has made, the starting
    // point's included; the changes of each are reported before it counts.
    std::uint64_t PollsMade() const { return pollsMade_.load(std::memory_order_acquire); }

  private:
    void RunPolling(unsigned intervalMs);
    void RunMonitor();
    void RunOnRequest();
    // Reads the monitor's waiting events; on any, reports the nodes removed
    // and enumerates once.
    void HandleMonitorEvents();

    std::mutex pollMutex_;  // one poll at a time
    DeviceWatch watch_;
    Callback callback_;
    std::vector<DeviceChange> changes_;
    std::unique_ptr<UdevMonitor> monitor_;
    std::vector<std::string> removedNodes_;
    std::uint64_t nextPollMs_ = 0;

    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    bool pollWanted_ = false;  // for the OnRequest thread, under stopMutex_
    std::function<void()> afterPoll_;
    std::atomic<std::uint64_t> pollsMade_{0};
    int wakeFd_ = -1;  // wakes the monitor's thread to stop
    std::thread thread_;
};

}  // namespace zul::platform
