// SPDX-License-Identifier: GPL-2.0-or-later
// The device watch reports arrivals and removals by comparing enumerations.
#include <gtest/gtest.h>

#include "upgrade/DeviceWatch.h"
#include "upgrade/UpgradeTestSupport.h"

namespace zul::test {
namespace {

class DeviceWatchTest : public FirmwareFixture {};

TEST_F(DeviceWatchTest, ReportsRemovalAndArrivalWithLowerCasedPaths) {
    DeviceWatch watch(backend);
    std::vector<DeviceChange> changes;
    watch.Poll(changes);
    EXPECT_TRUE(changes.empty());  // what was there at the start is no arrival

    // After the baseline, the unplugged mouse yields three removals; the third names interface
    // mi_02.
    mouse.Unplug();
    watch.Poll(changes);
    ASSERT_EQ(changes.size(), 3u);
    for (const DeviceChange& change : changes) {
        EXPECT_FALSE(change.arrived);
        EXPECT_EQ(change.path, LowerAscii(change.path));
    }
    EXPECT_NE(changes[2].path.find("vid_1209&pid_3170&mi_02"), std::string::npos);

    // Cleared so the next check sees only this poll's changes: an enumeration that matches the
    // last one reports nothing.
    changes.clear();
    watch.Poll(changes);
    EXPECT_TRUE(changes.empty());

    mouse.Plug();
    // A foreign interface counts as an arrival too, so plugging in plus it gives 3 + 1 = 4
    // arrivals.
    backend.AddForeignInterface(0x046D, 0xC52B, 1);
    watch.Poll(changes);
    ASSERT_EQ(changes.size(), 4u);
    for (const DeviceChange& change : changes) {
        EXPECT_TRUE(change.arrived);
    }
}

TEST(LowerAsciiTest, FoldsOnlyAsciiLetters) {
    // Only the letters A to Z are folded; the two non-ASCII bytes pass through unchanged.
    EXPECT_EQ(LowerAscii("HID#VID_1209&PID_3170&MI_02#\xC3\x84x"),
              "hid#vid_1209&pid_3170&mi_02#\xC3\x84x");
}

}  // namespace
}  // namespace zul::test
