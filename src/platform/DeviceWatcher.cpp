#include "platform/DeviceWatcher.h"

#include <algorithm>
#include <chrono>

namespace zul::platform {

DeviceWatcher::DeviceWatcher(HidBackend& backend, Callback callback)
    : watch_(backend), callback_(std::move(callback)) {}

DeviceWatcher::~DeviceWatcher() {
    Stop();
}

void DeviceWatcher::PollOnce() {
    std::lock_guard lock(pollMutex_);
    changes_.clear();
    watch_.Poll(changes_);
    for (const DeviceChange& change : changes_) {
        callback_(change);
    }
}

void DeviceWatcher::Start(unsigned intervalMs) {
    Stop();
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = false;
    }
    const unsigned interval = std::clamp(intervalMs, 1u, kDeviceWatchIntervalMs);
    thread_ = std::thread([this, interval] { Run(interval); });
}

void DeviceWatcher::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DeviceWatcher::Run(unsigned intervalMs) {
    std::unique_lock lock(stopMutex_);
    while (!stopSignal_.wait_for(lock, std::chrono::milliseconds(intervalMs),
                                 [this] { return stopping_; })) {
        lock.unlock();
        PollOnce();
        lock.lock();
    }
}

}  // namespace zul::platform
