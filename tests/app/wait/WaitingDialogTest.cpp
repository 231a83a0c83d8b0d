// SPDX-License-Identifier: GPL-2.0-or-later
// The waiting window against the virtual mouse, driven as the main window
// drives it: its workers check the firmware, load or save the profiles and
// slide the bar; the window is shown and ended on the GUI thread.
#include <algorithm>
#include <chrono>
#include <set>

#include "WaitTestSupport.h"
#include "device/Commands.h"
#include "device/ProcessFlags.h"
#include "macro/MacroModel.h"

namespace zul::app::test {
namespace {

using Commands = std::vector<std::vector<std::uint8_t>>;

// Builds the 60-byte version request the check sends first, with every byte after the command byte
// zero, so it can be compared whole against an entry of CommandsSent.
std::vector<std::uint8_t> VersionCommand() {
    std::vector<std::uint8_t> bytes(60, 0);
    bytes[0] = CMD_GET_FIRMWARE_VERSION;
    return bytes;
}

// Copies the name field's text into an owned string, so that names from two profile sets can be
// compared by value in EXPECT_EQ.
std::u16string NameOf(const ProfileRecord& profile) {
    return std::u16string(FieldText(profile.name));
}

TEST_F(WaitWindowTest, LoadShowsTheWindowAndHandsOverTheProfiles) {
    // Taken from the mouse's state before the window runs, this gives the profiles and the exact
    // command list that a load of that same state must produce.
    const ReferenceLoad reference(mouse.State());
    ConnectAt({1, 4, 2});
    // The mouse answers slowly until the bar has slid twice, then at once.
    mouse.SetLatency(std::chrono::milliseconds(20));
    Create(WaitMode::kLoad);
    // The callback runs on every poll while RunToEnd waits. Once the distinct bar positions number
    // three or more, the latency drops to zero so the load ends quickly. For example, positions 0,
    // 5, 5, 10 form the set {0, 5, 10}, whose size 3 is greater than 2.
    RunToEnd([&] {
        if (std::set<int>(barPositions.begin(), barPositions.end()).size() > 2) {
            mouse.SetLatency(std::chrono::microseconds(0));
        }
    });

    EXPECT_TRUE(sawShown);
    EXPECT_TRUE(closeVisible) << "a load's window offers its close button";
    EXPECT_EQ(dialog->Title(), "Loading Profiles");
    EXPECT_EQ(dialog->Text(), "Please wait while Profiles are being loaded from your Zul Mouse");
    // The text box starts at (20, 60) and is 318 wide (358 - 40) and 33 high (143 - 110).
    EXPECT_EQ(dialog->TextRect(), QRect(20, 60, 358 - 40, 143 - 110));
    // Joining the wrapped lines with single spaces gives back the text only if wrapping dropped or
    // cut no word.
    EXPECT_EQ(dialog->TextLines().join(' '), dialog->Text()) << "the text fits, wrapped";
    ASSERT_NE(dialog->DelayBar(), nullptr);
    EXPECT_EQ(dialog->DelayBar()->ControlId(), 1173);
    EXPECT_EQ(dialog->DelayBar()->x(), 35);
    EXPECT_GT(dialog->DelayBar()->y(), dialog->TextRect().bottom()) << "the bar hides no text";
    // The bar ends at least 20 pixels above the window's bottom edge.
    EXPECT_LE(dialog->DelayBar()->geometry().bottom(), dialog->height() - 20);
    // The bar and the close button tell on hover what they are.
    EXPECT_FALSE(dialog->DelayBar()->Description().isEmpty());
    ASSERT_NE(dialog->CloseButtonWidget(), nullptr);
    EXPECT_TRUE(dialog->CloseButtonWidget()->Description().contains("go on loading"));
    // This uses the same threshold as the callback, so it only passes if the bar really moved
    // during the load rather than only at its end.
    EXPECT_GT(std::set<int>(barPositions.begin(), barPositions.end()).size(), 2u)
        << "the bar slides while the profiles load";

    // The check's version read, then exactly the load the sequence sends.
    Commands expected{VersionCommand()};
    // The expected list is the version read followed by the reference load, in that order. Any
    // extra, missing or reordered command makes the comparison fail.
    expected.insert(expected.end(), reference.commands.begin(), reference.commands.end());
    EXPECT_EQ(CommandsSent(), expected);

    ASSERT_EQ(host.loads, 1);
    EXPECT_EQ(host.loadResult, std::error_code());
    EXPECT_EQ(host.loaded->activeProfile, reference.set.activeProfile);
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        EXPECT_EQ(NameOf(host.loaded->profiles[p]), NameOf(reference.set.profiles[p]));
        EXPECT_EQ(host.loaded->profiles[p].buttons.cpiLevels,
                  reference.set.profiles[p].buttons.cpiLevels);
        EXPECT_EQ(host.loaded->profiles[p].settings, reference.set.profiles[p].settings);
    }
    // This guards against the loop above passing only because both sides hold empty names.
    EXPECT_FALSE(NameOf(host.loaded->profiles[0]).empty());

    EXPECT_EQ(host.versionChecks, 1);
    EXPECT_TRUE(host.versions.preUpgradeCaptured);
    // The firmware matches the version given to ConnectAt, so no upgrade is offered and both
    // halves of the status line show 1.4.2.
    EXPECT_EQ(host.versions.preUpgrade, (FirmwareVersion{1, 4, 2}));
    EXPECT_EQ(host.versions.texts.statusLine, "SW 1.4.2 | FW 1.4.2");
    EXPECT_FALSE(host.quitRequested);
    // A count of zero means every result reached the host on the GUI thread.
    EXPECT_EQ(host.offGuiCalls, 0);

    EXPECT_TRUE(dialog->VersionWorkerDone());
    EXPECT_TRUE(dialog->ProgressDone());
    EXPECT_FALSE(dialog->isVisible());
    // Both busy counters are back at zero once the workers have finished.
    EXPECT_EQ(Flags().profileWorkBusy, 0);
    EXPECT_EQ(Flags().versionCheckBusy, 0);
}

TEST_F(WaitWindowTest, SaveWritesTheProfilesAndCannotBeClosed) {
    DeviceProfileSet set = ReferenceLoad(mouse.State()).set;
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        // The names become "Saved 1", "Saved 2" and so on. For p = 0, u'1' + p is '1'; for p = 1
        // it is '2'.
        SetFieldText(set.profiles[p].name, u"Saved " + std::u16string(1, u'1' + p));
        set.profiles[p].hasName = 1;
        set.profiles[p].changeMarker = kChangedMarker;
    }
    // Profile 3 is made active, and later checks expect it in pointerApplied and in the mouse's
    // state.
    set.activeProfile = 3;
    ConnectAt({1, 4, 2});
    // The mouse answers slowly until Escape and close have been tried.
    mouse.SetLatency(std::chrono::milliseconds(20));
    Create(WaitMode::kSave);
    dialog->SetProfiles(set);
    int closeAttempts = 0;
    bool closedWhileSaving = false;
    // While the window is up and the save is unfinished, each poll tries Escape and then close().
    // closedWhileSaving stays set once either one hides the window. After the third try the mouse
    // speeds up so the save can end.
    RunToEnd([&] {
        if (dialog->isVisible() && !dialog->ProfileWorkDone()) {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            dialog->close();
            closedWhileSaving = closedWhileSaving || !dialog->isVisible();
            if (++closeAttempts == 3) {
                mouse.SetLatency(std::chrono::microseconds(0));
            }
        }
    });

    EXPECT_TRUE(sawShown);
    EXPECT_FALSE(closeVisible) << "a save's window shows no close button";
    ASSERT_NE(dialog->CloseButtonWidget(), nullptr);
    EXPECT_FALSE(dialog->CloseButtonWidget()->isEnabled());
    // This proves the close attempts actually ran, so the check that closedWhileSaving stayed
    // false means something.
    EXPECT_GE(closeAttempts, 3);
    EXPECT_FALSE(closedWhileSaving);
    EXPECT_EQ(dialog->Title(), "Saving Profiles");
    EXPECT_EQ(dialog->Text(), "Please wait while Profiles are being saved to your Zul Mouse");

    ASSERT_EQ(host.saves, 1);
    EXPECT_EQ(host.saveResult, std::error_code());
    EXPECT_EQ(host.pointerApplied, std::vector<int>{3});
    EXPECT_EQ(host.loads, 0);
    EXPECT_EQ(host.offGuiCalls, 0);
    // The pause after save-begin went through the injected clock.
    EXPECT_GE(clock.TotalSleptMs(), 2000u);

    const Commands sent = CommandsSent();
    ASSERT_GE(sent.size(), 3u);
    // Only the first, second and last commands are pinned here: the version read, save-begin and
    // save-end. The profile writes between them are judged by reading the mouse back below.
    EXPECT_EQ(sent[0], VersionCommand());
    EXPECT_EQ(sent[1][0], CMD_SAVE_BEGIN);
    EXPECT_EQ(sent.back()[0], CMD_SAVE_END);

    // What the mouse keeps now is what was saved.
    const ReferenceLoad after(mouse.State());
    EXPECT_EQ(after.set.activeProfile, 3);
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        EXPECT_EQ(NameOf(after.set.profiles[p]), NameOf(set.profiles[p]));
    }
}

// The check does not pass: the window is never shown and no profile work runs.
struct NotShownCase {
    const char* name;
    FirmwareVersion firmware;
    // When set, writes of the version command fail, so the check never learns the firmware.
    bool failVersionRead;
    // This is the answer UpgradeUser gives at the upgrade prompt.
    UpgradeAnswer answer;
    // This is the value host.quitRequested must have afterwards.
    bool quits;
};

class WaitNotShownTest : public WaitWindowTest,
                         public ::testing::WithParamInterface<NotShownCase> {};

// Each case runs a load and then a save on the same fixture, resetting the host and the command
// log between the two runs.
TEST_P(WaitNotShownTest, NoWindowAndNoProfileWork) {
    const NotShownCase& c = GetParam();
    ConnectAt(c.firmware);
    user = std::make_unique<UpgradeUser>(clock, c.answer);
    for (const WaitMode mode : {WaitMode::kLoad, WaitMode::kSave}) {
        SCOPED_TRACE(mode == WaitMode::kLoad ? "load" : "save");
        if (c.failVersionRead) {
            // Faults are cleared and injected again for each mode, so the save meets the same
            // failing version read that the load did.
            mouse.ClearFaults();
            mouse.InjectFault(sim::FaultKind::kFailWrite, 100, CMD_GET_FIRMWARE_VERSION);
        }
        mouse.ClearLog();
        // Resetting the host makes the load, save and quit checks apply to this mode alone.
        host = {};
        Create(mode);
        RunToEnd();
        EXPECT_FALSE(sawShown);
        EXPECT_FALSE(dialog->WasShown());
        EXPECT_TRUE(dialog->VersionWorkerDone());
        EXPECT_FALSE(dialog->ProfileWorkDone());
        EXPECT_EQ(host.quitRequested, c.quits);
        EXPECT_EQ(host.loads + host.saves, 0);
        // Only version reads reached the mouse, which is how the test shows that no profile
        // command was sent.
        for (const auto& command : CommandsSent()) {
            EXPECT_EQ(command[0], CMD_GET_FIRMWARE_VERSION);
        }
        // A failed read never reaches the upgrade prompt. In the other cases the old firmware
        // brings the prompt up at least once.
        EXPECT_EQ(user->prompts > 0, !c.failVersionRead);
        EXPECT_EQ(host.offGuiCalls, 0);
        // Destroying the window before the next mode lets Create start from a fresh one.
        dialog.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitNotShownTest,
    ::testing::Values(
        NotShownCase{"VersionReadFails", {1, 4, 2}, true, UpgradeAnswer::kAccept, false},
        NotShownCase{"UpgradeDeclined", {1, 4, 1}, false, UpgradeAnswer::kDecline, true},
        NotShownCase{"EscapeAtThePrompt", {1, 4, 1}, false, UpgradeAnswer::kEscape, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitWindowTest, AcceptedUpgradeSucceedsAndThenLoads) {
    ConnectAt({1, 4, 1});
    user = std::make_unique<UpgradeUser>(clock, UpgradeAnswer::kAccept);
    Create(WaitMode::kLoad);
    RunToEnd();

    EXPECT_EQ(user->prompts, 1);
    ASSERT_FALSE(user->texts.empty());
    EXPECT_EQ(user->texts.back(), DisplayText(kUpgradeSuccessText));
    EXPECT_TRUE(user->finishedWithOneButton);
    // The user tried to leave the upgrade window, and at least one of those tries fell in the
    // downloading state and was refused.
    EXPECT_GT(user->refusals, 0);
    EXPECT_NE(std::find(user->refusedIn.begin(), user->refusedIn.end(), UpgradeState::kDownloading),
              user->refusedIn.end())
        << "Escape during the transfer was tried and refused";
    EXPECT_EQ(HostCommands(CMD_FIRMWARE_DATA).size(), 575u);
    EXPECT_EQ(mouse.State().firmware, (FirmwareVersion{1, 4, 2}));

    EXPECT_FALSE(host.quitRequested);
    EXPECT_EQ(connection.Link().flags.firmwareUpgraded, 1);
    // preUpgrade keeps the version reported before the flash, even though the mouse now runs
    // 1.4.2.
    EXPECT_EQ(host.versions.preUpgrade, (FirmwareVersion{1, 4, 1}));
    EXPECT_EQ(host.versions.texts.statusLine, "SW 1.4.2 | FW 1.4.2");
    // Then the waiting window comes up and the profiles are loaded.
    EXPECT_TRUE(sawShown);
    EXPECT_EQ(host.loads, 1);
    EXPECT_EQ(host.loadResult, std::error_code());
    EXPECT_EQ(host.offGuiCalls, 0);
}

// Discarding the window stops and joins its workers wherever they are; no
// command reaches the mouse and no call reaches the main window afterwards.
enum class DiscardAt { kAtOnce, kWhileLoading, kAtUpgradePrompt };

class WaitDiscardTest : public WaitWindowTest, public ::testing::WithParamInterface<DiscardAt> {};

TEST_P(WaitDiscardTest, WorkersAreJoinedAndNothingFollows) {
    const DiscardAt at = GetParam();
    ConnectAt(at == DiscardAt::kAtUpgradePrompt ? FirmwareVersion{1, 4, 1}
                                                : FirmwareVersion{1, 4, 2});
    // A 1 ms latency keeps the load running long enough for a discard to land in the middle of it.
    mouse.SetLatency(std::chrono::microseconds(1000));
    Create(WaitMode::kLoad);
    int commandsAtDiscard = -1;
    int hostCallsAtDiscard = -1;
    RunToEnd([&] {
        // The upgrade window is found only while it is the active modal widget, that is, while the
        // prompt is up.
        auto* upgrade = dynamic_cast<UpgradeDialog*>(QApplication::activeModalWidget());
        // This chooses the moment to discard: AtOnce on the first poll, WhileLoading once the
        // window is shown and more than 10 commands have arrived, AtUpgradePrompt while the prompt
        // is open.
        const bool now = at == DiscardAt::kAtOnce ||
                         (at == DiscardAt::kWhileLoading && dialog->WasShown() &&
                          mouse.CommandsReceived() > 10) ||
                         (at == DiscardAt::kAtUpgradePrompt && upgrade != nullptr);
        if (!now) {
            return;
        }
        // Destroying the window stops and joins its workers. The counts taken right after it are
        // the baseline that nothing may exceed later.
        dialog.reset();
        commandsAtDiscard = mouse.CommandsReceived();
        hostCallsAtDiscard = host.calls;
        // Declining after the discard checks that the answer no longer reaches the host, so
        // quitRequested stays false.
        if (upgrade != nullptr) {
            upgrade->reject();  // the user declines after the window is gone
        }
    });
    ASSERT_EQ(dialog, nullptr);
    // Waiting 300 ms runs the event loop and gives any leftover worker time to act; the counts
    // must not move during it.
    QTest::qWait(300);
    EXPECT_EQ(mouse.CommandsReceived(), commandsAtDiscard);
    EXPECT_EQ(host.calls, hostCallsAtDiscard);
    EXPECT_FALSE(host.quitRequested);
    EXPECT_EQ(host.offGuiCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitDiscardTest,
                         ::testing::Values(DiscardAt::kAtOnce, DiscardAt::kWhileLoading,
                                           DiscardAt::kAtUpgradePrompt),
                         [](const auto& info) {
                             switch (info.param) {
                                 case DiscardAt::kAtOnce:
                                     return "AtOnce";
                                 case DiscardAt::kWhileLoading:
                                     return "WhileLoading";
                                 default:
                                     return "AtUpgradePrompt";
                             }
                         });

}  // namespace
}  // namespace zul::app::test
