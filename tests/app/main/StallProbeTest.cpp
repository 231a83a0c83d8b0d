// SPDX-License-Identifier: GPL-2.0-or-later
// The GUI thread never waits on the mouse: no HID call is made from it, and a
// probe on it records the longest gap between its 10 ms ticks while each
// device path runs (load, save, upgrade, connect, presence) on a virtual
// mouse that answers slowly (1 ms per HID call, as USB does) and, where the
// path allows, goes silent for whole exchanges (2,100 calls each). The window
// runs on the real clock, so that the waits the protocol fixes (2 s, 7 s)
// take their time.
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "WindowFixture.h"
#include "app/wait/UpgradeDialog.h"
#include "skin/SkinButton.h"
#include "support/ForwardingBackend.h"
#include "support/PrivateHome.h"
#include "upgrade/UpgradeFlow.h"

namespace zul::test {

namespace {

constexpr int kProbeMs = 10;
// What the window keeps to is no exchange with the mouse on the GUI thread
// (asserted: counted by the virtual mouse) and so no stall over 100 ms (the
// figure is printed, and `zul-config --bench=stall` gives it as a benchmark).
// The asserted time bound is looser, so that a loaded or instrumented machine
// does not fail it, and still far below the waits of seconds (2 s, 7 s, a
// silent exchange's 2.1 s) that held the GUI thread before.
constexpr double kTargetMs = 100.0;
constexpr double kBoundMs = 1000.0;
constexpr int kPathMs = 60000;

// Records the longest gap between the ticks of a 10 ms timer on the GUI
// thread: an event loop that is held up shows as a long gap.
class StallProbe : public QObject {
  public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kProbeMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0) {
                longest_ = std::max(longest_, now - last_);
            }
            last_ = now;
        });
        clock_.start();
        timer_.start();
    }
    double LongestMs() const { return static_cast<double>(longest_) / 1e6; }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    qint64 longest_ = 0;
};

// A system whose device enumeration takes long (a busy udev, many devices),
// once `slow` is set; everything else as the mouse answers.
class SlowEnumeration final : public ForwardingBackend {
  public:
    using ForwardingBackend::ForwardingBackend;
    int Enumerate(std::vector<HidDeviceInfo>& out) override {
        if (slow) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        }
        return base_.Enumerate(out);
    }
    std::atomic<bool> slow{false};
};

// Accepts the upgrade and presses OK at its end, from inside its modal run.
class UpgradeAcceptor : public QObject {
  public:
    UpgradeAcceptor() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = dynamic_cast<app::UpgradeDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            const UpgradeFlow& flow = dialog->Flow();
            if (flow.State() == UpgradeState::kPrompt) {
                if (onPrompt) {
                    onPrompt();
                }
                QTest::mouseClick(dialog->Button(0), Qt::LeftButton, {}, QPoint(5, 5));
            } else if (flow.State() == UpgradeState::kFinished) {
                succeeded = flow.Succeeded();
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton, {}, QPoint(5, 5));
            }
        });
        timer_.start();
    }
    bool succeeded = false;
    std::function<void()> onPrompt;

  private:
    QTimer timer_;
};

enum class Path { kLoad, kSave, kUpgrade, kUpgradeSlowEnumeration, kConnect, kPresence };

std::ptrdiff_t Count(const std::vector<std::uint8_t>& commands, std::uint8_t command) {
    return std::count(commands.begin(), commands.end(), command);
}

}  // namespace

class StallProbeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Flags().Reset(); }

    void theGuiThreadNeverWaitsOnTheMouse_data() {
        QTest::addColumn<Path>("path");
        QTest::addRow("load, a read silent") << Path::kLoad;
        QTest::addRow("save, a write silent") << Path::kSave;
        QTest::addRow("upgrade, restart and access code") << Path::kUpgrade;
        QTest::addRow("upgrade, a slow device enumeration") << Path::kUpgradeSlowEnumeration;
        QTest::addRow("connect, greeting silent") << Path::kConnect;
        QTest::addRow("presence, poll silent") << Path::kPresence;
    }

    void theGuiThreadNeverWaitsOnTheMouse() {
        QFETCH(Path, path);
        sim::MouseState state = sim::MouseState::Defaults();
        const bool slowEnumeration = path == Path::kUpgradeSlowEnumeration;
        if (path == Path::kUpgrade || slowEnumeration) {
            state.firmware = {1, 4, 1};
        }
        WindowRig rig(state);
        rig.windowClockOverride = &DefaultClock();
        rig.mouse.SetClock(DefaultClock());
        // The restart outlasts a slow enumeration, so that the watcher sees it.
        rig.mouse.SetRestartDelayMs(slowEnumeration ? 4000 : 500);
        SlowEnumeration slowBackend(rig.backend);
        if (slowEnumeration) {
            rig.backendOverride = &slowBackend;
        }
        rig.mouse.SetLatency(std::chrono::milliseconds(1));
        std::unique_ptr<StallProbe> probe;
        UpgradeAcceptor acceptor;
        // Slow from the upgrade window on: its watcher enumerates every 250 ms.
        acceptor.onPrompt = [&slowBackend] { slowBackend.slow = true; };
        switch (path) {
            case Path::kLoad:
                // Exchanges 0-2 greet and check; the fourth block read is silent.
                rig.mouse.InjectFaultAtExchange(sim::FaultKind::kSilence, 6);
                probe = std::make_unique<StallProbe>();
                rig.mouse.CountCallsFrom(std::this_thread::get_id());
                QVERIFY(rig.Start());
                QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kPathMs);
                break;
            case Path::kSave:
                QVERIFY(rig.Start());
                QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kPathMs);
                // The check, the save-begin, then a silent block write.
                rig.mouse.InjectFaultAtExchange(sim::FaultKind::kSilence, 3);
                probe = std::make_unique<StallProbe>();
                rig.mouse.CountCallsFrom(std::this_thread::get_id());
                QTest::mouseClick(rig.window->Button(app::kIdApply), Qt::LeftButton, {},
                                  QPoint(5, 5));
                QTRY_VERIFY_WITH_TIMEOUT(
                    rig.window->isEnabled() && rig.window->Waiting() == nullptr, kPathMs);
                QVERIFY(rig.services.Said(QStringLiteral("Not every setting")));
                break;
            case Path::kUpgrade:
            case Path::kUpgradeSlowEnumeration:
                probe = std::make_unique<StallProbe>();
                rig.mouse.CountCallsFrom(std::this_thread::get_id());
                QVERIFY(rig.Start());
                QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kPathMs);
                QVERIFY(acceptor.succeeded);
                QCOMPARE(Count(rig.Commands(), CMD_UPGRADE_HANDSHAKE), 1);
                break;
            case Path::kConnect:
                rig.mouse.InjectFault(sim::FaultKind::kSilence, 1000000, CMD_HANDSHAKE);
                probe = std::make_unique<StallProbe>();
                rig.mouse.CountCallsFrom(std::this_thread::get_id());
                QVERIFY(rig.Start());
                // Two whole silent greetings, then the mouse answers.
                QTRY_VERIFY_WITH_TIMEOUT(rig.mouse.HidCalls() > 4200, kPathMs);
                rig.mouse.ClearFaults();
                QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kPathMs);
                break;
            case Path::kPresence:
                QVERIFY(rig.Start());
                QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kPathMs);
                rig.mouse.InjectFault(sim::FaultKind::kSilence, 1000000, CMD_GET_FIRMWARE_VERSION);
                probe = std::make_unique<StallProbe>();
                rig.mouse.CountCallsFrom(std::this_thread::get_id());
                QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kPathMs);
                QVERIFY(rig.services.Said(QStringLiteral("No Quorvane Zul detected!")));
                break;
        }
        const double longest = probe->LongestMs();
        const long guiCalls = rig.mouse.CallsFromCountedThread();
        std::printf("GUI thread, longest stall: %-34s %7.1f ms (target %.0f ms), HID calls %ld\n",
                    QTest::currentDataTag(), longest, kTargetMs, guiCalls);
        std::fflush(stdout);
        QCOMPARE(guiCalls, 0L);
        QVERIFY2(longest < kBoundMs, qPrintable(QStringLiteral("%1 ms").arg(longest)));
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::StallProbeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StallProbeTest.moc"
