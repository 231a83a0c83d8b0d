// SPDX-License-Identifier: GPL-2.0-or-later
// What one link learns about its mouse stays with that link: two mice served
// in one process (zulctl --device, tests) do not share it.
#include <gtest/gtest.h>

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::test {
namespace {

// One virtual mouse with its own backend and connection, as zulctl makes them.
struct Mouse {
    explicit Mouse(FirmwareVersion firmware) { mouse.SetFirmware(firmware); }

    // A data report with a wrong check value, then the version read: the
    // number of version frames the mouse received says whether the link
    // held the check (2: the spoiled report was refused and the frame went
    // out again) or ignored it (1).
    std::size_t VersionFramesAfterSpoiledData() {
        mouse.ClearLog();
        mouse.InjectFault(sim::FaultKind::kWrongCheck, 1, CMD_GET_FIRMWARE_VERSION,
                          sim::FaultReply::kData);
        FirmwareVersion version;
        EXPECT_FALSE(ReadFirmwareVersion(connection.Link(), version));
        std::size_t frames = 0;
        for (const auto& record : mouse.Log()) {
            frames += record.fromHost && record.bytes[2] == CMD_GET_FIRMWARE_VERSION ? 1 : 0;
        }
        return frames;
    }

    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    DeviceConnection connection{backend, clock};
};

struct TwoMiceCase {
    const char* name;
    bool checkingMouseFirst;  // which mouse is connected first
};

class TwoMiceTest : public ::testing::TestWithParam<TwoMiceCase> {};

// Firmware 1.3.7 has replies checked; 1.4.2 (patch below 7) does not.
TEST_P(TwoMiceTest, ReplyCheckStaysWithItsLink) {
    Mouse checking({1, 3, 7});
    Mouse lenient({1, 4, 2});
    Mouse* order[2] = {&checking, &lenient};
    if (!GetParam().checkingMouseFirst) {
        std::swap(order[0], order[1]);
    }
    for (Mouse* m : order) {
        ASSERT_TRUE(m->connection.ConnectAndLoad(false, true, 0));
    }
    EXPECT_EQ(lenient.VersionFramesAfterSpoiledData(), 1u) << "the other mouse's check leaked in";
    EXPECT_EQ(checking.VersionFramesAfterSpoiledData(), 2u) << "this mouse's check was lost";
    // Connecting a mouse again does not change what the other link holds.
    ASSERT_TRUE(lenient.connection.ConnectAndLoad(false, true, 0));
    EXPECT_EQ(checking.VersionFramesAfterSpoiledData(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoMiceTest,
                         ::testing::Values(TwoMiceCase{"CheckingFirst", true},
                                           TwoMiceCase{"LenientFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zul::test
