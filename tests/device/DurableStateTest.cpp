// SPDX-License-Identifier: GPL-2.0-or-later
// The virtual mouse's state file holds, at every moment, what a real mouse
// pulled out at that moment would keep: a fresh mouse made from the file (as
// after a program killed there, with no write of its own at the end) is the
// mouse the program left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ProfileCompare.h"
#include "config/ProfileTestSupport.h"
#include "device/ProfileSequences.h"
#include "macro/TempFolder.h"
#include "sim/StateFile.h"
#include "support/SimFixture.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::test {
namespace {

// No-op callbacks for the save's pointer report and the load's messages.
void NoPointer(const DeviceProfileSet&, int) {}
void NoMessage(const UiText&, const char*) {}

// Ignores transfer progress steps.
struct NoProgress : FirmwareProgressSink {
    void StepProgress() override {}
};

class DurableStateTest : public SimFixture {
  protected:
    // The mouse is given the fixture's clock before the state file is attached; any error the file
    // keeper reports is collected, and the first test expects none.
    void SetUp() override {
        SimFixture::SetUp();
        mouse.SetClock(clock);
        ResetImageMarker();
        sim::KeepStateFile(mouse, file.string(),
                           [this](const std::string& error) { errors.push_back(error); });
    }

    // The mouse a new run of the program would find: read from the file only.
    std::unique_ptr<sim::MouseState> Reread() {
        // Fails the test and returns null when the file is missing or does not parse, so a run
        // that wrote nothing is caught.
        auto state = std::make_unique<sim::MouseState>();
        std::string error;
        if (!std::filesystem::exists(file) || !sim::LoadStateFile(file.string(), *state, error)) {
            ADD_FAILURE() << "no state file: " << error;
            return nullptr;
        }
        return state;
    }

  public:
    std::error_code Save(const DeviceProfileSet& set) {
        return SaveAllProfiles(Link(), clock, set, NoPointer);
    }
    // Returns the transfer's result, which is 1 for success.
    int Transfer() {
        FirmwareTransfer transfer(clock);
        NoProgress progress;
        return transfer.SendFirmwareImage(&Link(), &progress);
    }

  protected:
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "mouse.json";
    std::vector<std::string> errors;
};

TEST_F(DurableStateTest, TheFileHoldsWhatTheMouseStoredAtEachPoint) {
    auto set = std::make_unique<DeviceProfileSet>();
    FillDistinctSet(*set);
    struct Case {
        const char* what;
        FirmwareVersion firmware;
        std::function<void(DurableStateTest&)> run;
        FirmwareVersion stored;
        bool incomplete;
    };
    const Case cases[] = {
        {"a whole save (killed after save-end)",
         {1, 4, 2},
         [&set](DurableStateTest& t) { EXPECT_EQ(t.Save(*set), std::error_code()); },
         {1, 4, 2},
         false},
        {"a transfer cut at packet 300 (half-flashed)",
         {1, 4, 1},
         [](DurableStateTest& t) {
             // One exchange for the start command plus 300 packets, so the mouse goes away at
             // packet 300.
             t.mouse.UnplugAfterCommands(1 + 300);
             EXPECT_EQ(t.Transfer(), 0);
         },
         {1, 4, 1},
         true},
        {"a whole transfer, killed before the restart",
         {1, 4, 1},
         [](DurableStateTest& t) { EXPECT_EQ(t.Transfer(), 1); },
         {1, 4, 2},
         false},
        {"a whole transfer to old firmware, waiting to be plugged in again",
         {1, 3, 7},
         [](DurableStateTest& t) {
             // Against firmware 1.3.7 the transfer returns 0, yet the file already holds 1.4.2
             // while the mouse waits to be plugged in again.
             EXPECT_EQ(t.Transfer(), 0);
             EXPECT_TRUE(t.mouse.AwaitingReplug());
         },
         {1, 4, 2},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case restores flags, faults, plug state, restart state, default settings and
        // firmware, and reconnects before deleting the file, so the file read afterwards comes
        // only from what the case's run wrote.
        Flags().Reset();
        mouse.ClearFaults();
        mouse.Plug();
        mouse.CompleteRestart();
        mouse.SetState(sim::MouseState::Defaults());
        mouse.SetFirmware(c.firmware);
        ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
        std::filesystem::remove(file);

        c.run(*this);

        const auto reread = Reread();
        ASSERT_NE(reread, nullptr);
        // The comparison is against the mouse's stored state, the part a real mouse keeps when
        // pulled out, rather than its live state.
        EXPECT_EQ(sim::ToJson(*reread), sim::ToJson(mouse.StoredState()));
        EXPECT_EQ(reread->firmware, c.stored);
        EXPECT_EQ(reread->firmwareIncomplete, c.incomplete);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DurableStateTest, AKilledSaveIsReadBackByAFreshMouse) {
    auto set = std::make_unique<DeviceProfileSet>();
    FillDistinctSet(*set);
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    ASSERT_EQ(Save(*set), std::error_code());

    const auto reread = Reread();
    ASSERT_NE(reread, nullptr);
    // A second mouse, backend and connection are built from the file alone, standing for the next
    // run of the program; loading through them must give back the saved set.
    sim::VirtualMouse fresh(*reread);
    sim::VirtualBackend freshBackend(fresh);
    DeviceConnection freshConnection(freshBackend, clock);
    ASSERT_TRUE(freshConnection.ConnectAndLoad(false, true, 0));
    auto loaded = std::make_unique<DeviceProfileSet>();
    ASSERT_EQ(
        LoadAllProfiles(freshConnection.Link(), clock, kStateLoadingProfiles, *loaded, NoMessage),
        std::error_code());
    EXPECT_EQ(ProfileSetDifferences(*loaded, *set), std::vector<std::string>{});
}

TEST_F(DurableStateTest, ReadingTheMouseWritesNothing) {
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    std::filesystem::remove(file);
    auto loaded = std::make_unique<DeviceProfileSet>();
    ASSERT_EQ(LoadAllProfiles(Link(), clock, kStateLoadingProfiles, *loaded, NoMessage),
              std::error_code());
    // The file was deleted before a full profile load, and reading alone must not create it again.
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zul::test
