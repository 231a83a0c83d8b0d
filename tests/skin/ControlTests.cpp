// SPDX-License-Identifier: GPL-2.0-or-later
// The controls the windows build on: capture control, key field, caption,
// read-only text box, browser panel, double clicks, title-strip dragging and
// the window's pre-translation hook.
#include <QtTest>

#include "SkinTestSupport.h"
#include "skin/KeyCapture.h"
#include "skin/KeyNameEdit.h"
#include "skin/SimpleBrowser.h"
#include "skin/SkinButton.h"
#include "skin/SkinCaption.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSlider.h"
#include "skin/SkinTextBox.h"
#include "skin/WindowBehaviours.h"

namespace zul::skin::test {
namespace {

// The keys and right-button presses a capture control handed on.
struct ScanLog {
    // One reported key: whether it was a press, the key, and the flags word the capture control
    // computed.
    struct Key {
        bool down;
        int key;
        std::uint16_t flags;
    };
    // Each signal is connected with context as its receiver. The log is destroyed before the
    // capture widget's parent dialog, so destroying context drops the connections before the
    // lambdas could use a dead this.
    explicit ScanLog(KeyCapture* capture) {
        QObject::connect(capture, &KeyCapture::keyDown, &context,
                         [this](int key, int, quint16 flags) {
                             keys.push_back({true, key, flags});
                         });
        QObject::connect(capture, &KeyCapture::keyUp, &context,
                         [this](int key, int, quint16 flags) {
                             keys.push_back({false, key, flags});
                         });
        QObject::connect(capture, &KeyCapture::buttonDown, &context,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                             // Only right-button presses are counted; the button the owner hears
                             // is the only thing recorded.
                             rightDowns += button == Qt::RightButton ? 1 : 0;
                         });
    }
    QObject context;
    std::vector<Key> keys;
    int rightDowns = 0;
};

// Builds a key event carrying the given native scan code, with no native virtual key, no native
// modifiers and no text, and delivers it straight to the widget, so no focus handling is involved.
void SendKey(QWidget* w, QEvent::Type type, int key, quint32 native, bool repeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, native, 0, 0, QString(), repeat);
    QCoreApplication::sendEvent(w, &event);
}

class ControlTests : public QObject {
    Q_OBJECT

  private slots:
    // Native codes are evdev + 8: 38 is A, 105 Right Ctrl, 23 Tab.
    void captureControlReportsKeysWithTheirFlags_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("native");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("downFlags");
        QTest::addColumn<int>("upFlags");
        // In these rows the release flags are the press flags plus 0xC000, and a repeated press
        // adds 0x4000. Right Ctrl carries 0x100 above its code 0x1D, which matches the extended
        // flag the key row test expects for native 105.
        QTest::newRow("A") << int(Qt::Key_A) << 38 << false << 0x1E << 0xC01E;
        QTest::newRow("Right Ctrl") << int(Qt::Key_Control) << 105 << false << 0x11D << 0xC11D;
        // Tab must reach the capture control as a key, not move the focus.
        QTest::newRow("Tab, not a focus move") << int(Qt::Key_Tab) << 23 << false << 0x0F << 0xC00F;
        QTest::newRow("auto-repeated A") << int(Qt::Key_A) << 38 << true << 0x401E << 0xC01E;
    }
    void captureControlReportsKeysWithTheirFlags() {
        QFETCH(int, key);
        QFETCH(int, native);
        QFETCH(bool, repeat);
        QFETCH(int, downFlags);
        QFETCH(int, upFlags);
        QWidget dialog;
        // A new capture control starts hidden and disabled, and the asserts below pin that down,
        // so it must be enabled before it reports anything.
        auto* capture = new KeyCapture(&dialog, 1200);
        ScanLog log(capture);
        QVERIFY(!capture->isVisible());
        QVERIFY(!capture->isEnabled());
        capture->setEnabled(true);
        SendKey(capture, QEvent::KeyPress, key, static_cast<quint32>(native), repeat);
        SendKey(capture, QEvent::KeyRelease, key, static_cast<quint32>(native));
        // Exactly two reports: the press and the release.
        QCOMPARE(log.keys.size(), std::size_t{2});
        QVERIFY(log.keys[0].down);
        QCOMPARE(log.keys[0].key, key);
        QCOMPARE(int(log.keys[0].flags), downFlags);
        QVERIFY(!log.keys[1].down);
        QCOMPARE(int(log.keys[1].flags), upFlags);
    }

    // With pass-through of auto-repeat off, the two repeated presses are swallowed, leaving only
    // the first press and the release.
    void captureControlCanDropAutoRepeat() {
        QWidget dialog;
        auto* capture = new KeyCapture(&dialog, 1200);
        ScanLog log(capture);
        capture->setEnabled(true);
        capture->SetPassAutoRepeat(false);
        SendKey(capture, QEvent::KeyPress, Qt::Key_A, 38);
        SendKey(capture, QEvent::KeyPress, Qt::Key_A, 38, true);
        SendKey(capture, QEvent::KeyPress, Qt::Key_A, 38, true);
        SendKey(capture, QEvent::KeyRelease, Qt::Key_A, 38);
        QCOMPARE(log.keys.size(), std::size_t{2});
        // The right button goes to the owner and nowhere else.
        SendMouse(capture, QEvent::MouseButtonPress, {2, 2}, Qt::RightButton);
        QCOMPARE(log.rightDowns, 1);
    }

    // The numeric filter lets digits, editing and navigation keys, the period and Num Lock
    // through. A comma passes only when it comes from the number pad; compare the plain comma row.
    void keyFieldFiltersForNumbers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("passes");
        QTest::newRow("7") << int(Qt::Key_7) << false << true;
        QTest::newRow("number-pad 3") << int(Qt::Key_3) << true << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << false << true;
        QTest::newRow("period") << int(Qt::Key_Period) << false << true;
        QTest::newRow("number-pad decimal comma") << int(Qt::Key_Comma) << true << true;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << false << true;
        QTest::newRow("letter") << int(Qt::Key_A) << false << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << false << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << false;
    }
    void keyFieldFiltersForNumbers() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, passes);
        // The keypad column decides whether the event carries KeypadModifier, which is all that
        // separates the two comma rows.
        const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(KeyNameEdit::IsNumericKey(event), passes);
    }

    // The field has to be shown and focused so that the typed characters arrive through the normal
    // key path that the numeric filter sits on.
    void keyFieldReadsItsNumberAndNamesKeys() {
        QWidget owner;
        auto* field = new KeyNameEdit(&owner, 1300);
        field->SetNumeric(true);
        owner.show();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("12a5"));
        // The letter in "12a5" is dropped by the filter, and Number() parses what is left: 125.
        QCOMPARE(field->text(), QStringLiteral("125"));
        QCOMPARE(field->Number(), 125);
        // The third argument makes the field read-only, and ShowKey then writes a key name into
        // it.
        auto* names = new KeyNameEdit(&owner, 1301, true);
        QVERIFY(names->isReadOnly());
        names->ShowKey(0x1E);
        QCOMPARE(names->text(), QStringLiteral("A"));
        // A code with no known name clears the field instead of leaving the old name.
        names->ShowKey(0x7FF);
        QCOMPARE(names->text(), QString());
    }

    void captionIsTransparentAndFits() {
        QWidget panel;
        // The text is far wider than the 60 px given below; the caption must still keep it whole
        // and pass mouse events through to the panel.
        auto* caption = new SkinCaption(&panel, QStringLiteral("Left/Right Handed Mode"));
        caption->setGeometry(10, 10, 60, 16);
        QVERIFY(caption->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!caption->autoFillBackground());
        QCOMPARE(caption->Text(), QStringLiteral("Left/Right Handed Mode"));
    }

    void textBoxScrollsLongTexts() {
        QWidget owner;
        auto* box = new SkinTextBox(&owner, 1020, 1021);
        box->setGeometry(0, 0, 173, 293);
        // A one-line text needs no scrolling, so the bar stays hidden.
        box->SetText(QStringLiteral("Short."));
        QCOMPARE(box->LineCount(), 1);
        QVERIFY(box->ScrollBar()->isHidden());
        QString prose;
        // Forty CRLF-separated lines, many more than 293 px can show, which makes the bar appear.
        for (int i = 0; i < 40; ++i) {
            prose += QStringLiteral("Hardware CPI avoids software interpolation.\r\n");
        }
        box->SetText(prose);
        QVERIFY(box->LineCount() > box->VisibleLines());
        QVERIFY(!box->ScrollBar()->isHidden());
        QCOMPARE(box->ScrollBar()->width(), 17);
        // A far too large position is clamped to the last full page: FirstLine = LineCount −
        // VisibleLines.
        box->ScrollTo(1000);
        QCOMPARE(box->FirstLine(), box->LineCount() - box->VisibleLines());
        // The bar moves the text.
        Click(box->ScrollBar(), {8, 5});
        QCOMPARE(box->FirstLine(), box->LineCount() - box->VisibleLines() - 1);
    }

    // Profile rename starts with a double click on the profile's button.
    void doubleClickIsNotifiedOnce() {
        QWidget owner;
        auto* button = new SkinButton(&owner, 1031);
        // Normal, pressed and hover images from the program's resources; −1 leaves the fourth
        // image unset.
        button->LoadImages(res::kProfileNormal, res::kProfilePressed, res::kProfileHover, -1);
        owner.show();
        // The button must be on screen for the simulated mouse input to take effect.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        Heard heard;
        heard.Listen(button, &SkinButton::clicked, QStringLiteral("clicked"));
        heard.Listen(button, &SkinButton::doubleClicked, QStringLiteral("doubleClicked"));
        QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
        QTest::mouseDClick(button, Qt::LeftButton, {}, {5, 5});
        // The double click adds doubleClicked only, not a second clicked; taking it as a click is
        // left to the owner's connection.
        QCOMPARE(heard.log, (QStringList{"clicked", "doubleClicked"}));
    }

    // The browser tells each step of a navigation in a web view's order; an
    // owner that cancels keeps the page where it was.
    void browserTellsEachStepAndMayBeCancelled_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("heard");
        const QString address = QStringLiteral("https://example.org/manual");
        // The full order of a navigation that goes through, from beforeNavigate to
        // documentCompleted.
        QTest::newRow("taken") << false
                               << QStringList{
                                      "beforeNavigate " + address, "downloadBegan",
                                      "progressChanged 0 100",     "progressChanged 100 100",
                                      "downloadCompleted",         "navigateCompleted " + address,
                                      "titleChanged " + address,   "documentCompleted " + address};
        // Once cancelled, nothing after beforeNavigate is told.
        QTest::newRow("cancelled") << true << QStringList{"beforeNavigate " + address};
    }
    void browserTellsEachStepAndMayBeCancelled() {
        QFETCH(bool, cancel);
        QFETCH(QStringList, heard);
        QWidget owner;
        auto* browser = new SimpleBrowser(&owner, 1400);
        Heard log;
        // The handler writes the row's cancel choice through the pointer that beforeNavigate
        // passes, and that is what the browser acts on.
        connect(browser, &SimpleBrowser::beforeNavigate, &log,
                [&](const QString& address, bool* cancelled) {
                    log.log.append(QStringLiteral("beforeNavigate ") + address);
                    *cancelled = cancel;
                });
        log.Listen(browser, &SimpleBrowser::downloadBegan, QStringLiteral("downloadBegan"));
        log.Listen(browser, &SimpleBrowser::progressChanged, QStringLiteral("progressChanged"));
        log.Listen(browser, &SimpleBrowser::downloadCompleted, QStringLiteral("downloadCompleted"));
        log.Listen(browser, &SimpleBrowser::navigateCompleted, QStringLiteral("navigateCompleted"));
        log.Listen(browser, &SimpleBrowser::titleChanged, QStringLiteral("titleChanged"));
        log.Listen(browser, &SimpleBrowser::statusTextChanged, QStringLiteral("statusTextChanged"));
        log.Listen(browser, &SimpleBrowser::documentCompleted, QStringLiteral("documentCompleted"));
        const QString address = QStringLiteral("https://example.org/manual");
        // Navigate returns true exactly when the owner did not cancel.
        QCOMPARE(browser->Navigate(address), !cancel);
        QCOMPARE(log.log, heard);
        // A cancelled navigation leaves the address at about:blank.
        QCOMPARE(browser->Address(), cancel ? QStringLiteral("about:blank") : address);

        log.log.clear();
        // Written content has no address of its own: the title comes from its title tag, the
        // status text is told as empty, and the document completes at about:blank.
        browser->Write(QStringLiteral("<title>Help</title><p>Text</p>"));
        QCOMPARE(browser->Address(), QStringLiteral("about:blank"));
        QCOMPARE(log.log, (QStringList{"titleChanged Help", "statusTextChanged ",
                                       "documentCompleted about:blank"}));
    }

    void titleStripDragsTheWindow() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 300, 200);
        // Presses within the top 26 px of the window start a drag.
        TitleStripDrag drag(&window, 26);
        // With the system move turned off, the press and drag events below are what move the
        // window, and the position check depends on that.
        drag.SetUseSystemMove(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        // (50,10) lies inside the 26 px strip.
        Press(&window, {50, 10});
        QVERIFY(drag.IsDragging());
        Drag(&window, {80, 30});
        Release(&window, {80, 30});
        QVERIFY(!drag.IsDragging());
        // The window moves by the pointer's travel: (80−50, 30−10) = (30, 20).
        QCOMPARE(window.pos(), start + QPoint(30, 20));
        // Below the strip nothing is dragged.
        Press(&window, {50, 100});
        QVERIFY(!drag.IsDragging());
        Release(&window, {50, 100});
    }

    // With the program's own images a press on the thumb (its point and its
    // edge included) drags it, held-thumb image and all, and a press on the
    // track beside it walks; the column of the track beside the thumb walks too.
    void programSliderDragsByTheThumbAndWalksFromTheTrack_data() {
        // Offsets are measured from the thumb's top left, so each row hits the same part of the
        // thumb at any value.
        QTest::addColumn<QPoint>("fromThumb");  // from the thumb's top left
        QTest::addColumn<bool>("drags");
        QTest::newRow("middle") << QPoint(7, 10) << true;
        QTest::newRow("left edge") << QPoint(0, 3) << true;
        QTest::newRow("point") << QPoint(7, 24) << true;
        // x 1 at the height of the point lies outside the thumb's shape even though it is inside
        // its rectangle, so the press walks instead of dragging.
        QTest::newRow("beside the point") << QPoint(1, 24) << false;
        QTest::newRow("above the thumb") << QPoint(7, -2) << false;
    }
    void programSliderDragsByTheThumbAndWalksFromTheTrack() {
        QFETCH(QPoint, fromThumb);
        QFETCH(bool, drags);
        QWidget window;
        window.resize(300, 100);
        auto* slider = new SkinSlider(&window, 1047);
        QVERIFY(slider->LoadImages(nullptr, res::kSliderLeftTrack, res::kSliderLeftTrackDisabled,
                                   res::kSliderLeftThumb, res::kSliderThumbDisabledShared));
        // The thumb centre may travel from 7 to width − 8.
        slider->SetPixelRange(7, slider->width() - 8);
        // A value of 800 places the thumb inside the track, so that both the thumb and the track
        // beside it can be pressed.
        slider->SetRange(100.0f, 5001.0f);
        slider->SetValue(800.0f);
        const QRect thumb = slider->ThumbRect();
        const QPoint at = thumb.topLeft() + fromThumb;
        const QImage before = slider->grab().toImage();
        Press(slider, at);
        QCOMPARE(slider->IsDragging(), drags);
        // Exactly one of the two things happens: a drag, or the walk timer for a press on the
        // track.
        QCOMPARE(slider->WalkTimer().isActive(), !drags);
        if (drags) {
            // The held thumb is drawn while the drag lasts.
            QVERIFY(slider->grab().toImage() != before);
            // Dragging 40 px past the right edge clamps the thumb centre at the end of the pixel
            // range and the value at the top of the range, 5001.
            Drag(slider, {slider->width() + 40, at.y()});
            QCOMPARE(slider->ThumbCentre(), slider->width() - 8);
            QCOMPARE(slider->GetValue(), 5001.0f);
        }
        // The release lands outside the slider, yet it still ends the drag or the walk.
        Release(slider, {slider->width() + 40, at.y()});
        QVERIFY(!slider->IsDragging());
        QVERIFY(!slider->WalkTimer().isActive());
    }

    // The follow-up gate of the main window sees every release, also one
    // that ends on a slider, once.
    void preTranslationSeesEveryRelease() {
        QWidget window;
        window.resize(300, 200);
        auto* slider = new SkinSlider(&window, 1047);
        slider->LoadImages(nullptr, res::kSliderLeftTrack, res::kSliderLeftTrackDisabled,
                           res::kSliderLeftThumb, res::kSliderThumbDisabledShared);
        slider->move(10, 50);
        int releases = 0;
        // The hook counts releases and returns false so that every event still goes on to its
        // widget.
        PreTranslateHook hook(&window, [&](QWidget*, QEvent* event) {
            releases += event->type() == QEvent::MouseButtonRelease ? 1 : 0;
            return false;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The slider sits at (10,50), so this click is meant to land on the slider (local
        // (30,16)); the second click lands on bare window.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 66));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 150));
        // One release for each click: the one handled by the slider is not missed, and none is
        // counted twice.
        QCOMPARE(releases, 2);
    }

    void minimiseMinimises() {
        QWidget window;
        window.show();
        MinimiseWindow(&window);
        QVERIFY(window.windowState() & Qt::WindowMinimized);
    }
};

}  // namespace

// Runs every slot of this class with the given command line; QTest::qExec returns nonzero when any
// check fails.
int RunControlTests(int argc, char** argv) {
    ControlTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "ControlTests.moc"
