// A plain stand-in for the waiting window's workers, built only until the
// waiting window's own implementation (src/app/wait/WaitingDlg.cpp) is there:
// the version read, the load or save on a worker, results handed to the host
// on the GUI thread, the window shown without a modal run. No upgrade.
#include <QShowEvent>
#include <chrono>

#include "app/wait/WaitingDlg.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "skin/GuiThread.h"

namespace zul::app {

class GuiDispatch {};

CWaitingDlg::CWaitingDlg(QWidget* owner, const QString& title, const QString& text, int progressMin,
                         int progressMax, WaitMode mode, DeviceConnection& connection,
                         FirmwareTransfer& transfer, const FirmwareVersionState& versions,
                         WaitingHost& host)
    : skin::CBitmapMessageBox(owner),
      mode_(mode),
      connection_(connection),
      transfer_(transfer),
      versions_(versions),
      host_(host),
      profiles_(std::make_unique<DeviceProfileSet>()),
      progressMin_(progressMin),
      progressMax_(progressMax) {
    SetCaption(title);
    SetText(text);
    // The close button is shown only while loading profiles, not while saving them.
    SetCloseButton(mode == WaitMode::kLoad);
}

CWaitingDlg::~CWaitingDlg() {
    // Stops and joins all three workers before the members their lambdas use through `this` are
    // destroyed.
    StopWaitingWorkers(0);
}

void CWaitingDlg::SetProfiles(const DeviceProfileSet& set) {
    *profiles_ = set;
}

bool CWaitingDlg::HasLinks() const {
    return connection_.Link().open != 0;
}

void CWaitingDlg::StartWaitingWorkers() {
    // Assigning a new std::thread to a workers_ slot that still holds a joinable thread calls
    // std::terminate, so a second start is ignored.
    if (started_) {
        return;
    }
    started_ = true;
    // Both flags are set before either thread starts, so the profile worker always finds the
    // version check busy and waits for it.
    Flags().versionCheckBusy = 1;
    Flags().waitingReady = 0;
    workers_[0] = std::thread([this] { RunVersionWorker(); });
    workers_[1] = std::thread([this] { RunProfileWorker(); });
    progressDone_ = 1;
}

void CWaitingDlg::RunVersionWorker() {
    FirmwareVersion version;
    // A result of 0 is a successful read. On failure nothing is posted or shown, versionDone_
    // still ends the profile worker's wait, and shown_ stays 0, so no load or save happens.
    if (ReadFirmwareVersion(connection_.Link(), version) == 0) {
        versions_.texts = FormatVersionTexts(version);
        // The posted lambda carries a copy taken now rather than reading versions_ when it runs.
        const FirmwareVersionState versions = versions_;
        skin::PostToGuiThread(this, [this, versions] { host_.VersionChecked(versions); });
        versionPassed_ = 1;
        Flags().profileWorkBusy = 1;
        Flags().versionCheckBusy = 0;
        skin::RunOnGuiThread(this, [this] {
            show();
            shown_ = 1;
        });
        // waitingReady is set only after the show request, and together with versionCheckBusy
        // cleared it releases the profile worker.
        Flags().waitingReady = 1;
        // The version worker then polls every 10 ms until a stop is requested or EndDialog sets a
        // nonzero result, keeping profileWorkBusy at 1 until then.
        while (!StopRequested(0) && modalResult_.load() == 0) {
            Pause(0, 10);
        }
    }
    versionDone_ = 1;
    Flags().profileWorkBusy = 0;
}

void CWaitingDlg::RunProfileWorker() {
    // The wait also ends when the version worker has finished, which covers a failed read that
    // never sets waitingReady.
    while (!StopRequested(1) && versionDone_ == 0 &&
           (Flags().versionCheckBusy != 0 || Flags().waitingReady == 0)) {
        Pause(1, 10);
    }
    if (StopRequested(1) || shown_ == 0) {
        return;
    }
    DeviceProfileSet& set = *profiles_;
    if (mode_ == WaitMode::kLoad) {
        const int result =
            LoadAllProfiles(connection_.Link(), connection_.GetClock(), stateByte_, set, {});
        // The host receives the dialog's own profile set by reference, not a copy.
        skin::RunOnGuiThread(this, [this, &set, result] { host_.ProfilesLoaded(set, result); });
    } else {
        const int result = SaveAllProfiles(connection_.Link(), connection_.GetClock(), set,
                                           [this](const DeviceProfileSet& s, int index) {
                                               skin::RunOnGuiThread(this, [this, &s, index] {
                                                   host_.ApplyPointerSettings(s, index);
                                               });
                                           });
        skin::RunOnGuiThread(this, [this, result] { host_.ProfilesSaved(result); });
    }
    workDone_ = 1;
    Flags().profileWorkBusy = 0;
}

void CWaitingDlg::RunProgressWorker() {}

// The full pause is always slept. The result is true when no stop has been requested for this
// worker and false otherwise.
bool CWaitingDlg::Pause(int worker, int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return !StopRequested(worker);
}

bool CWaitingDlg::StopRequested(int worker) const {
    return stop_[worker].load() != 0;
}

void CWaitingDlg::StopWaitingWorkers(int first) {
    // All the stop flags are raised before any join, so every worker sees its stop while an
    // earlier one is still being joined. Workers that were never started are not joinable and are
    // skipped.
    for (int i = first; i < 3; ++i) {
        stop_[i] = 1;
    }
    for (int i = first; i < 3; ++i) {
        if (workers_[i].joinable()) {
            workers_[i].join();
        }
    }
}

void CWaitingDlg::EndDialog(int result) {
    // 0 is the running state that the version worker waits on, so a result of 0 is stored as -1.
    // For example, EndDialog(0) leaves -1, which ends that worker's loop.
    modalResult_ = result == 0 ? -1 : result;
    hide();
}

void CWaitingDlg::CreateDelayBar() {}

int CWaitingDlg::RunModalOnGuiThread(int /*worker*/) {
    return 0;
}

void CWaitingDlg::showEvent(QShowEvent* event) {
    skin::CBitmapMessageBox::showEvent(event);
}

void CWaitingDlg::paintEvent(QPaintEvent* event) {
    skin::CBitmapMessageBox::paintEvent(event);
    painted_ = 1;
}

void CWaitingDlg::keyPressEvent(QKeyEvent* event) {
    skin::CBitmapMessageBox::keyPressEvent(event);
}

void CWaitingDlg::closeEvent(QCloseEvent* event) {
    skin::CBitmapMessageBox::closeEvent(event);
}

void CWaitingDlg::reject() {}

}  // namespace zul::app
