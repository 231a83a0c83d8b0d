// Arrival and removal notifications for HID interfaces, by polling the
// backend's enumeration at most 250 ms apart. Works with any HidBackend.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "upgrade/DeviceWatch.h"

namespace zul::platform {

class DeviceWatcher {
  public:
    using Callback = std::function<void(const DeviceChange&)>;

    // The interfaces present now are the starting point; they are not reported.
    DeviceWatcher(HidBackend& backend, Callback callback);
    ~DeviceWatcher();  // stops the thread
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // One poll on the caller's thread; the callback runs before it returns.
    // For callers that keep their own timer, and for tests.
    void PollOnce();

    // Polls on a thread of its own; the callback runs on that thread.
    void Start(unsigned intervalMs = kDeviceWatchIntervalMs);
    void Stop();

  private:
    void Run(unsigned intervalMs);

    std::mutex pollMutex_;  // one poll at a time
    DeviceWatch watch_;
    Callback callback_;
    std::vector<DeviceChange> changes_;

    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zul::platform
