// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/wait/UpgradeDialog.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

#include "app/wait/SkinSetup.h"
#include "device/Connection.h"
#include "i18n/Translations.h"
#include "platform/DeviceWatcher.h"
#include "skin/HoverHelp.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

using skin::res::kBarPiece;
using skin::res::kBarTrack;

namespace {

// The message-box button images are shared with boxes whose buttons mean
// other things ("OK", "Quit", "Cancel"), so the words are drawn over them
// here rather than into the images. The second button ends the program.
QString AcceptWord() {
    return i18n::Tr("Upgrade", "UPGRADE");
}
QString DeclineWord() {
    return i18n::Tr("Upgrade", "EXIT");
}
QString OkWord() {
    return i18n::Tr("Upgrade", "OK");
}
constexpr std::array<const char*, 2> kWordHelp = {
    QT_TRANSLATE_NOOP("Upgrade", "Puts the firmware this program carries on the mouse now."),
    QT_TRANSLATE_NOOP("Upgrade", "Ends the program without changing the mouse's firmware.")};

// The background's separator runs at row 100 of its 143 rows: the text stays
// above it (bottom margin 44), under the caption band and its accent (top 33).
constexpr int kTextTop = 33;
constexpr int kTextBottom = 44;
// The text keeps 20 pixels from either side, inside the separator's ends
// (x 12 to 345), as the other boxes' texts do.
constexpr int kTextSide = 20;

// The prompt's two buttons are widened from their 49-pixel images to 66
// (they stand 70 apart), so that "UPGRADE" and "BEENDEN" keep clear of
// their frames; the images' 3-pixel frame is kept, the middle stretched.
constexpr int kPromptButtonWidth = 66;
constexpr int kButtonImageFrame = 3;
// Between a word and its button's edge: the frame and 3 pixels more.
constexpr int kWordInset = 6;

// The words' font height (as the captions give it, not in pixels): bold, the
// largest (at most the captions' own) at which the longest word fits its
// prompt button, kWordInset from either edge; 11 (10 pixels) at the least.
int WordHeight() {
    constexpr int kRoom = kPromptButtonWidth - 2 * kWordInset;
    int height = skin::kCaptionHeight;
    for (; height > 11; --height) {
        const QFontMetrics metrics(skin::MakeFont(height, skin::kWeightBold));
        if (std::max({metrics.horizontalAdvance(AcceptWord()),
                      metrics.horizontalAdvance(DeclineWord()),
                      metrics.horizontalAdvance(OkWord())}) <= kRoom) {
            break;
        }
    }
    return height;
}

}  // namespace

QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.remove(QLatin1Char('\r'));
    return shown;
}

UpgradeDialog::UpgradeDialog(QWidget* owner, const UpgradePromptSetup& setup,
                             DeviceConnection& connection, FirmwareTransfer& transfer,
                             const FirmwareVersionState& versions)
    : skin::SkinMessageBox(owner),
      connection_(connection),
      flow_(connection, transfer, versions, setup) {
    connect(&driveTimer_, &QTimer::timeout, this, &UpgradeDialog::Drive);
    // The restart's reconnections and waits (2 s, 7 s) run on the flow's
    // worker: this window keeps painting and answering meanwhile.
    flow_.RunDeviceStepsOnWorker(true);
    SetBackground(setup.backgroundBitmap);
    std::array<int, 27> images = StandardMessageBoxImages();
    // The first button accepts, the second declines (see OnButton).
    const std::array<QString, 2> words = {AcceptWord(), DeclineWord()};
    static_assert(std::tuple_size_v<decltype(setup.buttons)> == 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const UpgradePromptButton& button = setup.buttons[i];
        if (button.returnCode >= 1 && button.returnCode <= 8) {
            const auto base = static_cast<std::size_t>(3 * button.returnCode);
            for (std::size_t k = 0; k < 3; ++k) {
                images[base + k] = button.bitmaps[k];
            }
        }
        AddButton(words[i], button.x, button.returnCode, button.aboveBottom,
                  i18n::Tr("Upgrade", kWordHelp[i]));
    }
    SetImages(images);
    // The prompt's own font (height 13, weight 12) draws thinner and smaller
    // than every other box's text: it takes at least theirs.
    SetTextFont(QString::fromStdString(setup.fontName),
                std::max(setup.fontHeight, skin::kTextHeight),
                std::max(setup.fontWeight, skin::kWeightNormal));
    SetTextMargins(kTextSide, kTextTop, kTextSide, kTextBottom);
    // What is present now is the starting point; only changes count. The
    // watcher's thread takes it at once and enumerates again whenever the
    // drive timer asks; what it sees comes to this thread.
    watcher_ = std::make_unique<platform::DeviceWatcher>(
        connection_.Backend(),
        [this](const DeviceChange& change) {
            dispatch_.Post([this, change] { OnDeviceChange(change); });
        },
        platform::DeviceWatcher::OnRequest{}, [this] { dispatch_.Post([this] { OnPolled(); }); });
    Sync();
}

UpgradeDialog::~UpgradeDialog() {
    driveTimer_.stop();
    watcher_.reset();
}

void UpgradeDialog::StyleWords() {
    const int height = WordHeight();
    for (int slot = 0; slot < ButtonsDefined(); ++slot) {
        if (skin::SkinButton* button = Button(slot)) {
            if (slot < 2) {
                button->SetStretchedImages(kButtonImageFrame);
                button->SetFixedButtonSize(QSize(kPromptButtonWidth, button->height()));
            }
            button->SetCaptionFont(height, skin::DefaultFace(), skin::kTextColor, skin::kTextColor,
                                   skin::kTextColor, skin::kGreyColor, true);
        }
    }
}

void UpgradeDialog::showEvent(QShowEvent* event) {
    skin::SkinMessageBox::showEvent(event);
    StyleWords();
    if (!driving_) {
        driving_ = true;
        nextWatchMs_ = connection_.GetClock().NowMs() + kDeviceWatchIntervalMs;
        driveTimer_.start(kUpgradeDriveMs);
    }
    Sync();
}

void UpgradeDialog::resizeEvent(QResizeEvent* event) {
    skin::SkinMessageBox::resizeEvent(event);
    if (bar_ != nullptr) {
        bar_->move(20, height() - 40);
    }
}

void UpgradeDialog::Drive() {
    const std::uint64_t now = connection_.GetClock().NowMs();
    if (flow_.Registered() && now >= nextWatchMs_) {
        nextWatchMs_ = now + kDeviceWatchIntervalMs;
        watcher_->RequestPoll();
    }
    flow_.FireDueTimers();
    Sync();
    EndWhenFlowEnded();
}

void UpgradeDialog::OnDeviceChange(const DeviceChange& change) {
    if (!flow_.Registered()) {
        return;
    }
    flow_.Deliver(change);
    Sync();
    EndWhenFlowEnded();
}

void UpgradeDialog::OnPolled() {
    if (startingPointTaken_) {
        return;
    }
    startingPointTaken_ = true;
    if (acceptWaiting_) {
        acceptWaiting_ = false;
        flow_.Accept();
    }
    Sync();
    EndWhenFlowEnded();
}

bool UpgradeDialog::Busy() const {
    if (acceptWaiting_) {
        return true;
    }
    if (flow_.DeviceStepPending()) {
        return true;
    }
    switch (flow_.State()) {
        case UpgradeState::kPrompt:
        case UpgradeState::kFinished:
            return false;
        default:
            return true;
    }
}

void UpgradeDialog::OnButton(int slot) {
    switch (slot) {
        case 0:
            if (acceptWaiting_) {
                return;
            }
            if (!startingPointTaken_) {
                // The transfer ends in the mouse's restart: the watcher must
                // know it present before that can begin (see OnPolled).
                acceptWaiting_ = true;
                break;
            }
            flow_.Accept();
            break;
        case 1:
            if (acceptWaiting_) {
                return;
            }
            flow_.Decline();
            break;
        case 2:
            flow_.PressOk();
            break;
        default:
            skin::SkinMessageBox::OnButton(slot);
            return;
    }
    Sync();
    EndWhenFlowEnded();
}

void UpgradeDialog::reject() {
    if (IsBusy()) {
        return;
    }
    if (flow_.State() == UpgradeState::kPrompt) {
        flow_.Decline();
    } else {
        flow_.PressOk();
    }
    EndWhenFlowEnded();
}

void UpgradeDialog::EndWhenFlowEnded() {
    if (flow_.Ended() && !ending_) {
        ending_ = true;
        driveTimer_.stop();
        done(flow_.Result());
    }
}

void UpgradeDialog::Sync() {
    // While the transfer or the restart runs, nothing ends the window, and
    // Enter presses nothing; once finished, Enter is the OK.
    SetBusy(Busy());
    SetDefaultButton(Busy() ? -1 : flow_.State() == UpgradeState::kFinished ? 2 : 0);
    if (flow_.ChangeCount() != shownChanges_) {
        shownChanges_ = flow_.ChangeCount();
        shownText_ = DisplayText(i18n::TrUtf8("core", flow_.Text().c_str()));
        if (flow_.State() == UpgradeState::kFinished && flow_.TransferFailure().Failed()) {
            // Where the transfer stopped and why, in place of the text's
            // first blank line, so that the box holds it.
            if (shownText_.startsWith(QLatin1Char('\n'))) {
                shownText_.remove(0, 1);
            }
            shownText_ += QLatin1Char('\n') + QString::fromStdString(DescribeTransferFailure(
                                                  flow_.TransferFailure(), [](const char* text) {
                                                      return i18n::TrUtf8("core", text);
                                                  }));
        }
        shownCaption_ = i18n::Tr("core", flow_.Caption().c_str());
        SetText(shownText_);
        SetCaption(shownCaption_);
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (skin::SkinButton* button = Button(slot)) {
            button->setVisible(flow_.PromptButtonsVisible());
            button->setEnabled(flow_.PromptButtonsVisible() && !acceptWaiting_);
        }
    }
    if (flow_.ProgressVisible() && bar_ == nullptr && isVisible()) {
        CreateProgressBar();
    }
    if (bar_ != nullptr) {
        bar_->setVisible(flow_.ProgressVisible());
        bar_->setEnabled(flow_.ProgressVisible());
        if (bar_->Pos() != flow_.Progress()) {
            bar_->SetPos(flow_.Progress());
        }
    }
    if (flow_.OkButtonVisible() && ok_ == nullptr && isVisible()) {
        CreateOkButton();
    }
}

void UpgradeDialog::CreateProgressBar() {
    bar_ = new skin::SkinProgressBar(this, kIdUpgradeProgress);
    bar_->LoadImages(kBarTrack, kBarPiece);
    bar_->SetRange(0, static_cast<std::int16_t>(flow_.ProgressMax()));
    bar_->SetMode(skin::SkinBarBase::kDeterminate);
    bar_->SetPos(0);
    bar_->move(20, height() - 40);
    bar_->SetDescription(i18n::Tr("Upgrade", "How much of the new firmware the mouse has taken."));
    if (Help()) {
        Help()->Watch(bar_);
    }
    bar_->show();
}

void UpgradeDialog::CreateOkButton() {
    if (AddButton(OkWord(), 160, kUpgradeDialogOk, 40,
                  i18n::Tr("Upgrade",
                           "Closes this window; the program goes on with the new firmware."))) {
        ok_ = Button(ButtonsDefined() - 1);
        StyleWords();
        ok_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace zul::app
