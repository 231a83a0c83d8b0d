// SPDX-License-Identifier: GPL-2.0-or-later
// The upgrade dialog without its window: its states, counters, texts,
// timers and reactions to buttons and device notifications. Whoever shows it
// (a window or the terminal) calls the inputs and shows the outputs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "device/Connection.h"
#include "upgrade/DeviceWatch.h"
#include "upgrade/FirmwareTransfer.h"
#include "upgrade/VersionCheck.h"

namespace zul {

enum class UpgradeState {
    kPrompt,
    kDownloading,
    kAwaitingRestart,
    kUnplugRequested,
    kRestarting,
    kVerifying,
    kFinished,
};

inline constexpr int kRestartPollTimer = 1136;
inline constexpr std::uint32_t kRestartPollMs = 2000;
inline constexpr int kDownloadPollTimer = 1137;
inline constexpr std::uint32_t kDownloadPollMs = 500;
inline constexpr std::uint32_t kArrivalConnectDelayMs = 7000;
inline constexpr std::uint32_t kAccessCodeWaitMs = 2000;

extern const char* const kUpgradeDownloadingText;
extern const char* const kUpgradeReprogrammingText;
extern const char* const kUpgradeUnplugText;
extern const char* const kUpgradeRestartText;
extern const char* const kUpgradeConnectText;
extern const char* const kUpgradeSuccessText;
extern const char* const kUpgradeFailureText;
extern const char* const kUpgradeAlertCaption;

// The firmware is one that must be unplugged by hand after a download
// (1.3.x or 1.4.x with patch 7 or more).
bool IsOldFirmware(const FirmwareVersion& connectionVersion);

class UpgradeFlow final : public FirmwareProgressSink {
  public:
    // `connection` holds the mouse link (the target) and the version it read
    // at connection; `versions` holds the pre-upgrade version.
    UpgradeFlow(DeviceConnection& connection, FirmwareTransfer& transfer,
                const FirmwareVersionState& versions, const UpgradePromptSetup& setup);
    ~UpgradeFlow() override;  // waits for the worker; no thread is killed
    UpgradeFlow(const UpgradeFlow&) = delete;
    UpgradeFlow& operator=(const UpgradeFlow&) = delete;

    // Buttons: the prompt's first (upgrade) and second (decline), and the OK
    // button of the finished dialog.
    void Accept();
    void Decline();
    void PressOk();

    void OnDownloadPollTick();
    void OnRestartPollTick();
    // Device-interface notifications, by interface name.
    void OnDeviceRemoved(std::string_view path);
    void OnDeviceArrived(std::string_view path);
    void Deliver(const DeviceChange& change);

    // With `on`, the reconnections, version reads, the access code and the
    // waits after them (seconds) run on a worker of the flow instead of the
    // caller's thread; FireDueTimers takes up their outcome once they have
    // ended, and device changes delivered meanwhile wait for it. A window
    // sets it, so that its thread never waits on the mouse. Off by default:
    // each call then does its whole work before it returns.
    void RunDeviceStepsOnWorker(bool on) { stepsOnWorker_ = on; }
    // A device step runs on the worker (or has ended and waits for FireDueTimers).
    bool DeviceStepPending() const { return stepThread_.joinable(); }

    // Takes up a device step that has ended, then runs the ticks of the
    // timers that are due on the connection's clock.
    void FireDueTimers();
    // When the next timer is due; UINT64_MAX when none runs.
    std::uint64_t NextTimerDueMs() const;
    // Blocks until the worker has stored its result.
    void WaitForDownload();

    // FirmwareProgressSink, called on the worker.
    void StepProgress() override;

    UpgradeState State() const { return state_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Text() const { return text_; }
    // Increases whenever the caption or the text changes.
    int ChangeCount() const { return changes_; }
    bool PromptButtonsVisible() const { return promptButtons_; }
    bool ProgressVisible() const { return progressVisible_; }
    int Progress() const { return progress_; }
    int ProgressMax() const { return progressMax_; }
    bool OkButtonVisible() const { return okButton_; }
    bool TimerRunning(int id) const;
    bool Registered() const { return registered_; }

    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    bool Succeeded() const { return succeeded_; }
    int MouseCounter() const { return mouseCounter_; }
    int SecondDeviceCounter() const { return secondCounter_; }
    bool WorkerStarted() const { return workerStarted_; }
    bool DownloadRunning() const { return downloadRunning_ != 0; }
    int DownloadResult() const { return downloadResult_; }
    // Why the image transfer failed, when the flow finished because of it
    // (Step::kNone otherwise): the windows and zulctl show it under the text.
    const FirmwareTransferFailure& TransferFailure() const { return transferFailure_; }

  private:
    struct Timer {
        bool running = false;
        std::uint32_t intervalMs = 0;
        std::uint64_t dueMs = 0;
    };

    // A null caption leaves the caption as it is.
    void Show(const char* text, const char* caption);
    void StartTimer(Timer& timer, std::uint32_t intervalMs);
    void EndDialog(int code);
    void Finish(bool success);
    bool IsOld() const;
    // Reads the version on the target link; false when the read fails or the link reports an error.
    bool ReadVersion(FirmwareVersion& version);
    void HandleRemoval(const std::string& path);
    void RunWorker();
    // What a restart poll or an arrival found on the mouse.
    struct DeviceOutcome {
        bool present = false;
        bool readOk = false;  // the version was read (restart poll: the exchange only)
        bool statusOk = false;
        FirmwareVersion version;
    };
    void AfterRestartPoll(const DeviceOutcome& outcome);
    void AfterVersionRead(const DeviceOutcome& outcome, int& counter);
    // Runs `work` (the mouse's side) and then `then` (the flow's state): at
    // once, or `work` on the step worker and `then` in FireDueTimers.
    void RunDeviceStep(std::function<void()> work, std::function<void()> then);
    void TakeUpDeviceStep();

    DeviceConnection& connection_;
    HidDeviceLink& target_;
    // The sibling keyboard's identity; the program never opens it.
    HidDeviceLink secondLink_;
    FirmwareTransfer& transfer_;
    const FirmwareVersionState& versions_;
    std::string mouseFragment_;
    std::string secondFragment_;

    UpgradeState state_ = UpgradeState::kPrompt;
    std::string caption_;
    std::string text_;
    int changes_ = 0;
    bool promptButtons_ = true;
    bool progressVisible_ = false;
    std::atomic<int> progress_{0};
    int progressMin_ = 0;
    int progressMax_ = 0;
    bool okButton_ = false;
    bool registered_ = true;
    Timer downloadPoll_;
    Timer restartPoll_;

    bool ended_ = false;
    int result_ = 0;
    bool succeeded_ = false;
    int mouseCounter_ = 0;
    int secondCounter_ = 0;

    std::thread worker_;
    bool workerStarted_ = false;
    std::atomic<int> downloadRunning_{0};
    std::atomic<int> downloadResult_{0};
    FirmwareTransferFailure transferFailure_;
    // A removal that came while the worker used the link, handled after it.
    std::string deferredRemoval_;

    bool stepsOnWorker_ = false;
    std::thread stepThread_;
    std::atomic<int> stepRunning_{0};
    std::function<void()> stepThen_;
    std::vector<DeviceChange> heldChanges_;
};

}  // namespace zul
