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

TEST(DeviceWatcherTest, StopsItsThread) {
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend(mouse);
    platform::DeviceWatcher watcher(backend, [](const DeviceChange&) {});
    watcher.Start(10);
    watcher.Stop();
    watcher.Stop();  // a second stop is harmless
}

}  // namespace
}  // namespace zul::test
