// SPDX-License-Identifier: GPL-2.0-or-later
// The exchange with the mouse, checked in the reports the mouse received and sent.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "device/Commands.h"
#include "device/FrameCheck.h"
#include "device/SendCommand.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

using sim::FaultKind;
using sim::FaultReply;

// Adds to the simulator fixture a bare exchange that skips the typed command helpers, so each test
// can count the reports and status fields of a single exchange.
class SendCommandTest : public SimFixture {
  protected:
    // Sends the given command with an all-zero payload of kPayloadSize bytes through the link's
    // address and returns the exchange's error code; tests below use the returned code and the
    // mouse's log.
    std::error_code Send(std::uint8_t command) {
        const std::array<std::uint8_t, kPayloadSize> payload{};
        return SendCommand(&Link(), command, payload.data(), payload.size());
    }
};

TEST_F(SendCommandTest, ActiveProfileExchangeIsExactToTheByte) {
    Connect();
    auto state = mouse.State();
    state.activeProfile = 3;
    mouse.SetState(state);
    // The command goes out with the next number, 5, and the mouse's data reply carries the one
    // after, 6, as the expected frames below show.
    Link().sequence = 4;

    // 0xEE is a marker: a read that never stored the profile could not end up equal to 3.
    std::uint8_t active = 0xEE;
    ASSERT_EQ(ReadActiveProfile(Link(), active), std::error_code());
    EXPECT_EQ(active, 3);

    const auto sent = HostFrames();
    const auto received = MouseFrames();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(received.size(), 2u);
    // Bytes 2 and 3 carry the report type and the sequence number: command 0x0D numbered 5,
    // answered by acknowledge 0x14 with the same number, then data 0x15 numbered 6 with the
    // profile, then the host's acknowledge of 6.
    EXPECT_EQ(sent[0], MakeFrame({0x00, 0x00, 0x0D, 0x05}));
    EXPECT_EQ(received[0], MakeFrame({0x00, 0x00, 0x14, 0x05}));
    Frame data = MakeFrame({0x00, 0x00, 0x15, 0x06, 0x03});
    EXPECT_EQ(received[1], data);
    EXPECT_EQ(sent[1], MakeFrame({0x00, 0x00, 0x14, 0x06}));
}

TEST_F(SendCommandTest, SequenceWrapsPast254WithoutUsing255) {
    Connect();
    // Starting at 253 puts the wrap between the first exchange's command and its data reply: (254
    // + 1) % 255 is 0, so 255 never appears.
    Link().sequence = 253;
    ASSERT_EQ(Send(CMD_GET_ACTIVE_PROFILE), std::error_code());
    ASSERT_EQ(Send(CMD_GET_ACTIVE_PROFILE), std::error_code());
    ASSERT_EQ(Send(CMD_GET_ACTIVE_PROFILE), std::error_code());

    const auto sent = HostFrames();
    const auto received = MouseFrames();
    // Each exchange adds two host reports, its command and its final acknowledge, so three
    // exchanges give six.
    ASSERT_EQ(sent.size(), 6u);
    // command, data reply and final acknowledge numbers of each exchange
    const std::uint8_t expected[3][2] = {{254, 0}, {0, 1}, {1, 2}};
    // Each exchange's command number equals the previous exchange's data number: 0 follows the
    // data number 0, and 1 follows 1.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[2 * i][3], expected[i][0]);
        EXPECT_EQ(received[2 * i][3], expected[i][0]);
        EXPECT_EQ(received[2 * i + 1][3], expected[i][1]);
        EXPECT_EQ(sent[2 * i + 1][3], expected[i][1]);
    }
}

TEST_F(SendCommandTest, RefusedCommandsSendNothingButUseANumber) {
    Connect();
    // The list includes the acknowledge (0x14) and data (0x15) types seen in the frames above;
    // each refusal still advances the number by one, modulo 255.
    for (const std::uint8_t command : {0x00, 0x14, 0x15, 0x21, 0x22, 0x27, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(command));
        const std::uint8_t before = Link().sequence;
        EXPECT_EQ(Send(command), DeviceErrc::kCommandRefused);
        EXPECT_EQ(Link().sequence, static_cast<std::uint8_t>((before + 1) % 255));
    }
    EXPECT_TRUE(mouse.Log().empty());
}

TEST_F(SendCommandTest, NonZeroDeviceStatusResendsTheSameFrame) {
    Connect();
    ASSERT_EQ(SendSaveBegin(Link()), std::error_code());  // the mouse takes it in a save
    // Clearing the log after the save bracket leaves only the write's own reports to count.
    mouse.ClearLog();
    mouse.InjectFault(FaultKind::kDeviceStatus, 3, CMD_SET_ACTIVE_PROFILE);
    ASSERT_EQ(WriteActiveProfile(Link(), 2), std::error_code());

    const auto sent = HostFrames();
    // Three refused attempts and the accepted one: four reports, all identical, so a resend keeps
    // its sequence number.
    ASSERT_EQ(sent.size(), 4u);
    for (const auto& frame : sent) {
        EXPECT_EQ(frame, sent[0]);
    }
    EXPECT_EQ(sent[0][2], CMD_SET_ACTIVE_PROFILE);
    EXPECT_EQ(sent[0][4], 2);
    EXPECT_EQ(mouse.State().activeProfile, 2);
}

TEST_F(SendCommandTest, DeviceStatusOnEveryAttemptFailsAfter100) {
    Connect();
    // With the status fault on every attempt, the exchange gives up after 100 attempts, and
    // transactionOk stays 0.
    mouse.InjectFault(FaultKind::kDeviceStatus, 1000);
    EXPECT_EQ(Send(CMD_SAVE_BEGIN), DeviceErrc::kDeviceRefused);
    EXPECT_EQ(Link().replyStatus, kStatusDeviceStatus);
    EXPECT_EQ(Link().transactionOk, 0u);
    EXPECT_EQ(HostFrames().size(), 100u);
}

TEST_F(SendCommandTest, WrongCheckValueIsIgnoredWhileTheCheckIsDisabled) {
    Connect();
    // After Connect the check is off, so a reply whose check value does not match still completes
    // the exchange.
    ASSERT_EQ(Link().flags.replyCheckDisabled, 1);
    mouse.InjectFault(FaultKind::kWrongCheck, 1, CMD_SAVE_BEGIN);
    ASSERT_EQ(Send(CMD_SAVE_BEGIN), std::error_code());
    const auto received = MouseFrames();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(FrameCheckMatches(received[0].data()));
}

TEST_F(SendCommandTest, WrongCheckValueIsRejectedOnceTheCheckIsEnabled) {
    Connect();
    // Turning the check on here stands in for a firmware that checks replies.
    Link().flags.replyCheckDisabled = 0;
    mouse.InjectFault(FaultKind::kWrongCheck, 1, CMD_GET_FIRMWARE_VERSION, FaultReply::kData);
    FirmwareVersion version;
    ASSERT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
    // 1.4.2 is the firmware the fixture's mouse reports when no fault hides it.
    EXPECT_EQ(version, (FirmwareVersion{1, 4, 2}));
    // The spoiled data report fails the attempt; the frame goes out again.
    const auto sent = HostFrames();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[2][2], CMD_ACKNOWLEDGE);
}

TEST_F(SendCommandTest, StaleDataOnEveryAttemptIsAFailureNotData) {
    Connect();
    Link().flags.replyCheckDisabled = 0;
    // Every data reply is spoiled, so no attempt can succeed and the version must keep its 9.9.9
    // marker.
    mouse.InjectFault(FaultKind::kWrongCheck, 1'000'000, CMD_GET_FIRMWARE_VERSION,
                      FaultReply::kData);
    FirmwareVersion version{9, 9, 9};
    EXPECT_EQ(ReadFirmwareVersion(Link(), version), DeviceErrc::kBadCheckValue);
    EXPECT_EQ(version, (FirmwareVersion{9, 9, 9}));
    EXPECT_EQ(Link().replyStatus, kStatusBadCheckValue);
    // The mouse still gets its final acknowledge.
    EXPECT_EQ(Link().finalAckSent, 1u);
    // 100 command reports: one per attempt, the same limit as for a refusing mouse.
    EXPECT_EQ(HostCommands(CMD_GET_FIRMWARE_VERSION).size(), 100u);
}

TEST_F(SendCommandTest, RepeatedAcknowledgeIsSkippedInTheDataPoll) {
    Connect();
    // The mouse repeats its acknowledge twice in place of data; the host keeps polling for data
    // without sending anything new.
    mouse.InjectFault(FaultKind::kWrongType, 2, CMD_GET_FIRMWARE_VERSION, FaultReply::kData);
    FirmwareVersion version;
    ASSERT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
    EXPECT_EQ(version.minor, 4);
    const auto received = MouseFrames();
    ASSERT_EQ(received.size(), 4u);
    // The host sees one acknowledge for the command, the repeat, then the data report.
    EXPECT_EQ(received[1][2], 0x14);
    EXPECT_EQ(received[2][2], 0x14);
    EXPECT_EQ(received[3][2], 0x15);
    EXPECT_EQ(HostFrames().size(), 2u);  // one command, one final acknowledge
}

// Each of the 100 attempts costs one write and twenty reads: 100 × 21 = 2100 HID calls, after
// which the reply status is the wrong report type.
TEST_F(SendCommandTest, SilentMouseCostsExactly100TimesOneWriteAndTwentyReads) {
    Connect();
    const long before = mouse.HidCalls();
    mouse.InjectFault(FaultKind::kSilence, 1'000'000);
    EXPECT_EQ(Send(CMD_SAVE_END), DeviceErrc::kNoAnswer);
    EXPECT_EQ(mouse.HidCalls() - before, 100 * (1 + 20));
    EXPECT_EQ(Link().replyStatus, kStatusWrongReportType);
}

// A mouse that falls silent after its first commands (as ZUL_SIM_SILENT_AFTER
// makes it): the command it was given before is answered whole, the next one
// costs the full count of calls and fails; a replug brings the mouse back.
TEST_F(SendCommandTest, AMouseFallenSilentAnswersNothingUntilPluggedInAgain) {
    Connect();
    // Only the version read below is answered; every command after it meets silence.
    mouse.SilentAfterCommands(1);
    FirmwareVersion version;
    EXPECT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
    const long before = mouse.HidCalls();
    EXPECT_EQ(Send(CMD_SAVE_END), DeviceErrc::kNoAnswer);
    EXPECT_EQ(mouse.HidCalls() - before, 100 * (1 + 20));
    mouse.Unplug();
    mouse.Plug();
    // After the replug the link is connected anew before the mouse answers again.
    Connect();
    EXPECT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
}

// The program is ending: an exchange stops before its next HID call and
// every later command fails at once, with nothing sent.
TEST_F(SendCommandTest, AnAbandonedLinkStopsBeforeItsNextCall) {
    Connect();
    mouse.InjectFault(FaultKind::kSilence, 1'000'000);
    // Abandoned by another thread while the exchange waits for an answer.
    long callsWhenAbandoned = -1;
    std::thread ender([&] {
        while (mouse.HidCalls() < 50) {
            std::this_thread::yield();
        }
        callsWhenAbandoned = mouse.HidCalls();
        // The flag is set from another thread once 50 HID calls have been made, while the silent
        // exchange is still polling.
        Link().flags.abandoned = 1;
    });
    // 200 µs per call makes the 2100-call exchange last far longer than the time the thread needs
    // to see 50 calls.
    mouse.SetLatency(std::chrono::microseconds(200));
    const std::error_code cut = Send(CMD_SAVE_END);
    ender.join();
    EXPECT_EQ(cut, std::errc::operation_canceled);
    // At most two calls after the flag allows for the one in flight when it was set.
    EXPECT_LE(mouse.HidCalls() - callsWhenAbandoned, 2);
    const long calls = mouse.HidCalls();
    // A later command on the abandoned link fails before any HID call.
    EXPECT_EQ(Send(CMD_GET_ACTIVE_PROFILE), std::errc::operation_canceled);
    EXPECT_EQ(mouse.HidCalls(), calls);
}

// One way a version read fails: the fault, which reply it hits, and the expected error code, reply
// status and send status.
struct FailureCase {
    const char* name;
    FaultKind kind;
    FaultReply reply;
    std::error_code result;
    std::uint32_t replyStatus;
    std::uint32_t sendStatus;
};

class FailureResultTest : public SendCommandTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureResultTest, LastFailingStepGivesTheResult) {
    const auto& c = GetParam();
    Connect();
    // A million faults cover all 100 attempts, so the case shows what the last failing attempt
    // leaves.
    mouse.InjectFault(c.kind, 1'000'000, CMD_GET_FIRMWARE_VERSION, c.reply);
    FirmwareVersion version{9, 9, 9};
    EXPECT_EQ(ReadFirmwareVersion(Link(), version), c.result);
    EXPECT_EQ(Link().replyStatus, c.replyStatus);
    EXPECT_EQ(Link().sendStatus, c.sendStatus);
    if (c.result) {
        EXPECT_EQ(version, (FirmwareVersion{9, 9, 9})) << "no data taken from a failed read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, FailureResultTest,
    ::testing::Values(FailureCase{"AckReadFails", FaultKind::kFailRead, FaultReply::kAcknowledge,
                                  std::make_error_code(std::errc::io_error), 9, 0},
                      FailureCase{"DataReadFails", FaultKind::kFailRead, FaultReply::kData,
                                  std::make_error_code(std::errc::io_error), 8, 0},
                      FailureCase{"CommandWriteFails", FaultKind::kFailWrite, FaultReply::kAny,
                                  std::make_error_code(std::errc::io_error), 0, 6},
                      FailureCase{"AckOfWrongSequence", FaultKind::kWrongSequence,
                                  FaultReply::kAcknowledge, DeviceErrc::kWrongSequence, 3, 0},
                      // A data report with a wrong number still earns the final
                      // acknowledge, but attempts that all ended that way are a failure.
                      FailureCase{"DataOfWrongSequence", FaultKind::kWrongSequence,
                                  FaultReply::kData, DeviceErrc::kWrongSequence, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendCommandTest, FinalAcknowledgeIsRetriedAndCarriesTheDataNumber) {
    Connect();
    // Five failed acknowledge writes are retried; none reaches the mouse's log, so only the sixth
    // is seen.
    mouse.InjectFault(FaultKind::kFailWrite, 5, CMD_ACKNOWLEDGE);
    FirmwareVersion version;
    ASSERT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
    EXPECT_EQ(Link().finalAckSent, 1u);
    const auto sent = HostFrames();  // failed writes are not received
    ASSERT_EQ(sent.size(), 2u);
    // The acknowledge carries the data reply's number, one above the command's: a command numbered
    // 5 is acknowledged with 6.
    EXPECT_EQ(sent[1], MakeFrame({0, 0, 0x14, static_cast<std::uint8_t>(sent[0][3] + 1)}));
}

TEST_F(SendCommandTest, FinalAcknowledgeThatNeverGoesOutFails) {
    Connect();
    // 100 failures exhaust the acknowledge's attempts; the read then fails with an I/O error and
    // no acknowledge counted.
    mouse.InjectFault(FaultKind::kFailWrite, 100, CMD_ACKNOWLEDGE);
    FirmwareVersion version;
    EXPECT_EQ(ReadFirmwareVersion(Link(), version), std::errc::io_error);
    EXPECT_EQ(Link().sendStatus, kStatusFinalAckWriteFailed);
    EXPECT_EQ(Link().finalAckSent, 0u);
}

TEST_F(SendCommandTest, ClosedLinkSendsNothing) {
    // A null link and a fixture that never connected both give kLinkNotOpen, and the mouse
    // receives nothing.
    EXPECT_EQ(SendCommand(nullptr, CMD_SAVE_BEGIN, nullptr, 0), DeviceErrc::kLinkNotOpen);
    EXPECT_EQ(Send(CMD_SAVE_BEGIN), DeviceErrc::kLinkNotOpen);
    EXPECT_TRUE(mouse.Log().empty());
}

TEST(FrameCheckValue, RawAndTableModes) {
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    // The third argument selects raw or table mode; both must agree with the fixed values given
    // here.
    EXPECT_EQ(FrameCheckValue(abc, 3, true), 0xC600);
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(FrameCheckValue(digits, 9, false), 0xBB3D);  // CRC-16/ARC check value

    Frame frame{};
    frame[62] = 0x01;  // last payload byte
    // SealFrame writes the check value into bytes 63 and 64 of the frame.
    SealFrame(frame.data());
    EXPECT_EQ(frame[63], 0x00);
    EXPECT_EQ(frame[64], 0x80);
}

}  // namespace
}  // namespace zul::test
