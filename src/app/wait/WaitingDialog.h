// SPDX-License-Identifier: GPL-2.0-or-later
// The waiting window: the skinned message box shown while the profiles are
// loaded from the mouse or saved to it, and the owner of the two workers that
// do that work (version check, profile load or save). Its bar moves on a
// timer of the GUI thread while they run.
//
// Threads: the window and its bar live on the GUI thread. The workers reach
// it only through queued calls, or blocking queued calls that a stop request
// releases, so the GUI thread may stop and join them at any time. The main
// window polls the done flags on its timers and joins only when they say the
// work has ended; the destructor stops and joins whatever still runs.
#pragma once

#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "device/UiText.h"
#include "skin/SkinMessageBox.h"
#include "upgrade/VersionCheck.h"

namespace zul {
class DeviceConnection;
struct DeviceProfileSet;
class FirmwareTransfer;
namespace skin {
class SkinDelayBar;
class GuiDispatch;
}  // namespace skin
}  // namespace zul

namespace zul::app {

using skin::GuiDispatch;

enum class WaitMode {
    kLoad,  // direction 0: the profiles are read from the mouse
    kSave,  // direction 1: the profiles are written to the mouse
};

// The two uses of the window.
// Marked texts of the context "Waiting": i18n::Tr("Waiting", kLoadingTitle).
inline constexpr const char* kLoadingTitle = QT_TRANSLATE_NOOP("Waiting", "Loading Profiles");
inline constexpr const char* kLoadingText =
    QT_TRANSLATE_NOOP("Waiting", "Please wait while Profiles are being loaded from your Zul Mouse");
inline constexpr const char* kSavingTitle = QT_TRANSLATE_NOOP("Waiting", "Saving Profiles");
inline constexpr const char* kSavingText =
    QT_TRANSLATE_NOOP("Waiting", "Please wait while Profiles are being saved to your Zul Mouse");
inline constexpr int kWaitingRangeMax = 5000;
inline constexpr int kIdDelayBar = 1173;

// What the workers need from the main window. Every call runs on the GUI
// thread; the workers hand their data over in the call.
class WaitingHost {
  public:
    virtual ~WaitingHost() = default;

    // The version check has read the mouse's version: the window's copy of the
    // versions (texts, pre-upgrade version) is replaced by `versions`, its title
    // strip repainted. Queued.
    virtual void VersionChecked(const FirmwareVersionState& versions) = 0;
    // The browser panels go to the download and the home page. Queued.
    virtual void NavigateBrowsers(const std::string& /*downloadUrl*/,
                                  const std::string& /*homeUrl*/) {}
    // The upgrade was declined or did not end with its OK: the program ends. Queued.
    virtual void QuitApplication() = 0;

    // Load mode: the profiles as read, macros in their button slots, and the
    // result of the load (empty, or the first failed command's result). The
    // worker waits until this has returned before it reports the work done.
    virtual void ProfilesLoaded(const DeviceProfileSet& set, std::error_code result) = 0;
    // A message of the load for the user (text, caption). Queued.
    virtual void ShowDeviceMessage(const UiText& /*text*/, const char* /*caption*/) {}

    // Save mode: the pointer settings of profile `index` go to the desktop.
    // The save waits until this has returned.
    virtual void ApplyPointerSettings(const DeviceProfileSet& /*set*/, int /*index*/) {}
    // Save mode: the save has ended with `result` (empty, or the first failed
    // command's result). The worker waits until this has returned before it
    // reports the work done.
    virtual void ProfilesSaved(std::error_code /*result*/) {}
};

class WaitingDialog final : public skin::SkinMessageBox {
    Q_OBJECT

  public:
    // `connection` holds the mouse link and stays with the main window; the
    // workers use it only between StartWaitingWorkers and the done flags.
    // `transfer` sends the firmware when an upgrade runs. `versions` is copied.
    WaitingDialog(QWidget* owner, const QString& title, const QString& text, int progressMin,
                  int progressMax, WaitMode mode, DeviceConnection& connection,
                  FirmwareTransfer& transfer, const FirmwareVersionState& versions,
                  WaitingHost& host);
    // Stops and joins every worker that still runs.
    ~WaitingDialog() override;
    // Escape, the close button and the window's close end a load's window
    // (not its work); a save's window shows no close button and cannot be
    // closed: only EndDialog ends it.

    // Save mode: the profiles to write. Load mode: the values that stay where a
    // read fails (zero unless set). Copied; set before the workers start.
    void SetProfiles(const DeviceProfileSet& set);
    // The main window's state byte for the load sequence (2 while loading).
    void SetStateByte(std::uint8_t state) { stateByte_ = state; }

    // True when the dialog has its mouse link and can start.
    bool HasLinks() const;
    // Clears the done flags, sets VersionCheckBusy, clears WaitingReady and
    // starts the version and profile workers and the bar. Call once, on the GUI thread.
    void StartWaitingWorkers();
    // Stops the bar and asks the workers from `first` on (0 version, 1 profile) to
    // stop and joins them. Returns at once for workers that have ended.
    void StopWaitingWorkers(int first = 0);
    // Ends the window's modal run with `result` (nothing when it is not shown).
    void EndDialog(int result);

    // The version worker has ended (the window was shown and has ended, or was
    // never shown because the check failed or the upgrade was declined).
    bool VersionWorkerDone() const { return versionDone_.load() != 0; }
    bool WorkerDone() const { return VersionWorkerDone(); }
    // The load or save has ended and its result was handed to the host.
    bool ProfileWorkDone() const { return workDone_.load() != 0; }
    // The bar moves no more: the work has ended (or the window was never shown).
    bool ProgressDone() const { return progressDone_.load() != 0 || workDone_.load() != 0; }
    // The result of the window's modal run (0 from its close button).
    int ModalResult() const { return modalResult_.load(); }
    // The version worker has shown the window.
    bool WasShown() const { return shown_.load() != 0; }
    // Nothing more will happen: the work is done, or the version worker ended
    // without showing the window. The main window then stops and discards it.
    bool Finished() const { return ProfileWorkDone() || (VersionWorkerDone() && !WasShown()); }

    WaitMode Mode() const { return mode_; }
    const QString& Title() const { return title_; }
    const QString& Text() const { return text_; }
    skin::SkinDelayBar* DelayBar() const { return bar_; }
    // The version check's result in this run (valid once VersionWorkerDone()).
    bool VersionCheckPassed() const { return versionPassed_.load() != 0; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    class VersionHost;
    enum Worker { kVersionWorker = 0, kProfileWorker = 1, kWorkerCount = 2 };

    void RunVersionWorker();
    void RunProfileWorker();
    // A tick of the bar's timer.
    void StepBar();
    // Sleeps `ms` of real time; false when the worker is asked to stop.
    bool Pause(Worker worker, int ms);
    bool StopRequested(Worker worker) const { return stop_[worker].load() != 0; }
    // The version worker's modal run of this window, on the GUI thread.
    void RunModal();
    void CreateDelayBar();

    WaitMode mode_;
    DeviceConnection& connection_;
    FirmwareTransfer& transfer_;
    FirmwareVersionState versions_;
    WaitingHost& host_;
    QString title_, text_;
    std::unique_ptr<DeviceProfileSet> profiles_;
    std::uint8_t stateByte_ = 2;
    int progressMin_ = 0;
    int progressMax_ = kWaitingRangeMax;
    skin::SkinDelayBar* bar_ = nullptr;
    bool endRequested_ = false;
    bool started_ = false;

    std::unique_ptr<GuiDispatch> dispatch_;
    std::atomic<std::uint8_t> painted_{0};
    std::atomic<std::uint8_t> shown_{0};
    std::atomic<std::uint8_t> versionDone_{0};
    std::atomic<std::uint8_t> workDone_{0};
    std::atomic<std::uint8_t> progressDone_{0};
    std::atomic<std::uint8_t> versionPassed_{0};
    std::atomic<int> modalResult_{0};
    std::atomic<std::uint8_t> stop_[kWorkerCount] = {};
    std::thread workers_[kWorkerCount];
    // Moves the bar on every 100 ms while the work runs.
    QTimer barTimer_;
};

}  // namespace zul::app
