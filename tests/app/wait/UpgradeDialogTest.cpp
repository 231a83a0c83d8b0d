// The upgrade window by itself over the virtual mouse at 1.4.1: its prompt,
// the transfer's bar, the refusal to close while busy, the single OK.
#include <algorithm>

#include "WaitTestSupport.h"
#include "device/Commands.h"
#include "upgrade/VersionCheck.h"

namespace zul::app::test {
namespace {

class UpgradeWindowTest : public WaitWindowTest {
  protected:
    void SetUp() override {
        WaitWindowTest::SetUp();
        ConnectAt({1, 4, 1});
        versions.preUpgrade = {1, 4, 1};
        versions.preUpgradeCaptured = true;
    }
};

TEST_F(UpgradeWindowTest, PromptHasTwoButtonsAndNoCloseButton) {
    UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
    upgrade.show();
    EXPECT_EQ(upgrade.size(), QSize(358, 143));
    ASSERT_NE(upgrade.Button(0), nullptr);
    ASSERT_NE(upgrade.Button(1), nullptr);
    EXPECT_EQ(upgrade.Button(0)->geometry(), QRect(120, 113, 49, 24));
    EXPECT_EQ(upgrade.Button(1)->geometry(), QRect(190, 113, 49, 24));
    EXPECT_EQ(upgrade.Button(2), nullptr);
    EXPECT_EQ(upgrade.CloseButtonWidget(), nullptr);
    EXPECT_EQ(upgrade.ProgressBar(), nullptr);
    EXPECT_EQ(upgrade.OkButton(), nullptr);
    EXPECT_EQ(upgrade.ShownCaption(), "Upgrade Firmware");
    EXPECT_EQ(upgrade.ShownText(), QString::fromUtf8(kUpgradePromptText));
    EXPECT_EQ(upgrade.TextRect(), QRect(20, 30, 358 - 40, 143 - 65));
    EXPECT_GT(upgrade.TextLines().size(), 1) << "the prompt wraps";
}

TEST_F(UpgradeWindowTest, TransferRefusesEscapeAndEnterAndEndsWithOneOk) {
    UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
    UpgradeUser user(clock, UpgradeAnswer::kAccept);
    user.finishWithEnter = true;  // Enter is the OK once finished
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { user.Act(upgrade); });
    timer.start(5);
    const int result = upgrade.exec();
    timer.stop();

    EXPECT_EQ(result, kUpgradeDialogOk);
    EXPECT_TRUE(upgrade.Flow().Succeeded());
    EXPECT_TRUE(user.finishedWithOneButton);
    EXPECT_GT(user.refusals, 0);
    EXPECT_NE(std::find(user.refusedIn.begin(), user.refusedIn.end(), UpgradeState::kDownloading),
              user.refusedIn.end());

    ASSERT_NE(upgrade.ProgressBar(), nullptr);
    EXPECT_EQ(upgrade.ProgressBar()->ControlId(), 1173);
    EXPECT_EQ(upgrade.ProgressBar()->pos(), QPoint(20, upgrade.height() - 40));
    EXPECT_EQ(upgrade.ProgressBar()->Pos(), 575) << "the bar ran over all 575 packets";
    ASSERT_NE(upgrade.OkButton(), nullptr);
    EXPECT_EQ(upgrade.OkButton()->ControlId(), 2183);
    EXPECT_EQ(upgrade.OkButton()->pos(), QPoint(160, upgrade.height() - 40));

    // The texts the user saw, in order.
    ASSERT_GE(user.texts.size(), 4u);
    EXPECT_EQ(user.texts.front(), QString::fromUtf8(kUpgradePromptText));
    EXPECT_EQ(user.texts[1], DisplayText(kUpgradeDownloadingText));
    EXPECT_NE(std::find(user.texts.begin(), user.texts.end(), DisplayText(kUpgradeRestartText)),
              user.texts.end());
    EXPECT_EQ(user.texts.back(), DisplayText(kUpgradeSuccessText));
    EXPECT_EQ(HostCommands(CMD_FIRMWARE_DATA).size(), 575u);
    EXPECT_EQ(HostCommands(CMD_UPGRADE_HANDSHAKE).size(), 1u);
}

}  // namespace
}  // namespace zul::app::test
