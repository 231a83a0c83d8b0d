// SPDX-License-Identifier: GPL-2.0-or-later
// The platform watcher delivers the device watch's changes through its callback.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zul::test
