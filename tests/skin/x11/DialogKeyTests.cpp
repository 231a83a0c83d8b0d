// SPDX-License-Identifier: GPL-2.0-or-later
// The message box on a real X server: the keyboard drives it (Tab, Enter,
// Space, Escape) and a busy box refuses every way of closing.
#include <QtTest>

#include "skin/SkinButton.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"

namespace zul::skin::test {
namespace {

// The upgrade window's layout: two buttons, return codes 3 and 4.
void UpgradeLayout(SkinMessageBox& box) {
    box.SetBackground(res::kMessageBoxBackground);
    box.SetCloseImagesCompressed(false);
    // The third argument is the return code the button closes the box with: 3 for "Yes", and 4 for
    // "No" below.
    box.AddButton(QStringLiteral("Yes"), 120, 3, 30);
    box.AddButton(QStringLiteral("No"), 190, 4, 30);
}

// Shows the window and asks for activation, then waits until it is really active; key clicks sent
// to windowHandle() reach the focus only in an active window, so callers check the returned bool.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

class DialogKeyTests : public QObject {
    Q_OBJECT

  private slots:
    // Keys go to the window as the X server delivers them, to whatever has the focus.
    void keyboardDrivesTheButtons_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        // Enter yields 3, the first button's code, so the first button is the default one.
        QTest::newRow("Enter presses the default button") << QList<int>{Qt::Key_Return} << 3;
        QTest::newRow("Space presses the focused button") << QList<int>{Qt::Key_Space} << 3;
        // Tab moves the focus from the first button to the second, whose return code is 4.
        QTest::newRow("Tab then Space presses the next")
            << QList<int>{Qt::Key_Tab, Qt::Key_Space} << 4;
        QTest::newRow("Tab then Enter presses the focused one")
            << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 4;
        // Escape ends the box with 0, a code that neither button carries.
        QTest::newRow("Escape closes with 0") << QList<int>{Qt::Key_Escape} << 0;
    }
    void keyboardDrivesTheButtons() {
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        SkinMessageBox box;
        UpgradeLayout(box);
        // Seeding 99, a result no row expects, makes a box whose result never changed fail the
        // comparison.
        box.setResult(99);
        QVERIFY(ShowActive(box));
        for (int key : keys) {
            QTest::keyClick(box.windowHandle(), Qt::Key(key));
        }
        // Polled, because the close can happen only after the key events have been processed.
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), result);
    }

    void focusedButtonDoesNotLookPressed() {
        SkinMessageBox box;
        UpgradeLayout(box);
        QVERIFY(ShowActive(box));
        // Focus lands on the first button some time after activation, so it is polled rather than
        // checked once.
        QTRY_VERIFY(box.Button(0)->hasFocus());
        // Holding the focus alone gives the Hover look; only a held Space shows Pressed.
        QCOMPARE(box.Button(0)->CurrentLook(), SkinButton::Look::Hover);
        QTest::keyPress(box.windowHandle(), Qt::Key_Space);
        QCOMPARE(box.Button(0)->CurrentLook(), SkinButton::Look::Pressed);
        // The release, not the press, presses the button and closes the box.
        QTest::keyRelease(box.windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(!box.isVisible());
    }

    void busyBoxRefusesToClose_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "button";
        QTest::newRow("window manager") << "wm";
    }
    void busyBoxRefusesToClose() {
        QFETCH(QString, how);
        SkinMessageBox box;
        UpgradeLayout(box);
        box.setResult(99);
        QVERIFY(ShowActive(box));
        auto attempt = [&] {
            if (how == QLatin1String("escape")) {
                QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
            } else if (how == QLatin1String("button")) {
                SkinButton* close = box.CloseButtonWidget();
                QVERIFY(close != nullptr);
                QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {},
                                  close->mapTo(&box, QPoint(5, 5)));
            } else {
                // Asks the platform window to close, the way a window manager's close request
                // does.
                box.windowHandle()->close();
            }
            // Lets the close attempt be handled before the visibility and result checks that
            // follow.
            QCoreApplication::processEvents();
        };
        box.SetBusy(true);
        attempt();
        QVERIFY(box.isVisible());
        // The refused close leaves the seeded result untouched.
        QCOMPARE(box.result(), 99);
        // Once the work is over the same action closes it with 0.
        box.SetBusy(false);
        attempt();
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), 0);
    }

    void busyBoxStillEndsWhenItsOwnerSaysSo() {
        SkinMessageBox box;
        UpgradeLayout(box);
        QVERIFY(ShowActive(box));
        box.SetBusy(true);
        // done() ends even a busy box, and at once: the next check does not poll.
        box.done(5);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), 5);
    }
};

}  // namespace

int RunDialogKeyTests(int argc, char** argv) {
    DialogKeyTests tests;
    // Returns the number of failed test functions, so 0 means all passed.
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "DialogKeyTests.moc"
