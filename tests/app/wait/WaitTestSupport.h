// SPDX-License-Identifier: GPL-2.0-or-later
// The waiting and upgrade windows as the main window drives them: a host that
// records what the workers hand over (and on which thread), a stand-in for the
// main window's timer that ends the waiting window once its flags say so, and
// a user who answers the upgrade window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/wait/UpgradeDialog.h"
#include "app/wait/WaitingDialog.h"
#include "device/ProfileSequences.h"
#include "device/ProfileSet.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "support/SimFixture.h"
#include "upgrade/FirmwareImage.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::app::test {

using zul::test::Frame;

inline bool OnGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

class RecordingHost final : public WaitingHost {
  public:
    void VersionChecked(const FirmwareVersionState& v) override {
        Note();
        versions = v;
        ++versionChecks;
    }
    void NavigateBrowsers(const std::string& download, const std::string& home) override {
        Note();
        pages = {download, home};
    }
    void QuitApplication() override {
        Note();
        quitRequested = true;
    }
    void ProfilesLoaded(const DeviceProfileSet& set, std::error_code result) override {
        Note();
        loaded = std::make_unique<DeviceProfileSet>(set);
        loadResult = result;
        ++loads;
    }
    void ApplyPointerSettings(const DeviceProfileSet&, int index) override {
        Note();
        pointerApplied.push_back(index);
    }
    void ProfilesSaved(std::error_code result) override {
        Note();
        saveResult = result;
        ++saves;
    }

    void Note() {
        ++calls;
        if (!OnGuiThread()) {
            ++offGuiCalls;
        }
    }

    FirmwareVersionState versions;
    int versionChecks = 0;
    std::vector<std::string> pages;
    bool quitRequested = false;
    std::unique_ptr<DeviceProfileSet> loaded;
    std::optional<std::error_code> loadResult;
    int loads = 0;
    std::vector<int> pointerApplied;
    std::optional<std::error_code> saveResult;
    int saves = 0;
    int calls = 0;
    int offGuiCalls = 0;
};

// What the user does at the upgrade prompt.
enum class UpgradeAnswer { kAccept, kDecline, kEscape };

// Answers the upgrade window from a timer that runs inside its modal loop;
// while the transfer or the restart runs it tries Escape, Enter and close, and it
// moves the fake clock on so that the window's timers and the mouse's restart
// come round.
class UpgradeUser {
  public:
    UpgradeUser(FakeClock& clock, UpgradeAnswer answer) : clock_(clock), answer_(answer) {}

    void Act(UpgradeDialog& dialog) {
        UpgradeFlow& flow = dialog.Flow();
        Note(dialog);
        // An upgrade chosen before the window's device watcher has its
        // starting point waits for it: the prompt is not answered twice.
        if (flow.State() == UpgradeState::kPrompt && !dialog.AcceptWaiting()) {
            ++prompts;
            if (answer_ == UpgradeAnswer::kAccept) {
                Click(dialog.Button(0));
            } else if (answer_ == UpgradeAnswer::kDecline) {
                Click(dialog.Button(1));
            } else {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
            Note(dialog);
            if (flow.Ended()) {
                return;
            }
        }
        if (flow.State() == UpgradeState::kFinished) {
            finishedWithOneButton =
                dialog.OkButton() != nullptr && dialog.OkButton()->isVisible() &&
                !dialog.Button(0)->isVisible() && !dialog.Button(1)->isVisible() &&
                !dialog.ProgressBar()->isVisible();
            if (finishWithEnter) {
                QTest::keyClick(&dialog, Qt::Key_Return);
            } else {
                Click(dialog.OkButton());
            }
            return;
        }
        // The transfer or the restart runs: the window must stay.
        const UpgradeState state = flow.State();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        dialog.close();
        if (dialog.isVisible() && !flow.Ended()) {
            ++refusals;
            refusedIn.push_back(state);
        } else {
            ADD_FAILURE() << "the upgrade window ended while it was busy";
        }
        clock_.Advance(100);
    }

    void Note(const UpgradeDialog& dialog) {
        if (texts.empty() || texts.back() != dialog.ShownText()) {
            texts.push_back(dialog.ShownText());
        }
    }

    static void Click(QWidget* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    std::vector<QString> texts;
    std::vector<UpgradeState> refusedIn;
    int prompts = 0;
    int refusals = 0;
    bool finishedWithOneButton = false;
    bool finishWithEnter = false;

  private:
    FakeClock& clock_;
    UpgradeAnswer answer_;
};

class WaitWindowTest : public zul::test::SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        ResetImageMarker();
        mouse.SetClock(clock);
        mouse.SetRestartDelayMs(3000);
    }
    void TearDown() override {
        dialog.reset();
        SimFixture::TearDown();
    }

    // Connects as the program does, then forgets the greeting's reports.
    void ConnectAt(FirmwareVersion firmware) {
        mouse.SetFirmware(firmware);
        Connect();
    }

    void Create(WaitMode mode) {
        const bool load = mode == WaitMode::kLoad;
        dialog = std::make_unique<WaitingDialog>(
            &owner, load ? kLoadingTitle : kSavingTitle, load ? kLoadingText : kSavingText, 0,
            kWaitingRangeMax, mode, connection, transfer, versions, host);
    }

    // Starts the workers and, as the main window's timer does, polls the done
    // flags; once they say so, stops the workers and ends the window. `act`
    // runs on every tick, also inside the windows' modal loops.
    void RunToEnd(const std::function<void()>& act = {}, int timeoutMs = 60000) {
        bool ended = false;
        QElapsedTimer elapsed;
        elapsed.start();
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (ended) {
                return;
            }
            if (act) {
                act();
            }
            if (!dialog) {
                ended = true;  // the test has discarded the window
                return;
            }
            Observe();
            if (auto* upgrade = dynamic_cast<UpgradeDialog*>(QApplication::activeModalWidget())) {
                if (user) {
                    user->Act(*upgrade);
                }
            }
            if (dialog->Finished()) {
                dialog->StopWaitingWorkers();
                dialog->EndDialog(0);
                ended = true;
            } else if (elapsed.elapsed() > timeoutMs) {
                ADD_FAILURE() << "the waiting window did not finish";
                if (auto* modal = dynamic_cast<QDialog*>(QApplication::activeModalWidget())) {
                    modal->done(0);
                }
                dialog->StopWaitingWorkers();
                dialog->EndDialog(0);
                ended = true;
            }
        });
        timer.start();
        if (dialog) {
            dialog->StartWaitingWorkers();
        }
        while (!ended) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        }
    }

    // What the window shows while it is up.
    void Observe() {
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        sawShown = true;
        if (auto* close = dialog->CloseButtonWidget()) {
            closeVisible = closeVisible || close->isVisible();
        }
        if (auto* bar = dialog->DelayBar()) {
            barPositions.push_back(bar->PieceX());
        }
    }

    // The command frames since the last ClearLog, without the sequence number
    // and check value (command byte and payload only).
    std::vector<std::vector<std::uint8_t>> CommandsSent() const {
        std::vector<std::vector<std::uint8_t>> commands;
        for (const Frame& frame : HostCommands()) {
            std::vector<std::uint8_t> bytes{frame[2]};
            bytes.insert(bytes.end(), frame.begin() + 4, frame.begin() + 63);
            commands.push_back(std::move(bytes));
        }
        return commands;
    }

    QWidget owner;
    FirmwareTransfer transfer{clock};
    FirmwareVersionState versions;
    RecordingHost host;
    std::unique_ptr<WaitingDialog> dialog;
    std::unique_ptr<UpgradeUser> user;
    bool sawShown = false;
    bool closeVisible = false;
    std::vector<int> barPositions;
};

// What a second mouse in the same state receives and answers when the load
// runs on it directly: the reference for the window's load.
struct ReferenceLoad {
    explicit ReferenceLoad(const sim::MouseState& state) {
        sim::VirtualMouse twin(state);
        sim::VirtualBackend backend(twin);
        FakeClock clock;
        DeviceConnection connection(backend, clock);
        connection.ConnectAndLoad(false, true, 0);
        twin.ClearLog();
        result = LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles, set, nullptr);
        for (const auto& record : twin.Log()) {
            if (record.fromHost && record.bytes[2] != CMD_ACKNOWLEDGE) {
                std::vector<std::uint8_t> bytes{record.bytes[2]};
                bytes.insert(bytes.end(), record.bytes.begin() + 4, record.bytes.begin() + 63);
                commands.push_back(std::move(bytes));
            }
        }
        Flags().Reset();
    }
    DeviceProfileSet set{};
    std::error_code result;
    std::vector<std::vector<std::uint8_t>> commands;
};

}  // namespace zul::app::test
