// SPDX-License-Identifier: GPL-2.0-or-later
// The upgrade dialog's flow end to end against the virtual mouse, with time
// moved on by a fake clock and device changes found by the device watch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/SendCommand.h"
#include "macro/TempFolder.h"
#include "sim/SimEnvironment.h"
#include "sim/StateFile.h"
#include "upgrade/DeviceWatch.h"
#include "upgrade/UpgradeFlow.h"
#include "upgrade/UpgradeTestSupport.h"

namespace zul::test {
namespace {

class UpgradeFlowTest : public FirmwareFixture {
  public:
    // Connects as the program does and reads the version as the check does.
    void Start(FirmwareVersion firmware) {
        Connect(firmware);
        FirmwareVersion version;
        ASSERT_EQ(ReadFirmwareVersion(connection.Link(), version), std::error_code());
        versions.preUpgrade = version;
        versions.preUpgradeCaptured = true;
        watch = std::make_unique<DeviceWatch>(backend);
        flow = std::make_unique<UpgradeFlow>(connection, transfer, versions, MakeUpgradePrompt());
        mouse.ClearLog();
    }

    // One watcher interval: time moves on, changes are delivered, due timers run.
    void Step() {
        if (flow->DownloadRunning()) {
            flow->WaitForDownload();
        }
        clock.Advance(kDeviceWatchIntervalMs);
        std::vector<DeviceChange> changes;
        watch->Poll(changes);
        for (const DeviceChange& change : changes) {
            flow->Deliver(change);
            Note();
        }
        flow->FireDueTimers();
        Note();
    }

    void Note() {
        if (flow->ChangeCount() != seenChanges) {
            seenChanges = flow->ChangeCount();
            texts.push_back(flow->Text());
            captions.push_back(flow->Caption());
        }
    }

    // Steps until the flow has finished, or for at most `ms` of fake time.
    void RunFor(std::uint64_t ms) {
        const std::uint64_t end = clock.NowMs() + ms;
        while (clock.NowMs() < end && flow->State() != UpgradeState::kFinished) {
            Step();
        }
    }

    int CountCommands(std::uint8_t command) const {
        return static_cast<int>(HostCommands(command).size());
    }

    void ExpectFinished(bool success) {
        ASSERT_EQ(flow->State(), UpgradeState::kFinished);
        EXPECT_EQ(flow->Succeeded(), success);
        EXPECT_EQ(flow->Text(), success ? kUpgradeSuccessText : kUpgradeFailureText);
        EXPECT_EQ(flow->Caption(), "Upgrade Firmware");
        EXPECT_FALSE(flow->ProgressVisible());
        EXPECT_FALSE(flow->PromptButtonsVisible());
        EXPECT_TRUE(flow->OkButtonVisible());
        EXPECT_FALSE(flow->TimerRunning(kRestartPollTimer));
        EXPECT_FALSE(flow->TimerRunning(kDownloadPollTimer));
        EXPECT_EQ(connection.Link().flags.unplugRequested, 0);
        flow->PressOk();
        EXPECT_TRUE(flow->Ended());
        EXPECT_EQ(flow->Result(), kUpgradeDialogOk);
    }

    FirmwareTransfer transfer{clock};
    FirmwareVersionState versions;
    std::unique_ptr<DeviceWatch> watch;
    std::unique_ptr<UpgradeFlow> flow;
    std::vector<std::string> texts;
    std::vector<std::string> captions;
    int seenChanges = 0;
};

TEST_F(UpgradeFlowTest, UsualCourseCountsToFourAndSucceeds) {
    Start({1, 4, 1});
    EXPECT_EQ(flow->State(), UpgradeState::kPrompt);
    EXPECT_TRUE(flow->PromptButtonsVisible());

    flow->Accept();
    EXPECT_EQ(flow->MouseCounter(), 1);
    EXPECT_EQ(flow->State(), UpgradeState::kDownloading);
    EXPECT_FALSE(flow->PromptButtonsVisible());
    EXPECT_TRUE(flow->ProgressVisible());
    EXPECT_EQ(flow->Text(), kUpgradeDownloadingText);
    EXPECT_TRUE(flow->TimerRunning(kDownloadPollTimer));
    EXPECT_TRUE(flow->WorkerStarted());

    flow->WaitForDownload();
    EXPECT_EQ(flow->Progress(), 575);
    EXPECT_EQ(flow->DownloadResult(), 1);
    EXPECT_EQ(CountCommands(CMD_FIRMWARE_DATA), 575);
    seenChanges = flow->ChangeCount();

    // The transfer waited 1 s, so the download poll is due at once.
    flow->FireDueTimers();
    Note();
    EXPECT_FALSE(flow->TimerRunning(kDownloadPollTimer));
    EXPECT_EQ(flow->State(), UpgradeState::kAwaitingRestart);
    EXPECT_EQ(flow->Text(), kUpgradeReprogrammingText);
    EXPECT_EQ(flow->MouseCounter(), 1);

    Step();  // the watcher sees the mouse gone
    EXPECT_EQ(flow->MouseCounter(), 2);
    EXPECT_EQ(flow->State(), UpgradeState::kRestarting);
    EXPECT_EQ(flow->Text(), kUpgradeRestartText);
    EXPECT_EQ(flow->Caption(), "Alert");
    EXPECT_FALSE(flow->Registered());
    EXPECT_FALSE(connection.Link().open);
    EXPECT_TRUE(flow->TimerRunning(kRestartPollTimer));

    // The mouse is back after 3 s; the restart poll reads the new version,
    // sends the access code, and reads again 2 s later.
    RunFor(10000);
    EXPECT_EQ(CountCommands(CMD_UPGRADE_HANDSHAKE), 1);
    if (HasFailure()) {
        return;
    }
    ExpectFinished(true);
    EXPECT_EQ(flow->MouseCounter(), 4);

    const auto handshakes = HostCommands(CMD_UPGRADE_HANDSHAKE);
    ASSERT_EQ(handshakes.size(), 1u);
    const std::string code(reinterpret_cast<const char*>(handshakes[0].data() + 4), 32);
    EXPECT_EQ(code, config::kDeviceAccessCode);
    EXPECT_EQ(handshakes[0][4 + 32], 0);
    EXPECT_EQ(mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
    EXPECT_EQ(texts, (std::vector<std::string>{kUpgradeReprogrammingText, kUpgradeRestartText,
                                               kUpgradeSuccessText}));
}

TEST_F(UpgradeFlowTest, RemovalSeenBeforeDownloadPollStillSucceeds) {
    Start({1, 4, 1});
    flow->Accept();
    flow->WaitForDownload();
    seenChanges = flow->ChangeCount();
    Step();  // the removal is delivered before the overdue download poll runs
    EXPECT_EQ(flow->State(), UpgradeState::kRestarting);
    RunFor(10000);
    ExpectFinished(true);
    EXPECT_EQ(texts, (std::vector<std::string>{kUpgradeRestartText, kUpgradeSuccessText}));
}

TEST_F(UpgradeFlowTest, SameVersionAfterRestartFails) {
    Start({1, 4, 1});
    flow->Accept();
    flow->WaitForDownload();
    mouse.SetFirmware({1, 4, 1});  // the mouse did not take the image
    RunFor(10000);
    ExpectFinished(false);
    EXPECT_EQ(CountCommands(CMD_UPGRADE_HANDSHAKE), 0);
    EXPECT_EQ(flow->MouseCounter(), 2);
    // The image got across: the failure is not the transfer's.
    EXPECT_FALSE(flow->TransferFailure().Failed());
}

TEST_F(UpgradeFlowTest, DecliningStartsNoWorker) {
    Start({1, 4, 1});
    flow->Decline();
    EXPECT_TRUE(flow->Ended());
    EXPECT_EQ(flow->Result(), kUpgradeDeclineCode);
    EXPECT_FALSE(flow->WorkerStarted());
    EXPECT_EQ(flow->MouseCounter(), 0);
    flow->Accept();  // the dialog is gone: nothing happens
    EXPECT_FALSE(flow->WorkerStarted());
    EXPECT_TRUE(HostCommands().empty());
}

TEST_F(UpgradeFlowTest, SecondDeviceArrivingDuringPromptFails) {
    Start({1, 4, 1});
    backend.AddForeignInterface(config::kVendorId, config::kProductId, 0);
    Step();
    ExpectFinished(false);
    EXPECT_FALSE(flow->WorkerStarted());
    EXPECT_EQ(CountCommands(CMD_GET_FIRMWARE_VERSION), 1);
    EXPECT_EQ(CountCommands(CMD_FIRMWARE_START), 0);
}

TEST_F(UpgradeFlowTest, FailedDownloadOutsideOldFirmwareFails) {
    Start({1, 4, 1});
    mouse.InjectFault(sim::FaultKind::kDeviceStatus, 1000, CMD_FIRMWARE_START);
    flow->Accept();
    RunFor(1000);
    ExpectFinished(false);
    EXPECT_EQ(flow->DownloadResult(), 0);
}

// The mouse pulled out part-way: the finished dialog knows at which packet
// and why, while the removal the watcher saw changes nothing of that.
TEST_F(UpgradeFlowTest, MousePulledMidTransferKeepsPacketAndCause) {
    Start({1, 4, 1});
    mouse.UnplugAfterCommands(1 + 311);
    flow->Accept();
    RunFor(5000);
    ExpectFinished(false);
    EXPECT_EQ(flow->Progress(), 311);
    const FirmwareTransferFailure& failure = flow->TransferFailure();
    EXPECT_EQ(failure.step, FirmwareTransferFailure::Step::kPacket);
    EXPECT_EQ(failure.packet, 311u);
    EXPECT_TRUE(IsDeviceGone(failure.error)) << failure.error.message();
    EXPECT_EQ(DescribeTransferFailure(failure), "packet 312 of 575: the mouse went away");
    EXPECT_EQ(CountCommands(CMD_FIRMWARE_DATA), 311);
}

TEST_F(UpgradeFlowTest, OldFirmwareAsksToUnplugAndReconnect) {
    Start({1, 3, 7});
    flow->Accept();
    flow->WaitForDownload();
    EXPECT_EQ(flow->DownloadResult(), 0);
    EXPECT_EQ(flow->Progress(), 574);
    RunFor(500);
    EXPECT_EQ(flow->State(), UpgradeState::kUnplugRequested);
    EXPECT_EQ(flow->Text(), kUpgradeUnplugText);
    EXPECT_EQ(flow->Caption(), "Alert");
    EXPECT_EQ(connection.Link().flags.unplugRequested, 1);
    EXPECT_TRUE(flow->TimerRunning(kRestartPollTimer));

    mouse.Unplug();
    RunFor(250);
    EXPECT_EQ(flow->Text(), kUpgradeRestartText);
    EXPECT_EQ(flow->MouseCounter(), 2);

    // While the mouse is away every restart poll asks for it again.
    const std::size_t before = texts.size();
    RunFor(6000);
    EXPECT_EQ(texts.size() - before, 3u);
    for (std::size_t i = before; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], kUpgradeConnectText);
        EXPECT_EQ(captions[i], "Alert");
    }
    EXPECT_EQ(connection.Link().flags.unplugRequested, 1);

    mouse.Plug();
    RunFor(6000);
    ExpectFinished(true);
    EXPECT_EQ(CountCommands(CMD_UPGRADE_HANDSHAKE), 1);
    EXPECT_EQ(mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
}

TEST_F(UpgradeFlowTest, WholeCheckRunsTheFlowAndRereads) {
    Connect({1, 4, 1});
    struct FlowHost : VersionCheckHost {
        explicit FlowHost(UpgradeFlowTest& t) : test(t) {}
        void PublishVersionTexts(const VersionTexts& texts) override { status = texts.statusLine; }
        void NavigateBrowsers(std::string_view, std::string_view) override {}
        void RepaintTitle() override {}
        int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink&) override {
            test.watch = std::make_unique<DeviceWatch>(test.backend);
            test.flow =
                std::make_unique<UpgradeFlow>(test.connection, test.transfer, test.versions, setup);
            test.flow->Accept();
            test.RunFor(20000);
            test.flow->PressOk();
            return test.flow->Result();
        }
        void PostQuit() override { quit = true; }
        UpgradeFlowTest& test;
        std::string status;
        bool quit = false;
    } host(*this);

    EXPECT_TRUE(QueryFirmwareVersion(connection.Link(), versions, host));
    EXPECT_TRUE(flow->Succeeded());
    EXPECT_FALSE(host.quit);
    EXPECT_EQ(host.status, "SW 1.4.2 | FW 1.4.2");
    EXPECT_EQ(versions.preUpgrade, (FirmwareVersion{1, 4, 1}));
    EXPECT_EQ(connection.Link().flags.firmwareUpgraded, 1);
    EXPECT_EQ(Flags().versionCheckBusy, 0);
}

// The window's own fault controls, as ZUL_SIM_UNPLUG_AFTER=675 and
// ZUL_SIM_REPLUG_AFTER_MS=4000 set them: the mouse takes the image (the start
// command, 574 packets, and the last one sent 100 times, since an old
// firmware answers it with "busy"), is pulled at the first command after it
// and comes back 4 s later, as its owner does when the window asks.
TEST_F(UpgradeFlowTest, OldFirmwareCompletesWithTheMousePulledAndPluggedBackByItself) {
    Start({1, 3, 7});
    sim::SimEnvironment environment;
    std::string error;
    ASSERT_TRUE(sim::ParseSimEnvironment("675", "4000", environment, error)) << error;
    sim::ApplySimEnvironment(environment, mouse);
    flow->Accept();
    RunFor(30000);
    ExpectFinished(true);
    // Asked to unplug, then to connect; the mouse came back by itself.
    auto unplug = std::find(texts.begin(), texts.end(), kUpgradeUnplugText);
    EXPECT_NE(unplug, texts.end());
    EXPECT_NE(std::find(unplug, texts.end(), kUpgradeConnectText), texts.end());
    EXPECT_EQ(CountCommands(CMD_FIRMWARE_DATA), 574 + kMaxAttempts);
    EXPECT_EQ(CountCommands(CMD_UPGRADE_HANDSHAKE), 1);
    EXPECT_EQ(mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
}

TEST(SimEnvironmentTest, OnlyWholeNumbersInRangeAreTaken) {
    struct Case {
        const char* unplug;
        const char* replug;
        bool ok;
        int unplugAfter;
        std::int64_t replugAfterMs;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, -1, -1}, {"0", "0", true, 0, 0},
        {"576", "4000", true, 576, 4000}, {"", nullptr, false, -1, -1},
        {"12x", nullptr, false, -1, -1},  {"-1", nullptr, false, -1, -1},
        {nullptr, "1.5", false, -1, -1},  {nullptr, "99999999999999999999", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unplug ? c.unplug : "(unset)") + " / " +
                     (c.replug ? c.replug : "(unset)"));
        sim::SimEnvironment environment;
        std::string error;
        EXPECT_EQ(sim::ParseSimEnvironment(c.unplug, c.replug, environment, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(environment.unplugAfter, c.unplugAfter);
            EXPECT_EQ(environment.replugAfterMs, c.replugAfterMs);
        } else {
            EXPECT_NE(
                error.find(c.unplug != nullptr && c.replug == nullptr ? "ZUL_SIM_UNPLUG_AFTER"
                                                                      : "ZUL_SIM_REPLUG_AFTER_MS"),
                std::string::npos)
                << error;
        }
    }
}

// A program killed during the transfer leaves a half-flashed mouse in the
// state file; the next run finds it, offers the upgrade again and completes
// it, and the profiles are still there.
TEST_F(UpgradeFlowTest, AHalfFlashedMouseIsOfferedTheUpgradeAgainAndKeepsItsProfiles) {
    TempFolder folder;
    const std::string file = (folder.Path() / "mouse.json").string();
    sim::KeepStateFile(mouse, file, [](const std::string& error) { ADD_FAILURE() << error; });
    sim::MouseState profiles = sim::MouseState::Defaults();
    profiles.names[1][0] = 'Q';
    profiles.blocks[3][1][1] = 0x42;
    profiles.macroBlocks[{2, 4, 1}] = {1, 2, 3};
    mouse.SetState(profiles);
    Start({1, 4, 1});
    mouse.UnplugAfterCommands(1 + 300);
    flow->Accept();
    RunFor(2000);
    ExpectFinished(false);

    // The next run: a mouse made from the file alone.
    sim::MouseState reread;
    std::string error;
    ASSERT_TRUE(sim::LoadStateFile(file, reread, error)) << error;
    EXPECT_TRUE(reread.firmwareIncomplete);
    Flags().Reset();
    versions = {};
    mouse.ClearFaults();
    mouse.Plug();
    mouse.SetState(reread);
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    struct FlowHost : VersionCheckHost {
        explicit FlowHost(UpgradeFlowTest& t) : test(t) {}
        void PublishVersionTexts(const VersionTexts&) override {}
        void NavigateBrowsers(std::string_view, std::string_view) override {}
        void RepaintTitle() override {}
        int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink&) override {
            offered = true;
            test.watch = std::make_unique<DeviceWatch>(test.backend);
            test.flow =
                std::make_unique<UpgradeFlow>(test.connection, test.transfer, test.versions, setup);
            test.seenChanges = 0;
            test.flow->Accept();
            test.RunFor(20000);
            succeeded = test.flow->Succeeded();
            test.flow->PressOk();
            return test.flow->Result();
        }
        void PostQuit() override {}
        UpgradeFlowTest& test;
        bool offered = false;
        bool succeeded = false;
    } host(*this);
    EXPECT_TRUE(QueryFirmwareVersion(connection.Link(), versions, host));
    EXPECT_TRUE(host.offered);
    EXPECT_TRUE(host.succeeded);

    ASSERT_TRUE(sim::LoadStateFile(file, reread, error)) << error;
    EXPECT_FALSE(reread.firmwareIncomplete);
    EXPECT_EQ(reread.firmware, (FirmwareVersion{1, 4, 2}));
    profiles.firmware = reread.firmware;
    EXPECT_EQ(sim::ToJson(reread), sim::ToJson(profiles));
}

}  // namespace
}  // namespace zul::test
