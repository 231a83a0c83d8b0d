// SPDX-License-Identifier: GPL-2.0-or-later
// The upgrade window by itself over the virtual mouse at 1.4.1: its prompt,
// the transfer's bar, the refusal to close while busy, the single OK.
#include <QDir>
#include <QFontMetrics>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "WaitTestSupport.h"
#include "device/Commands.h"
#include "i18n/Translations.h"
#include "skin/SkinImages.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"
#include "support/ForwardingBackend.h"
#include "upgrade/VersionCheck.h"

namespace zul::app::test {
namespace {

// The pictures go to the build tree's screenshots folder, to be looked at.
void SavePicture(const QImage& image, const char* name) {
    const QDir folder(QStringLiteral(ZUL_SCREENSHOT_DIR));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(image.save(folder.filePath(QString::fromLatin1(name))));
}

// The system's device enumeration held until the test lets it go (a busy
// udev), while held; everything else as the mouse answers.
class HeldEnumeration final : public zul::test::ForwardingBackend {
  public:
    using zul::test::ForwardingBackend::ForwardingBackend;
    ~HeldEnumeration() override { Release(); }
    void Hold() {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            holding_ = false;
        }
        opened_.notify_all();
    }
    // Enumerations that have begun while held.
    int Held() const {
        const std::lock_guard lock(mutex_);
        return held_;
    }
    int Enumerate(std::vector<HidDeviceInfo>& out) override {
        {
            std::unique_lock lock(mutex_);
            held_ += holding_ ? 1 : 0;
            opened_.wait(lock, [this] { return !holding_; });
        }
        return base_.Enumerate(out);
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool holding_ = false;
    int held_ = 0;
};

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
    // The background is 358 x 143; the box grows taller for the whole warning
    // and the buttons keep their 30 pixels above the bottom.
    EXPECT_EQ(upgrade.width(), 358);
    EXPECT_GE(upgrade.height(), 143);
    const int buttonTop = upgrade.height() - 30;
    ASSERT_NE(upgrade.Button(0), nullptr);
    ASSERT_NE(upgrade.Button(1), nullptr);
    // Widened from their 49-pixel images so that their words keep clear of
    // the frames; they still stand apart.
    EXPECT_EQ(upgrade.Button(0)->geometry(), QRect(120, buttonTop, 66, 24));
    EXPECT_EQ(upgrade.Button(1)->geometry(), QRect(190, buttonTop, 66, 24));
    EXPECT_EQ(upgrade.Button(2), nullptr);
    EXPECT_EQ(upgrade.CloseButtonWidget(), nullptr);
    EXPECT_EQ(upgrade.ProgressBar(), nullptr);
    EXPECT_EQ(upgrade.OkButton(), nullptr);
    EXPECT_EQ(upgrade.ShownCaption(), "Upgrade Firmware");
    EXPECT_EQ(upgrade.ShownText(), QString::fromUtf8(kUpgradePromptText));
    EXPECT_GT(upgrade.TextLines().size(), 1) << "the prompt wraps";
    // Each button tells on hover what it does, in a sentence of its own.
    const QString accept = upgrade.Button(0)->Description();
    const QString decline = upgrade.Button(1)->Description();
    EXPECT_TRUE(accept.contains("firmware") && accept.endsWith('.')) << accept.toStdString();
    EXPECT_TRUE(decline.contains("Ends the program") && decline.endsWith('.'))
        << decline.toStdString();
    ASSERT_NE(upgrade.Help(), nullptr);
}

// Each button says what it does, in full: the first starts the upgrade, the
// second ends the program. No text is drawn over the background's separator
// (row 100, from x 12 to 345), nor over the caption band's accent (rows 29-30).
TEST_F(UpgradeWindowTest, PromptButtonsCarryWordsAndTheTextKeepsOffTheSeparator) {
    UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
    upgrade.show();
    QApplication::processEvents();
    const std::pair<int, QString> words[] = {{0, "UPGRADE"}, {1, "EXIT"}};
    for (const auto& [slot, word] : words) {
        skin::SkinButton* button = upgrade.Button(slot);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), word);
        QFont font = button->CaptionFont();
        EXPECT_EQ(button->FitCaption(font, button->width()), word) << "shown whole";
        // Six pixels from either edge: clear of the 2-pixel frame and bevel.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(word), button->width() - 12)
            << word.toStdString();
        EXPECT_GE(font.pixelSize(), 10) << word.toStdString();
    }
    const QImage plain =
        skin::LoadBitmap(skin::res::kMessageBoxBackground).convertToFormat(QImage::Format_RGB32);
    const QImage shown = upgrade.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The box may grow taller for its text, never wider; the separator moves
    // down with the bottom band.
    ASSERT_EQ(shown.width(), plain.width());
    ASSERT_GE(shown.height(), plain.height());
    const int separator = 100 + shown.height() - plain.height();
    for (const auto& [row, plainRow] : {std::pair{29, 29}, {30, 30}, {separator, 100}}) {
        for (int x = 12; x <= 345; ++x) {
            ASSERT_EQ(shown.pixel(x, row), plain.pixel(x, plainRow))
                << "text at " << x << "," << row;
        }
    }
    SavePicture(shown, "upgrade-prompt.png");
}

// The warning is shown whole (no "…"), wholly above the separator, with both
// buttons below the separator and inside the box.
TEST_F(UpgradeWindowTest, PromptShowsTheWholeWarningAboveTheSeparator) {
    UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
    upgrade.show();
    QApplication::processEvents();
    const QStringList lines = upgrade.TextLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.join(QLatin1Char(' ')), QString::fromUtf8(kUpgradePromptText));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("is in progress.")))
        << lines.last().toStdString();
    const int plainHeight = skin::LoadBitmap(skin::res::kMessageBoxBackground).height();
    const int separator = 100 + upgrade.height() - plainHeight;
    // Every line is drawn inside the text rectangle, which ends above the
    // separator and keeps 20 pixels from either side, in the text size of
    // the other boxes (not thinner, not smaller).
    EXPECT_LT(upgrade.TextRect().bottom(), separator);
    EXPECT_GE(upgrade.TextRect().left(), 20);
    EXPECT_LE(upgrade.TextRect().right(), upgrade.width() - 21);
    EXPECT_GE(upgrade.TextFont().pixelSize(), skin::MakeFont(skin::kTextHeight).pixelSize());
    EXPECT_GE(upgrade.TextFont().weight(), QFont::Normal);
    const QFontMetrics metrics(upgrade.TextFont());
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), upgrade.TextRect().width())
            << line.toStdString();
    }
    for (int slot = 0; slot < 2; ++slot) {
        skin::SkinButton* button = upgrade.Button(slot);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_GT(button->y(), separator);
        EXPECT_LE(button->geometry().bottom(), upgrade.height() - 1);
    }
}

// In German too: the whole warning above the separator, 20 pixels from
// either side, and both words clear of their buttons' frames.
TEST_F(UpgradeWindowTest, PromptInGermanShowsWholeWithItsWordsClearOfTheFrames) {
    ASSERT_TRUE(i18n::UseLanguage("de"));
    {
        UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
        upgrade.show();
        QApplication::processEvents();
        const QString text = DisplayText(i18n::TrUtf8("core", kUpgradePromptText));
        EXPECT_NE(text, QString::fromUtf8(kUpgradePromptText)) << "said in German";
        EXPECT_EQ(upgrade.TextLines().join(QLatin1Char(' ')), text);
        EXPECT_GE(upgrade.TextRect().left(), 20);
        EXPECT_LE(upgrade.TextRect().right(), upgrade.width() - 21);
        const int plainHeight = skin::LoadBitmap(skin::res::kMessageBoxBackground).height();
        EXPECT_LT(upgrade.TextRect().bottom(), 100 + upgrade.height() - plainHeight);
        for (int slot = 0; slot < 2; ++slot) {
            skin::SkinButton* button = upgrade.Button(slot);
            ASSERT_NE(button, nullptr);
            QFont font = button->CaptionFont();
            EXPECT_EQ(button->FitCaption(font, button->width()), button->Caption());
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(button->Caption()), button->width() - 12)
                << button->Caption().toStdString();
        }
        EXPECT_EQ(upgrade.Button(1)->Caption(), QStringLiteral("BEENDEN"));
        SavePicture(upgrade.grab().toImage(), "upgrade-prompt-de.png");
    }
    i18n::UseLanguage("en");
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
    EXPECT_FALSE(upgrade.ProgressBar()->Description().isEmpty());
    ASSERT_NE(upgrade.OkButton(), nullptr);
    EXPECT_EQ(upgrade.OkButton()->ControlId(), 2183);
    EXPECT_EQ(upgrade.OkButton()->Caption(), "OK");
    EXPECT_TRUE(upgrade.OkButton()->Description().startsWith("Closes this window"));
    SavePicture(upgrade.grab().toImage(), "upgrade-finished.png");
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

// The mouse pulled out at packet 312: the finished window says so under its
// failure text, whole and above the separator, and the bar stopped there.
TEST_F(UpgradeWindowTest, PulledMouseIsToldWithItsPacketAndCause) {
    UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), connection, transfer, versions);
    mouse.UnplugAfterCommands(1 + 311);
    UpgradeUser user(clock, UpgradeAnswer::kAccept);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { user.Act(upgrade); });
    timer.start(5);
    const int result = upgrade.exec();
    timer.stop();

    EXPECT_EQ(result, kUpgradeDialogOk);
    EXPECT_FALSE(upgrade.Flow().Succeeded());
    ASSERT_FALSE(user.texts.empty());
    const QString shown = user.texts.back();
    EXPECT_TRUE(shown.startsWith(DisplayText(kUpgradeFailureText).mid(1))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\npacket 312 of 575: the mouse went away")))
        << shown.toStdString();
    ASSERT_NE(upgrade.ProgressBar(), nullptr);
    EXPECT_EQ(upgrade.ProgressBar()->Pos(), 311);
    EXPECT_EQ(HostCommands(CMD_FIRMWARE_DATA).size(), 311u);

    upgrade.show();
    QApplication::processEvents();
    const QStringList lines = upgrade.TextLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("packet 312 of 575: the mouse went away"));
    const int plainHeight = skin::LoadBitmap(skin::res::kMessageBoxBackground).height();
    EXPECT_LT(upgrade.TextRect().bottom(), 100 + upgrade.height() - plainHeight);
    SavePicture(upgrade.grab().toImage(), "upgrade-failed-transfer.png");
}

// The window's device watcher enumerates on a thread of its own. UPGRADE
// pressed before it has taken its starting point waits for it (the buttons
// disabled, nothing ends the window, nothing sent to the mouse), so that the
// mouse's restart at the transfer's end is seen as it leaving: once the
// enumeration comes back, the upgrade runs through to its single OK.
TEST_F(UpgradeWindowTest, UpgradeChosenBeforeTheWatcherIsReadyWaitsForIt) {
    connection.Disconnect();
    HeldEnumeration held(backend);
    DeviceConnection link(held, clock);
    ASSERT_TRUE(link.ConnectAndLoad(false, true, 0));
    mouse.ClearLog();
    held.Hold();
    {
        UpgradeDialog upgrade(&owner, MakeUpgradePrompt(), link, transfer, versions);
        upgrade.show();
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.Held() == 1; }, 10000));
        UpgradeUser::Click(upgrade.Button(0));
        QApplication::processEvents();
        EXPECT_TRUE(upgrade.AcceptWaiting());
        EXPECT_EQ(upgrade.Flow().State(), UpgradeState::kPrompt);
        EXPECT_FALSE(upgrade.Flow().WorkerStarted());
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_TRUE(upgrade.Button(slot)->isVisible());
            EXPECT_FALSE(upgrade.Button(slot)->isEnabled()) << slot;
        }
        QTest::keyClick(&upgrade, Qt::Key_Escape);
        upgrade.reject();
        EXPECT_TRUE(upgrade.isVisible());
        EXPECT_FALSE(upgrade.Flow().Ended());
        EXPECT_TRUE(HostCommands().empty()) << "nothing sent before the starting point";

        held.Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !upgrade.AcceptWaiting(); }, 10000));
        EXPECT_EQ(upgrade.Flow().State(), UpgradeState::kDownloading);
        UpgradeUser user(clock, UpgradeAnswer::kAccept);
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { user.Act(upgrade); });
        timer.start(5);
        // A missed removal would leave the window waiting for the restart.
        QTimer::singleShot(60000, &upgrade, [&] { upgrade.done(-1); });
        const int result = upgrade.exec();
        timer.stop();
        EXPECT_EQ(result, kUpgradeDialogOk);
        EXPECT_TRUE(upgrade.Flow().Succeeded());
        EXPECT_EQ(user.prompts, 0);
        EXPECT_NE(std::find(user.texts.begin(), user.texts.end(), DisplayText(kUpgradeRestartText)),
                  user.texts.end());
        EXPECT_EQ(HostCommands(CMD_FIRMWARE_DATA).size(), 575u);
        EXPECT_EQ(HostCommands(CMD_UPGRADE_HANDSHAKE).size(), 1u);
        EXPECT_EQ(mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
    }
}

}  // namespace
}  // namespace zul::app::test
