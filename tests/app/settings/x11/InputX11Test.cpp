// SPDX-License-Identifier: GPL-2.0-or-later
// The settings sections in a real X window (Xvfb) answering the wheel and
// the keyboard: wheel notches over a slider or a number box, keys on a
// focused slider or box, Tab and Space on a check box, and the focus marks.
#include <QScrollBar>
#include <QtTest>

#include "../InWindowSupport.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/SectionWidgets.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinSlider.h"
#include "support/PrivateHome.h"

namespace zul::app::test {

using zul::test::WindowRig;

namespace {

// Control ids the window's widgets are found by through ById; the data tables below also use bare
// ids for controls that have no name here.
constexpr int kCpi1Slider = 1047;
constexpr int kCpi1Box = 1113;
constexpr int kGlidelineBox = 1111;
constexpr int kAccelerationSwitch = 1056;
constexpr int kVelomaxSlider = 1052;
constexpr int kWheelBox = 1090;
constexpr int kPointerBox = 1089;
constexpr int kOnePageSwitch = 1044;
constexpr int kPrecisionSwitch = 1045;
// More than the window holds: a Tab walk that ends here never reached its control.
constexpr int kMostTabs = 80;

// The slider, number box or check box with the control id `id`.
QWidget* Control(QWidget* window, int id) {
    // Tries the three control kinds in turn (slider, then number box, then check box), so an id is
    // matched against whichever kind carries it; if neither of the first two matches, the result
    // is whatever ById<SkinCheckBox> returns.
    if (auto* slider = ById<skin::SkinSlider>(window, id)) {
        return slider;
    }
    if (auto* edit = ById<skin::SkinEdit>(window, id)) {
        return edit;
    }
    return ById<SkinCheckBox>(window, id);
}

}  // namespace

// Each test builds its own WindowRig and starts it afresh, so no control value or focus state
// carries over from one data row or test to the next.
class InputX11Test : public QObject {
    Q_OBJECT

  private:
    // The window, ready and active, on the Hardware settings section.
    static void StartOnHardware(WindowRig& rig) {
        // Start must succeed, then the initial load flag and the window's enabled state are each
        // awaited for up to kReadyMs before any input is sent; the window is made active so that
        // Tab and QApplication::focusWidget() act on this window.
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kReadyMs);
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isEnabled(), kReadyMs);
        rig.window->activateWindow();
        QTRY_VERIFY(rig.window->isActiveWindow());
        // The click lands at (5, 5) inside the section button; the CPI 1 slider becoming visible
        // is taken as the sign that the Hardware section is on screen.
        QTest::mouseClick(rig.window->Button(kSectionHardware), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(ById<skin::SkinSlider>(rig.window.get(), kCpi1Slider)->isVisible());
    }

    // Wheel notches sent to the window at the middle of `target`: the window
    // hands them to the control under the pointer.
    static void WheelOver(QWidget* window, QWidget* target, const QList<int>& deltas,
                          Qt::KeyboardModifiers modifiers) {
        // geometry() is in the parent's coordinates, so this point is only right when target sits
        // directly in the window; the childAt check fails the test if the point is off or another
        // widget covers the target.
        const QPoint at = target->geometry().center();
        QCOMPARE(window->childAt(at), target);
        for (const int delta : deltas) {
            // Each entry is an angle delta on the vertical axis, where 120 is one notch, with no
            // pixel delta; sending to the QWindow lets Qt pick the widget under the point as for a
            // real wheel. Rows with 60 + 60 reaching 801 and a lone 60 staying at 800 show that
            // the control adds up part-notches before stepping.
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->windowHandle(), &wheel);
        }
    }

    // Presses Tab until `target` has the keyboard; the control that had it
    // just before is returned.
    static QWidget* TabTo(QWidget* window, QWidget* target) {
        // Tab is pressed on the focused widget, or on the window when nothing has focus, at most
        // kMostTabs times. If target already has the keyboard, no Tab is pressed and nullptr comes
        // back; nullptr also means target was never reached.
        QWidget* before = nullptr;
        for (int i = 0; i < kMostTabs && QApplication::focusWidget() != target; ++i) {
            before = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
            QTest::keyClick(before, Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target ? before : nullptr;
    }

    // Reads the value the editor stores, not what a widget shows, so the tests check that input
    // reached the editor and not only the display.
    static int Cpi1(const WindowRig& rig) {
        return rig.window->Editor().StoredSliderValue(Slider::kCpi1);
    }

  private Q_SLOTS:
    // Every row starts from 800: a plain notch steps by 1 and Shift by 10, so two notches down
    // give 798 and a Shift notch down on the slider gives 790.
    void wheelStepsCpi1_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expected");
        // A default-constructed KeyboardModifiers holds no modifier.
        const Qt::KeyboardModifiers none;
        QTest::newRow("box: one notch up") << kCpi1Box << QList<int>{120} << none << 801;
        QTest::newRow("box: Shift, one notch up")
            << kCpi1Box << QList<int>{120} << Qt::KeyboardModifiers(Qt::ShiftModifier) << 810;
        QTest::newRow("box: two notches down") << kCpi1Box << QList<int>{-120, -120} << none << 798;
        QTest::newRow("box: touchpad halves add up")
            << kCpi1Box << QList<int>{60, 60} << none << 801;
        QTest::newRow("box: a half notch does nothing")
            << kCpi1Box << QList<int>{60} << none << 800;
        QTest::newRow("slider: one notch up") << kCpi1Slider << QList<int>{120} << none << 801;
        QTest::newRow("slider: Shift, one notch down")
            << kCpi1Slider << QList<int>{-120} << Qt::KeyboardModifiers(Qt::ShiftModifier) << 790;
    }

    // A notch goes the way of a typed value or a drag: the editor keeps it,
    // and the box and the slider show it.
    void wheelStepsCpi1() {
        QFETCH(int, control);
        QFETCH(QList<int>, deltas);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expected);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        auto* box = ById<skin::SkinHelpEdit>(window, kCpi1Box);
        auto* slider = ById<skin::SkinSlider>(window, kCpi1Slider);
        // Both the box and the editor must read 800 first, so the expected values are exact
        // offsets from a known start.
        QCOMPARE(box->text(), QStringLiteral("800"));
        QCOMPARE(Cpi1(rig), 800);
        WheelOver(window, Control(window, control), deltas, modifiers);
        // The editor is compared at once, while the box text is polled with QTRY because it may
        // refresh later; the slider value is rounded before it is compared.
        QCOMPARE(Cpi1(rig), expected);
        QTRY_COMPARE(box->text(), QString::number(expected));
        QCOMPARE(qRound(slider->GetValue()), expected);
    }

    void keysStepCpi1_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expected");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
        // The stored range supplies the End and Home expectations, so those rows follow the range
        // instead of fixed numbers.
        const ControlRange cpi = RangeOf(Slider::kCpi1);
        QTest::newRow("slider: Right") << kCpi1Slider << int(Qt::Key_Right) << none << 801;
        QTest::newRow("slider: Left") << kCpi1Slider << int(Qt::Key_Left) << none << 799;
        QTest::newRow("slider: Shift+Right") << kCpi1Slider << int(Qt::Key_Right) << shift << 810;
        // Page Up and Page Down step by 10, the same as Shift with an arrow.
        QTest::newRow("slider: Page Up") << kCpi1Slider << int(Qt::Key_PageUp) << none << 810;
        QTest::newRow("slider: Page Down") << kCpi1Slider << int(Qt::Key_PageDown) << none << 790;
        QTest::newRow("slider: End") << kCpi1Slider << int(Qt::Key_End) << none << int(cpi.maximum);
        QTest::newRow("slider: Home")
            << kCpi1Slider << int(Qt::Key_Home) << none << int(cpi.minimum);
        QTest::newRow("box: Up") << kCpi1Box << int(Qt::Key_Up) << none << 801;
        QTest::newRow("box: Down") << kCpi1Box << int(Qt::Key_Down) << none << 799;
        QTest::newRow("box: Shift+Up") << kCpi1Box << int(Qt::Key_Up) << shift << 810;
    }

    // The control is reached with Tab, and a key on it takes the same path
    // as a drag or a typed value.
    void keysStepCpi1() {
        QFETCH(int, control);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expected);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        auto* target = Control(window, control);
        // Requiring a non-null result means focus came by Tab, the way a keyboard user reaches the
        // control, before the key is sent.
        QVERIFY(TabTo(window, target) != nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(Cpi1(rig), expected);
        QTRY_COMPARE(ById<skin::SkinHelpEdit>(window, kCpi1Box)->text(), QString::number(expected));
        QCOMPARE(qRound(ById<skin::SkinSlider>(window, kCpi1Slider)->GetValue()), expected);
    }

    // Each row lists, in order, the control ids Tab should meet in a section; the disabled Velomax
    // controls are absent because they cannot take focus.
    void tabGoesDownTheSection_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<int>>("order");
        // Velomax's slider and box wait, disabled, for their switch.
        QTest::newRow("Hardware settings")
            << int(kSectionHardware) << QList<int>{kCpi1Slider,
                                                   kCpi1Box,
                                                   1048,
                                                   1114,
                                                   1049,
                                                   1115,
                                                   1054,
                                                   1112,
                                                   1053,
                                                   kGlidelineBox,
                                                   kAccelerationSwitch,
                                                   1050,
                                                   1116,
                                                   1051,
                                                   1117};
        QTest::newRow("Windows settings")
            << int(kSectionWindows) << QList<int>{1040, kWheelBox,   kOnePageSwitch,  1013, 1088,
                                                  1041, kPointerBox, kPrecisionSwitch};
    }

    // One round of Tab meets every control of the section a user can change,
    // column by column from the top, each switch after what it governs.
    void tabGoesDownTheSection() {
        QFETCH(int, section);
        QFETCH(QList<int>, order);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        QTest::mouseClick(rig.window->Button(section), Qt::LeftButton, {}, QPoint(5, 5));
        // Waiting for the first listed control to show makes sure the section switch has finished
        // before the walk starts.
        QTRY_VERIFY(Control(window, order.front())->isVisible());
        QList<int> met;
        QList<QWidget*> seen;
        // The walk stops when nothing has focus or when a widget comes round a second time, so one
        // full round is recorded; widgets that are none of the three control kinds count as seen
        // but add no id.
        for (int i = 0; i < kMostTabs; ++i) {
            QWidget* from =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
            QTest::keyClick(from, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == nullptr || seen.contains(now)) {
                break;
            }
            seen.push_back(now);
            if (auto* slider = qobject_cast<skin::SkinSlider*>(now)) {
                met.push_back(slider->ControlId());
            } else if (auto* edit = qobject_cast<skin::SkinEdit*>(now)) {
                met.push_back(edit->ControlId());
            } else if (auto* box = qobject_cast<SkinCheckBox*>(now)) {
                met.push_back(box->ControlId());
            }
        }
        // Comparing whole lists checks the order and also that no extra control was met.
        QCOMPARE(met, order);
    }

    // The before column is the control Tab is expected to leave just as it reaches the switch.
    void tabThenSpaceToggles_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("before");
        // The Velomax slider the switch governs is disabled: Tab comes from the Glideline box.
        QTest::newRow("acceleration")
            << int(kSectionHardware) << kAccelerationSwitch
            << QStringLiteral("Enable hardware cursor acceleration") << kGlidelineBox;
        QTest::newRow("One Page") << int(kSectionWindows) << kOnePageSwitch
                                  << QStringLiteral("One Page") << kWheelBox;
        QTest::newRow("pointer precision")
            << int(kSectionWindows) << kPrecisionSwitch
            << QStringLiteral("Enhance pointer precision") << kPointerBox;
    }

    // Tab comes to each switch right after the control above it, and Space
    // toggles it both ways in the editor as a click would.
    void tabThenSpaceToggles() {
        QFETCH(int, section);
        QFETCH(int, control);
        QFETCH(QString, caption);
        QFETCH(int, before);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        QTest::mouseClick(rig.window->Button(section), Qt::LeftButton, {}, QPoint(5, 5));
        auto* box = ById<SkinCheckBox>(window, control);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->Caption(), caption);
        const ProfileEditor& editor = rig.window->Editor();
        // Picks the editor getter by control id; any id other than the acceleration and One Page
        // switches reads EnhancePrecision.
        const auto state = [&editor, control] {
            return control == kAccelerationSwitch ? editor.AccelerationEnabled()
                   : control == kOnePageSwitch    ? editor.OnePage()
                                                  : editor.EnhancePrecision();
        };
        const bool initial = box->IsChecked();
        QCOMPARE(state(), initial);
        // TabTo returns the widget Tab was last pressed on, which must be the control named in
        // before.
        QCOMPARE(TabTo(window, box), Control(window, before));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->IsChecked(), !initial);
        QCOMPARE(state(), !initial);
        // After the first Space the Velomax slider must be enabled, so this row relies on the
        // acceleration switch starting unchecked.
        if (control == kAccelerationSwitch) {
            QVERIFY(Control(window, kVelomaxSlider)->isEnabled());
        }
        // A second Space must restore both the box and the editor, showing that the toggle works
        // in both directions.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->IsChecked(), initial);
        QCOMPARE(state(), initial);
    }

    void focusMarkShows_data() {
        QTest::addColumn<int>("control");
        QTest::newRow("CPI 1 slider") << kCpi1Slider;
        QTest::newRow("CPI 1 box") << kCpi1Box;
        QTest::newRow("acceleration switch") << kAccelerationSwitch;
    }

    // The control with the keyboard is drawn differently from the one without.
    void focusMarkShows() {
        QFETCH(int, control);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        auto* target = Control(window, control);
        // Focus is moved onto the window first so that the reference image is taken of the target
        // without the keyboard.
        window->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!target->hasFocus());
        const QImage without = target->grab().toImage();
        QVERIFY(TabTo(window, target) != nullptr);
        QTRY_VERIFY(target->hasFocus());
        // QImage comparison looks at the pixels, so any visible difference between the two grabs
        // passes.
        QVERIFY(target->grab().toImage() != without);
    }

    void adviceStripsByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    // Tab reaches the open strip; the key folds the panel out, and again on
    // the close strip folds it away; the keyboard stays where the strips are.
    void adviceStripsByKeyboard() {
        QFETCH(int, key);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        // The open and close strips are looked up through Button rather than ById.
        skin::SkinButton* open = rig.window->Button(kIdAdviceOpen);
        skin::SkinButton* close = rig.window->Button(kIdAdviceClose);
        QVERIFY(TabTo(window, open) != nullptr);
        QTest::keyClick(open, static_cast<Qt::Key>(key));
        // AdviceOpen is checked at once after the key, while the move of focus to the close strip
        // is polled because it may come later.
        QVERIFY(rig.window->AdviceOpen());
        QVERIFY(close->isVisible());
        QTRY_VERIFY(close->hasFocus());
        QTest::keyClick(close, static_cast<Qt::Key>(key));
        QVERIFY(!rig.window->AdviceOpen());
        QTRY_VERIFY(open->hasFocus());
        // The key that closes the panel must not close the window as well.
        QVERIFY(rig.window->isVisible());
    }

    void adviceTopicsByKeyboard_data() {
        QTest::addColumn<int>("back");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Enter on the back arrow") << int(Qt::Key_Return);
        QTest::newRow("Space on the back arrow") << int(Qt::Key_Space);
    }

    // Tab walks the topics in the list's order; Enter opens one and the
    // keyboard goes to its text; the key leads back to the list, onto the
    // topic read, and the window stays open.
    void adviceTopicsByKeyboard() {
        QFETCH(int, back);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        QTest::mouseClick(rig.window->Button(kIdAdviceOpen), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(rig.window->AdviceOpen());
        // Topics carry ids 1150 to 1160; starting from the first, each Tab must land on the next
        // id, eleven topics in all.
        auto* first = ById<skin::SkinButton>(window, 1150);
        QVERIFY(TabTo(window, first) != nullptr);
        for (int id = 1151; id <= 1160; ++id) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ById<skin::SkinButton>(window, id));
        }
        // Topic 1153 is the one whose title caption is checked below once it has been opened.
        auto* topic = ById<skin::SkinButton>(window, 1153);
        QVERIFY(TabTo(window, topic) != nullptr);
        QTest::keyClick(topic, Qt::Key_Return);
        auto* title = ById<skin::SkinButton>(window, AdviceContents::kTitleId);
        QVERIFY(title->isVisible());
        QCOMPARE(title->Caption(), QStringLiteral("QUORVANE GLIDELINE"));
        QVERIFY(!topic->isVisible());
        QWidget* text = window->findChild<AdviceTextBox*>();
        QVERIFY(text != nullptr && text->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), text);
        // Enter and Space go back only through the back arrow (the title button), so Backtab first
        // moves the keyboard from the text to it; Escape and Backspace are sent while the text has
        // focus.
        if (back == Qt::Key_Return || back == Qt::Key_Space) {
            QTest::keyClick(text, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), title);
        }
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(back));
        QVERIFY(!title->isVisible());
        QVERIFY(!text->isVisible());
        QVERIFY(topic->isVisible());
        // Focus must return to the same topic that was opened, not to the start of the list.
        QTRY_COMPARE(QApplication::focusWidget(), topic);
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.window->AdviceOpen());
    }

    // The advice text scrolls from the keyboard.
    void adviceTextScrollsByKeyboard() {
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        QTest::mouseClick(rig.window->Button(kIdAdviceOpen), Qt::LeftButton, {}, QPoint(5, 5));
        // Topic 1151's text must be longer than the view, since the test needs a scroll range
        // above zero.
        auto* topic = ById<skin::SkinButton>(window, 1151);
        QVERIFY(TabTo(window, topic) != nullptr);
        QTest::keyClick(topic, Qt::Key_Return);
        auto* text = window->findChild<AdviceTextBox*>();
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QScrollBar* own = text->verticalScrollBar();
        QVERIFY(own->maximum() > 0);
        QCOMPARE(own->value(), 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(own->value() > 0);
        // The skin's own bar must follow the text box's scroll bar to the same position.
        QCOMPARE(text->Bar()->Pos(), own->value());
        QTest::keyClick(text, Qt::Key_Home);
        QCOMPARE(own->value(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        // From the top, Down moves the scroll bar from 0 to 1.
        QCOMPARE(own->value(), 1);
    }

    // A topic of 0 means no topic is opened before the target is examined.
    void adviceFocusMarks_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("topic");
        QTest::newRow("open strip") << int(kIdAdviceOpen) << 0;
        QTest::newRow("close strip") << int(kIdAdviceClose) << 0;
        QTest::newRow("topic") << 1150 << 0;
        QTest::newRow("back arrow") << AdviceContents::kTitleId << 1151;
        QTest::newRow("text") << AdviceContents::kTextBoxId << 1151;
    }

    // The control with the keyboard carries a mark that neither the plain
    // nor the hover look has.
    void adviceFocusMarks() {
        QFETCH(int, control);
        QFETCH(int, topic);
        WindowRig rig;
        StartOnHardware(rig);
        QWidget* window = rig.window.get();
        // For every target except the open strip the panel is opened first, since the other
        // targets are found inside it.
        if (control != kIdAdviceOpen) {
            QTest::mouseClick(rig.window->Button(kIdAdviceOpen), Qt::LeftButton, {}, QPoint(5, 5));
        }
        if (topic != 0) {
            QTest::mouseClick(ById<skin::SkinButton>(window, topic), Qt::LeftButton, {},
                              QPoint(5, 5));
        }
        // The text box is found by type, the two strips through Button and every other target by
        // id.
        QWidget* target = control == AdviceContents::kTextBoxId
                              ? static_cast<QWidget*>(window->findChild<AdviceTextBox*>())
                          : control == kIdAdviceOpen || control == kIdAdviceClose
                              ? rig.window->Button(control)
                              : ById<skin::SkinButton>(window, control);
        QVERIFY(target != nullptr && target->isVisible());
        window->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!target->hasFocus());
        const QImage plain = target->grab().toImage();
        QImage hovered;
        // Only skin buttons have a hover look; for the text box hovered stays null and the last
        // check passes on its own.
        if (auto* button = qobject_cast<skin::SkinButton*>(target)) {
            button->SetHovering(true);
            hovered = target->grab().toImage();
            button->SetHovering(false);
        }
        // Focus is given directly with a Tab reason here rather than through a Tab walk.
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const QImage focused = target->grab().toImage();
        QVERIFY(focused != plain);
        QVERIFY(hovered.isNull() || focused != hovered);
    }
};

}  // namespace zul::app::test

// home is declared before app, so it is destroyed after the application object.
int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::app::test::InputX11Test test;
    // qExec runs every test slot with each data row and returns 0 only when all of them pass.
    return QTest::qExec(&test, argc, argv);
}

#include "InputX11Test.moc"
