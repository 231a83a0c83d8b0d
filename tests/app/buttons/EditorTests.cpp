// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor and the key emulation dialog, driven as the user drives
// them: keys with their native scan codes, clicks on the skinned buttons, the
// context menu, the lists' in-place editors. Time comes from a fake clock.
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "ButtonsTestSupport.h"
#include "app/buttons/ButtonsImages.h"
#include "app/buttons/MacroEditorDialog.h"
#include "macro/KeyTables.h"
#include "skin/HoverHelp.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinButton.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinSliderList.h"

namespace zul::app::test {
namespace {

// A key as these tests type it: Qt's key code plus the X scan code from the native namespace, both
// put into every synthesized key event.
struct Key {
    int qt;
    quint32 native;
};
const Key kKeyA{Qt::Key_A, native::kA};
const Key kKeyB{Qt::Key_B, native::kB};

// Opens a MacroEditorDialog on the FakeHost's library for button 3 and drives it from outside.
// Message boxes never block: each box's text is appended to boxes and the box is answered with 1,
// so tests can count boxes and check their wording.
class Editor {
  public:
    // macroIndex is a library index. It goes into macroIndexes[3] because the dialog edits button
    // 3, and Results()[3] is where OK hands the choice back. An index of -1 opens the dialog with
    // no macro.
    explicit Editor(FakeHost& host, int macroIndex = 0,
                    DialogMode mode = DialogMode::MacroManagerMode)
        : host_(host), images_(&host.Skin()) {
        MacroEditorDialog::Setup setup;
        setup.mode = mode;
        setup.button = 3;
        setup.macroIndexes[3] = macroIndex;
        setup.openHelp = [&host] { host.OpenWebPage(WebPage::kMacroHelp); };
        // Lists folder 0 before the dialog reads the library. FakeHost::IndexOf makes the same
        // call before it looks a name up.
        host.Library().EntryCount(0);
        dialog = std::make_unique<MacroEditorDialog>(host.Window(), host.Library(), host.clock,
                                                     images_, setup);
        dialog->SetMessageRunner([this](skin::SkinMessageBox&) {
            boxes << dialog->LastMessage();
            return 1;
        });
        // The dialog is shown so that visibility checks and focus work. Showing it also creates
        // the windowHandle() that SendKey sends its events to.
        dialog->show();
    }
    // Clicks 5 px into the button's corner. A missing id fails the test at the QVERIFY, which
    // returns only from this helper.
    void Click(int id) {
        auto* b = dialog->ButtonById(id);
        QVERIFY(b != nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The fake clock advances between press and release, so holdMs becomes the measured press
    // length. With Record Delay on, that length turns into a pause row.
    void Type(const Key& key, std::uint64_t holdMs = 0) {
        SendKey(*dialog, QEvent::KeyPress, key.qt, key.native);
        host_.clock.Advance(holdMs);
        SendKey(*dialog, QEvent::KeyRelease, key.qt, key.native);
    }
    QStringList Rows() const {
        QStringList rows;
        for (const auto& row : dialog->EventList()->Rows()) {
            rows << row.text;
        }
        return rows;
    }
    // Reads from the library rather than the dialog: index is a library index in folder 0, not a
    // list row.
    MacroEntry Entry(int index) {
        MacroEntry entry;
        host_.Library().GetEntry(0, static_cast<std::size_t>(index), entry);
        return entry;
    }

    std::unique_ptr<MacroEditorDialog> dialog;
    QStringList boxes;

  private:
    FakeHost& host_;
    ButtonsImages images_;
};

class EditorTests : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void recordsKeys_data() {
        QTest::addColumn<bool>("recordDelay");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("without Record Delay")
            << false << QStringList{"A", "A", "B", "B"} << QList<int>{0, 0, 0, 0};
        // Trace of the recording below. The 500 ms before the first key is dropped, so A goes down
        // at 0 and up at 120. After 300 ms idle, B goes down at 420 and up at 465. Offsets count
        // from the first event, and the rows show the gaps of 120, 300 and 45 ms.
        QTest::newRow("with Record Delay")
            << true << QStringList{"A", "0.120 sec delay", "A", "0.300 sec delay",
                                   "B", "0.045 sec delay", "B"}
            << QList<int>{0, 120, 420, 465};
    }
    void recordsKeys() {
        QFETCH(bool, recordDelay);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, offsets);
        FakeHost host;
        host.PutMacro(u"Fire", {});
        Editor e(host);
        // Record Delay must be toggled before RECORD; without it every offset stays 0 and no pause
        // rows appear.
        if (recordDelay) {
            e.Click(dlg::kRecordDelay);
        }
        e.Click(dlg::kRecord);
        QCOMPARE(e.dialog->TitleText(), QStringLiteral("Macro Edit Recording"));
        QVERIFY(e.dialog->ButtonById(dlg::kStopRecording)->isVisible());
        host.clock.Advance(500);  // before the first key: no pause
        e.Type(kKeyA, 120);
        host.clock.Advance(300);
        e.Type(kKeyB, 45);
        e.Click(dlg::kStopRecording);
        QCOMPARE(e.dialog->TitleText(), QStringLiteral("Macro Edit"));
        QCOMPARE(e.Rows(), rows);
        // Read from the library right after STOP, with no OK: the entry already holds the recorded
        // events.
        const MacroEntry entry = e.Entry(0);
        QCOMPARE(int(entry.eventCount), 4);
        const MacroEvent events[] = {0x1E, 0x801E, 0x30, 0x8030};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(entry.events[i], events[i]);
            QCOMPARE(int(entry.offsets[i]), offsets[i]);
        }
    }

    // The keys a dialog or the focus chain would take are recorded as keys.
    void recordsDialogKeysAsKeys() {
        FakeHost host;
        host.PutMacro(u"Fire", {});
        Editor e(host);
        e.Click(dlg::kRecord);
        // The focus is noted after RECORD. Keys that would normally close the dialog or move the
        // focus must do neither while recording.
        QWidget* focus = QApplication::focusWidget();
        // The native code decides what is recorded. So Backtab sent with Tab's code records Tab,
        // and Key_End sent with the number pad 1 code records the pad key.
        const Key keys[] = {{Qt::Key_Tab, native::kTab},        {Qt::Key_Backtab, native::kTab},
                            {Qt::Key_Return, native::kEnter},   {Qt::Key_Escape, native::kEscape},
                            {Qt::Key_F13, native::kF13},        {Qt::Key_Enter, native::kKpEnter},
                            {Qt::Key_Super_L, native::kSuperL}, {Qt::Key_Menu, native::kMenu},
                            {Qt::Key_End, native::kKp1}};
        for (const Key& key : keys) {
            e.Type(key);
            QVERIFY(e.dialog->isVisible());
            QCOMPARE(QApplication::focusWidget(), focus);
        }
        e.Click(dlg::kStopRecording);
        // Each key gives two rows, press and release, so nine keys give 18 rows.
        QCOMPARE(e.Rows(), (QStringList{"Tab", "Tab", "Tab", "Tab", "Enter", "Enter", "Esc", "Esc",
                                        "F13", "F13", "Enter", "Enter", "LWin", "LWin", "Menu",
                                        "Menu", "1End", "1End"}));
        const MacroEntry entry = e.Entry(0);
        // Event indexes run two per key. F13 is the fifth key, so its press is event 8; the pad
        // Enter's press is 10, Super's release is 13 and the pad 1 press is 16.
        QCOMPARE(entry.events[8], MacroEvent(0x64));     // F13
        QCOMPARE(entry.events[10], MacroEvent(0x11C));   // the number pad's Enter
        QCOMPARE(entry.events[13], MacroEvent(0x815B));  // left Super released
        QCOMPARE(entry.events[16], MacroEvent(0x4F));    // number pad 1
    }

    void dropsAutoRepeatAndThe201stEvent() {
        FakeHost host;
        host.PutMacro(u"Fire", {});
        Editor e(host);
        e.Click(dlg::kRecord);
        // Events flagged autoRepeat are dropped, so the held A gives only its first press and its
        // last release.
        SendKey(*e.dialog, QEvent::KeyPress, Qt::Key_A, native::kA);
        for (int i = 0; i < 3; ++i) {  // X repeats a held key as release-press pairs
            SendKey(*e.dialog, QEvent::KeyRelease, Qt::Key_A, native::kA, true);
            SendKey(*e.dialog, QEvent::KeyPress, Qt::Key_A, native::kA, true);
        }
        SendKey(*e.dialog, QEvent::KeyRelease, Qt::Key_A, native::kA);
        QCOMPARE(e.Rows(), (QStringList{"A", "A"}));
        // Two events from A plus 99 keys of two events each makes 200, the limit.
        for (int i = 0; i < 99; ++i) {
            e.Type(kKeyB);
        }
        QCOMPARE(e.Rows().size(), 200);
        e.Type(kKeyA);  // events 201 and 202
        e.Click(dlg::kStopRecording);
        QCOMPARE(e.Rows().size(), 200);
        QCOMPARE(int(e.Entry(0).eventCount), 200);
        // The last kept event is B's last release; the A typed over the limit left nothing behind.
        QCOMPARE(e.Entry(0).events[199], MacroEvent(0x8030));
    }

    void contextMenuInsertsAWheelClickAtRow3() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E, 0x30, 0x8030});
        Editor e(host);
        // Row 3 is the second B. The menu command inserts the pair before it, so that B moves to
        // index 5 and the count grows from 4 to 6.
        e.dialog->OpenContextMenu(3, e.dialog->mapToGlobal(QPoint(300, 150)));
        QVERIFY(e.dialog->ContextMenu() != nullptr);
        QVERIFY(e.dialog->ContextMenu()->isVisible());
        e.dialog->ContextMenu()->CloseMenu(32779);  // Insert Mouse Event > Wheel > Click
        QCOMPARE(e.Rows(), (QStringList{"A", "A", "B", "Wheel Down", "Wheel Up", "B"}));
        QCOMPARE(e.dialog->EventList()->Rows()[3].type, 3);
        const MacroEntry entry = e.Entry(0);
        QCOMPARE(int(entry.eventCount), 6);
        QCOMPARE(entry.events[3], MacroEvent(0x0400));
        QCOMPARE(entry.events[4], MacroEvent(0x8400));
        // No row chosen: both at the end.
        e.dialog->OpenContextMenu(-1, e.dialog->mapToGlobal(QPoint(300, 150)));
        e.dialog->ContextMenu()->CloseMenu(32776);  // Left Button > Click
        // Rows 0 to 5 are unchanged; the new click pair is appended after them.
        QCOMPARE(e.Rows().mid(6), (QStringList{"Left Button Down", "Left Button Up"}));
    }

    void startRecordAfterTheLastRow() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        Editor e(host);
        // Row 1 is the last row, so recording after it appends. The macro list is disabled during
        // the recording.
        e.dialog->OpenContextMenu(1, e.dialog->mapToGlobal(QPoint(300, 150)));
        e.dialog->ContextMenu()->CloseMenu(32772);  // Start Record after
        QCOMPARE(e.dialog->TitleText(), QStringLiteral("Macro Edit Recording"));
        QVERIFY(!e.dialog->MacroList()->isEnabled());
        e.Type(kKeyB);
        e.Click(dlg::kStopRecording);
        QCOMPARE(e.Rows(), (QStringList{"A", "A", "B", "B"}));
        // Recording after a row keeps the earlier events: the 2 old ones plus B's press and
        // release.
        QCOMPARE(int(e.Entry(0).eventCount), 4);
    }

    void timelineDragReachesTheSavedFile() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E, 0x30, 0x8030}, {0, 100, 200, 300});
        Editor e(host);
        // The delay editor replaces the event list with a timeline of press-to-release bars, one
        // per key, so two keys give two bars.
        e.Click(dlg::kDelayEditor);
        QVERIFY(e.dialog->DelayEditorShown());
        QVERIFY(e.dialog->Timeline()->isVisible());
        QVERIFY(!e.dialog->EventList()->isVisible());
        auto* timeline = e.dialog->Timeline();
        QCOMPARE(int(timeline->Bars().size()), 2);
        const QRect bar = timeline->BarRect(1);
        // Bar 1 is B's bar, whose press was at 200 ms; dragging it 40 px to the right moves it
        // later.
        QTest::mousePress(timeline, Qt::LeftButton, {}, bar.center());
        QTest::mouseMove(timeline, bar.center() + QPoint(40, 0));
        QTest::mouseRelease(timeline, Qt::LeftButton, {}, bar.center() + QPoint(40, 0));
        const int start = timeline->Bars()[1].start;
        const int end = timeline->Bars()[1].end;
        // Bar positions are the stored milliseconds times Scale(), so 200 ms is 200000. A start
        // above 200 * 1000 therefore proves the bar moved, and the file must hold start / 1000 and
        // end / 1000.
        QCOMPARE(timeline->Scale(), 1000.0f);
        QVERIFY(start > 200 * 1000);
        // OK writes Fire.rma, which ReadMacroFile then reads back.
        e.Click(dlg::kOk);
        QVERIFY(!e.dialog->isVisible());
        MacroEntry onDisk;
        QVERIFY(ReadMacroFile(host.MacroFolder() / "Fire.rma", onDisk));
        QCOMPARE(int(onDisk.eventCount), 4);
        QCOMPARE(onDisk.events[2], MacroEvent(0x30));
        QCOMPARE(int(onDisk.offsets[2]), start / 1000);
        QCOMPARE(int(onDisk.offsets[3]), end / 1000);
        // The event list shows the new pause.
        e.Click(dlg::kDelayEditor);
    }

    void deleteKeepsTheReservedNames() {
        FakeHost host;
        host.PutMacro(u"KeyEmulation3", {});
        host.PutMacro(u"Fire", {});
        // The dialog opens on the reserved macro; Delete must keep both its file and its row.
        Editor e(host, host.IndexOf(u"KeyEmulation3"));
        const auto selected = e.dialog->MacroList()->Selected();
        QCOMPARE(e.dialog->MacroList()->Rows()[selected].text, QStringLiteral("KeyEmulation3"));
        e.Click(dlg::kDelete);
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "KeyEmulation3.rma"));
        QCOMPARE(int(e.dialog->MacroList()->Rows().size()), 2);
        const int fire = host.IndexOf(u"Fire");
        // The click's y, row times kRowHeight plus 5, lands inside the row numbered by Fire's
        // library index.
        QTest::mouseClick(e.dialog->MacroList(), Qt::LeftButton, {},
                          QPoint(10, fire * skin::SkinList::kRowHeight + 5));
        e.Click(dlg::kDelete);
        // A plain macro is deleted at once: its file is gone before any OK, and one row is left.
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "Fire.rma"));
        QCOMPARE(int(e.dialog->MacroList()->Rows().size()), 1);
    }

    // CANCEL takes back a recording, but a delete and a rename have reached
    // the files at once and stay: its help (and the close button's and
    // Delete's) says so rather than promise more.
    void cancelKeepsDeletesAndRenamesAndItsHelpSaysSo() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.PutMacro(u"Jump", {0x30, 0x8030});
        host.PutMacro(u"Walk", {0x11, 0x8011});
        // Walk's bytes are kept so that, after CANCEL, the undone recording can be checked against
        // them.
        const auto walk = ReadBytes(host.MacroFolder() / "Walk.rma");
        Editor e(host, host.IndexOf(u"Walk"));
        // Either phrase is accepted on each of the three buttons, and a failing help text is
        // printed.
        for (const int id : {dlg::kCancel, dlg::kClose, dlg::kDelete}) {
            const QString help = e.dialog->ButtonById(id)->accessibleDescription();
            QVERIFY2(help.contains(QStringLiteral("deleted or renamed stays so")) ||
                         help.contains(QStringLiteral("CANCEL does not bring it back")),
                     qPrintable(help));
        }
        // The recording goes into Walk, the macro the dialog opened on.
        e.Click(dlg::kRecord);
        e.Type(kKeyB);
        e.Click(dlg::kStopRecording);
        // RowOfEntry turns a library index into its list row, which can differ because the list is
        // sorted by name.
        e.dialog->MacroList()->EditRow(e.dialog->RowOfEntry(host.IndexOf(u"Fire")));
        auto* field = e.dialog->MacroList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QStringLiteral("Blaze"));
        // Emitting editingFinished commits the in-place edit without a focus change or a key
        // press.
        Q_EMIT field->editingFinished();
        const int jump = e.dialog->RowOfEntry(host.IndexOf(u"Jump"));
        QTest::mouseClick(e.dialog->MacroList(), Qt::LeftButton, {},
                          QPoint(10, jump * skin::SkinList::kRowHeight + 5));
        QCOMPARE(e.dialog->MacroList()->Rows()[static_cast<std::size_t>(jump)].text,
                 QStringLiteral("Jump"));
        // The row check above makes sure the click hit Jump before it is deleted.
        e.Click(dlg::kDelete);
        e.Click(dlg::kCancel);
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
        // After CANCEL, Blaze exists and Fire and Jump are gone, while Walk matches its bytes from
        // before the recording.
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "Blaze.rma"));
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "Fire.rma"));
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "Jump.rma"));
        QCOMPARE(ReadBytes(host.MacroFolder() / "Walk.rma"), walk);
    }

    void newRefusesTakenAndInvalidNamesAndAsksAgain() {
        FakeHost host;
        host.PutMacro(u"Fire", {});
        Editor e(host);
        // Each attempt waits for the in-place field, because a refused name offers it again only
        // later. QTRY_VERIFY polls while the event loop runs.
        auto name = [&](const QString& text) {
            QLineEdit* field = nullptr;
            QTRY_VERIFY((field = e.dialog->MacroList()->findChild<QLineEdit*>()) != nullptr &&
                        field->isVisible());
            field->setText(text);
            Q_EMIT field->editingFinished();
        };
        e.Click(dlg::kNew);
        name(QStringLiteral("Fire"));
        // A taken name gives one box and no new row.
        QCOMPARE(e.boxes, QStringList{QStringLiteral("A macro with this name already exists.")});
        QCOMPARE(int(e.dialog->MacroList()->Rows().size()), 1);
        name(QStringLiteral("a/b"));  // offered again 300 ms later
        QCOMPARE(e.boxes.size(), 2);
        QCOMPARE(e.boxes.back(), QStringLiteral("This name cannot be used as a file name."));
        name(QString(100, QLatin1Char('n')));  // longer than a button keeps
        QCOMPARE(e.boxes.size(), 3);
        QCOMPARE(e.boxes.back(), NameTooLongText());
        QCOMPARE(int(e.dialog->MacroList()->Rows().size()), 1);
        // A valid name gives no new box, adds its row at the end and becomes the current macro:
        // library index 1, after Fire at 0.
        name(QStringLiteral("Jump"));
        QCOMPARE(e.boxes.size(), 3);
        QCOMPARE(e.dialog->MacroList()->Rows().back().text, QStringLiteral("Jump"));
        QCOMPARE(e.dialog->Editor()->CurrentMacro(), 1);
        e.Click(dlg::kOk);
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "Jump.rma"));
        // OK hands the new macro's library index back in slot 3, the button the dialog was opened
        // for.
        QCOMPARE(e.dialog->Results()[3], 1);
    }

    void renameMovesTheFile() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        Editor e(host);
        e.dialog->MacroList()->EditRow(0);
        auto* field = e.dialog->MacroList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QStringLiteral("Blaze"));
        Q_EMIT field->editingFinished();
        // The rename reaches the folder at once, before OK.
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "Blaze.rma"));
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "Fire.rma"));
        // A name longer than a button keeps is refused and the line shows the old one.
        e.dialog->MacroList()->EditRow(0);
        field = e.dialog->MacroList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QString(100, QLatin1Char('n')));
        Q_EMIT field->editingFinished();
        // Exactly one box, the too-long notice; both the row and the file keep the name Blaze.
        QCOMPARE(e.boxes, QStringList{NameTooLongText()});
        QCOMPARE(e.dialog->MacroList()->Rows()[0].text, QStringLiteral("Blaze"));
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "Blaze.rma"));
        e.Click(dlg::kOk);
        MacroEntry onDisk;
        QVERIFY(ReadMacroFile(host.MacroFolder() / "Blaze.rma", onDisk));
        // The renamed file also carries the new name inside, with its two events unchanged.
        QCOMPARE(onDisk.name, std::u16string(u"Blaze"));
        QCOMPARE(int(onDisk.eventCount), 2);
    }

    // A save that fails says why, with the file and the system's words, and
    // keeps the dialog open with the edits; once the cause is gone OK saves.
    void aFailedSaveSaysWhyAndKeepsTheEdits_data() {
        QTest::addColumn<bool>("keyEmulation");
        QTest::newRow("macro editor") << false;
        QTest::newRow("key emulation") << true;
    }
    void aFailedSaveSaysWhyAndKeepsTheEdits() {
        QFETCH(bool, keyEmulation);
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        Editor e(host, 0,
                 keyEmulation ? DialogMode::KeyEmulationMode : DialogMode::MacroManagerMode);
        // Key emulation: profile 1, button index 3.
        const auto file = host.MacroFolder() / (keyEmulation ? "KeyEmulation4.rma" : "Fire.rma");
        QVERIFY(std::filesystem::exists(file));
        if (keyEmulation) {
            // The capture control takes the focus when its timer runs out.
            QTRY_VERIFY(!e.dialog->FocusCaptureTimer().isActive());
            e.Type(kKeyB);
        } else {
            e.Click(dlg::kRecord);
            e.Type(kKeyB);
            e.Click(dlg::kStopRecording);
        }
        // A folder where the file goes: the rename over it fails.
        std::filesystem::remove(file);
        // A non-empty folder now sits at the file's path, so the save cannot put a file there.
        std::filesystem::create_directories(file / "in the way");
        e.Click(dlg::kOk);
        QVERIFY(e.dialog->isVisible());
        QCOMPARE(e.boxes.size(), 1);
        // The box names the full path and contains the words "is a folder".
        QVERIFY2(e.boxes[0].contains(QString::fromStdString(file.string())),
                 qPrintable(e.boxes[0]));
        QVERIFY2(e.boxes[0].contains(QStringLiteral("is a folder")), qPrintable(e.boxes[0]));
        // The edits survive the failed save. The key field still shows the typed B with its
        // leading blank, and the editor still lists B's press and release.
        if (keyEmulation) {
            QCOMPARE(e.dialog->KeyField()->text(), QStringLiteral(" B"));
        } else {
            QCOMPARE(e.Rows(), (QStringList{"B", "B"}));
        }
        // With the folder gone, the same OK succeeds and closes the dialog as accepted. The file
        // then holds B's two events.
        std::filesystem::remove_all(file);
        e.Click(dlg::kOk);
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
        MacroEntry onDisk;
        QVERIFY(ReadMacroFile(file, onDisk));
        QCOMPARE(int(onDisk.eventCount), 2);
        QCOMPARE(onDisk.events[0], MacroEvent(0x30));
        QCOMPARE(onDisk.events[1], MacroEvent(0x8030));
    }

    // A pause typed beyond what a macro can last is cut, the list shows the
    // pause as stored, and the message says so.
    void aPauseTypedBeyondTheLongestMacroIsCutAndShown() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E, 0x30, 0x8030}, {0, 100, 100, 200});
        Editor e(host);
        QCOMPARE(e.Rows(), (QStringList{"A", "0.100 sec delay", "A", "B", "0.100 sec delay", "B"}));
        // Row 1 is the 100 ms pause between A's press at 0 and its release at 100. B follows with
        // no pause, then has a 100 ms pause of its own.
        e.dialog->EventList()->EditRow(1);
        auto* field = e.dialog->EventList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QStringLiteral("99999"));
        Q_EMIT field->editingFinished();
        // Trace: the last event may lie at most at 65535 ms, and 100 ms of the macro follow the
        // edited pause. So 99999 is cut to 65535 - 100 = 65435. A's release and B's press land at
        // 65435, and B's release at 65535.
        QCOMPARE(e.Rows(),
                 (QStringList{"A", "65.435 sec delay", "A", "B", "0.100 sec delay", "B"}));
        QCOMPARE(e.boxes.size(), 1);
        QVERIFY2(e.boxes[0].contains(QStringLiteral("65.535 sec")), qPrintable(e.boxes[0]));
        const MacroEntry entry = e.Entry(0);
        QCOMPARE(int(entry.offsets[1]), 65435);
        QCOMPARE(int(entry.offsets[3]), 65535);
    }

    // "Edit" on a pause opens it in seconds, as the user's language writes
    // them, says "seconds", and takes a length typed in seconds with the
    // language's decimal sign or the dot; what is no number is refused.
    void aPauseIsEditedInSeconds_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("offset");
        // shown is how the field presents the 100 ms pause in the row's language. line is the
        // stored pause, always written with a dot.
        QTest::newRow("English 0.25") << "en_GB"
                                      << "0.100"
                                      << "0.25"
                                      << "0.250 sec delay" << 250;
        QTest::newRow("English 1.5") << "en_GB"
                                     << "0.100"
                                     << "1.5"
                                     << "1.500 sec delay" << 1500;
        QTest::newRow("English 2") << "en_GB"
                                   << "0.100"
                                   << "2"
                                   << "2.000 sec delay" << 2000;
        QTest::newRow("English .04") << "en_GB"
                                     << "0.100"
                                     << ".04"
                                     << "0.040 sec delay" << 40;
        // German shows a comma, yet both the comma and the dot are taken.
        QTest::newRow("German 0,25") << "de_DE"
                                     << "0,100"
                                     << "0,25"
                                     << "0.250 sec delay" << 250;
        QTest::newRow("German 0.25") << "de_DE"
                                     << "0,100"
                                     << "0.25"
                                     << "0.250 sec delay" << 250;
        // Letters and signs never reach the field: the pause stays.
        QTest::newRow("letters") << "en_GB"
                                 << "0.100"
                                 << "soon"
                                 << "0.100 sec delay" << 100;
        // The minus sign is kept out like a letter, so only 1 arrives: one second.
        QTest::newRow("minus") << "en_GB"
                               << "0.100"
                               << "-1"
                               << "1.000 sec delay" << 1000;
    }
    void aPauseIsEditedInSeconds() {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(int, offset);
        // The default locale is restored right after typing, before the QCOMPAREs. A failing
        // QCOMPARE returns early and would otherwise leave the language set for the next rows.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E}, {0, 100});
        Editor e(host);
        QCOMPARE(e.Rows(), (QStringList{"A", "0.100 sec delay", "A"}));
        e.dialog->EventList()->EditRow(1);
        auto* field = e.dialog->EventList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        // The pause opens fully selected, so the typed text replaces it rather than adding to it.
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->selectedText(), shown);
        auto* unit = field->findChild<QLabel*>();
        QVERIFY(unit != nullptr && unit->isVisible());
        QCOMPARE(unit->text(), QStringLiteral("seconds"));
        // keyClicks types through the field's own input handling, unlike setText, so refused
        // characters are dropped here.
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QLocale::setDefault(before);
        QCOMPARE(e.Rows(), (QStringList{"A", line, "A"}));
        // The stored offset is the time in milliseconds: 0.25 seconds becomes 250.
        QCOMPARE(int(e.Entry(0).offsets[1]), offset);
    }

    // Keys typed with no pause stay keys after a bar is removed on the
    // timeline: the rebuild keeps their order.
    void timelineKeepsKeysTypedWithNoPause() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E, 0x30, 0x8030, 0x2E, 0x802E});
        Editor e(host);
        e.Click(dlg::kDelayEditor);
        auto* timeline = e.dialog->Timeline();
        // Three keys typed without pauses still give three bars.
        QCOMPARE(int(timeline->Bars().size()), 3);
        // The y picks the third row, which is the third key's bar.
        QTest::mouseClick(timeline, Qt::LeftButton, {},
                          QPoint(5, 2 * skin::SkinSliderList::kRowHeight + 5));
        QCOMPARE(timeline->Selected(), 2);
        e.Click(dlg::kDel);
        // Toggling the delay editor off rebuilds the event list from the bars.
        e.Click(dlg::kDelayEditor);
        // Only the third key's press and release are gone; A and B keep their order and their zero
        // offsets.
        QCOMPARE(e.Rows(), (QStringList{"A", "A", "B", "B"}));
        const MacroEntry entry = e.Entry(0);
        QCOMPARE(int(entry.eventCount), 4);
        const MacroEvent events[] = {0x1E, 0x801E, 0x30, 0x8030};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(entry.events[i], events[i]);
            QCOMPARE(int(entry.offsets[i]), 0);
        }
    }

    void cancelRestoresTheFilesByteForByte() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.PutMacro(u"Jump", {0x39, 0x8039});
        // Snapshot reads every file's bytes by name, sorted, so equal snapshots mean the folder is
        // unchanged.
        const auto before = Snapshot(host.MacroFolder());
        Editor e(host, host.IndexOf(u"Fire"));
        // A recording, an inserted delay and a new macro are all made here, and CANCEL must then
        // undo each of them.
        e.Click(dlg::kRecord);
        e.Type(kKeyB);
        e.Click(dlg::kStopRecording);
        e.dialog->OpenContextMenu(0, e.dialog->mapToGlobal(QPoint(300, 150)));
        e.dialog->ContextMenu()->CloseMenu(kCmdInsertDelay);
        e.Click(dlg::kNew);
        QLineEdit* field = e.dialog->MacroList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QStringLiteral("Brand new"));
        Q_EMIT field->editingFinished();
        e.Click(dlg::kCancel);
        QVERIFY(!e.dialog->isVisible());
        // Unlike a delete or a rename, none of these edits survives CANCEL. The files match their
        // bytes from before, the new name is not in the library, and Fire still has 2 events.
        QCOMPARE(Snapshot(host.MacroFolder()), before);
        QCOMPARE(host.IndexOf(u"Brand new"), -1);
        MacroEntry fire;
        host.Library().GetEntry(0, static_cast<std::size_t>(host.IndexOf(u"Fire")), fire);
        QCOMPARE(int(fire.eventCount), 2);
    }

    // While recording the check boxes are disabled, drawn dimmed so that
    // they do not look usable, and still drawn as checked or not: what the
    // recorder will do shows. Once recording stops they look as before.
    void checkBoxesShowTheirStateWhileRecording() {
        FakeHost host;
        host.PutMacro(u"Fire", {});
        // One grab per checked state, taken while recording and indexed by the bool.
        QImage drawn[2];
        for (const bool checked : {false, true}) {
            // Each pass opens a fresh dialog over the same host and library.
            Editor e(host, host.IndexOf(u"Fire"));
            auto* toggle = e.dialog->ButtonById(dlg::kRecordDelay);
            if (checked) {
                e.Click(dlg::kRecordDelay);
            }
            QCOMPARE(e.dialog->Editor()->RecordDelay(), checked);
            // Hover is turned off before each grab, because the click just left the pointer over
            // the toggle and a hover image would differ.
            toggle->SetHovering(false);
            const QImage before = toggle->grab().toImage();
            e.Click(dlg::kRecord);
            QVERIFY(e.dialog->Editor()->Recording());
            QVERIFY(!toggle->isEnabled());
            toggle->SetHovering(false);
            drawn[checked] = toggle->grab().toImage();
            // Recording changes the drawing; stopping brings back the exact image from before.
            QVERIFY(drawn[checked] != before);
            e.Click(dlg::kStopRecording);
            QVERIFY(toggle->isEnabled());
            toggle->SetHovering(false);
            QCOMPARE(toggle->grab().toImage(), before);
        }
        // Even dimmed, checked and unchecked boxes still look different.
        QVERIFY(drawn[0] != drawn[1]);
    }

    // The list shows the macros by name whatever order the folder gives; the
    // row chosen leads to its own macro, also after a rename moved it.
    void macroListIsSortedAndRowsLeadToTheirMacros() {
        FakeHost host;
        const std::vector<std::u16string> names = {u"beta",  u"Zeta",  u"alpha",  u"Gamma",
                                                   u"Alpha", u"delta", u"epsilon"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Each macro's first event is 0x10 plus its place in names, so Gamma, the fourth name,
            // starts with 0x13.
            host.PutMacro(names[i],
                          {static_cast<MacroEvent>(0x10 + i), static_cast<MacroEvent>(0x8010 + i)});
        }
        Editor e(host, host.IndexOf(u"delta"));
        QStringList rows;
        for (const auto& row : e.dialog->MacroList()->Rows()) {
            rows << row.text;
        }
        // The expected order ignores case, with Alpha before alpha. delta is row 3, the selected
        // one.
        QCOMPARE(rows,
                 (QStringList{"Alpha", "alpha", "beta", "delta", "epsilon", "Gamma", "Zeta"}));
        QCOMPARE(e.dialog->MacroList()->Selected(), 3);
        // A click on the row of Gamma shows Gamma's events.
        QTest::mouseClick(e.dialog->MacroList(), Qt::LeftButton, {},
                          QPoint(10, 5 * skin::SkinList::kRowHeight + 5));
        // Row 5 of the sorted list is Gamma.
        QCOMPARE(e.dialog->Editor()->CurrentMacro(), host.IndexOf(u"Gamma"));
        const auto gamma = static_cast<MacroEvent>(0x10 + 3);
        QCOMPARE(e.Entry(e.dialog->Editor()->CurrentMacro()).events[0], gamma);
        // Renamed "Aardvark", it moves to the top, still selected, still Gamma's events.
        e.dialog->MacroList()->EditRow(5);
        auto* field = e.dialog->MacroList()->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setText(QStringLiteral("Aardvark"));
        Q_EMIT field->editingFinished();
        QCOMPARE(e.dialog->MacroList()->Rows()[0].text, QStringLiteral("Aardvark"));
        QCOMPARE(e.dialog->MacroList()->Selected(), 0);
        QCOMPARE(e.Entry(e.dialog->Editor()->CurrentMacro()).events[0], gamma);
        // Deleting the row of "beta" deletes beta.
        QTest::mouseClick(e.dialog->MacroList(), Qt::LeftButton, {},
                          QPoint(10, 3 * skin::SkinList::kRowHeight + 5));
        // After the rename the rows are Aardvark, Alpha, alpha, beta, delta, epsilon, Zeta, so row
        // 3 is beta.
        QCOMPARE(e.dialog->MacroList()->Rows()[3].text, QStringLiteral("beta"));
        e.Click(dlg::kDelete);
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "beta.rma"));
        QVERIFY(std::filesystem::exists(host.MacroFolder() / "delta.rma"));
        // The selection stays on the fourth row: now delta.
        QCOMPARE(e.dialog->MacroList()->Rows()[3].text, QStringLiteral("delta"));
        // With beta gone, row 3 is delta, and the editor's current macro follows the row.
        QCOMPARE(e.dialog->Editor()->CurrentMacro(), host.Library().FindEntry(u"delta"));
        // OK hands back the chosen macro's place in the library, not its row.
        QTest::mouseClick(e.dialog->MacroList(), Qt::LeftButton, {},
                          QPoint(10, 5 * skin::SkinList::kRowHeight + 5));
        // Row 5 is now Zeta.
        QCOMPARE(e.dialog->MacroList()->Rows()[5].text, QStringLiteral("Zeta"));
        e.Click(dlg::kOk);
        QCOMPARE(e.dialog->Results()[3], host.Library().FindEntry(u"Zeta"));
    }

    // The editor says how many events the macro holds, of how many; a
    // recording stops at the limit and says so.
    void eventCountAndTheLimit() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E, 0x30, 0x8030});
        Editor e(host, host.IndexOf(u"Fire"));
        // The count label is found by its object name, eventCount.
        auto* count = e.dialog->findChild<QLabel*>(QStringLiteral("eventCount"));
        QVERIFY(count != nullptr);
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), QStringLiteral("4 / 200 events"));
        e.Click(dlg::kRecord);
        // RECORD starts the macro over, so the count drops to 0.
        QCOMPARE(count->text(), QStringLiteral("0 / 200 events"));
        for (int i = 0; i < 99; ++i) {
            e.Type(kKeyB);
        }
        // 99 B keys give 198 events; A's press and release make 200, and the recording stops by
        // itself.
        e.Type(kKeyA, 5);
        QCOMPARE(count->text(), QStringLiteral("200 / 200 events"));
        QVERIFY(!e.dialog->Editor()->Recording());
        QVERIFY(!e.dialog->Capturing());
        QVERIFY(e.dialog->ButtonById(dlg::kRecord)->isVisible());
        QCOMPARE(e.dialog->TitleText(), QStringLiteral("Macro Edit"));
        QCOMPARE(e.boxes.size(), 1);
        QVERIFY2(e.boxes.front().startsWith(QStringLiteral("Recording stopped")) &&
                     e.boxes.front().contains(QStringLiteral("200 events")),
                 qPrintable(e.boxes.front()));
        // Inserting before the first line starts no recording that could take nothing.
        e.dialog->OpenContextMenu(0, e.dialog->mapToGlobal(QPoint(300, 150)));
        // With the macro full, this command gives a second box, and the B typed afterward records
        // nothing.
        e.dialog->ContextMenu()->CloseMenu(kCmdStartRecordBefore);
        e.Type(kKeyB);
        QVERIFY(!e.dialog->Editor()->Recording());
        QCOMPARE(e.boxes.size(), 2);
        QCOMPARE(int(e.Entry(host.IndexOf(u"Fire")).eventCount), 200);
    }

    // Every control of the editor and of key emulation tells what it does,
    // in a sentence of its own, and the dialog shows it on hover.
    void everyControlHasHoverHelp_data() {
        QTest::addColumn<bool>("keyEmulation");
        QTest::newRow("macro editor") << false;
        QTest::newRow("key emulation") << true;
    }
    void everyControlHasHoverHelp() {
        QFETCH(bool, keyEmulation);
        FakeHost host;
        host.PutMacro(u"Fire", {});
        Editor e(host, 0,
                 keyEmulation ? DialogMode::KeyEmulationMode : DialogMode::MacroManagerMode);
        QSet<QString> sentences;
        int controls = 0;
        QWidget* shown = nullptr;
        // Only direct children that declare a hoverHelp(QString) signal count as controls; the
        // capture control is left out.
        for (QWidget* child : e.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->metaObject()->indexOfSignal("hoverHelp(QString)") < 0 ||
                child == e.dialog->Capture()) {
                continue;
            }
            ++controls;
            const QString text = child->accessibleDescription();
            // Each description must end with a period and differ from every other; a failure
            // prints the class or the text.
            QVERIFY2(text.endsWith(QLatin1Char('.')), qPrintable(child->metaObject()->className()));
            QVERIFY2(!sentences.contains(text), qPrintable(text));
            sentences.insert(text);
            if (shown == nullptr && child->isVisible()) {
                shown = child;
            }
        }
        // These lower bounds on the control count make the test fail if a control is dropped from
        // the dialog.
        QVERIFY(controls >= (keyEmulation ? 5 : 17));
        QVERIFY(shown != nullptr);
        QVERIFY(e.dialog->Help() != nullptr);
        // The first visible control's hoverHelp signal is emitted by name, and the help tip must
        // then show that control's description.
        QVERIFY(QMetaObject::invokeMethod(shown, "hoverHelp",
                                          Q_ARG(QString, shown->accessibleDescription())));
        QTRY_VERIFY(e.dialog->Help()->Shown());
        QCOMPARE(e.dialog->Help()->Tip()->Text(), shown->accessibleDescription());
    }

    void helpOpensTheHelpPage() {
        FakeHost host;
        // No macros are in the folder and the index is -1, so the dialog opens with nothing
        // selected.
        Editor e(host, -1);
        // The click runs setup.openHelp, which records the help page on the host; the dialog stays
        // open.
        e.Click(dlg::kHelp);
        QCOMPARE(host.pages.size(), std::size_t(1));
        QVERIFY(host.pages.front() == WebPage::kMacroHelp);
        QVERIFY(e.dialog->isVisible());
        // No macro: RECORD does nothing.
        e.Click(dlg::kRecord);
        QCOMPARE(e.dialog->TitleText(), QStringLiteral("Macro Edit"));
    }

    // The dialogs' own backgrounds at 2x lie on the same pixels as at 1x:
    // below the title strip's gradient, every 2 x 2 block of the 2x image is
    // its 1x pixel, frames included (a frame straddling its line would not be).
    void dialogBackgroundsAtTwiceTheSizeKeepTheirFrames_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("macro list") << img::kEditorListBackground;
        QTest::newRow("key emulation") << img::kKeyEmulationBackground;
    }
    void dialogBackgroundsAtTwiceTheSizeKeepTheirFrames() {
        QFETCH(int, id);
        // The 2x image has a pixel ratio of 1, so pixel() addresses its real pixels.
        const ButtonsImages images(nullptr);
        const QImage single = images.Bitmap(id);
        const QImage doubled = images.Bitmap2x(id);
        QCOMPARE(doubled.size(), single.size() * 2);
        QCOMPARE(doubled.devicePixelRatio(), 1.0);
        // Rows from y 30 down are compared, and each 1x pixel must equal all four 2x pixels of its
        // block.
        for (int y = 30; y < single.height(); ++y) {
            for (int x = 0; x < single.width(); ++x) {
                const QRgb p = single.pixel(x, y);
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    const QRgb q = doubled.pixel(2 * x + d.x(), 2 * y + d.y());
                    if (q != p) {
                        // The first mismatch fails with its 1x coordinates and both colours in
                        // base 16, each padded to 8 columns.
                        QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 at 1x, %4 at 2x")
                                             .arg(x)
                                             .arg(y)
                                             .arg(p, 8, 16)
                                             .arg(q, 8, 16)));
                    }
                }
            }
        }
    }
};

}  // namespace

// Runs every slot of EditorTests with the command-line arguments; qExec returns 0 when all of them
// pass.
int RunEditorTests(int argc, char** argv) {
    EditorTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::app::test

#include "EditorTests.moc"
