// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/wait/WaitingDialog.h"

#include <QPaintEvent>
#include <QPointer>
#include <QShowEvent>

#include "app/wait/SkinSetup.h"
#include "app/wait/UpgradeDialog.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "device/ProfileSet.h"
#include "i18n/Translations.h"
#include "skin/GuiDispatch.h"
#include "skin/HoverHelp.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinResourceIds.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::app {

namespace {
constexpr int kReadyPollMs = 10;
constexpr int kBarStepMs = 100;
constexpr int kBarGap = 4;
}  // namespace

// The version check as the version worker runs it: what it shows goes to the
// GUI thread, the upgrade window runs there while the worker waits for it.
class WaitingDialog::VersionHost final : public VersionCheckHost {
  public:
    explicit VersionHost(WaitingDialog& dialog) : dialog_(dialog) {}

    void PublishVersionTexts(const VersionTexts&) override {
        // The check has updated the worker's copy of the versions by now.
        dialog_.dispatch_->Post([host = &dialog_.host_, versions = dialog_.versions_] {
            host->VersionChecked(versions);
        });
    }
    void NavigateBrowsers(std::string_view downloadUrl, std::string_view homeUrl) override {
        dialog_.dispatch_->Post(
            [host = &dialog_.host_, download = std::string(downloadUrl),
             home = std::string(homeUrl)] { host->NavigateBrowsers(download, home); });
    }
    void RepaintTitle() override {}  // VersionChecked repaints the title strip

    int RunUpgradeDialog(const UpgradePromptSetup& setup, HidDeviceLink&) override {
        WaitingDialog& d = dialog_;
        // The call takes copies of what the worker owns, so that a stop
        // (which lets the worker go) leaves it nothing that goes away. The
        // connection and the transfer belong to the main window.
        const std::optional<int> result = d.dispatch_->Call<int>(
            [dialog = &d, setup, connection = &d.connection_, transfer = &d.transfer_,
             versions = d.versions_] {
                UpgradeDialog upgrade(dialog->parentWidget(), setup, *connection, *transfer,
                                      versions);
                return upgrade.exec();
            },
            d.stop_[kVersionWorker]);
        return result.value_or(0);
    }

    void PostQuit() override {
        if (!dialog_.StopRequested(kVersionWorker)) {
            dialog_.dispatch_->Post([host = &dialog_.host_] { host->QuitApplication(); });
        }
    }

  private:
    WaitingDialog& dialog_;
};

WaitingDialog::WaitingDialog(QWidget* owner, const QString& title, const QString& text,
                             int progressMin, int progressMax, WaitMode mode,
                             DeviceConnection& connection, FirmwareTransfer& transfer,
                             const FirmwareVersionState& versions, WaitingHost& host)
    : skin::SkinMessageBox(owner),
      mode_(mode),
      connection_(connection),
      transfer_(transfer),
      versions_(versions),
      host_(host),
      title_(title),
      text_(text),
      profiles_(std::make_unique<DeviceProfileSet>()),
      progressMin_(progressMin),
      progressMax_(progressMax),
      dispatch_(std::make_unique<GuiDispatch>()) {
    SetBackground(skin::res::kMessageBoxBackground);
    SetImages(StandardMessageBoxImages());
    // This window's close images are bitmaps.
    SetCloseImagesCompressed(false);
    SetButtonsToCreate(0);
    SetTextMargins(20, 60, 20, 50);
    // A save cannot be interrupted from its window.
    SetBusy(mode == WaitMode::kSave);
    SetCaption(title);
    SetText(text);
    connect(&barTimer_, &QTimer::timeout, this, &WaitingDialog::StepBar);
}

WaitingDialog::~WaitingDialog() {
    StopWaitingWorkers(0);
}

void WaitingDialog::SetProfiles(const DeviceProfileSet& set) {
    *profiles_ = set;
}

bool WaitingDialog::HasLinks() const {
    return connection_.Link().backend != nullptr && connection_.Link().open != 0;
}

void WaitingDialog::StartWaitingWorkers() {
    if (started_) {
        return;
    }
    started_ = true;
    versionDone_ = 0;
    workDone_ = 0;
    progressDone_ = 0;
    Flags().versionCheckBusy = 1;
    Flags().waitingReady = 0;
    workers_[kVersionWorker] = std::thread([this] { RunVersionWorker(); });
    workers_[kProfileWorker] = std::thread([this] { RunProfileWorker(); });
    barTimer_.start(kBarStepMs);
}

void WaitingDialog::StopWaitingWorkers(int first) {
    barTimer_.stop();
    for (int i = std::max(first, 0); i < kWorkerCount; ++i) {
        stop_[i] = 1;
    }
    dispatch_->WakeWaiters();
    for (int i = std::max(first, 0); i < kWorkerCount; ++i) {
        if (workers_[i].joinable()) {
            workers_[i].join();
        }
    }
}

void WaitingDialog::EndDialog(int result) {
    endRequested_ = true;
    done(result);
}

bool WaitingDialog::Pause(Worker worker, int ms) {
    return dispatch_->Sleep(ms, stop_[worker]);
}

void WaitingDialog::RunVersionWorker() {
    VersionHost host(*this);
    const bool passed = QueryFirmwareVersion(connection_.Link(), versions_, host);
    versionPassed_ = passed ? 1 : 0;
    if (passed && !StopRequested(kVersionWorker)) {
        Flags().profileWorkBusy = 1;
        Flags().versionCheckBusy = 0;
        shown_ = 1;
        dispatch_->Call([this] { RunModal(); }, stop_[kVersionWorker]);
    }
    // Whether the check passed or not, it is over: the connect tick and the
    // presence poll go on (a failed check would otherwise stop them for good).
    Flags().versionCheckBusy = 0;
    versionDone_ = 1;
    Flags().profileWorkBusy = 0;
}

// The window may be ended, or even deleted, from inside its own modal run
// (the main window's timers keep running in it).
void WaitingDialog::RunModal() {
    if (endRequested_ || StopRequested(kVersionWorker)) {
        return;
    }
    QPointer<WaitingDialog> alive(this);
    const int result = exec();
    if (alive) {
        modalResult_ = result;
    }
}

void WaitingDialog::RunProfileWorker() {
    while (Flags().versionCheckBusy.load() != 0 || Flags().waitingReady.load() == 0) {
        // A failed check never shows the window: there is nothing to do.
        if ((versionDone_.load() != 0 && versionPassed_.load() == 0) ||
            !Pause(kProfileWorker, kReadyPollMs)) {
            return;
        }
    }
    HidDeviceLink& link = connection_.Link();
    Clock& clock = connection_.GetClock();
    if (mode_ == WaitMode::kSave) {
        const std::error_code result = SaveAllProfiles(
            link, clock, *profiles_, [this](const DeviceProfileSet& set, int index) {
                dispatch_->Call(
                    [host = &host_, set = &set, index] { host->ApplyPointerSettings(*set, index); },
                    stop_[kProfileWorker]);
            });
        dispatch_->Call([host = &host_, result] { host->ProfilesSaved(result); },
                        stop_[kProfileWorker]);
    } else {
        const std::error_code result = LoadAllProfiles(
            link, clock, stateByte_, *profiles_, [this](const UiText& text, const char* caption) {
                dispatch_->Post(
                    [host = &host_, text, caption] { host->ShowDeviceMessage(text, caption); });
            });
        auto loaded = std::make_shared<const DeviceProfileSet>(*profiles_);
        dispatch_->Call([host = &host_, loaded, result] { host->ProfilesLoaded(*loaded, result); },
                        stop_[kProfileWorker]);
    }
    workDone_ = 1;
    Flags().profileWorkBusy = 0;
}

void WaitingDialog::StepBar() {
    // The bar moves once the version check is over and the window is on
    // screen, one step a tick, until the work has ended.
    const bool failedUnseen =
        versionDone_.load() != 0 && versionPassed_.load() == 0 && painted_.load() == 0;
    if (workDone_.load() != 0 || failedUnseen) {
        barTimer_.stop();
        progressDone_ = 1;
        return;
    }
    if (Flags().versionCheckBusy.load() != 0 || painted_.load() == 0) {
        return;
    }
    if (bar_ != nullptr) {
        bar_->StepIt(1);
    }
}

void WaitingDialog::CreateDelayBar() {
    if (bar_ != nullptr) {
        return;
    }
    bar_ = new skin::SkinDelayBar(this, kIdDelayBar);
    bar_->LoadImages(skin::res::kBarTrack, skin::res::kBarPiece);
    bar_->SetRange(static_cast<std::int16_t>(progressMin_),
                   static_cast<std::int16_t>(progressMax_));
    bar_->SetMode(skin::SkinBarBase::kSliding);
    // The bar's place is 35 from the left, under the text: the text wraps to
    // two lines, and our bar is 21 pixels high where the window was drawn
    // for a 4-pixel one, so at 67 above the bottom it would hide the second.
    bar_->move(35, TextRect().bottom() + 1 + kBarGap);
    bar_->SetDescription(i18n::Tr("Waiting", "Moves while the program talks to the mouse."));
    if (Help()) {
        Help()->Watch(bar_);
    }
    bar_->show();
}

void WaitingDialog::showEvent(QShowEvent* event) {
    Flags().waitingReady = 1;
    skin::SkinMessageBox::showEvent(event);
    CreateDelayBar();
    if (skin::SkinButton* close = CloseButtonWidget()) {
        close->SetDescription(
            i18n::Tr("Waiting", "Closes this window; the profiles go on loading behind it."));
    }
    if (mode_ == WaitMode::kSave) {
        if (skin::SkinButton* close = CloseButtonWidget()) {
            close->hide();
            close->setEnabled(false);
        }
    }
}

void WaitingDialog::paintEvent(QPaintEvent* event) {
    skin::SkinMessageBox::paintEvent(event);
    painted_ = 1;
}

}  // namespace zul::app
