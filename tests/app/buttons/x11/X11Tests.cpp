// SPDX-License-Identifier: GPL-2.0-or-later
// The recorder on a real X server: keys pressed through the X test extension
// reach the dialog as the server delivers them, under the keyboard grab.
// Also the pictures of the section with a popup open, the macro editor in
// both layouts and the key emulation dialog.
#include <QDir>
#include <QScreen>
#include <QtTest>

#include "ButtonsTestSupport.h"
#include "app/buttons/MacroEditorDialog.h"
#include "i18n/Translations.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSliderList.h"
#include "x11/XKeyboard.h"

namespace zul::app::test {
namespace {

// Presses and releases one key through the X server and waits 20 ms after each. The wait lets the
// event loop take in the press before the release arrives, so the recorder sees two separate
// events.
void Tap(XKeyboard& keyboard, unsigned keycode) {
    keyboard.Key(keycode, true);
    QTest::qWait(20);
    keyboard.Key(keycode, false);
    QTest::qWait(20);
}

// Pictures go to the folder named by ZUL_SCREENSHOTS, or to the temporary folder when that is
// unset. mkpath creates the folder if it is missing; its result is ignored, so a failure shows up
// only as a failed save later.
QString ShotFolder() {
    const QString folder = qEnvironmentVariable("ZUL_SCREENSHOTS", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

// The screen around a window, so that popups outside it show too.
bool SaveScreen(const QWidget& window, QRect extra, const QString& name) {
    // The whole screen (window id 0) is grabbed, cut to the window's frame joined with `extra`,
    // plus 10 pixels on each side. An empty `extra` leaves just the frame, since joining with an
    // empty rectangle changes nothing.
    QScreen* screen = window.screen();
    const QRect area = window.frameGeometry().united(extra).adjusted(-10, -10, 10, 10);
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    // Returns whether the file under `name` in ShotFolder was written. Some tests ignore this
    // result, so a missing picture fails only the tests that check it.
    return picture.save(QDir(ShotFolder()).filePath(name));
}

// Keys from the X test extension go to the focused window, so a test waits until its window is
// active, not only shown, before typing. The result is false if the window never becomes active.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Each private slot is one QTest case against a real X server. The cases that type open an
// XKeyboard first; those that only click and look do without one.
class X11Tests : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Nine keys are tapped one at a time, then Shift is held around a Tab. That gives 9 × 2 + 4 =
    // 22 rows, since every press and every release gets a row of its own.
    void recordsEveryKeyUnderTheGrab() {
        XKeyboard keyboard;
        // With no display to send keys to, nothing can be typed, so the case stops here.
        QVERIFY(keyboard.Ok());
        FakeHost host;
        host.PutMacro(u"Fire", {});
        // Fire starts empty and receives the recording. Combo, with eight events and their times,
        // is there only for the timeline picture at the end.
        host.PutMacro(u"Combo", {0x1D, 0x1E, 0x801E, 0x801D, 0x0200, 0x8200, 0x30, 0x8030},
                      {0, 120, 600, 900, 1100, 1180, 1400, 2600});
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        setup.button = 3;
        setup.macroIndexes[3] = host.IndexOf(u"Fire");
        MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
        QVERIFY(ShowActive(dialog));
        QTest::mouseClick(dialog.ButtonById(dlg::kRecord), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog.Capturing());
        // The capture widget must hold the keyboard grab before any key is sent, or the keys would
        // go to whatever has the focus. QTRY waits because the grab can arrive after the click
        // returns.
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        const unsigned keys[] = {native::kA,      native::kTab,  native::kEnter,
                                 native::kEscape, native::kF13,  native::kKpEnter,
                                 native::kSuperL, native::kMenu, native::kKp1};
        for (unsigned key : keys) {
            Tap(keyboard, key);
        }
        // Shift+Tab: both keys recorded, held together.
        keyboard.Key(50, true);  // left Shift
        Tap(keyboard, native::kTab);
        keyboard.Key(50, false);
        // QTRY waits until the server's events have all been delivered and counted; 22 is the sum
        // traced above.
        QTRY_COMPARE(dialog.EventList()->Rows().size(), std::size_t(22));
        // Enter and Escape reached the recorder as keys, not the dialog as accept and reject, so
        // it is still open.
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.ButtonById(dlg::kStopRecording), Qt::LeftButton, {}, QPoint(5, 5));
        // Stopping releases the grab, so keys reach the rest of the program again.
        QVERIFY(QWidget::keyboardGrabber() == nullptr);
        QTest::qWait(100);
        QStringList rows;
        for (const auto& row : dialog.EventList()->Rows()) {
            rows << row.text;
        }
        // Each key gives two rows with the same name, press then release. The Shift+Tab rows nest,
        // with Shift outermost.
        QCOMPARE(rows,
                 (QStringList{"A",    "A",    "Tab",    "Tab",   "Enter", "Enter", "Esc",  "Esc",
                              "F13",  "F13",  "Enter",  "Enter", "LWin",  "LWin",  "Menu", "Menu",
                              "1End", "1End", "LShift", "Tab",   "Tab",   "LShift"}));
        MacroEntry entry;
        host.Library().GetEntry(0, static_cast<std::size_t>(host.IndexOf(u"Fire")), entry);
        // Entries 10 and 11 are the keypad Enter's press and release, coming after five keys of
        // two events each. Its rows read Enter like the main Enter's, so only the stored event
        // shows which key was recorded.
        QCOMPARE(entry.events[10], MacroEvent(0x11C));
        QCOMPARE(entry.events[11], MacroEvent(0x811C));
        // This picture's result is not checked, so a failed save does not fail the case.
        SaveScreen(dialog, {}, QStringLiteral("editor-list.png"));
        // The timeline of a macro with pauses.
        const int combo = host.IndexOf(u"Combo");
        // Rows are kRowHeight tall, so a click 5 pixels into the row that RowOfEntry gives for
        // Combo selects that macro in the editor.
        QTest::mouseClick(dialog.MacroList(), Qt::LeftButton, {},
                          QPoint(10, dialog.RowOfEntry(combo) * skin::SkinList::kRowHeight + 5));
        QCOMPARE(dialog.Editor()->CurrentMacro(), combo);
        // The delay editor shows the selected macro's events as a timeline, which the next picture
        // holds.
        QTest::mouseClick(dialog.ButtonById(dlg::kDelayEditor), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog.Timeline()->isVisible());
        // The short wait lets the timeline repaint before the screen is grabbed.
        QTest::qWait(100);
        SaveScreen(dialog, {}, QStringLiteral("editor-timeline.png"));
        dialog.reject();
    }

    // Recording with delays: "Record Delay" shows checked while the dialog
    // disables it, the count follows the keys, and the list that overflows
    // scrolls. A long name in the list is cut with "…". The pictures show it.
    void recordingWithDelaysALongNameAndAnOverflowingList() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        FakeHost host;
        host.PutMacro(u"Fire", {});
        const std::u16string longName =
            u"A macro whose name is far longer than the list is wide, as names may be, "
            u"up to ninety-nine";
        host.PutMacro(longName, {0x1E, 0x801E});
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        setup.button = 3;
        setup.macroIndexes[3] = host.IndexOf(u"Fire");
        MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
        QVERIFY(ShowActive(dialog));
        // Record Delay is switched on before recording starts; during the recording it must stay
        // drawn as checked while it is disabled.
        QTest::mouseClick(dialog.ButtonById(dlg::kRecordDelay), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog.ButtonById(dlg::kRecord), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        // Four keys typed twice, each as a press and a release, give 4 × 2 × 2 = 16 events.
        const unsigned keys[] = {native::kA, native::kB, native::kC, native::kTab};
        // The clock moves on only once the recorder has the key, so that
        // each pause falls between the two events it separates.
        int events = 0;
        // The count text starts with the number of events, as in "16 / 200 events". Its first
        // space-separated word, converted to an int, is the count.
        const auto recorded = [&dialog] {
            return dialog.EventCountText().section(QLatin1Char(' '), 0, 0).toInt();
        };
        for (int round = 0; round < 2; ++round) {
            for (unsigned key : keys) {
                keyboard.Key(key, true);
                ++events;
                // Each event is awaited before the clock moves. The 120 ms after a press then
                // falls between that press and its release, and the 250 ms after a release falls
                // between it and the next key.
                QTRY_COMPARE(recorded(), events);
                host.clock.Advance(120);
                keyboard.Key(key, false);
                ++events;
                QTRY_COMPARE(recorded(), events);
                host.clock.Advance(250);
            }
        }
        // 16 events with a pause between each two.
        QTRY_COMPARE(dialog.EventList()->Rows().size(), std::size_t(31));
        QCOMPARE(dialog.EventCountText(), QStringLiteral("16 / 200 events"));
        // 31 rows do not fit the list, so its scroll bar must be shown.
        QVERIFY(dialog.EventList()->ScrollBar()->isVisible());
        auto* toggle = dialog.ButtonById(dlg::kRecordDelay);
        QVERIFY(!toggle->isEnabled());
        // The look must be the checked-and-disabled one, not merely disabled.
        QCOMPARE(toggle->CurrentLook(), skin::SkinButton::Look::CheckedDisabled);
        // The wait lets the disabled toggle and the scroll bar repaint before the picture.
        QTest::qWait(100);
        QVERIFY(SaveScreen(dialog, {}, QStringLiteral("editor-recording-delays.png")));
        QTest::mouseClick(dialog.ButtonById(dlg::kStopRecording), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(QWidget::keyboardGrabber() == nullptr);
        // The overflowing list, scrolled back by its bar's upper arrow.
        auto* bar = dialog.EventList()->ScrollBar();
        // The list followed the recording to its end, so its first visible row is past the top. A
        // click 3 pixels below the bar's top hits the upper arrow, which scrolls back exactly one
        // row.
        const int first = dialog.EventList()->FirstVisible();
        QVERIFY(first > 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
        QCOMPARE(dialog.EventList()->FirstVisible(), first - 1);
        QTest::qWait(100);
        QVERIFY(SaveScreen(dialog, {}, QStringLiteral("editor-overflow.png")));
        // The long name is cut in the list; its macro is shown whole.
        const int row = dialog.RowOfEntry(host.IndexOf(longName));
        QVERIFY(row >= 0);
        // U+2026 is the ellipsis that ends a shortened name.
        QVERIFY(dialog.MacroList()->ShownText(row).endsWith(QChar(0x2026)));
        QTest::mouseClick(dialog.MacroList(), Qt::LeftButton, {},
                          QPoint(10, row * skin::SkinList::kRowHeight + 5));
        // Selecting the long-named macro shows its own two events, so the cut name still selects
        // the whole macro.
        QCOMPARE(dialog.EventCountText(), QStringLiteral("2 / 200 events"));
        QTest::qWait(100);
        QVERIFY(SaveScreen(dialog, {}, QStringLiteral("editor-long-name.png")));
        dialog.reject();
    }

    // A hundred macros: the "Assign Macro" submenu is as tall as the screen,
    // beside its menu, sorted, and scrolls to its last line.
    void aHundredMacrosInTheSubmenu() {
        FakeHost host;
        // Names are added from Macro 100 down to Macro 1, so any order the submenu shows comes
        // from its own sorting. Sorted as text, Macro 1 and Macro 10 come first and Macro 99 comes
        // last.
        for (int i = 0; i < 100; ++i) {
            const std::string name = "Macro " + std::to_string(100 - i);
            host.PutMacro(std::u16string(name.begin(), name.end()), {0x1E, 0x801E});
        }
        QVERIFY(ShowActive(*host.Window()));
        auto* combo = host.Section().Combo(3);
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
        // Clicking the drop-down of button index 3 opens the section's popup menu, which OpenMenu
        // returns while it is open.
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        QVERIFY(menu != nullptr);
        QTRY_VERIFY(menu->isVisible());
        // The last line with a submenu is taken as Assign Macro. It must not be the menu's first
        // line, since a separator comes before it.
        int assign = -1;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            if (menu->Submenu(i) != nullptr) {
                assign = i;
            }
        }
        QVERIFY(assign > 0);
        // Down walks the lines, over the separator before "Assign Macro".
        for (int i = 0; i < assign; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QCOMPARE(menu->Highlighted(), assign);
        // Right opens the submenu of the highlighted line; OpenSubmenu returns it.
        QTest::keyClick(menu, Qt::Key_Right);
        skin::SkinPopupMenu* macros = menu->OpenSubmenu();
        QVERIFY(macros != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(macros));
        // The submenu must fit inside the screen's available area and lie beside its menu, not
        // over it. With a hundred lines it must also scroll.
        const QRect area = macros->screen()->availableGeometry();
        QVERIFY(area.contains(macros->geometry()));
        QVERIFY(!macros->geometry().intersects(menu->geometry()));
        QVERIFY(macros->Scrollable());
        // These are the ids of the submenu's first two lines, which sorting as text makes Macro 1
        // and Macro 10.
        QCOMPARE(macros->ItemText(kMenuIdBase + 256 * 3 + kMenuMacro), QStringLiteral("Macro 1"));
        QCOMPARE(macros->ItemText(kMenuIdBase + 256 * 3 + kMenuMacro + 1),
                 QStringLiteral("Macro 10"));
        QTest::qWait(100);
        // The screen's available area is joined to the window in the picture, so the full-height
        // submenu shows.
        QVERIFY(SaveScreen(*host.Window(), area, QStringLiteral("section-popup-100.png")));
        for (int i = 0; i < 99; ++i) {
            QTest::keyClick(macros, Qt::Key_Down);
        }
        QCOMPARE(macros->Highlighted(), 99);
        QVERIFY(macros->ScrollOffset() > 0);
        QTest::qWait(100);
        QVERIFY(SaveScreen(*host.Window(), area, QStringLiteral("section-popup-100-end.png")));
        // Return chooses the highlighted macro and closes the whole menu. The drop-down then shows
        // that macro's name.
        QTest::keyClick(macros, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        // The last line of the sorted list: "Macro 99".
        QTRY_COMPARE(combo->SelectedText(), QStringLiteral("Macro 99"));
    }

    void keyEmulationTakesTypedKeys() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        FakeHost host;
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        // In key emulation mode the dialog takes the keyboard grab as soon as it is shown, with no
        // Record click.
        setup.mode = DialogMode::KeyEmulationMode;
        setup.profile = 1;
        setup.button = 4;
        MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
        QVERIFY(ShowActive(dialog));
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        // Ctrl is held while C is tapped, then Tab and Escape are tapped. Each key name appears
        // once in the field, led by a space, though every key was pressed and released.
        keyboard.Key(native::kLCtrl, true);
        Tap(keyboard, native::kC);
        keyboard.Key(native::kLCtrl, false);
        Tap(keyboard, native::kTab);
        Tap(keyboard, native::kEscape);
        QTRY_COMPARE(dialog.KeyField()->text(), QStringLiteral(" LCtrl C Tab Esc"));
        // Escape was taken as a key to emulate, so the dialog stays open.
        QVERIFY(dialog.isVisible());
        QTest::qWait(100);
        SaveScreen(dialog, {}, QStringLiteral("key-emulation.png"));
        // OK saves the keys for button 4 as KeyEmulation5.rma and closes the dialog.
        QTest::mouseClick(dialog.ButtonById(dlg::kOk), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!dialog.isVisible());
        MacroEntry stored;
        QVERIFY(ReadMacroFile(host.MacroFolder() / "KeyEmulation5.rma", stored));
        // Four keys, each pressed and released, make 8 events in the saved file.
        QCOMPARE(int(stored.eventCount), 8);
    }

    // A failed save is said in the skinned box over the key emulation, which
    // stays open with the keys typed.
    void aFailedSaveIsSaidAndTheDialogStays() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        FakeHost host;
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        setup.mode = DialogMode::KeyEmulationMode;
        setup.profile = 1;
        setup.button = 4;
        MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
        QString shown;
        QStringList lines;
        // The runner takes the place of showing the box. It shows the box, takes a picture,
        // records the message and its wrapped lines, hides the box, and returns 1 as the box's
        // answer.
        dialog.SetMessageRunner([&](skin::SkinMessageBox& box) {
            box.show();
            if (QTest::qWaitForWindowExposed(&box)) {
                QTest::qWait(100);
                SaveScreen(dialog, box.frameGeometry(), QStringLiteral("save-failed.png"));
            }
            shown = dialog.LastMessage();
            lines = box.TextLines();
            box.hide();
            return 1;
        });
        QVERIFY(ShowActive(dialog));
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        Tap(keyboard, native::kA);
        QTRY_COMPARE(dialog.KeyField()->text(), QStringLiteral(" A"));
        // A directory with something inside now sits where the file should be, so writing the file
        // must fail.
        const auto file = host.MacroFolder() / "KeyEmulation5.rma";
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "in the way");
        QTest::mouseClick(dialog.ButtonById(dlg::kOk), Qt::LeftButton, {}, QPoint(5, 5));
        // The message must name the file that could not be written; on failure it is printed.
        QVERIFY2(shown.contains(QString::fromStdString(file.string())), qPrintable(shown));
        // The whole message is shown, none of it cut off.
        QVERIFY(!lines.isEmpty());
        QVERIFY2(!lines.back().endsWith(QChar(0x2026)), qPrintable(lines.join('|')));
        // The joined lines, spaces removed, must equal the message with spaces removed. Wrapping
        // breaks only at spaces, so this proves no text was lost between lines.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')),
                 QString(shown).remove(QLatin1Char(' ')));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.KeyField()->text(), QStringLiteral(" A"));
        // Typing goes on under the grab.
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(dialog.Capture()));
        Tap(keyboard, native::kB);
        QTRY_COMPARE(dialog.KeyField()->text(), QStringLiteral(" A B"));
        dialog.reject();
    }

    // The timeline of a macro with mouse buttons, in English and German:
    // every bar's name whole in its column.
    void timelineNamesShowWholeInBothLanguages() {
        FakeHost host;
        // Three mouse-button pairs and one key pair, 100 ms held and 200 ms apart.
        host.PutMacro(u"Clicks", {0x0200, 0x8200, 0x0800, 0x8800, 0x0A00, 0x8A00, 0x1D, 0x801D},
                      {0, 100, 300, 400, 600, 700, 900, 1000});
        ButtonsImages images(&host.Skin());
        MacroEditorDialog::Setup setup;
        setup.button = 3;
        setup.macroIndexes[3] = host.IndexOf(u"Clicks");
        // A new dialog is built for each language so that its names are made in that language.
        for (const char* language : {"en", "de"}) {
            QVERIFY(i18n::UseLanguage(language));
            MacroEditorDialog dialog(host.Window(), host.Library(), host.clock, images, setup);
            QVERIFY(ShowActive(dialog));
            QTest::mouseClick(dialog.ButtonById(dlg::kDelayEditor), Qt::LeftButton, {},
                              QPoint(5, 5));
            QVERIFY(dialog.Timeline()->isVisible());
            QCOMPARE(int(dialog.Timeline()->Bars().size()), 7);
            for (const skin::TimelineBar& bar : dialog.Timeline()->Bars()) {
                // FitName must return each bar's name unchanged in both of its forms, so nothing
                // is cut in either language.
                QCOMPARE(dialog.Timeline()->FitName(bar.name, false).text, bar.name);
                QCOMPARE(dialog.Timeline()->FitName(bar.name, true).text, bar.name);
            }
            QTest::qWait(100);
            QVERIFY(SaveScreen(dialog, {}, QStringLiteral("editor-timeline-%1.png").arg(language)));
            dialog.reject();
        }
        // English is set back so that later cases see the language they expect.
        i18n::UseLanguage("en");
    }

    // Buttons playing key emulations show their keys, in English and in
    // German; a sequence too long for the drop-down is cut with "…", and
    // its help says all of it.
    void sectionShowsTheKeysOfKeyEmulations() {
        FakeHost host;
        host.PutMacro(u"KeyEmulation4", {0x1D, 0x2E, 0x802E, 0x801D});
        host.PutMacro(u"KeyEmulation5", {0x1D, 0x2A, 0x12, 0x8012, 0x10, 0x8010, 0x11, 0x8011, 0x13,
                                         0x8013, 0x802A, 0x801D});
        QVERIFY(host.Editor().AssignMacro(3, u"KeyEmulation4"));
        QVERIFY(host.Editor().AssignMacro(4, u"KeyEmulation5"));
        host.Section().Refresh();
        QVERIFY(ShowActive(*host.Window()));
        for (const char* language : {"en", "de"}) {
            QVERIFY(i18n::UseLanguage(language));
            QCOMPARE(host.Section().Combo(3)->ShownText(), QStringLiteral("Ctrl+C"));
            const QString keys =
                QStringLiteral("Ctrl+Shift+E, Ctrl+Shift+Q, Ctrl+Shift+W, Ctrl+Shift+R");
            QCOMPARE(host.Section().Combo(4)->SelectedText(), keys);
            // The four chords do not fit the drop-down, so the shown text is cut. SelectedText and
            // the accessible description still hold the whole sequence.
            QVERIFY(host.Section().Combo(4)->ShownText().endsWith(QChar(0x2026)));
            QVERIFY(host.Section().Combo(4)->accessibleDescription().contains(keys));
            QTest::qWait(100);
            QVERIFY(SaveScreen(*host.Window(), {},
                               QStringLiteral("section-key-emulation-%1.png").arg(language)));
        }
        // English is set back for the cases that follow.
        i18n::UseLanguage("en");
    }

    void sectionWithAPopupMenu() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.PutMacro(u"Jump", {0x39, 0x8039});
        host.Editor().ChooseFunction(3, 4);
        host.Section().Refresh();
        QVERIFY(ShowActive(*host.Window()));
        // The popup belongs to the drop-down of button index 3, whose function was chosen above.
        auto* combo = host.Section().Combo(3);
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        QVERIFY(menu != nullptr);
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(100);
        // The menu's geometry is joined to the window so the popup shows in the picture.
        QVERIFY(SaveScreen(*host.Window(), menu->geometry(), QStringLiteral("section-popup.png")));
        // A click on "Right Click" in the menu chooses it.
        const QPoint item(
            20, skin::SkinPopupMenu::kTopMargin + 2 * skin::SkinPopupMenu::kItemHeight + 8);
        // The point is 8 pixels into the third line, index 2, below the menu's top margin. The
        // pointer is moved there before the click so the line is under it.
        QTest::mouseMove(menu, item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, item);
        QTRY_COMPARE(combo->SelectedText(), QStringLiteral("Right Click"));
        QTRY_VERIFY(!menu->isVisible());
    }
};

}  // namespace
}  // namespace zul::app::test

// QApplication must exist before any widget. qExec runs each private slot of the test object in
// turn and returns non-zero if any case fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zul::app::test::X11Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "X11Tests.moc"
