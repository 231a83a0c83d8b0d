// SPDX-License-Identifier: GPL-2.0-or-later
// The upgrade window: the skinned message box over the upgrade flow. It shows
// the prompt, and once accepted the transfer's progress, the restart of the
// mouse and the outcome with a single OK button. It runs on the GUI thread;
// the flow's own worker sends the image, the device watcher's own thread
// enumerates the devices, and the window follows the flow's state on its
// timer and hands the watcher's changes to the flow.
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "skin/GuiDispatch.h"
#include "skin/SkinMessageBox.h"
#include "upgrade/UpgradeFlow.h"

namespace zul {
class DeviceConnection;
class FirmwareTransfer;
namespace platform {
class DeviceWatcher;
}
namespace skin {
class SkinProgressBar;
class SkinButton;
}  // namespace skin
}  // namespace zul

namespace zul::app {

inline constexpr int kIdUpgradeProgress = 1173;
// How often the window follows the flow: its timers, the progress, the
// device watcher (which polls at its own interval on the connection's clock).
inline constexpr int kUpgradeDriveMs = 50;

class UpgradeDialog final : public skin::SkinMessageBox {
    Q_OBJECT

  public:
    // `connection` holds the mouse link being upgraded and the version read
    // at connection; `versions` the version before the upgrade.
    UpgradeDialog(QWidget* owner, const UpgradePromptSetup& setup, DeviceConnection& connection,
                  FirmwareTransfer& transfer, const FirmwareVersionState& versions);
    // Waits for the transfer's worker and the device watcher's thread;
    // nothing is terminated.
    ~UpgradeDialog() override;

    UpgradeFlow& Flow() { return flow_; }
    skin::SkinProgressBar* ProgressBar() const { return bar_; }
    skin::SkinButton* OkButton() const { return ok_; }
    // The text as the window shows it (line ends as line feeds).
    const QString& ShownText() const { return shownText_; }
    const QString& ShownCaption() const { return shownCaption_; }
    // The upgrade was chosen before the watcher had taken its starting point:
    // it begins once that is taken, so that the mouse's restart is seen to
    // take it away. Meanwhile the prompt's buttons are disabled and nothing
    // ends the window.
    bool AcceptWaiting() const { return acceptWaiting_; }

    // Follows the flow once: device changes, due timers, texts, buttons and
    // progress. Runs on the window's timer.
    void Drive();

    // Every 50 ms while shown: watches for the mouse and moves the flow on.
    const QTimer& DriveTimer() const { return driveTimer_; }
    // Escape and the window's close: a decline at the prompt, the OK once
    // finished, refused while the transfer or the restart runs.
    void reject() override;

  protected:
    void OnButton(int slot) override;
    void showEvent(QShowEvent* event) override;
    // The bar keeps its place 40 pixels above the bottom when a text of
    // another length makes the box taller or shorter.
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTimer driveTimer_;
    // The transfer or the restart runs: nothing may end the window.
    bool Busy() const;
    void Sync();
    void CreateProgressBar();
    void CreateOkButton();
    // Every button's word in one bold size that fits the widest.
    void StyleWords();
    void EndWhenFlowEnded();
    // On the GUI thread, from the watcher's thread.
    void OnDeviceChange(const DeviceChange& change);
    void OnPolled();

    DeviceConnection& connection_;
    UpgradeFlow flow_;
    // Carries the watcher's changes to the GUI thread; outlives the watcher.
    skin::GuiDispatch dispatch_;
    std::unique_ptr<platform::DeviceWatcher> watcher_;
    std::uint64_t nextWatchMs_ = 0;
    bool driving_ = false;
    bool startingPointTaken_ = false;
    bool acceptWaiting_ = false;
    skin::SkinProgressBar* bar_ = nullptr;
    skin::SkinButton* ok_ = nullptr;
    int shownChanges_ = -1;
    QString shownText_, shownCaption_;
    bool ending_ = false;
};

// The flow's texts carry Windows line ends; the window shows line feeds.
QString DisplayText(const std::string& text);

}  // namespace zul::app
