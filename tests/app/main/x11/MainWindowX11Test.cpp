// The main window in a real X window (Xvfb): where the keyboard goes, and
// dragging by the title strip.
#include <QtTest>

#include "../WindowFixture.h"
#include "skin/SkinButton.h"
#include "support/PrivateHome.h"

namespace zul::test {

class MainWindowX11Test : public QObject {
    Q_OBJECT

  private:
    static void StartReady(WindowRig& rig) {
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, 10000);
        rig.window->activateWindow();
        QTRY_VERIFY(rig.window->isActiveWindow());
    }

  private Q_SLOTS:
    void enterNeverActsWhereverTheKeyboardIs() {
        WindowRig rig;
        StartReady(rig);
        QCOMPARE(QApplication::focusWidget(), rig.window.get());
        QCOMPARE(rig.window->Button(app::kIdMinimise)->CurrentLook(),
                 skin::SkinButton::Look::Normal);
        rig.mouse.ClearLog();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Tab takes the keyboard to the buttons; Enter on one still does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* button = dynamic_cast<skin::SkinButton*>(QApplication::focusWidget());
        QVERIFY(button != nullptr);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        QVERIFY(rig.window->Waiting() == nullptr);
        QVERIFY(rig.window->isVisible());
        QVERIFY(!rig.window->isMinimized());
        QVERIFY(rig.Commands().empty());
    }

    void theTitleStripDragsTheWindow() {
        WindowRig rig;
        StartReady(rig);
        rig.window->move(100, 100);
        QTRY_COMPARE(rig.window->pos(), QPoint(100, 100));
        QTest::mousePress(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 12));
        QVERIFY(rig.window->Dragging());
        QTest::mouseMove(rig.window.get(), QPoint(360, 52));
        QTest::mouseRelease(rig.window.get(), Qt::LeftButton, {}, QPoint(360, 52));
        QVERIFY(!rig.window->Dragging());
        QTRY_COMPARE(rig.window->pos(), QPoint(160, 140));
        // Below the strip nothing moves.
        QTest::mousePress(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!rig.window->Dragging());
        QTest::mouseRelease(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::MainWindowX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowX11Test.moc"
