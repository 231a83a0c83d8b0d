// SPDX-License-Identifier: GPL-2.0-or-later
// The main window and the mouse: the connect timer that greets it and ends
// the first load, the presence timer, and what the waiting window's workers
// hand back.
#include <QLabel>
#include <QTimer>

#include "app/main/DeviceTimers.h"
#include "app/main/LibraryWalk.h"
#include "app/main/MainWindow.h"
#include "app/main/OptionsSection.h"
#include "app/main/WindowPointerSettings.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "i18n/Translations.h"

namespace zul::app {

namespace {

const char* const kUdevRuleNotice = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Your Zul Mouse was found, but this user may not open it (permission denied).\n"
    "Install packaging/70-quorvane-zul.rules into /etc/udev/rules.d/, run "
    "'sudo udevadm control --reload' and plug the mouse in again.");
const char* const kNoAnswerNotice =
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your Zul Mouse does not answer. Still trying...\n"
                      "If this stays, unplug the mouse and plug it in again.");

}  // namespace

namespace {
enum LinkJob : int {
    kJobGreet = 0,     // ConnectAndLoad(true, true, 0)
    kJobPresence = 1,  // the presence poll
};
}  // namespace

void MainWindow::OnConnectTimer() {
    ++moments_.connectTicks;
    if (moments_.firstTickAfterLoad == 0 &&
        moments_.profilesLoaded != std::chrono::steady_clock::time_point{}) {
        moments_.firstTickAfterLoad = moments_.connectTicks;
    }
    // The worker has the link (a greeting or a poll under way): next tick.
    if (linkWorker_->Busy()) {
        return;
    }
    switch (OnConnectTick(connection_.Link())) {
        case ConnectTick::kUpgradeReopened:
            return;
        case ConnectTick::kConnect:
            // While the load's window lives its workers own the link: an
            // upgrade closes and reopens it on a worker of its own, with the
            // busy flags clear in between, and a greeting then would race it.
            if (waiting_ == nullptr) {
                linkWorker_->Start(kJobGreet);
            } else {
                CheckFirstLoad();
            }
            return;
        case ConnectTick::kCheckFirstLoad:
            CheckFirstLoad();
            return;
    }
}

void MainWindow::RunLinkJob(int job) {
    if (job == kJobGreet) {
        connection_.ConnectAndLoad(true, true, 0);
    } else {
        PollPresence(connection_.Link(), clock_);
    }
}

void MainWindow::LinkJobDone(int job) {
    if (job == kJobGreet) {
        if (loadWanted_.exchange(false)) {
            // Greeted: the mouse may be opened after all. A mouse that did not
            // answer is still being tried until the load has ended.
            if (deviceNoticeText_ == kUdevRuleNotice) {
                SetDeviceNotice(nullptr);
            }
            StartProfileLoad();
        } else if (connection_.Link().open == 0 && connection_.LastFoundInterface()) {
            // The mouse is there but could not be used: say why, and try
            // again on the next tick.
            SetDeviceNotice(connection_.LastOpenDeniedAccess() ? kUdevRuleNotice : kNoAnswerNotice);
        }
    }
    if (savePending_) {
        StartSave();
    }
}

void MainWindow::StartProfileLoad() {
    stateByte_ = kStateLoadingProfiles;
    loadResult_.clear();
    waiting_ = std::make_unique<WaitingDialog>(
        this, i18n::Tr("Waiting", kLoadingTitle), i18n::Tr("Waiting", kLoadingText), 0,
        kWaitingRangeMax, WaitMode::kLoad, connection_, transfer_, versions_, *this);
    // Where a read fails, the initial values stay.
    waiting_->SetProfiles(editor_.Set());
    waiting_->SetStateByte(stateByte_);
    // The load's window closed by its owner (its close button, Escape, a
    // signal) before the profiles were read: the window below cannot be used
    // without them, and a mouse that does not answer may hold the load for
    // minutes, so the program ends as CANCEL does.
    connect(
        waiting_.get(), &QDialog::finished, this,
        [this] {
            if (waiting_ != nullptr && !waiting_->ProfileWorkDone() &&
                Flags().initialLoadDone == 0) {
                EndProgram(0);
            }
        },
        Qt::QueuedConnection);
    waiting_->StartWaitingWorkers();
}

void MainWindow::CheckFirstLoad() {
    if (waiting_ && waiting_->VersionWorkerDone() && !waiting_->WasShown()) {
        // The version check failed (or the upgrade was declined, and the program
        // is ending): the window was never shown and no load ran.
        waiting_->StopWaitingWorkers(0);
        waiting_.reset();
        if (!quitRequested_) {
            SetDeviceNotice(kNoAnswerNotice);
            // The connect timer greets the mouse again on its next tick.
            connection_.Disconnect();
        }
        return;
    }
    if (!FirstLoadFinished(waiting_ != nullptr, waiting_ && waiting_->ProfileWorkDone())) {
        return;
    }
    if (!WaitingWindowEnded([this] { CheckFirstLoad(); })) {
        return;
    }
    connectTimer_.stop();
    SetDeviceNotice(nullptr);
    setEnabled(true);
    waiting_->StopWaitingWorkers(0);
    waiting_.reset();
    editor_.StartUpVisit();
    // What the mouse holds now: closing asks only about changes to it.
    unapplied_.Take(editor_);
    ShowProfiles();
    BringToFront();
    setFocus(Qt::OtherFocusReason);
    Flags().initialLoadDone = 1;
    moments_.ready = std::chrono::steady_clock::now();
    moments_.readyTick = moments_.connectTicks;
    if (loadResult_) {
        ShowMessage(i18n::Tr("MainWindow", "Loading Profiles"),
                    i18n::Tr("MainWindow",
                             "The profiles could not all be read from your Zul Mouse. "
                             "Settings that were not read show initial values, not the "
                             "mouse's. Restart the program to read them again."));
    }
}

bool MainWindow::WaitingWindowEnded(const std::function<void()>& retry) {
    if (!waiting_->WasShown() || waiting_->VersionWorkerDone()) {
        return true;
    }
    // The window's modal run is on this thread's stack below us: end it, and
    // look again once it has returned to the version worker.
    waiting_->EndDialog(0);
    QTimer::singleShot(kWaitingEndPollMs, this, retry);
    return false;
}

void MainWindow::SetDeviceNotice(const char* text) {
    deviceNoticeText_ = text;
    if (deviceNotice_ == nullptr) {
        return;
    }
    deviceNotice_->setText(text != nullptr ? i18n::Tr("MainWindow", text) : QString());
    deviceNotice_->setVisible(text != nullptr);
}

void MainWindow::OnPresenceTimer() {
    if (linkWorker_->Busy()) {
        return;
    }
    const HidInterfaceRecord* selected = SelectedEntry(interfaces_, selected_);
    const PresenceTick tick = PresenceDecision(selected, connection_.Link());
    if (tick == PresenceTick::kPresent) {
        // A silent mouse takes seconds to fail the poll: the worker waits for it.
        linkWorker_->Start(kJobPresence);
        return;
    }
    if (tick != PresenceTick::kLost) {
        return;
    }
    presenceTimer_.stop();
    ShowMessage(i18n::Tr("MainWindow", "Error"),
                i18n::Tr("MainWindow", "No Quorvane Zul detected!"));
    EndProgram(1);
}

void MainWindow::VersionChecked(const FirmwareVersionState& versions) {
    versions_ = versions;
    if (options_ != nullptr) {
        options_->SetVersionTexts(versions_.texts);
    }
    update(QRect(0, 0, width(), 26));
}

void MainWindow::QuitApplication() {
    quitRequested_ = true;
    EndProgram(0);
}

void MainWindow::ProfilesLoaded(const DeviceProfileSet& set, std::error_code result) {
    editor_.Set() = set;
    loadResult_ = result;
    moments_.profilesLoaded = std::chrono::steady_clock::now();
}

void MainWindow::ShowDeviceMessage(const UiText& text, const char* caption) {
    // The core's texts, marked with ZUL_TEXT("core", ...), in the program's language.
    ShowMessage(i18n::Tr("core", caption), i18n::Tr(text));
}

void MainWindow::ApplyPointerSettings(const DeviceProfileSet& set, int index) {
    // The save sequence decides whether the desktop follows (as it does for
    // zulctl); the window says afterwards whether it did.
    pointerApplied_ = true;
    pointerRefused_ = !editor_.ApplyWindowsPointerSettings(set, index);
    pointerRefusal_ = pointerRefused_ ? editor_.PointerRefusal() : UiText{};
}

void MainWindow::ProfilesSaved(std::error_code result) {
    saveResult_ = result;
}

}  // namespace zul::app
