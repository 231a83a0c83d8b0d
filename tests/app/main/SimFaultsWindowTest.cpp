// SPDX-License-Identifier: GPL-2.0-or-later
// The window on a virtual mouse that its owner pulls out and plugs back in
// (ZUL_SIM_UNPLUG_AFTER, ZUL_SIM_REPLUG_AFTER_MS), and on a mouse left
// half-flashed by an interrupted upgrade.
#include <QtTest>
#include <cstring>

#include "WindowFixture.h"
#include "app/wait/UpgradeDialog.h"
#include "sim/SimEnvironment.h"
#include "skin/SkinButton.h"
#include "support/PrivateHome.h"
#include "upgrade/UpgradeFlow.h"

namespace zul::test {

namespace {

// Accepts the upgrade window, notes each text it shows and presses OK at the
// end; moves the fake clock on so that the window's waits come round.
class UpgradeOwner : public QObject {
  public:
    explicit UpgradeOwner(FakeClock& clock) : clock_(clock) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
        timer_.start();
    }
    int prompts = 0;
    bool succeeded = false;
    QStringList texts;

  private:
    void Act() {
        auto* dialog = dynamic_cast<app::UpgradeDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        UpgradeFlow& flow = dialog->Flow();
        const QString text = QString::fromStdString(flow.Text());
        if (texts.isEmpty() || texts.back() != text) {
            texts << text;
        }
        if (flow.State() == UpgradeState::kPrompt) {
            if (dialog->AcceptWaiting()) {
                return;  // chosen; it begins once the device watcher is ready
            }
            ++prompts;
            QTest::mouseClick(dialog->Button(0), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (flow.State() == UpgradeState::kFinished) {
            succeeded = flow.Succeeded();
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            clock_.Advance(100);
        }
    }
    FakeClock& clock_;
    QTimer timer_;
};

}  // namespace

class SimFaultsWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Flags().Reset(); }

    // ZUL_SIM_UNPLUG_AFTER=678 ZUL_SIM_REPLUG_AFTER_MS=4000 on a 1.3.7 mouse:
    // the start's 3 commands and the download's 675, then the owner pulls the
    // mouse out at the window's next command and plugs it back 4 s later.
    void oldFirmwareUpgradeAsksToUnplugAndToConnectAndCompletes() {
        sim::MouseState state = sim::MouseState::Defaults();
        state.firmware = {1, 3, 7};
        WindowRig rig(state);
        rig.mouse.SetClock(rig.clock);
        sim::SimEnvironment environment;
        std::string error;
        QVERIFY(sim::ParseSimEnvironment("678", "4000", environment, error));
        sim::ApplySimEnvironment(environment, rig.mouse);
        UpgradeOwner owner(rig.clock);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, 120000);
        QCOMPARE(owner.prompts, 1);
        QVERIFY(owner.succeeded);
        const qsizetype unplug = owner.texts.indexOf(QString::fromLatin1(kUpgradeUnplugText));
        QVERIFY2(unplug >= 0, qPrintable(owner.texts.join(QStringLiteral(" / "))));
        QVERIFY2(owner.texts.indexOf(QString::fromLatin1(kUpgradeConnectText), unplug) > unplug,
                 qPrintable(owner.texts.join(QStringLiteral(" / "))));
        QCOMPARE(rig.mouse.State().firmware, (FirmwareVersion{1, 4, 2}));
        QVERIFY(rig.window->isEnabled());
    }

    // A mouse whose download was cut short: offered the upgrade at the start,
    // upgraded, and its profiles are the ones it had.
    void aHalfFlashedMouseIsUpgradedAtTheStartAndKeepsItsProfiles() {
        sim::MouseState state = sim::MouseState::Defaults();
        state.firmware = {1, 4, 1};
        state.firmwareIncomplete = true;
        state.names[1].fill(0);
        std::memcpy(state.names[1].data(), "Sniper", 6);
        WindowRig rig(state);
        rig.mouse.SetClock(rig.clock);
        UpgradeOwner owner(rig.clock);
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, 60000);
        QCOMPARE(owner.prompts, 1);
        QVERIFY(owner.succeeded);
        const sim::MouseState stored = rig.mouse.StoredState();
        QCOMPARE(stored.firmware, (FirmwareVersion{1, 4, 2}));
        QVERIFY(!stored.firmwareIncomplete);
        QCOMPARE(rig.window->Button(app::kIdProfile1 + 1)->Caption(), QStringLiteral("Sniper"));
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::SimFaultsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SimFaultsWindowTest.moc"
