// SPDX-License-Identifier: GPL-2.0-or-later
// The main window in a real X window (Xvfb): where the keyboard goes,
// dragging by the title strip, the advice panel's open strip on screen, and a
// slider's thumb dragged by the X server's own pointer.
#include <QtTest>

#include "../WindowFixture.h"
#include "XPointer.h"
#include "app/main/OptionsSection.h"
#include "app/main/Section.h"
#include "skin/HoverHelp.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinEdit.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSlider.h"
#include "skin/SkinStyle.h"
#include "support/PrivateHome.h"
#ifdef ZUL_HAVE_XTEST
#include "XPointer.h"
#endif

namespace zul::test {

class MainWindowX11Test : public QObject {
    Q_OBJECT

  private:
    static void StartReady(WindowRig& rig) {
        zul::test::StartReady(rig);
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
        // Tab takes the keyboard to the first button, the section tab already
        // shown: Enter presses it, which changes nothing.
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
        // Inside its rounded edge the strip is in the window's shape; what the
        // screen shows there is its picture, with the program's words
        // between the arrows.
        const QRect inside(3, 8, 18, 325);
        QVERIFY((QRegion(inside.translated(strip->pos())) - rig.window->mask()).isEmpty());
        const QImage picture = rig.library.Bitmap(skin::res::kAdviceOpenNormal);
        QCOMPARE(picture.size(), strip->size());
        const auto onScreen = [&](const QRect& part) {
            const QPoint at = strip->mapToGlobal(part.topLeft());
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, at.x(), at.y(), part.width(), part.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        for (const QRect& arrows : {QRect(3, 8, 18, 40), QRect(3, 292, 18, 41)}) {
            QTRY_COMPARE(onScreen(arrows),
                         picture.copy(arrows).convertToFormat(QImage::Format_RGB32));
        }
        const QRect words(3, 50, 18, 240);
        QVERIFY(onScreen(words) != picture.copy(words).convertToFormat(QImage::Format_RGB32));

        const QPoint middle = strip->mapToGlobal(strip->rect().center());
        pointer.Click(middle);
        QTRY_VERIFY(rig.window->AdviceOpen());
        QCOMPARE(rig.window->width(), app::kOpenWidth);
        QVERIFY(rig.window->Button(app::kIdAdviceClose)->isVisible());
        QVERIFY(!strip->isVisible());
    }

    // The pointer, moved by the X server, rests on APPLY: after the tooltip
    // delay the skinned panel shows APPLY's sentence near the pointer, on
    // screen; it goes when the pointer leaves.
    void applyTellsWhatItDoesWhenThePointerRests() {
#ifndef ZUL_HAVE_XTEST
        QSKIP("built without the X test extension");
#else
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        rig.window->move(100, 100);
        QTRY_COMPARE(rig.window->pos(), QPoint(100, 100));
        skin::HoverHelp* help = rig.window->Help();
        QVERIFY(help != nullptr);
        // From the title strip, where no control is, onto APPLY.
        pointer.MoveTo(rig.window->mapToGlobal(QPoint(300, 12)));
        QVERIFY(!help->Shown());
        skin::SkinButton* apply = rig.window->Button(app::kIdApply);
        const QPoint at = apply->mapToGlobal(apply->rect().center());
        pointer.MoveTo(at);
        QTRY_VERIFY(apply->underMouse());
        QTRY_VERIFY(help->Shown());
        QCOMPARE(help->Control(), apply);
        QCOMPARE(
            help->Tip()->Text(),
            QStringLiteral("Writes all five profiles to the mouse and keeps the window open."));
        const QRect tip = help->Tip()->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(tip));
        QVERIFY(!tip.contains(at));
        QVERIFY(tip.adjusted(-40, -40, 40, 40).contains(at));

        // What the screen shows: the dark panel, photographed over APPLY.
        const QRect shot = tip.united(apply->rect().translated(apply->mapToGlobal(QPoint(0, 0))))
                               .adjusted(-20, -20, 20, 20);
        const auto grab = [&shot] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                .toImage();
        };
        const QPoint inside = tip.topLeft() - shot.topLeft() + QPoint(3, 3);
        QTRY_COMPARE(QColor(grab().pixel(inside)), skin::kPanelColor);
        const QImage screen = grab();
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        QVERIFY(screen.save(QStringLiteral(ZUL_SCREENSHOT_DIR "/apply-hover-help.png")));

        pointer.MoveTo(rig.window->mapToGlobal(QPoint(300, 12)));
        QTRY_VERIFY(!apply->underMouse());
        QTRY_VERIFY(!help->Shown());
        QVERIFY(help->Control() == nullptr);
#endif
    }

    // The Language drop-down tells what it does when the pointer rests on
    // it, as every control does: which texts it changes, and that the choice
    // is kept.
    void theLanguageDropDownTellsWhatItDoes() {
#ifndef ZUL_HAVE_XTEST
        QSKIP("built without the X test extension");
#else
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        rig.window->move(100, 100);
        QTRY_COMPARE(rig.window->pos(), QPoint(100, 100));
        app::OptionsSection* options = ShowOptions(rig);
        QVERIFY(options != nullptr);
        skin::SkinComboBox* language = options->Language();
        QVERIFY(language != nullptr && language->isVisible());
        skin::HoverHelp* help = rig.window->Help();
        pointer.MoveTo(rig.window->mapToGlobal(QPoint(300, 12)));
        QVERIFY(!help->Shown());
        pointer.MoveTo(language->mapToGlobal(language->rect().center()));
        QTRY_VERIFY(language->underMouse());
        QTRY_VERIFY(help->Shown());
        QCOMPARE(help->Control(), static_cast<QWidget*>(language));
        QVERIFY2(help->Tip()->Text().startsWith(QStringLiteral("Chooses the language")) &&
                     help->Tip()->Text().contains(QStringLiteral("next start")),
                 qPrintable(help->Tip()->Text()));
        const QRect shot =
            help->Tip()
                ->frameGeometry()
                .united(language->rect().translated(language->mapToGlobal(QPoint(0, 0))))
                .adjusted(-20, -20, 20, 20);
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                    .save(QStringLiteral(ZUL_SCREENSHOT_DIR "/language-hover-help.png")));
#endif
    }

    // Tab brings each control its help under it, the next Tab the next one's;
    // a press of the pointer hides it.
    void keyboardFocusShowsTheControlsHelp() {
        WindowRig rig;
        StartReady(rig);
        skin::HoverHelp* help = rig.window->Help();
        QVERIFY(help != nullptr);
        QWidget* previous = nullptr;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr && focused != previous);
            const QString text = focused->accessibleDescription();
            QVERIFY(!text.isEmpty());
            QTRY_VERIFY(help->Shown() && help->Control() == focused);
            QCOMPARE(help->Tip()->Text(), text);
            // Under the control, not over it.
            QVERIFY(help->Tip()->geometry().top() >
                    focused->mapToGlobal(QPoint(0, focused->height() - 1)).y());
            previous = focused;
        }
        QTest::mousePress(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!help->Shown());
        QTest::mouseRelease(rig.window.get(), Qt::LeftButton, {}, QPoint(300, 300));
    }

    // CPI 1's thumb taken by the pointer and dragged past the right end of
    // its track: the editor and the number box hold the top of the range.
    // A press on the track then walks the thumb towards the point.
    void theCpiThumbDragsAndTheTrackWalks() {
#ifndef ZUL_HAVE_XTEST
        QSKIP("built without the X test extension");
#else
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        QTest::mouseClick(rig.window->Button(app::kSectionHardware), Qt::LeftButton, {},
                          QPoint(5, 5));
        auto* slider = ById<skin::SkinSlider>(rig.window.get(), 1047);
        auto* box = ById<skin::SkinEdit>(rig.window.get(), 1113);
        QVERIFY(slider != nullptr && box != nullptr);
        QTRY_VERIFY(slider->isVisible());
        QCOMPARE(box->text(), QStringLiteral("800"));
        const int start = slider->ThumbCentre();

        // Press on the thumb, move right in steps, beyond the track's end.
        const QPoint grip = slider->mapToGlobal(slider->ThumbRect().center());
        pointer.MoveTo(grip);
        QTRY_VERIFY(slider->underMouse());
        pointer.Left(true);
        QTRY_VERIFY(slider->IsDragging());
        QVERIFY(!slider->WalkTimer().isActive());
        const int end = slider->mapToGlobal(QPoint(slider->width() + 30, 0)).x();
        for (int x = grip.x() + 20; x < end; x += 20) {
            pointer.MoveTo({x, grip.y()});
            QTRY_VERIFY(slider->ThumbCentre() > start);
        }
        pointer.MoveTo({end, grip.y()});
        QTRY_COMPARE(slider->GetValue(), 5001.0f);
        // The held thumb at the track's end, photographed for the eye.
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        QVERIFY(slider->parentWidget()
                    ->grab(slider->geometry().adjusted(-10, -10, 60, 10))
                    .save(QStringLiteral(ZUL_SCREENSHOT_DIR "/cpi1-thumb-held.png")));
        pointer.Left(false);
        QTRY_VERIFY(!slider->IsDragging());
        QTRY_COMPARE(rig.window->Editor().SliderValue(Slider::kCpi1), 5001.0);
        QTRY_COMPARE(box->text(), QStringLiteral("5001"));

        // A press on the track far left of the thumb walks, not drags.
        const QPoint track = slider->mapToGlobal(QPoint(start, slider->height() / 2));
        pointer.MoveTo(track);
        QTRY_VERIFY(slider->underMouse());
        pointer.Left(true);
        QTRY_VERIFY(slider->WalkTimer().isActive());
        QVERIFY(!slider->IsDragging());
        QTRY_VERIFY_WITH_TIMEOUT(slider->ThumbCentre() == start, 10000);
        pointer.Left(false);
        QTRY_VERIFY(!slider->WalkTimer().isActive());
        QTRY_VERIFY(rig.window->Editor().SliderValue(Slider::kCpi1) < 1000.0);
#endif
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
