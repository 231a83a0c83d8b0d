// The main window in a real X window (Xvfb): where the keyboard goes,
// dragging by the title strip, and the advice panel's open strip on screen.
#include <QtTest>

#include "../WindowFixture.h"
#include "XPointer.h"
#include "skin/SkinButton.h"
#include "skin/SkinResourceIds.h"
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

    // The folded window holds the whole open strip: it is on screen with its
    // picture, and a click at its middle, made by the X server, opens the panel.
    void theOpenStripShowsAndOpensThePanel() {
        WindowRig rig;
        StartReady(rig);
        XPointer pointer;
        QVERIFY(pointer.Ok());
        rig.window->move(100, 100);
        QTRY_COMPARE(rig.window->pos(), QPoint(100, 100));
        QVERIFY(!rig.window->AdviceOpen());
        skin::SkinButton* strip = rig.window->Button(app::kIdAdviceOpen);
        QVERIFY(strip->isVisible());
        // Inside its rounded edge the strip is in the window's shape, and what
        // the screen shows there is its picture.
        const QRect inside(3, 8, 18, 325);
        QVERIFY((QRegion(inside.translated(strip->pos())) - rig.window->mask()).isEmpty());
        const QImage picture = rig.library.Bitmap(skin::res::kAdviceOpenNormal);
        QCOMPARE(picture.size(), strip->size());
        const QPoint onScreen = strip->mapToGlobal(inside.topLeft());
        QTRY_COMPARE(
            QGuiApplication::primaryScreen()
                ->grabWindow(0, onScreen.x(), onScreen.y(), inside.width(), inside.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32),
            picture.copy(inside).convertToFormat(QImage::Format_RGB32));

        const QPoint middle = strip->mapToGlobal(strip->rect().center());
        pointer.Click(middle.x(), middle.y());
        QTRY_VERIFY(rig.window->AdviceOpen());
        QCOMPARE(rig.window->width(), app::kOpenWidth);
        QVERIFY(rig.window->Button(app::kIdAdviceClose)->isVisible());
        QVERIFY(!strip->isVisible());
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
