// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/UpgradeFlow.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/HidInterface.h"
#include "device/UiText.h"

namespace zul {

// The dialog's texts, each marked for translation. The leading blank lines and the CR LF endings
// are part of what is shown.
const char* const kUpgradeDownloadingText = ZUL_TEXT(
    "core", "\n\nDo not disconnect the device.\nDownloading new firmware to device now ......");
const char* const kUpgradeReprogrammingText =
    ZUL_TEXT("core", "\n\nDownload completed. Reprogramming the device now.\r\n");
const char* const kUpgradeUnplugText =
    ZUL_TEXT("core", "\n\nDownload completed. Please unplug the device now.\r\n");
const char* const kUpgradeRestartText =
    ZUL_TEXT("core", "\n\nPlease wait for your Zul Mouse to restart");
const char* const kUpgradeConnectText = ZUL_TEXT("core", "\n\nPlease connect the Device now.\r\n");
const char* const kUpgradeSuccessText = ZUL_TEXT(
    "core",
    "\n\nFirmware upgrade was successful!\nOnce your mouse becomes responsive again,\nPress OK "
    "to continue.");
const char* const kUpgradeFailureText =
    ZUL_TEXT("core",
             "\n\nFirmware upgrade was NOT successful!\nPlease restart the application and try "
             "again.\nPress OK to continue.");
const char* const kUpgradeAlertCaption = ZUL_TEXT("core", "Alert");

namespace {

// Builds the lowercase piece of a device interface name that picks out one interface of this
// vendor and product; interface 1, for example, ends in "&mi_01". Device names are lowercased
// before they are matched against it.
std::string HardwareIdFragment(int interfaceNumber) {
    char text[32];
    std::snprintf(text, sizeof text, "vid_%04x&pid_%04x&mi_%02d", unsigned{config::kVendorId},
                  unsigned{config::kProductId}, interfaceNumber);
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The mouse is present when an interface with its vendor and product id opens.
bool MousePresent(HidBackend& backend) {
    HidInterfaceList list;
    const bool found = EnumerateHidInterfaces(backend, config::kVendorId, config::kProductId, list);
    // The list is freed whether or not an interface was found.
    FreeHidInterfaceList(backend, list);
    return found;
}

}  // namespace

// 1.3.7 and 1.4.12 count as old; 1.3.6, 1.5.9 and 2.3.7 do not.
bool IsOldFirmware(const FirmwareVersion& v) {
    return v.major == 1 && (v.minor == 3 || v.minor == 4) && v.patch >= 7;
}

// target_ refers to the link the connection returns here; every read, handshake and transfer of
// the flow goes through it.
UpgradeFlow::UpgradeFlow(DeviceConnection& connection, FirmwareTransfer& transfer,
                         const FirmwareVersionState& versions, const UpgradePromptSetup& setup)
    : connection_(connection),
      target_(connection.Link()),
      transfer_(transfer),
      versions_(versions),
      mouseFragment_(HardwareIdFragment(config::kInterfaceNumber)),
      secondFragment_(HardwareIdFragment(0)),
      caption_(setup.caption),
      text_(setup.text),
      progressMin_(setup.progressMin),
      progressMax_(setup.progressMax) {
    progress_ = progressMin_;
}

// The destructor joins rather than detaches, so it blocks until a running device step and the
// download have returned, since both capture this.
UpgradeFlow::~UpgradeFlow() {
    if (stepThread_.joinable()) {
        stepThread_.join();
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

// changes_ grows on every call, even when the text is unchanged, so a viewer redraws whenever it
// sees a new count.
void UpgradeFlow::Show(const char* text, const char* caption) {
    text_ = text;
    if (caption != nullptr) {
        caption_ = caption;
    }
    ++changes_;
}

// The due time counts from the clock's current reading: a timer started at 10000 ms with a 500 ms
// interval first fires at 10500.
void UpgradeFlow::StartTimer(Timer& timer, std::uint32_t intervalMs) {
    timer.running = true;
    timer.intervalMs = intervalMs;
    timer.dueMs = connection_.GetClock().NowMs() + intervalMs;
}

bool UpgradeFlow::TimerRunning(int id) const {
    if (id == kDownloadPollTimer) {
        return downloadPoll_.running;
    }
    if (id == kRestartPollTimer) {
        return restartPoll_.running;
    }
    return false;
}

bool UpgradeFlow::IsOld() const {
    return IsOldFirmware(connection_.StoredFirmwareVersion());
}

// Clearing registered_ makes the device notification handlers ignore everything that follows; both
// timers stop.
void UpgradeFlow::EndDialog(int code) {
    ended_ = true;
    result_ = code;
    registered_ = false;
    downloadPoll_.running = restartPoll_.running = false;
}

// Only a prompt that has not ended takes the accept.
void UpgradeFlow::Accept() {
    if (state_ != UpgradeState::kPrompt || ended_) {
        return;
    }
    if (succeeded_) {
        EndDialog(kUpgradeAcceptCode);
        return;
    }
    // The accept moves the mouse counter from 0 to 1. The removal makes it 2, and newer versions
    // read after the restart make it 3 and then more.
    ++mouseCounter_;
    promptButtons_ = false;
    progressVisible_ = true;
    progress_ = progressMin_;
    Show(kUpgradeDownloadingText, nullptr);
    state_ = UpgradeState::kDownloading;
    downloadRunning_ = 1;
    // The poll timer starts before the worker, so that its period counts from
    // the accept and not from whenever the worker has begun.
    StartTimer(downloadPoll_, kDownloadPollMs);
    try {
        // The worker sends the image through target_ and reports each packet back to this object
        // through StepProgress.
        worker_ = std::thread([this] { RunWorker(); });
    } catch (const std::system_error&) {
        // Without a worker nothing would ever end the dialog: report the failure.
        downloadPoll_.running = false;
        downloadRunning_ = 0;
        Finish(false);
        return;
    }
    workerStarted_ = true;
}

// The result is stored before downloadRunning_ drops to 0, so a tick that sees 0 finds the final
// result.
void UpgradeFlow::RunWorker() {
    downloadResult_ = transfer_.SendFirmwareImage(&target_, this);
    downloadRunning_ = 0;
}

void UpgradeFlow::WaitForDownload() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

// A compare-exchange loop, so that progress never passes progressMax_. At the maximum the loop
// stops and the call does nothing.
void UpgradeFlow::StepProgress() {
    int now = progress_.load();
    while (now < progressMax_ && !progress_.compare_exchange_weak(now, now + 1)) {
    }
}

// Declining works only while the prompt's buttons are shown.
void UpgradeFlow::Decline() {
    if (state_ == UpgradeState::kPrompt && promptButtons_ && !ended_) {
        EndDialog(kUpgradeDeclineCode);
    }
}

void UpgradeFlow::PressOk() {
    if (okButton_ && !ended_) {
        EndDialog(kUpgradeDialogOk);
    }
}

// Acts on the first tick after the worker has finished. Earlier ticks, and ticks after the flow
// has ended or finished, return at once.
void UpgradeFlow::OnDownloadPollTick() {
    if (ended_ || state_ == UpgradeState::kFinished || downloadRunning_ != 0) {
        return;
    }
    downloadPoll_.running = false;
    WaitForDownload();  // the worker has stored its result; let its thread end
    // kRestarting here means a removal was handled directly, after the worker ended but before
    // this tick.
    if (state_ == UpgradeState::kRestarting && (downloadResult_ == 1 || IsOld())) {
        // The mouse left before this tick; the restart poll already waits for it.
    } else if (downloadResult_ == 1) {
        Show(kUpgradeReprogrammingText, nullptr);
        state_ = UpgradeState::kAwaitingRestart;
    } else if (IsOld()) {
        target_.flags.unplugRequested = 1;
        Show(kUpgradeUnplugText, kUpgradeAlertCaption);
        state_ = UpgradeState::kUnplugRequested;
        StartTimer(restartPoll_, kRestartPollMs);
    } else {
        // The worker has been joined: what it kept of the failure is ours to read.
        transferFailure_ = transfer_.Failure();
        Finish(false);
        return;
    }
    // A mouse removal seen during the download is handled only now, once the worker no longer uses
    // the link and the state above is set.
    if (!deferredRemoval_.empty()) {
        const std::string path = std::move(deferredRemoval_);
        deferredRemoval_.clear();
        HandleRemoval(path);
    }
}

void UpgradeFlow::Deliver(const DeviceChange& change) {
    // This is also true while a finished step waits for FireDueTimers, so changes stay queued
    // until its outcome is taken up.
    if (DeviceStepPending()) {
        // The step has the link; the change is taken up after it.
        heldChanges_.push_back(change);
        return;
    }
    if (change.arrived) {
        OnDeviceArrived(change.path);
    } else {
        OnDeviceRemoved(change.path);
    }
}

void UpgradeFlow::OnDeviceRemoved(std::string_view path) {
    if (!registered_ || ended_ || state_ == UpgradeState::kFinished) {
        return;
    }
    // Names are compared lowercased to match the lowercase fragments.
    const std::string name = LowerAscii(std::string(path));
    if (downloadRunning_ != 0) {
        // The worker owns the link until it has stored its result.
        if (Contains(name, mouseFragment_)) {
            // Only the latest mouse removal is kept; removals of other devices during the download
            // are dropped.
            deferredRemoval_ = name;
        }
        return;
    }
    HandleRemoval(name);
}

void UpgradeFlow::HandleRemoval(const std::string& name) {
    // Removals are ignored unless the mouse link is open and the name is the mouse's.
    if (target_.open == 0 || !Contains(name, mouseFragment_)) {
        return;
    }
    connection_.Disconnect();
    // Once the second device has counted, a removal only disconnects.
    if (secondCounter_ != 0) {
        return;
    }
    ++mouseCounter_;
    Show(kUpgradeRestartText, kUpgradeAlertCaption);
    state_ = UpgradeState::kRestarting;
    // Further notifications are ignored; the restart poll now looks for the mouse on its own.
    registered_ = false;
    StartTimer(restartPoll_, kRestartPollMs);
}

bool UpgradeFlow::ReadVersion(FirmwareVersion& version) {
    // Succeeds only when ReadFirmwareVersion returns no error and the link's send and reply
    // statuses are both 0.
    return !ReadFirmwareVersion(target_, version) && target_.sendStatus == 0 &&
           target_.replyStatus == 0;
}

void UpgradeFlow::OnDeviceArrived(std::string_view path) {
    if (!registered_ || ended_ || state_ == UpgradeState::kFinished || downloadRunning_ != 0) {
        return;
    }
    const std::string name = LowerAscii(std::string(path));
    // Shared by both lambdas, so that what the work finds outlives this call and reaches the
    // follow-up.
    auto outcome = std::make_shared<DeviceOutcome>();
    // The mouse path applies only while the link is closed and the second device has not counted.
    // The connect waits kArrivalConnectDelayMs before the version is read.
    if (target_.open == 0 && secondCounter_ == 0 && Contains(name, mouseFragment_)) {
        RunDeviceStep(
            [this, outcome] {
                connection_.ConnectAndLoad(false, false, kArrivalConnectDelayMs);
                outcome->readOk = ReadVersion(outcome->version);
            },
            [this, outcome] { AfterVersionRead(*outcome, mouseCounter_); });
        return;
    }
    // The second device's read goes through the mouse link, so it fails whenever that link is
    // closed. This path applies only while the mouse counter is 0.
    if (secondLink_.open == 0 && mouseCounter_ == 0 && Contains(name, secondFragment_)) {
        RunDeviceStep(
            [this, outcome] {
                outcome->readOk = target_.open != 0 && ReadVersion(outcome->version);
            },
            [this, outcome] { AfterVersionRead(*outcome, secondCounter_); });
    }
}

// counter is either the mouse counter or the second-device counter. A failed read, or a version no
// newer than the pre-upgrade one, fails the flow. A newer version ends the flow with success once
// the count passes 2: a mouse counter of 2 after the removal becomes 3.
void UpgradeFlow::AfterVersionRead(const DeviceOutcome& outcome, int& counter) {
    if (ended_ || state_ == UpgradeState::kFinished) {
        return;
    }
    if (!outcome.readOk) {
        Finish(false);
    } else if (versions_.preUpgrade < outcome.version) {
        if (++counter > 2) {
            Finish(true);
        }
    } else {
        Finish(false);
    }
}

void UpgradeFlow::OnRestartPollTick() {
    if (ended_ || state_ == UpgradeState::kFinished) {
        return;
    }
    auto outcome = std::make_shared<DeviceOutcome>();
    // A newer version read now makes the count 3: the access code follows.
    const bool accessCodeDue = mouseCounter_ + 1 == 3;
    RunDeviceStep(
        [this, outcome, accessCodeDue] {
            // An absent mouse ends the step early with present false, and the follow-up leaves the
            // poll running.
            outcome->present = MousePresent(connection_.Backend());
            if (!outcome->present) {
                return;
            }
            connection_.ConnectAndLoad(false, false, 0);
            outcome->readOk = !ReadFirmwareVersion(target_, outcome->version);
            outcome->statusOk = target_.sendStatus == 0 && target_.replyStatus == 0;
            if (outcome->readOk && outcome->statusOk && versions_.preUpgrade < outcome->version &&
                accessCodeDue) {
                if (target_.open != 0) {
                    SendUpgradeHandshake(target_);  // its result is not examined
                }
                // The wait follows the handshake inside the step, so that when steps run on a
                // worker the caller's thread does not block for it.
                connection_.GetClock().SleepMs(kAccessCodeWaitMs);
            }
        },
        [this, outcome] { AfterRestartPoll(*outcome); });
}

void UpgradeFlow::AfterRestartPoll(const DeviceOutcome& outcome) {
    if (ended_ || state_ == UpgradeState::kFinished) {
        return;
    }
    // The timer keeps running while the mouse is absent, so the mouse is looked for again in the
    // next period.
    if (!outcome.present) {
        if (IsOld()) {
            Show(kUpgradeConnectText, kUpgradeAlertCaption);
        }
        return;
    }
    // Stopped here and restarted by each branch that keeps polling, so that its next period counts
    // from now.
    restartPoll_.running = false;
    if (!outcome.readOk) {
        // Old firmware may come back unreadable after a manual unplug, so it is asked to be
        // connected and polled again. For other firmware a failed read fails the flow.
        if (IsOld()) {
            Show(kUpgradeConnectText, kUpgradeAlertCaption);
            StartTimer(restartPoll_, kRestartPollMs);
        } else {
            Finish(false);
        }
        return;
    }
    // A status error, or a version no newer than the pre-upgrade one, fails the flow.
    if (!outcome.statusOk || !(versions_.preUpgrade < outcome.version)) {
        Finish(false);
        return;
    }
    // Each poll that finds the mouse present, readable and newer adds one.
    ++mouseCounter_;
    if (mouseCounter_ == 3) {
        // The access code went out and its 2 s have passed (in the step).
        state_ = UpgradeState::kVerifying;
        StartTimer(restartPoll_, kRestartPollMs);
        return;
    }
    // The read after the verifying state makes the count 4, which ends the flow with success.
    if (mouseCounter_ > 3) {
        Finish(true);
        return;
    }
    // The mouse is back with newer firmware before its removal was seen: keep
    // polling, so that the next reads verify it instead of waiting for ever.
    StartTimer(restartPoll_, kRestartPollMs);
}

// Without a step worker, both parts run at once on the caller's thread. Deliver and FireDueTimers
// check DeviceStepPending before starting a step, because assigning to a joinable std::thread ends
// the program.
void UpgradeFlow::RunDeviceStep(std::function<void()> work, std::function<void()> then) {
    if (!stepsOnWorker_) {
        work();
        then();
        return;
    }
    stepThen_ = std::move(then);
    stepRunning_ = 1;
    try {
        // The worker runs only work. then changes the flow's state, so it waits for
        // TakeUpDeviceStep on the flow's thread.
        stepThread_ = std::thread([this, work = std::move(work)] {
            work();
            stepRunning_ = 0;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the step runs here.
        stepRunning_ = 0;
        work();
        // stepThen_ is emptied before the call, as TakeUpDeviceStep does.
        auto after = std::move(stepThen_);
        stepThen_ = nullptr;
        after();
    }
}

// Nothing happens while no step exists or its work still runs. stepRunning_ drops to 0 only after
// the work has returned, so the join does not block.
void UpgradeFlow::TakeUpDeviceStep() {
    if (!stepThread_.joinable() || stepRunning_.load() != 0) {
        return;
    }
    stepThread_.join();
    auto then = std::move(stepThen_);
    stepThen_ = nullptr;
    then();
    // What came while the step had the link, in its order.
    std::vector<DeviceChange> held;
    held.swap(heldChanges_);
    // Changes are redelivered in arrival order. A change that starts a new step makes the ones
    // after it queue again behind that step.
    for (const DeviceChange& change : held) {
        Deliver(change);
    }
}

// Every ending goes through here: the unplug flag is cleared, only the OK button remains and both
// timers stop. succeeded_ is set only on success and is never cleared.
void UpgradeFlow::Finish(bool success) {
    target_.flags.unplugRequested = 0;
    Show(success ? kUpgradeSuccessText : kUpgradeFailureText, kUpgradeCaption);
    if (success) {
        succeeded_ = true;
    }
    progressVisible_ = false;
    promptButtons_ = false;
    okButton_ = true;
    downloadPoll_.running = restartPoll_.running = false;
    state_ = UpgradeState::kFinished;
}

void UpgradeFlow::FireDueTimers() {
    // A finished step's outcome is taken up before any timer, and no timer fires while a step is
    // still pending.
    TakeUpDeviceStep();
    if (DeviceStepPending()) {
        return;
    }
    const std::uint64_t now = connection_.GetClock().NowMs();
    if (downloadPoll_.running && now >= downloadPoll_.dueMs) {
        // The next due time counts from now, not from the missed one, so a late call fires one
        // tick rather than one per missed period.
        downloadPoll_.dueMs = now + downloadPoll_.intervalMs;
        OnDownloadPollTick();
    }
    // Checked again because only one device step can be pending at a time.
    if (restartPoll_.running && now >= restartPoll_.dueMs && !DeviceStepPending()) {
        restartPoll_.dueMs = now + restartPoll_.intervalMs;
        OnRestartPollTick();
    }
}

std::uint64_t UpgradeFlow::NextTimerDueMs() const {
    // Stays UINT64_MAX when neither timer runs.
    std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
    if (downloadPoll_.running) {
        due = std::min(due, downloadPoll_.dueMs);
    }
    if (restartPoll_.running) {
        due = std::min(due, restartPoll_.dueMs);
    }
    return due;
}

}  // namespace zul
