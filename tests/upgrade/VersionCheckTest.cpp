// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware version check: comparisons, texts, and what the host is asked to do.
#include <gtest/gtest.h>

#include <vector>

#include "device/Commands.h"
#include "upgrade/UpgradeTestSupport.h"
#include "upgrade/VersionCheck.h"

namespace zul::test {
namespace {

// The cases bracket the expected 1.4.2 part by part. Minor decides before patch, so 1.3.200 still
// needs the upgrade, and 1.5.0 and 2.0.0 do not, though their lower parts are smaller. Equal needs
// nothing.
TEST(FirmwareVersionTest, UpgradeNeededOnlyBelowExpected) {
    struct Case {
        FirmwareVersion device;
        bool needed;
    };
    const Case cases[] = {{{1, 4, 2}, false}, {{1, 4, 1}, true},  {{1, 3, 9}, true},
                          {{1, 5, 0}, false}, {{2, 0, 0}, false}, {{0, 9, 9}, true},
                          {{1, 4, 3}, false}, {{1, 3, 200}, true}};
    for (const Case& c : cases) {
        // The parts are streamed as unsigned, so a failing case prints them as numbers rather than
        // as characters.
        EXPECT_EQ(FirmwareUpgradeNeeded(c.device), c.needed)
            << unsigned{c.device.major} << "." << unsigned{c.device.minor} << "."
            << unsigned{c.device.patch};
    }
}

// Firmware parts come out as unsigned numbers: 200 and 255 stay 200 and 255. The firmware text
// starts with a space that the software text does not have.
TEST(VersionTextsTest, FormatsSoftwareAndUnsignedFirmwareBytes) {
    const VersionTexts texts = FormatVersionTexts({200, 4, 255});
    EXPECT_EQ(texts.statusLine, "SW 1.4.2 | FW 200.4.255");
    EXPECT_EQ(texts.software, "1.4.2");
    EXPECT_EQ(texts.firmware, " 200.4.255");
}

// Only the opening sentence and one warning line of the text are matched. The rest of the prompt
// is checked field by field.
TEST(UpgradePromptTest, SetupIsTheDialogsData) {
    const UpgradePromptSetup setup = MakeUpgradePrompt();
    EXPECT_EQ(setup.caption, "Upgrade Firmware");
    EXPECT_EQ(setup.text.rfind("In order to use this software, your mouse needs to be firmware "
                               "upgraded.",
                               0),
              0u);
    EXPECT_NE(setup.text.find("DO NOT close the software or unplug your mouse while the upgrade "
                              "is in progress."),
              std::string::npos);
    EXPECT_EQ(setup.fontName, "Arial");
    EXPECT_EQ(setup.fontHeight, 13);
    EXPECT_EQ(setup.fontWeight, 12);
    EXPECT_EQ(setup.backgroundBitmap, 648);
    EXPECT_EQ(setup.buttons[0].x, 120);
    EXPECT_EQ(setup.buttons[0].returnCode, 3);
    EXPECT_EQ(setup.buttons[0].bitmaps, (std::array<int, 3>{662, 661, 663}));
    EXPECT_EQ(setup.buttons[1].x, 190);
    EXPECT_EQ(setup.buttons[1].returnCode, 4);
    EXPECT_EQ(setup.buttons[1].bitmaps, (std::array<int, 3>{659, 658, 660}));
    EXPECT_EQ(setup.buttons[0].aboveBottom, 30);
    EXPECT_EQ(setup.buttons[1].aboveBottom, 30);
    EXPECT_EQ(setup.progressMin, 0);
    EXPECT_EQ(setup.progressMax, 575);
}

// Records each host call instead of showing anything. RunUpgradeDialog runs onDialog before
// returning dialogResult, so a test can act while the dialog is open, such as changing the mouse's
// firmware or reading the busy flag.
class RecordingHost : public VersionCheckHost {
  public:
    void PublishVersionTexts(const VersionTexts& texts) override { published.push_back(texts); }
    void NavigateBrowsers(std::string_view download, std::string_view home) override {
        urls.emplace_back(download);
        urls.emplace_back(home);
    }
    void RepaintTitle() override { ++repaints; }
    int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink&) override {
        ++dialogs;
        prompt = setup;
        if (onDialog) {
            onDialog();
        }
        return dialogResult;
    }
    void PostQuit() override { quit = true; }

    std::vector<VersionTexts> published;
    std::vector<std::string> urls;
    int repaints = 0;
    int dialogs = 0;
    // Defaults to the OK code, so a test that reaches the dialog accepts unless it sets the
    // decline code.
    int dialogResult = kUpgradeDialogOk;
    std::function<void()> onDialog;
    UpgradePromptSetup prompt;
    bool quit = false;
};

// The state lives for the whole test, so repeated queries in one test share what earlier ones
// captured.
class VersionCheckTest : public FirmwareFixture {
  protected:
    FirmwareVersionState state;
    RecordingHost host;
};

// Current firmware: one publish, then the two browser URLs (download page first, home second),
// then one title repaint. No dialog is shown and the busy flag is cleared afterwards.
TEST_F(VersionCheckTest, CurrentFirmwarePublishesTextsWithoutPrompt) {
    Connect({1, 4, 2});
    EXPECT_TRUE(QueryFirmwareVersion(connection.Link(), state, host));
    EXPECT_EQ(host.dialogs, 0);
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(host.published[0].statusLine, "SW 1.4.2 | FW 1.4.2");
    ASSERT_EQ(host.urls.size(), 2u);
    EXPECT_EQ(host.urls[0], "https://www.quorvane.example/zul/downloads/");
    EXPECT_EQ(host.urls[1], "https://www.quorvane.example/");
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(Flags().versionCheckBusy, 0);
    // One version command with an all-zero payload.
    const auto commands = HostCommands();
    ASSERT_EQ(commands.size(), 1u);
    // Index 2 of the recorded report holds the command code.
    EXPECT_EQ(commands[0][2], CMD_GET_FIRMWARE_VERSION);
    EXPECT_TRUE(std::all_of(commands[0].begin() + 4, commands[0].begin() + 63,
                            [](std::uint8_t b) { return b == 0; }));
}

// preUpgrade is taken from the first successful read only. The second read at 2.0.0 changes the
// published text but leaves preUpgrade at 1.5.0.
TEST_F(VersionCheckTest, PreUpgradeVersionKeepsTheFirstRead) {
    Connect({1, 5, 0});
    ASSERT_TRUE(QueryFirmwareVersion(connection.Link(), state, host));
    mouse.SetFirmware({2, 0, 0});
    ASSERT_TRUE(QueryFirmwareVersion(connection.Link(), state, host));
    EXPECT_TRUE(state.preUpgradeCaptured);
    EXPECT_EQ(state.preUpgrade, (FirmwareVersion{1, 5, 0}));
    EXPECT_EQ(host.published.back().firmware, " 2.0.0");
    EXPECT_EQ(host.dialogs, 0);
}

// While the dialog runs the busy flag is 1. A decline makes the query return false, posts quit and
// leaves firmwareUpgraded at 0.
TEST_F(VersionCheckTest, DeclinedUpgradeQuits) {
    Connect({1, 4, 1});
    host.dialogResult = kUpgradeDeclineCode;
    host.onDialog = [] { EXPECT_EQ(Flags().versionCheckBusy, 1); };
    EXPECT_FALSE(QueryFirmwareVersion(connection.Link(), state, host));
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_TRUE(host.quit);
    EXPECT_EQ(host.prompt.progressMax, 575);
    EXPECT_EQ(connection.Link().flags.firmwareUpgraded, 0);
}

// The dialog hook switches the mouse to 1.4.2 as if the upgrade ran. The query then reads again
// (two commands, two publishes), sets firmwareUpgraded, clears busy and keeps 1.3.9 as preUpgrade.
TEST_F(VersionCheckTest, ConfirmedUpgradeRereadsTheVersion) {
    Connect({1, 3, 9});
    host.onDialog = [this] { mouse.SetFirmware({1, 4, 2}); };
    EXPECT_TRUE(QueryFirmwareVersion(connection.Link(), state, host));
    EXPECT_FALSE(host.quit);
    ASSERT_EQ(host.published.size(), 2u);
    EXPECT_EQ(host.published[1].statusLine, "SW 1.4.2 | FW 1.4.2");
    EXPECT_EQ(state.preUpgrade, (FirmwareVersion{1, 3, 9}));
    EXPECT_EQ(Flags().versionCheckBusy, 0);
    EXPECT_EQ(connection.Link().flags.firmwareUpgraded, 1);
    EXPECT_EQ(HostCommands().size(), 2u);
}

// With the mouse unplugged, or the connection closed, the query fails before anything is published
// or prompted.
TEST_F(VersionCheckTest, FailedReadOffersNothing) {
    Connect({1, 4, 1});
    mouse.Unplug();
    EXPECT_FALSE(QueryFirmwareVersion(connection.Link(), state, host));
    EXPECT_TRUE(host.published.empty());
    EXPECT_EQ(host.dialogs, 0);
    connection.Disconnect();
    EXPECT_FALSE(QueryFirmwareVersion(connection.Link(), state, host));
}

// The decision is on the version the caller read, not on whatever report the
// link happens to hold: here the link's last reply says 1.4.2, the version
// given is 1.4.1, and the upgrade is offered.
TEST_F(VersionCheckTest, DecidesOnTheVersionItIsGiven) {
    Connect({1, 4, 2});
    FirmwareVersion current;
    ASSERT_EQ(ReadFirmwareVersion(connection.Link(), current), std::error_code());
    ASSERT_EQ(current, (FirmwareVersion{1, 4, 2}));
    host.dialogResult = kUpgradeDeclineCode;
    // The decline makes the evaluation return false, while the text and preUpgrade follow the
    // 1.4.1 passed in.
    EXPECT_FALSE(EvaluateFirmwareVersion(connection.Link(), {1, 4, 1}, state, host));
    EXPECT_EQ(host.dialogs, 1);
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(host.published[0].statusLine, "SW 1.4.2 | FW 1.4.1");
    EXPECT_EQ(state.preUpgrade, (FirmwareVersion{1, 4, 1}));
}

// With a wrong-sequence reply status on the link, the evaluation returns true but publishes
// nothing and captures no preUpgrade.
TEST_F(VersionCheckTest, LinkErrorAfterExchangeIsLeftToTheCaller) {
    Connect({1, 4, 1});
    connection.Link().replyStatus = kStatusWrongSequence;
    EXPECT_TRUE(EvaluateFirmwareVersion(connection.Link(), {1, 4, 1}, state, host));
    EXPECT_TRUE(host.published.empty());
    EXPECT_FALSE(state.preUpgradeCaptured);
}

}  // namespace
}  // namespace zul::test
