// SPDX-License-Identifier: GPL-2.0-or-later
// Every fault the mouse can show, at every command of the whole-profile load,
// the whole-profile save and (at a sample of its commands) the firmware
// transfer: each run ends within the attempt counts, reports the failure, and
// leaves a mouse that a later load reads and a retried save repairs.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/ProfileCompare.h"
#include "config/ProfileTestSupport.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "device/SendCommand.h"
#include "sim/MouseState.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "upgrade/FirmwareImage.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::test {
namespace {

using sim::FaultKind;
using sim::FaultReply;

// The most one exchange can cost when every attempt fails: 100 attempts of a
// write and two polls of 20 reads, and 100 final acknowledges.
constexpr long kExchangeMaxCalls = kMaxAttempts * (1 + 2 * kMaxPollReads) + kMaxFinalAckWrites;
// The macro download tries a slot 10 more times, 100 ms apart, and 1 ms
// after the last; a failed read of block 3 leaves all 12 slots of a profile
// to be downloaded. Reading one slot takes at most 28 read exchanges
// (headers and packets of its four blocks), 4 HID calls each.
constexpr int kSlotsPerProfile = static_cast<int>(kButtonSlotCount) - 1;
constexpr std::uint64_t kSlotRetryMs =
    static_cast<std::uint64_t>(kMacroRetries) * kMacroRetryPauseMs + 1;
constexpr long kSlotReadMaxCalls = 28 * 4;
constexpr std::uint64_t kRestartMs = 3000;

enum class Sequence { kLoad, kSave, kTransfer };

// A fault as the matrix places it: a kind of the mouse's, the reply it spoils,
// or the mouse unplugged when the command is sent.
struct FaultCase {
    const char* name;
    FaultKind kind;
    FaultReply reply;
    bool unplug;
};

constexpr FaultCase kFaults[] = {
    {"failed read of the acknowledge", FaultKind::kFailRead, FaultReply::kAcknowledge, false},
    {"failed read of the data", FaultKind::kFailRead, FaultReply::kData, false},
    {"silent acknowledge", FaultKind::kSilence, FaultReply::kAcknowledge, false},
    {"silent data", FaultKind::kSilence, FaultReply::kData, false},
    {"acknowledge of the wrong type", FaultKind::kWrongType, FaultReply::kAcknowledge, false},
    {"data of the wrong type", FaultKind::kWrongType, FaultReply::kData, false},
    {"acknowledge with a wrong sequence", FaultKind::kWrongSequence, FaultReply::kAcknowledge,
     false},
    {"data with a wrong sequence", FaultKind::kWrongSequence, FaultReply::kData, false},
    {"acknowledge with a wrong check value", FaultKind::kWrongCheck, FaultReply::kAcknowledge,
     false},
    {"data with a wrong check value", FaultKind::kWrongCheck, FaultReply::kData, false},
    {"device status", FaultKind::kDeviceStatus, FaultReply::kAny, false},
    {"failed write", FaultKind::kFailWrite, FaultReply::kAny, false},
    {"unplug", FaultKind::kFailWrite, FaultReply::kAny, true},
};

void NoPointer(const DeviceProfileSet&, int) {}
void NoMessage(const UiText&, const char*) {}

// A mouse, its backend, a fake clock and the program's connection to it.
struct Rig {
    explicit Rig(const sim::MouseState& state) : mouse(state) {
        mouse.SetClock(clock);
        mouse.SetRestartDelayMs(kRestartMs);
    }

    void Connect() {
        ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
        connection.Link().flags.replyCheckDisabled = 0;  // the check value is enforced
    }
    std::error_code Load(DeviceProfileSet& set) {
        return LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles, set, NoMessage);
    }
    std::error_code Save(const DeviceProfileSet& set) {
        return SaveAllProfiles(connection.Link(), clock, set, NoPointer);
    }
    // 1 for success, as the transfer reports it.
    int Transfer() {
        ResetImageMarker();
        FirmwareTransfer transfer(clock);
        return transfer.SendFirmwareImage(&connection.Link(), &progress);
    }
    // True for success.
    bool Run(Sequence sequence, const DeviceProfileSet& toSave) {
        switch (sequence) {
            case Sequence::kLoad:
                return !Load(*loaded);
            case Sequence::kSave:
                return !Save(toSave);
            case Sequence::kTransfer:
                return Transfer() == 1;
        }
        return false;
    }

    struct NoProgress : FirmwareProgressSink {
        void StepProgress() override {}
    } progress;
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    DeviceConnection connection{backend, clock};
    std::unique_ptr<DeviceProfileSet> loaded = std::make_unique<DeviceProfileSet>();
};

// What a run without faults does.
struct CleanRun {
    std::vector<std::uint8_t> commands;
    long hidCalls = 0;
    std::uint64_t sleptMs = 0;
};

class FaultMatrix : public ::testing::Test {
  protected:
    void SetUp() override {
        Flags().Reset();
        FillDistinctSet(*onMouse);
        *toSave = *onMouse;
        // The second set differs in every profile and in the macro, so that a
        // save cut short leaves a mixed mouse.
        for (auto& record : toSave->profiles) {
            record.buttons.cpiLevels[0] =
                static_cast<std::uint16_t>(record.buttons.cpiLevels[0] + 50);
            record.settings.lcdContrast =
                static_cast<std::uint8_t>(record.settings.lcdContrast + 1);
        }
        auto& slot = toSave->profiles[1].buttons.slots[3];
        slot.eventCount = 4;
        slot.events[2] = 0x0030;
        slot.events[3] = 0x8030;
        slot.offsets[3] = 300;
        toSave->activeProfile = 1;

        // The mouse holds the first set; the reference end state holds the second.
        Rig rig(sim::MouseState::Defaults());
        rig.Connect();
        ASSERT_EQ(rig.Save(*onMouse), std::error_code());
        start = rig.mouse.State();
        ASSERT_EQ(rig.Save(*toSave), std::error_code());
        saved = sim::ToJson(rig.mouse.State());

        Rig reader(start);
        reader.Connect();
        ASSERT_EQ(reader.Load(*startLoaded), std::error_code());
    }
    void TearDown() override { Flags().Reset(); }

    sim::MouseState StartState(Sequence sequence) const {
        sim::MouseState state = start;
        if (sequence == Sequence::kTransfer) {
            state.firmware = {1, 4, 1};
        }
        return state;
    }

    CleanRun Clean(Sequence sequence) {
        Rig rig(StartState(sequence));
        rig.Connect();
        rig.mouse.ClearLog();
        const long before = rig.mouse.HidCalls();
        EXPECT_TRUE(rig.Run(sequence, *toSave));
        CleanRun clean;
        clean.commands = CommandBytes(rig.mouse);
        clean.hidCalls = rig.mouse.HidCalls() - before;
        clean.sleptMs = rig.clock.TotalSleptMs();
        return clean;
    }

    // Runs every fault at every given command index and checks each case.
    void RunMatrix(Sequence sequence, const char* title, const std::vector<int>& indices) {
        const CleanRun clean = Clean(sequence);
        int cases = 0;
        int failures = 0;
        long maxCalls = 0;
        std::uint64_t maxSleptMs = 0;
        for (const int index : indices) {
            ASSERT_LT(index, static_cast<int>(clean.commands.size()));
            const std::uint8_t command = clean.commands[static_cast<std::size_t>(index)];
            for (const FaultCase& fault : kFaults) {
                SCOPED_TRACE(std::string(title) + ", command " + std::to_string(index) + " (0x" +
                             std::to_string(command) + "), " + fault.name);
                ++cases;
                Rig rig(StartState(sequence));
                rig.Connect();
                rig.mouse.SetRecording(false);
                const long before = rig.mouse.HidCalls();
                if (fault.unplug) {
                    rig.mouse.UnplugAfterCommands(index);
                } else {
                    rig.mouse.InjectFaultAtExchange(fault.kind, index, fault.reply);
                }
                const bool succeeded = rig.Run(sequence, *toSave);
                const long calls = rig.mouse.HidCalls() - before;
                const std::uint64_t slept = rig.clock.TotalSleptMs();
                maxCalls = std::max(maxCalls, calls);
                maxSleptMs = std::max(maxSleptMs, slept);

                // A fault on the data report touches read commands only.
                const bool commandFails = fault.reply != FaultReply::kData ||
                                          ClassifyCommand(command) == CommandKind::kRead;
                if (!succeeded) {
                    ++failures;
                }
                EXPECT_EQ(!succeeded, commandFails);

                // Within the attempt counts: the clean run, one exchange whose
                // every attempt failed, and the macro download's retries of a
                // slot; a mouse that is gone costs no more than the clean run.
                if (fault.unplug) {
                    EXPECT_LE(calls, clean.hidCalls);
                    EXPECT_LE(slept, clean.sleptMs);
                } else {
                    EXPECT_LE(calls,
                              clean.hidCalls + kExchangeMaxCalls +
                                  kSlotsPerProfile * (1 + kMacroRetries) * kSlotReadMaxCalls);
                    EXPECT_LE(slept, clean.sleptMs + kSlotsPerProfile * kSlotRetryMs);
                }

                // The mouse afterwards: plugged in again and reconnected, a load
                // reads it and a retried save (or transfer) repairs it.
                rig.mouse.ClearFaults();
                rig.mouse.Plug();
                // A mouse that took the whole image restarts with it (also when
                // the last acknowledge did not reach the host).
                for (int connect = 0; connect < 2; ++connect) {
                    if (rig.mouse.Restarting()) {
                        rig.clock.Advance(kRestartMs);
                    }
                    rig.Connect();
                }
                auto later = std::make_unique<DeviceProfileSet>();
                ASSERT_EQ(rig.Load(*later), std::error_code());
                if (sequence != Sequence::kSave) {
                    EXPECT_EQ(ProfileSetDifferences(*later, *startLoaded),
                              std::vector<std::string>{});
                }
                if (sequence == Sequence::kTransfer) {
                    EXPECT_EQ(rig.Transfer(), 1);
                } else {
                    ASSERT_EQ(rig.Save(*toSave), std::error_code());
                    EXPECT_EQ(sim::ToJson(rig.mouse.State()), saved);
                }
            }
        }
        std::printf(
            "%s: %d cases over %zu commands (%zu checked), %d reported as failed, "
            "most HID calls %ld (clean run %ld), most sleep %llu ms (clean run %llu ms)\n",
            title, cases, clean.commands.size(), indices.size(), failures, maxCalls, clean.hidCalls,
            static_cast<unsigned long long>(maxSleptMs),
            static_cast<unsigned long long>(clean.sleptMs));
    }

    static std::vector<int> AllIndices(std::size_t count) {
        std::vector<int> indices;
        for (std::size_t i = 0; i < count; ++i) {
            indices.push_back(static_cast<int>(i));
        }
        return indices;
    }

    std::unique_ptr<DeviceProfileSet> onMouse = std::make_unique<DeviceProfileSet>();
    std::unique_ptr<DeviceProfileSet> toSave = std::make_unique<DeviceProfileSet>();
    std::unique_ptr<DeviceProfileSet> startLoaded = std::make_unique<DeviceProfileSet>();
    sim::MouseState start;
    std::string saved;
};

TEST_F(FaultMatrix, ProfileLoad) {
    RunMatrix(Sequence::kLoad, "load", AllIndices(Clean(Sequence::kLoad).commands.size()));
}

TEST_F(FaultMatrix, ProfileSave) {
    RunMatrix(Sequence::kSave, "save", AllIndices(Clean(Sequence::kSave).commands.size()));
}

// The transfer's 576 commands: the start command, the first packets, packets
// spread over the image, and the last ones (the trailer's packet last).
TEST_F(FaultMatrix, FirmwareTransfer) {
    RunMatrix(Sequence::kTransfer, "firmware transfer",
              {0, 1, 2, 3, 57, 115, 200, 288, 345, 460, 517, 572, 573, 574, 575});
}

}  // namespace
}  // namespace zul::test
