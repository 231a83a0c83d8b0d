// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/DeviceWatcher.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/UdevMonitor.h"

namespace zul::platform {

DeviceWatcher::DeviceWatcher(HidBackend& backend, Callback callback, WatchSource source)
    : watch_(backend), callback_(std::move(callback)) {
    if (source != WatchSource::kPolling) {
        // The flag is true only for kSystem; kUdev opens the monitor without it.
        monitor_ = UdevMonitor::Open(source == WatchSource::kSystem);
    }
}

DeviceWatcher::DeviceWatcher(HidBackend& backend, Callback callback, OnRequest,
                             std::function<void()> afterPoll)
    : watch_(backend, false), callback_(std::move(callback)), afterPoll_(std::move(afterPoll)) {
    // The first enumeration is the starting point.
    pollWanted_ = true;
    // pollWanted_ is set before the thread starts, so its first wait returns at once and takes the
    // starting point.
    thread_ = std::thread([this] { RunOnRequest(); });
}

DeviceWatcher::~DeviceWatcher() {
    Stop();
}

void DeviceWatcher::PollOnce() {
    // The callback runs while pollMutex_ is held, so a callback that polls this same watcher would
    // block on that mutex. changes_ is reused from poll to poll.
    std::lock_guard lock(pollMutex_);
    changes_.clear();
    watch_.Poll(changes_);
    for (const DeviceChange& change : changes_) {
        callback_(change);
    }
}

void DeviceWatcher::HandleMonitorEvents() {
    removedNodes_.clear();
    if (!monitor_->Drain(removedNodes_)) {
        return;
    }
    std::lock_guard lock(pollMutex_);
    changes_.clear();
    for (const std::string& node : removedNodes_) {
        // Removed nodes go to Forget first, then one enumeration runs; the callback sees all of
        // their changes in that order.
        watch_.Forget(node, changes_);
    }
    watch_.Poll(changes_);
    for (const DeviceChange& change : changes_) {
        callback_(change);
    }
}

void DeviceWatcher::Check(std::uint64_t nowMs) {
    if (monitor_) {
        HandleMonitorEvents();
        return;
    }
    // nextPollMs_ starts at 0, so the first Check polls at once.
    if (nowMs >= nextPollMs_) {
        PollOnce();
        nextPollMs_ = nowMs + kDeviceWatchIntervalMs;
    }
}

void DeviceWatcher::Start(unsigned intervalMs) {
    // Stopping first joins any earlier thread, so at most one watcher thread runs.
    Stop();
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = false;
    }
    if (monitor_) {
        wakeFd_ = eventfd(0, EFD_CLOEXEC);
        if (wakeFd_ >= 0) {
            thread_ = std::thread([this] { RunMonitor(); });
            return;
        }
        monitor_.reset();  // no way to stop a waiting thread: poll instead
    }
    // An interval of 0 becomes 1 ms, and one above kDeviceWatchIntervalMs is cut down to it.
    const unsigned interval = std::clamp(intervalMs, 1u, kDeviceWatchIntervalMs);
    thread_ = std::thread([this, interval] { RunPolling(interval); });
}

void DeviceWatcher::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        // The flag is set under the lock before notifying, so a waiting thread cannot miss the
        // stop. It stays set afterwards, so RequestPoll after Stop does nothing.
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (wakeFd_ >= 0) {
        // The eventfd write wakes a thread blocked in the monitor's Wait, which the condition
        // variable cannot reach.
        const std::uint64_t one = 1;
        (void)!write(wakeFd_, &one, sizeof one);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    // The descriptor is closed only after the join. A second Stop then finds no thread and no
    // descriptor.
    if (wakeFd_ >= 0) {
        close(wakeFd_);
        wakeFd_ = -1;
    }
}

void DeviceWatcher::RequestPoll() {
    {
        std::lock_guard lock(stopMutex_);
        if (stopping_ || pollWanted_) {
            return;
        }
        pollWanted_ = true;
    }
    stopSignal_.notify_all();
}

void DeviceWatcher::RunOnRequest() {
    std::unique_lock lock(stopMutex_);
    for (;;) {
        stopSignal_.wait(lock, [this] { return stopping_ || pollWanted_; });
        if (stopping_) {
            return;
        }
        // The flag is cleared before the lock is released, so a request that arrives during this
        // enumeration causes one more.
        pollWanted_ = false;
        lock.unlock();
        PollOnce();
        // The release order pairs with the acquire in PollsMade, so a caller that sees the new
        // count also sees what the callback did.
        pollsMade_.fetch_add(1, std::memory_order_release);
        if (afterPoll_) {
            afterPoll_();
        }
        lock.lock();
    }
}

void DeviceWatcher::RunPolling(unsigned intervalMs) {
    std::unique_lock lock(stopMutex_);
    // The first enumeration comes one interval after the start; wait_for returns true only once
    // stopping_ is set.
    while (!stopSignal_.wait_for(lock, std::chrono::milliseconds(intervalMs),
                                 [this] { return stopping_; })) {
        lock.unlock();
        PollOnce();
        lock.lock();
    }
}

void DeviceWatcher::RunMonitor() {
    for (;;) {
        const int waited = monitor_->Wait(wakeFd_);
        {
            std::lock_guard lock(stopMutex_);
            if (stopping_) {
                return;
            }
        }
        if (waited < 0) {
            // The monitor cannot be waited on: poll for the rest of the run.
            RunPolling(kDeviceWatchIntervalMs);
            return;
        }
        if (waited > 0) {
            HandleMonitorEvents();
        }
    }
}

}  // namespace zul::platform
