// SPDX-License-Identifier: GPL-2.0-or-later
// A window of the program destroyed from outside, as `xdotool windowclose`
// or a desktop tearing down its clients' windows does it, on a real X server
// (Xvfb): the program ends as CANCEL does, and a flash under way runs to its
// end first.
#include <xcb/xcb.h>

#include <cstdlib>

#include <QtTest>

#include "app/main/WindowFixture.h"
#include "app/shell/SignalEnd.h"
#include "app/shell/WindowLoss.h"
#include "app/wait/UpgradeDialog.h"
#include "skin/HoverHelp.h"
#include "skin/SkinButton.h"
#include "support/PrivateHome.h"
#include "upgrade/UpgradeFlow.h"

namespace zul::test {

namespace {

// Destroys a native window through a connection of its own, as another client
// does, and waits for the server's answer: a request still unread when the
// connection closes may never be carried out.
void DestroyFromOutside(WId window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QVERIFY(xcb_connection_has_error(connection) == 0);
    const xcb_void_cookie_t cookie =
        xcb_destroy_window_checked(connection, static_cast<xcb_window_t>(window));
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    const int code = error != nullptr ? error->error_code : 0;
    free(error);
    xcb_disconnect(connection);
    QCOMPARE(code, 0);
}

enum class Lost { kMainWindowIdle, kUpgradeWindowFlashing, kMainWindowFlashing };

// Accepts the upgrade; once the transfer runs, destroys the chosen window;
// moves the fake clock on so that the mouse's restart and the waits come
// round. It never presses OK: the end comes from the watch.
class FlashingUser : public QObject {
  public:
    FlashingUser(FakeClock& clock, std::function<app::MainWindow*()> main, Lost lost)
        : clock_(clock), main_(main), lost_(lost) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
        timer_.start();
    }
    bool destroyed = false;

  private:
    void Act() {
        // Once the upgrade runs, its waits come round whatever window is
        // active: a destroyed upgrade window may no longer be the modal one.
        if (accepted_) {
            clock_.Advance(100);
        }
        auto* dialog = dynamic_cast<app::UpgradeDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        const UpgradeFlow& flow = dialog->Flow();
        if (flow.State() == UpgradeState::kPrompt) {
            QTest::mouseClick(dialog->Button(0), Qt::LeftButton, {}, QPoint(5, 5));
            accepted_ = true;
            return;
        }
        if (!destroyed && flow.State() == UpgradeState::kDownloading) {
            destroyed = true;
            DestroyFromOutside(lost_ == Lost::kUpgradeWindowFlashing ? dialog->winId()
                                                                     : main_()->winId());
        }
        if (!accepted_) {
            clock_.Advance(100);
        }
    }
    bool accepted_ = false;
    FakeClock& clock_;
    std::function<app::MainWindow*()> main_;
    Lost lost_;
    QTimer timer_;
};

}  // namespace

class WindowLossX11Test : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { Flags().Reset(); }

    void aDestroyedWindowEndsTheProgramAsCancelDoes_data() {
        QTest::addColumn<Lost>("lost");
        QTest::addRow("main window, idle") << Lost::kMainWindowIdle;
        QTest::addRow("upgrade window, flashing") << Lost::kUpgradeWindowFlashing;
        QTest::addRow("main window, flashing") << Lost::kMainWindowFlashing;
    }

    void aDestroyedWindowEndsTheProgramAsCancelDoes() {
        QFETCH(Lost, lost);
        sim::MouseState state = sim::MouseState::Defaults();
        if (lost != Lost::kMainWindowIdle) {
            state.firmware = {1, 4, 1};
        }
        WindowRig rig(state);
        rig.mouse.SetClock(rig.clock);
        std::unique_ptr<app::SignalEnd> end;
        const app::WindowLossWatch watch([&end] { end->EndAsCancel("window destroyed"); });
        FlashingUser user(
            rig.clock, [&rig] { return rig.window.get(); }, lost);
        QVERIFY(rig.Start());
        end = std::make_unique<app::SignalEnd>(*rig.window);
        if (lost == Lost::kMainWindowIdle) {
            QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, 10000);
            rig.mouse.ClearLog();
            DestroyFromOutside(rig.window->winId());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 60000);
        QCOMPARE(rig.window->ExitStatus(), 0);
        if (lost == Lost::kMainWindowIdle) {
            QVERIFY(rig.Commands().empty());  // CANCEL sends nothing
            return;
        }
        // The upgrade ran to its end: the mouse restarted with the new
        // firmware and was given the access code, which only the upgrade
        // window's verification after the restart sends.
        QVERIFY(user.destroyed);
        QCOMPARE(rig.mouse.StoredState().firmware, (FirmwareVersion{1, 4, 2}));
        const std::vector<std::uint8_t> commands = rig.Commands();
        QCOMPARE(std::count(commands.begin(), commands.end(), CMD_UPGRADE_HANDSHAKE), 1);
    }

    // Qt may give a shown top-level window a new native window of its own
    // (the help tip, shown again): the old one's destroy notice is no loss.
    void aWindowQtRecreatesIsNotLost() {
        bool lost = false;
        const app::WindowLossWatch watch([&lost] { lost = true; });
        skin::HelpTip tip;
        const QPoint places[] = {{100, 100}, {400, 300}, {100, 100}, {700, 50}};
        for (int round = 0; round < 4; ++round) {
            for (const QPoint& at : places) {
                tip.ShowText(QStringLiteral("Shows the settings the mouse keeps itself: CPI, "
                                            "report rate, motion and its little screen."),
                             at, at.y() - 30);
                QVERIFY(QTest::qWaitForWindowExposed(&tip));
                tip.hide();
                QCoreApplication::processEvents();
            }
        }
        // A window of our own shown and exposed: the server has answered
        // everything asked before it, its notices included.
        QWidget last;
        last.show();
        QVERIFY(QTest::qWaitForWindowExposed(&last));
        QCoreApplication::processEvents();
        QVERIFY(!lost);
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::WindowLossX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowLossX11Test.moc"
