// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the configuration interface, greeting the mouse, the reply-check rule.
#include <gtest/gtest.h>

#include <cstring>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/HidInterface.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

class ConnectionTest : public SimFixture {};

// Two foreign devices also expose interface 2, and the mouse lists its interfaces out of order;
// the chosen path must match both the mouse's vendor and product and interface 2.
TEST_F(ConnectionTest, ChoosesTheConfigurationInterfaceAmongSeveral) {
    backend.AddForeignInterface(0x046D, 0xC077, 2);
    backend.AddForeignInterface(0x1209, 0x0001, 2);
    backend.SetMouseInterfaces({0, 1, 3, 2});
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    EXPECT_NE(Link().path.find("mi_02"), std::string::npos);
    EXPECT_NE(Link().path.find("vid_1209&pid_3170"), std::string::npos);
    EXPECT_TRUE(Link().openedForReading);
    EXPECT_TRUE(Link().openedForWriting);
    EXPECT_TRUE(mouse.Greeted());
}

// The sequence counter starts at 77, so a second frame carrying 1 shows the handshake reset it.
TEST_F(ConnectionTest, HandshakeCarriesTheAccessCodeAndResetsTheCounter) {
    Link().sequence = 77;
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    const auto sent = HostFrames();
    ASSERT_EQ(sent.size(), 3u);  // handshake, version read, final acknowledge
    // The expected handshake is built byte by byte: the command at offset 2, 1 at offset 3, and
    // the 32-byte access code copied in from offset 4.
    Frame handshake = MakeFrame({0, 0, CMD_HANDSHAKE, 1});
    std::memcpy(handshake.data() + 4, config::kDeviceAccessCode.data(), 32);
    EXPECT_EQ(sent[0], handshake);
    EXPECT_EQ(sent[1][2], CMD_GET_FIRMWARE_VERSION);
    EXPECT_EQ(sent[1][3], 1) << "the first command after the handshake carries 1";
    EXPECT_EQ(connection.StoredFirmwareVersion(), (FirmwareVersion{1, 4, 2}));
}

// The status fault is armed for 100 handshake replies, so the first connect fails; the test then
// checks that it left no open count, no handle and no started profile load, and that the next
// connect opens once and starts the load.
TEST_F(ConnectionTest, FailedHandshakeClosesTheLinkSoTheNextAttemptTriesAgain) {
    mouse.InjectFault(sim::FaultKind::kDeviceStatus, 100, CMD_HANDSHAKE);
    bool loadStarted = false;
    connection.SetStartProfileLoad([&] { loadStarted = true; });
    EXPECT_FALSE(connection.ConnectAndLoad(true, true, 0));
    EXPECT_EQ(Link().open, 0u);
    EXPECT_FALSE(Link().HasHandle());
    EXPECT_FALSE(loadStarted);

    EXPECT_TRUE(connection.ConnectAndLoad(true, true, 0));
    EXPECT_EQ(Link().open, 1u);
    EXPECT_TRUE(loadStarted);
}

// The 1500 ms delay is slept on the fake clock, so the test takes no real time and the total slept
// is exactly 1500.
TEST_F(ConnectionTest, WaitsTheGivenDelayThroughTheClock) {
    ASSERT_TRUE(connection.ConnectAndLoad(false, false, 1500));
    EXPECT_EQ(clock.TotalSleptMs(), 1500u);
    EXPECT_TRUE(connection.StoredFirmwareVersion().IsUnset()) << "no version read was asked for";
}

// With the mouse unplugged, no interface is found and nothing is opened.
TEST_F(ConnectionTest, NoMouseNoConnection) {
    mouse.Unplug();
    EXPECT_FALSE(connection.ConnectAndLoad(false, true, 0));
    EXPECT_FALSE(connection.LastFoundInterface());
    EXPECT_EQ(Link().open, 0u);
}

// A denied open is reported apart from an absent mouse through LastOpenDeniedAccess.
TEST_F(ConnectionTest, PermissionDeniedIsReported) {
    backend.DenyAccess(true);
    EXPECT_FALSE(connection.ConnectAndLoad(false, true, 0));
    EXPECT_TRUE(connection.LastOpenDeniedAccess());
}

// The first read after UnplugAfterCommands(1) still succeeds and the second gets no_such_device;
// plugging back in does not revive the old handle, and only a new ConnectAndLoad works.
TEST_F(ConnectionTest, UnpluggedMouseFailsEveryLaterCall) {
    Connect();
    mouse.UnplugAfterCommands(1);
    std::uint8_t active = 0;
    EXPECT_EQ(ReadActiveProfile(Link(), active), std::error_code());
    EXPECT_EQ(ReadActiveProfile(Link(), active), std::errc::no_such_device);
    mouse.Plug();
    EXPECT_EQ(ReadActiveProfile(Link(), active), std::errc::no_such_device)
        << "a handle from before stays dead";
    EXPECT_TRUE(connection.ConnectAndLoad(false, true, 0));
}

// A firmware version paired with the replyCheckDisabled value the connection must set for it.
struct ReplyCheckCase {
    FirmwareVersion version;
    std::uint8_t disabledAfter;
};

class ReplyCheckRuleTest : public SimFixture,
                           public ::testing::WithParamInterface<ReplyCheckCase> {};

TEST_P(ReplyCheckRuleTest, EachPartIsComparedByItself) {
    mouse.SetFirmware(GetParam().version);
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    EXPECT_EQ(Link().flags.replyCheckDisabled, GetParam().disabledAfter);
}

// Versions 1.4.7 and 2.3.7 keep the check while 1.4.2 and 0.9.9 disable it, so ordering the whole
// version number would not give these results.
INSTANTIATE_TEST_SUITE_P(
    Versions, ReplyCheckRuleTest,
    ::testing::Values(ReplyCheckCase{{1, 3, 7}, 0}, ReplyCheckCase{{2, 3, 7}, 0},
                      ReplyCheckCase{{1, 4, 7}, 0}, ReplyCheckCase{{1, 4, 0}, 1},
                      ReplyCheckCase{{1, 4, 2}, 1}, ReplyCheckCase{{0, 9, 9}, 1}));

// Both lower-case and upper-case paths match, including one with a leading device-namespace
// prefix; a different interface or product number does not.
TEST(HardwareIdMatch, IgnoresAsciiCaseOnly) {
    EXPECT_TRUE(PathMatchesHardwareId("hid#vid_1209&pid_3170&mi_02#x"));
    EXPECT_TRUE(PathMatchesHardwareId("\\\\?\\HID#VID_1209&PID_3170&MI_02#7&1"));
    EXPECT_FALSE(PathMatchesHardwareId("hid#vid_1209&pid_3170&mi_01#x"));
    EXPECT_FALSE(PathMatchesHardwareId("hid#vid_1209&pid_3171&mi_02#x"));
}

class EnumerationTest : public SimFixture {};

// The test adds 20 foreign interfaces to the mouse's three, giving 23 records, and the list's
// capacity grows to 32; only the first three records hold a path and a handle.
TEST_F(EnumerationTest, ListGrowsAndKeepsOtherDevicesZeroed) {
    for (int i = 0; i < 20; ++i) {
        backend.AddForeignInterface(0x046D, static_cast<std::uint16_t>(0xC000 + i), 0);
    }
    HidInterfaceList list;
    ASSERT_TRUE(EnumerateHidInterfaces(backend, config::kVendorId, config::kProductId, list));
    EXPECT_EQ(list.count, 23u);
    EXPECT_EQ(list.capacity, 32u);
    ASSERT_GE(list.records.size(), 23u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(list.records[i].HasPath());
        EXPECT_TRUE(list.records[i].HasHandle());
    }
    for (std::size_t i = 3; i < 23; ++i) {
        EXPECT_FALSE(list.records[i].HasPath());
        EXPECT_FALSE(list.records[i].HasHandle());
    }
    FreeHidInterfaceList(backend, list);
}

TEST_F(EnumerationTest, NoInterfacesAtAll) {
    mouse.Unplug();
    HidInterfaceList list;
    // No interfaces at all gives false and an empty count.
    EXPECT_FALSE(EnumerateHidInterfaces(backend, config::kVendorId, config::kProductId, list));
    EXPECT_EQ(list.count, 0u);
}

TEST_F(EnumerationTest, IdsAreMatchedAsUpperCaseHex) {
    // "C52B" in upper case does not occur in a lower-case path.
    backend.AddForeignInterface(0x046D, 0xC52B, 2);
    HidInterfaceList list;
    // Enumeration reports false for these ids even though the foreign interface exists, yet count
    // 4 shows that all four interfaces were still listed.
    EXPECT_FALSE(EnumerateHidInterfaces(backend, 0x046D, 0xC52B, list));
    EXPECT_EQ(list.count, 4u);
    FreeHidInterfaceList(backend, list);
}

}  // namespace
}  // namespace zul::test
