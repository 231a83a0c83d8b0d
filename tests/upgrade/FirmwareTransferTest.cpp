// SPDX-License-Identifier: GPL-2.0-or-later
// Sending the image to the virtual mouse, and the mouse reprogramming itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/Commands.h"
#include "device/FrameCheck.h"
#include "device/SendCommand.h"
#include "upgrade/FirmwareResource.h"
#include "upgrade/FirmwareTransfer.h"
#include "upgrade/UpgradeTestSupport.h"

namespace zul::test {
namespace {

// Counts each progress step and each repaint request, so tests can check how many data packets the
// transfer reported and that each step also asked for a repaint.
struct CountingProgress : FirmwareProgressSink {
    void StepProgress() override { ++steps; }
    void RepaintMainWindow() override { ++repaints; }
    int steps = 0;
    int repaints = 0;
};

// Each test gets fresh counters; the virtual mouse, connection, fake clock and host command log
// come from FirmwareFixture.
class FirmwareTransferTest : public FirmwareFixture {
  protected:
    CountingProgress progress;
};

TEST_F(FirmwareTransferTest, SuccessfulTransferSends576CommandsAndRestartsTheMouse) {
    // The mouse starts at firmware 1.4.1, and the image this build carries declares 1.4.2, so a
    // successful transfer is visible as a version change.
    Connect({1, 4, 1});
    FirmwareTransfer transfer(clock);
    EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 1);

    const auto commands = HostCommands();
    // One start command plus 575 data packets.
    ASSERT_EQ(commands.size(), 576u);
    const FirmwareImage& image = transfer.Image();
    const auto& start = commands[0];
    EXPECT_EQ(start[2], CMD_FIRMWARE_START);
    // The fixed start payload sits from frame byte 4. The whole-image CRC follows it, low byte
    // first, at frame bytes 12 and 13.
    const std::uint8_t startPayload[] = {1, 0x00, 0x80, 0x3F, 0x02, 0, 0, 1};
    for (std::size_t i = 0; i < sizeof startPayload; ++i) {
        EXPECT_EQ(start[4 + i], startPayload[i]) << "start payload byte " << i;
    }
    EXPECT_EQ(start[12] | start[13] << 8, image.imageCrc);
    for (std::size_t index = 0; index < 575; ++index) {
        const auto& frame = commands[1 + index];
        ASSERT_EQ(frame[2], CMD_FIRMWARE_DATA);
        // The packet index is little-endian in frame bytes 4 and 5, and the image data starts at
        // byte 6.
        ASSERT_EQ(frame[4] | frame[5] << 8, static_cast<int>(index));
        // 574 full packets of 57 bytes carry 32718 bytes, and the last one carries 50 more, which
        // gives exactly 0x8000 bytes.
        const std::size_t count = index == 574 ? 50 : 57;
        ASSERT_TRUE(
            std::equal(frame.begin() + 6, frame.begin() + 6 + count, image.Data() + index * 57))
            << "packet " << index;
        if (index == 574) {
            // The final frame is padded with zeros after its 50 image bytes, up to frame byte 62.
            for (std::size_t i = 6 + 50; i < 63; ++i) {
                EXPECT_EQ(frame[i], 0) << "payload byte beyond the image " << i - 4;
            }
        }
    }
    // The last packet carries the trailer: marker, length, CRC and version 1.4.2.
    const auto& last = commands.back();
    // Frame byte 6+49 of packet 574 is image offset 574*57+49 = 0x7FFF, so these three checks read
    // offsets 0x7FFF, 0x7FFE and 0x7FFD.
    EXPECT_EQ(last[6 + 49], 2);
    EXPECT_EQ(last[6 + 48], 4);
    EXPECT_EQ(last[6 + 47], 1);

    // There is one step and one repaint per data packet, and none for the start command.
    EXPECT_EQ(progress.steps, 575);
    EXPECT_EQ(progress.repaints, 575);
    // The whole transfer sleeps exactly one second of fake time.
    EXPECT_EQ(clock.TotalSleptMs(), 1000u);
    EXPECT_EQ(transfer.UpgradeTarget(), 0);
    EXPECT_TRUE(transfer.MouseUpgradeAttempted());

    // The mouse restarts: gone, commands fail, then back with the new version.
    EXPECT_TRUE(mouse.Restarting());
    EXPECT_FALSE(mouse.Present());
    FirmwareVersion version;
    // While the mouse restarts, the exchange fails and the connection cannot load.
    EXPECT_NE(ReadFirmwareVersion(connection.Link(), version), std::error_code());
    EXPECT_FALSE(connection.ConnectAndLoad(false, true, 0));
    // The restart lasts under 3 s of fake time, after which the mouse answers with the new
    // version.
    clock.Advance(3000);
    EXPECT_TRUE(mouse.Present());
    ASSERT_TRUE(connection.ConnectAndLoad(false, false, 0));
    ASSERT_EQ(ReadFirmwareVersion(connection.Link(), version), std::error_code());
    EXPECT_EQ(version, (FirmwareVersion{1, 4, 2}));
}

TEST_F(FirmwareTransferTest, BrokenHexSendsNothing) {
    Connect({1, 4, 1});
    std::string badDigit = HexData(0, Bytes(16, 0));
    // Flipping the low bit of the last checksum digit, just before CR LF, spoils that line.
    badDigit[badDigit.size() - 3] ^= 1;
    const std::string noEnd = HexData(0, Bytes(16, 0));
    // A checksum error and a missing end record must both fail while the image is built, before
    // any command reaches the mouse.
    for (const std::string& hex : {badDigit + HexEnd(), noEnd}) {
        FirmwareTransfer transfer(clock, hex);
        EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 0);
        EXPECT_TRUE(mouse.Log().empty());
        EXPECT_EQ(progress.steps, 0);
        EXPECT_EQ(transfer.UpgradeTarget(), 2);
        EXPECT_TRUE(transfer.MouseUpgradeAttempted());
    }
    // Neither attempt slept, because the failure comes before any exchange.
    EXPECT_EQ(clock.TotalSleptMs(), 0u);
}

TEST_F(FirmwareTransferTest, WithoutProgressSinkNothingIsSent) {
    Connect({1, 4, 1});
    FirmwareTransfer transfer(clock);
    // A null sink makes the transfer return 0 before talking to the mouse.
    EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), nullptr), 0);
    EXPECT_TRUE(mouse.Log().empty());
}

TEST_F(FirmwareTransferTest, UnacknowledgedStartSendsNoPacket) {
    Connect({1, 4, 1});
    // Every start command is refused. Retried starts are allowed, but no data packet may follow.
    mouse.InjectFault(sim::FaultKind::kDeviceStatus, 100, CMD_FIRMWARE_START);
    FirmwareTransfer transfer(clock);
    EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 0);
    for (const auto& command : HostCommands()) {
        EXPECT_EQ(command[2], CMD_FIRMWARE_START);
    }
    EXPECT_EQ(clock.TotalSleptMs(), 0u);
    EXPECT_EQ(progress.steps, 0);
}

TEST_F(FirmwareTransferTest, FailedPacketStopsTheTransferAtOnce) {
    Connect({1, 4, 1});
    // The mouse is gone at packet 10; nothing after it goes out.
    FirmwareTransfer transfer(clock);
    // The mouse accepts 11 commands (the start and packets 0 to 9) and is gone at packet 10, so
    // there are 10 progress steps.
    mouse.UnplugAfterCommands(1 + 10);
    const long callsBefore = mouse.HidCalls();
    EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 0);
    EXPECT_EQ(progress.steps, 10);
    EXPECT_EQ(HostCommands().size(), 11u);
    // A write and an acknowledge read per command taken, and the one write
    // that found the mouse gone: no retries for a mouse that is not there.
    EXPECT_EQ(mouse.HidCalls() - callsBefore, 11 * 2 + 1);
    EXPECT_EQ(transfer.UpgradeTarget(), 2);
}

// A failed transfer keeps the error of the exchange that failed and where it
// stopped, and says both: pulled out at packet 312 (after the start command
// and packets 1 to 311), refused at the start, silent at one packet held for
// all its attempts, and an image that cannot be built.
TEST_F(FirmwareTransferTest, FailureKeepsItsCauseAndPacket) {
    using Step = FirmwareTransferFailure::Step;
    // packet is the zero-based index the failure names. commandsTaken counts the distinct start
    // and data frames the mouse logged.
    struct Case {
        const char* name;
        std::function<void(sim::VirtualMouse&)> fault;
        std::string hex;  // empty: the firmware this build carries
        Step step;
        std::size_t packet;
        std::error_code error;
        std::size_t commandsTaken;
        const char* said;
    };
    // 1 + 311 commands reach packets 0 to 310, so index 311 fails, and it is described one-based
    // as packet 312.
    const std::vector<Case> cases = {
        {"unplugged at packet 312", [](sim::VirtualMouse& m) { m.UnplugAfterCommands(1 + 311); },
         "", Step::kPacket, 311, std::make_error_code(std::errc::no_such_device), 1 + 311,
         "packet 312 of 575: the mouse went away"},
        {"start refused",
         [](sim::VirtualMouse& m) {
             m.InjectFault(sim::FaultKind::kDeviceStatus, 1000, CMD_FIRMWARE_START);
         },
         "", Step::kStart, 0, DeviceErrc::kDeviceRefused, 1,
         "the start of the transfer: the mouse refused the command"},
        {"packet 1 unanswered",
         [](sim::VirtualMouse& m) { m.InjectFaultAtExchange(sim::FaultKind::kSilence, 1); }, "",
         Step::kPacket, 0, DeviceErrc::kNoAnswer, 2, "packet 1 of 575: the mouse did not answer"},
        {"no end record",
         [](sim::VirtualMouse&) {},
         HexData(0, Bytes(16, 1)),
         Step::kImage,
         0,
         {},
         0,
         "the firmware image, line 1: no end-of-file record (every line must end with CR LF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults are cleared and the mouse reconnected so each case starts alike. Plug at the end
        // of the loop undoes the first case's unplug.
        mouse.ClearFaults();
        Connect({1, 4, 1});
        c.fault(mouse);
        std::unique_ptr<FirmwareTransfer> transfer =
            c.hex.empty() ? std::make_unique<FirmwareTransfer>(clock)
                          : std::make_unique<FirmwareTransfer>(clock, c.hex);
        EXPECT_EQ(transfer->SendFirmwareImage(&connection.Link(), &progress), 0);
        const FirmwareTransferFailure& failure = transfer->Failure();
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(failure.error, c.error) << failure.error.message();
        if (c.step == Step::kPacket) {
            EXPECT_EQ(failure.packet, c.packet);
        }
        EXPECT_EQ(DescribeTransferFailure(failure), c.said);
        // The mouse saw the commands up to the one the failure names, and
        // nothing after it (a resent frame counted once).
        std::set<std::pair<int, int>> seen;
        for (const auto& frame : HostCommands()) {
            if (frame[2] == CMD_FIRMWARE_START || frame[2] == CMD_FIRMWARE_DATA) {
                seen.insert(
                    {frame[2], frame[2] == CMD_FIRMWARE_DATA ? frame[4] | frame[5] << 8 : -1});
            }
        }
        EXPECT_EQ(seen.size(), c.commandsTaken);
        mouse.Plug();
    }
}

// A transfer that succeeds after one that failed leaves no failure behind.
TEST_F(FirmwareTransferTest, SuccessClearsTheLastFailure) {
    Connect({1, 4, 1});
    FirmwareTransfer transfer(clock);
    // The mouse goes away after the start and packets 0 to 3, so the first call fails.
    mouse.UnplugAfterCommands(5);
    ASSERT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 0);
    ASSERT_TRUE(transfer.Failure().Failed());
    mouse.Plug();
    Connect({1, 4, 1});
    // The same transfer object is reused, so a success must replace the failure it kept.
    ASSERT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 1);
    EXPECT_FALSE(transfer.Failure().Failed());
    // With no failure, the description is empty.
    EXPECT_EQ(DescribeTransferFailure(transfer.Failure()), "");
}

// Sends an image by hand, announcing `crc`; the result of the last packet.
std::error_code SendImageByHand(HidDeviceLink& link, const std::uint8_t* image, std::uint16_t crc) {
    // Payload index i lands at frame byte i+4, so this rebuilds the start frame the first test
    // checks, with the chosen CRC in payload bytes 8 and 9.
    std::array<std::uint8_t, 59> payload{};
    payload[0] = 1;
    payload[2] = 0x80;
    payload[3] = 0x3F;
    payload[4] = 0x02;
    payload[7] = 1;
    payload[8] = static_cast<std::uint8_t>(crc & 0xFF);
    payload[9] = static_cast<std::uint8_t>(crc >> 8);
    if (const std::error_code start = SendCommand(&link, CMD_FIRMWARE_START, payload.data(), 59)) {
        ADD_FAILURE() << "the start command failed: " << start.message();
        // An empty error here also makes the caller's expectation of a refusal fail.
        return {};
    }
    std::error_code result;
    // The loop stops at the first error. Only the last packet may be refused, since the mouse
    // judges the whole image there.
    for (std::size_t index = 0; index < 575 && !result; ++index) {
        payload.fill(0);
        payload[0] = static_cast<std::uint8_t>(index & 0xFF);
        payload[1] = static_cast<std::uint8_t>(index >> 8);
        // Payload byte 2 is frame byte 6, the same data layout the first test checks.
        std::copy_n(image + index * 57, index == 574 ? 50 : 57, payload.begin() + 2);
        result = SendCommand(&link, CMD_FIRMWARE_DATA, payload.data(), 59);
        if (result && index != 574) {
            ADD_FAILURE() << "packet " << index << " was refused; only the last one may be";
            return {};
        }
    }
    return result;
}

TEST_F(FirmwareTransferTest, MouseRejectsBadImagesAndKeepsItsVersion) {
    Connect({1, 4, 1});
    auto image = std::make_unique<FirmwareImage>();
    ASSERT_TRUE(BuildFirmwareImage(*FirmwareHexResource(), *image));

    // A whole-image CRC that does not match.
    EXPECT_EQ(SendImageByHand(connection.Link(), image->Data(),
                              static_cast<std::uint16_t>(image->imageCrc ^ 0x0101)),
              DeviceErrc::kDeviceRefused);
    // A trailer CRC that does not match, with a whole-image CRC that does.
    image->buffer[0x7FFB] ^= 0xFF;
    // The whole-image CRC is recomputed over the altered buffer, so only the trailer check can
    // reject it.
    EXPECT_EQ(SendImageByHand(connection.Link(), image->Data(),
                              FrameCheckValue(image->Data(), 0x8000, false)),
              DeviceErrc::kDeviceRefused);
    // A wrong covered length.
    image->buffer[0x7FFB] ^= 0xFF;
    // The line above restores the trailer CRC byte. Offset 0x7FF9 holds the low byte of the
    // covered length, which is 0xC4 in a good image.
    image->buffer[0x7FF9] = 0xC5;
    EXPECT_EQ(SendImageByHand(connection.Link(), image->Data(),
                              FrameCheckValue(image->Data(), 0x8000, false)),
              DeviceErrc::kDeviceRefused);

    // None of the three refusals set off a restart, so the mouse still reports 1.4.1.
    EXPECT_FALSE(mouse.Restarting());
    EXPECT_TRUE(mouse.Present());
    FirmwareVersion version;
    ASSERT_EQ(ReadFirmwareVersion(connection.Link(), version), std::error_code());
    EXPECT_EQ(version, (FirmwareVersion{1, 4, 1}));
}

// With 1.3.7 firmware, the transfer reports failure, yet the mouse reprograms itself once it is
// unplugged and plugged back.
TEST_F(FirmwareTransferTest, OldFirmwareReportsFailureAndReprogramsOnReplug) {
    Connect({1, 3, 7});
    FirmwareTransfer transfer(clock);
    EXPECT_EQ(transfer.SendFirmwareImage(&connection.Link(), &progress), 0);
    // The last packet is answered without success, so it adds no step: 575 - 1 = 574.
    EXPECT_EQ(progress.steps, 574);
    EXPECT_TRUE(mouse.AwaitingReplug());
    EXPECT_TRUE(mouse.Present());
    FirmwareVersion version;
    EXPECT_NE(ReadFirmwareVersion(connection.Link(), version),
              std::error_code());  // busy until replugged

    mouse.Unplug();
    mouse.Plug();
    EXPECT_FALSE(mouse.AwaitingReplug());
    ASSERT_TRUE(connection.ConnectAndLoad(false, false, 0));
    ASSERT_EQ(ReadFirmwareVersion(connection.Link(), version), std::error_code());
    EXPECT_EQ(version, (FirmwareVersion{1, 4, 2}));
}

}  // namespace
}  // namespace zul::test
