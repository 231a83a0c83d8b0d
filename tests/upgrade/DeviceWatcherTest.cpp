// SPDX-License-Identifier: GPL-2.0-or-later
// The platform watcher delivers the device watch's changes through its callback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/DeviceWatcher.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::test {
namespace {

TEST(DeviceWatcherTest, PollOnceDeliversRemovalsAndArrivals) {
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend(mouse);
    std::vector<DeviceChange> seen;
    platform::DeviceWatcher watcher(backend, [&](const DeviceChange& c) { seen.push_back(c); });

    watcher.PollOnce();
    EXPECT_TRUE(seen.empty());
    mouse.Unplug();
    watcher.PollOnce();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].arrived);
    mouse.Plug();
    watcher.PollOnce();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[5].arrived);
    EXPECT_NE(seen[5].path.find("vid_1209&pid_3170&mi_02"), std::string::npos);
}

TEST(DeviceWatcherTest, CheckPollsAtMostEveryInterval) {
    // Without udev, Check enumerates when the interval has passed since the
    // last enumeration, and not before.
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend(mouse);
    std::vector<DeviceChange> seen;
    platform::DeviceWatcher watcher(
        backend, [&](const DeviceChange& c) { seen.push_back(c); },
        platform::WatchSource::kPolling);
    ASSERT_FALSE(watcher.UsesUdev());
    watcher.Check(1000);
    mouse.Unplug();
    watcher.Check(1000 + kDeviceWatchIntervalMs - 1);
    EXPECT_TRUE(seen.empty());
    watcher.Check(1000 + kDeviceWatchIntervalMs);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(DeviceWatcherTest, StopsItsThread) {
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend(mouse);
    for (const auto source : {platform::WatchSource::kPolling, platform::WatchSource::kSystem}) {
        platform::DeviceWatcher watcher(
            backend, [](const DeviceChange&) {}, source);
        watcher.Start(10);
        watcher.Stop();
        watcher.Stop();  // a second stop is harmless
        watcher.Start(10);
    }  // the destructor stops a running thread
}

// On request, the watcher's own thread takes the starting point at once
// (reporting nothing for it) and enumerates once per request after it; the
// changes of an enumeration are reported before it counts as made.
TEST(DeviceWatcherTest, OnRequestEnumeratesOnItsOwnThread) {
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend(mouse);
    std::mutex mutex;
    std::vector<DeviceChange> seen;
    std::atomic<int> afterPolls{0};
    std::atomic<bool> offCaller{true};
    const std::thread::id caller = std::this_thread::get_id();
    platform::DeviceWatcher watcher(
        backend,
        [&](const DeviceChange& c) {
            offCaller = offCaller && std::this_thread::get_id() != caller;
            const std::lock_guard lock(mutex);
            seen.push_back(c);
        },
        platform::DeviceWatcher::OnRequest{}, [&] { ++afterPolls; });
    const auto waitFor = [&](std::uint64_t polls) {
        for (int i = 0; i < 5000 && watcher.PollsMade() < polls; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return watcher.PollsMade() == polls;
    };
    ASSERT_TRUE(waitFor(1)) << "the starting point";
    mouse.Unplug();  // after the starting point: a removal
    {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(seen.empty());
    }
    watcher.RequestPoll();
    ASSERT_TRUE(waitFor(2));
    {
        const std::lock_guard lock(mutex);
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_FALSE(seen[0].arrived);
    }
    mouse.Plug();
    watcher.RequestPoll();
    ASSERT_TRUE(waitFor(3));
    {
        const std::lock_guard lock(mutex);
        ASSERT_EQ(seen.size(), 6u);
        EXPECT_TRUE(seen[5].arrived);
    }
    EXPECT_TRUE(offCaller);
    watcher.Stop();  // joins: the last enumeration's afterPoll has run
    EXPECT_EQ(afterPolls.load(), 3);
    watcher.RequestPoll();  // after the stop: nothing runs, nothing waits
    EXPECT_EQ(watcher.PollsMade(), 3u);
}

}  // namespace
}  // namespace zul::test
