// SPDX-License-Identifier: GPL-2.0-or-later
// What an exchange came to, told apart: the mouse's own answers and the
// system's errors used to share the numbers (1 was both "no usable reply"
// and EPERM); now each has its own code and classifies by itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "device/Commands.h"
#include "device/DeviceError.h"
#include "device/SendCommand.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

using sim::FaultKind;

struct ErrorCase {
    const char* name;
    std::function<void(sim::VirtualMouse&)> fault;
    std::error_code expected;
    bool fromTheMouse;           // in our category: the mouse's side, not the system's
    std::size_t framesReceived;  // set-active-profile frames the mouse took
    int shownNumber;             // the number zulctl's messages show
};

class ErrorModelTest : public SimFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorModelTest, EachOutcomeHasItsOwnCode) {
    const ErrorCase& c = GetParam();
    Connect();
    ASSERT_EQ(SendSaveBegin(Link()), std::error_code());  // the mouse takes it in a save
    mouse.ClearLog();
    c.fault(mouse);
    const std::error_code result = WriteActiveProfile(Link(), 3);

    EXPECT_EQ(result, c.expected) << result.message();
    EXPECT_EQ(result.category() == DeviceCategory(), c.fromTheMouse);
    EXPECT_EQ(result == std::errc::operation_not_permitted, !c.fromTheMouse);
    EXPECT_EQ(result == DeviceErrc::kDeviceRefused, c.fromTheMouse);
    EXPECT_FALSE(IsDeviceGone(result)) << "neither is a mouse that went away";
    EXPECT_EQ(ShownErrorNumber(result), c.shownNumber);
    // Both are retried in full: every attempt sent the same frame.
    const auto sent = HostCommands(CMD_SET_ACTIVE_PROFILE);
    EXPECT_EQ(sent.size(), c.framesReceived);
    for (const auto& frame : sent) {
        EXPECT_EQ(frame, sent.front());
    }
    EXPECT_NE(mouse.State().activeProfile, 3) << "the mouse did not take the value";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ErrorModelTest,
    ::testing::Values(
        // The mouse answers every attempt with a non-zero status.
        ErrorCase{
            "DeviceRefusal",
            [](sim::VirtualMouse& m) { m.InjectFaultAtExchange(FaultKind::kDeviceStatus, 0); },
            DeviceErrc::kDeviceRefused, true, static_cast<std::size_t>(kMaxAttempts), 1},
        // The system refuses every write of the command report: nothing arrives.
        ErrorCase{"SystemEperm",
                  [](sim::VirtualMouse& m) {
                      m.SetFailureError(EPERM);
                      m.InjectFaultAtExchange(FaultKind::kFailWrite, 0);
                  },
                  std::make_error_code(std::errc::operation_not_permitted), false, 0, EPERM}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers that messages show stay as they were for every kind of
// outcome, while the codes no longer collide.
TEST(ShownErrorNumber, KeepsTheNumbersMessagesShowed) {
    EXPECT_EQ(ShownErrorNumber({}), 0);
    for (const DeviceErrc e :
         {DeviceErrc::kLinkNotOpen, DeviceErrc::kCommandRefused, DeviceErrc::kNoAnswer,
          DeviceErrc::kBadCheckValue, DeviceErrc::kWrongSequence, DeviceErrc::kDeviceRefused}) {
        EXPECT_EQ(ShownErrorNumber(e), 1) << make_error_code(e).message();
    }
    EXPECT_EQ(ShownErrorNumber(DeviceErrc::kValueOutOfRange), ERANGE);
    EXPECT_NE(std::error_code(DeviceErrc::kValueOutOfRange), std::errc::result_out_of_range);
    EXPECT_EQ(ShownErrorNumber(SystemError(EIO)), EIO);
    EXPECT_TRUE(IsDeviceGone(SystemError(ENODEV)));
    EXPECT_FALSE(IsDeviceGone(std::error_code(ENODEV, DeviceCategory())));
}

}  // namespace
}  // namespace zul::test
