// SPDX-License-Identifier: GPL-2.0-or-later
// Lists and combos: what the combo, the event list and the timeline tell
// their owners.
#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>

#include "SkinTestSupport.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinEdit.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSliderList.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin::test {
namespace {

// Listens to everything a combo tells.
void ListenToCombo(Heard& heard, SkinComboBox* combo) {
    // All four combo signals are logged, so a test that expects an empty or a single-entry log
    // also proves that the others stayed silent.
    heard.Listen(combo, &SkinComboBox::entryChosen, QStringLiteral("entryChosen"));
    heard.Listen(combo, &SkinComboBox::selected, QStringLiteral("selected"));
    heard.Listen(combo, &SkinComboBox::pointerLeft, QStringLiteral("pointerLeft"));
    heard.Listen(combo, &SkinComboBox::clicked, QStringLiteral("clicked"));
}

// Listens to everything an event list tells.
void ListenToList(Heard& heard, SkinList* list) {
    // All seven list signals are logged, for the same reason as the combo's: a missing entry in a
    // compared log means the signal was not emitted.
    heard.Listen(list, &SkinList::rowAdded, QStringLiteral("rowAdded"));
    heard.Listen(list, &SkinList::rowRenamed, QStringLiteral("rowRenamed"));
    heard.Listen(list, &SkinList::rowEdited, QStringLiteral("rowEdited"));
    heard.Listen(list, &SkinList::rowNamed, QStringLiteral("rowNamed"));
    heard.Listen(list, &SkinList::rowDeleted, QStringLiteral("rowDeleted"));
    heard.Listen(list, &SkinList::rowClicked, QStringLiteral("rowClicked"));
    heard.Listen(list, &SkinList::rowSelected, QStringLiteral("rowSelected"));
}

// Nine image ids in three groups of three consecutive ids: the up arrow, the down arrow, then the
// scroll thumb.
const int kListImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                            res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                            res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};

// Builds a combo with the twelve entries "Entry 0" to "Entry 11". dropDown decides whether it gets
// a list at all; without one List() is null and the combo acts as a button.
SkinComboBox* MakeCombo(QWidget* parent, int id, bool dropDown) {
    auto* combo = new SkinComboBox(parent, id);
    combo->SetDropDown(dropDown);
    combo->SetListImages(kListImages);
    combo->LoadImages(res::kCombo, -1, -1, -1);
    for (int i = 0; i < 12; ++i) {
        combo->AddEntry(QStringLiteral("Entry %1").arg(i));
    }
    return combo;
}

// The names and selected states of an accessible's rows.
QStringList AccessibleRows(QAccessibleInterface* iface) {
    // Returns a single explanatory string instead of the rows when a child is malformed, so that
    // the QCOMPARE that follows fails and shows why.
    QStringList rows;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* row = iface->child(i);
        // A row must be a list item, and its parent must give back the same index for it;
        // otherwise navigating by index and by object would disagree.
        if (row->role() != QAccessible::ListItem || iface->indexOfChild(row) != i) {
            return {QStringLiteral("row %1 is no list item of its list").arg(i)};
        }
        // A selected row is marked by appending " *" to its name.
        rows << row->text(QAccessible::Name) +
                    (row->state().selected ? QStringLiteral(" *") : QString());
    }
    return rows;
}

class ListTests : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before every test; the accessibility checks below depend on it.
    void initTestCase() { InstallAccessibility(); }

    // A screen reader finds the combo's choice as its value and the entries
    // as rows of its list; an event list's rows are its children, with the
    // selected one marked, and they follow a change.
    void rowsAreAccessibleChildren() {
        QWidget owner;
        owner.resize(300, 300);
        owner.show();
        SkinComboBox* combo = MakeCombo(&owner, 72, true);
        // false: the selection is made without being announced as a choice.
        combo->SelectEntry(2, false);
        QAccessibleInterface* comboIface = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(comboIface->role(), QAccessible::ComboBox);
        QCOMPARE(comboIface->text(QAccessible::Value), QStringLiteral("Entry 2"));
        // The combo's only child is its list of entries, which holds the rows.
        QCOMPARE(comboIface->childCount(), 1);
        QAccessibleInterface* entries = comboIface->child(0);
        QCOMPARE(entries->role(), QAccessible::List);
        const QStringList comboRows = AccessibleRows(entries);
        QCOMPARE(comboRows.size(), 12);
        QCOMPARE(comboRows.at(2), QStringLiteral("Entry 2 *"));
        QCOMPARE(comboRows.at(11), QStringLiteral("Entry 11"));

        auto* list = new SkinList(&owner, 73);
        list->setGeometry(0, 40, 200, 120);
        for (const char* text : {"A down", "pause", "A up"}) {
            ListRow row;
            row.text = QString::fromLatin1(text);
            // Inserting at the current size appends, keeping the rows in the order given.
            list->InsertRow(static_cast<int>(list->Rows().size()), row);
        }
        list->SetSelected(1);
        QAccessibleInterface* listIface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(listIface->role(), QAccessible::List);
        // Rows are named by ShownText, the possibly shortened text that is drawn, not by the
        // stored text.
        QCOMPARE(AccessibleRows(listIface),
                 (QStringList{list->ShownText(0), list->ShownText(1) + QStringLiteral(" *"),
                              list->ShownText(2)}));
        // After a removal the accessible children are read again and follow the list: two rows,
        // the first now the old second.
        list->RemoveRow(0);
        QCOMPARE(listIface->childCount(), 2);
        QCOMPARE(listIface->child(0)->text(QAccessible::Name), list->ShownText(0));
    }

    void comboWithoutListActsAsAButton() {
        QWidget owner;
        SkinComboBox* combo = MakeCombo(&owner, 70, false);
        // Without a list the combo is 140x22, and a click on it is reported as a click only.
        QCOMPARE(combo->size(), QSize(140, 22));
        QVERIFY(combo->List() == nullptr);
        Heard heard;
        ListenToCombo(heard, combo);
        Click(combo, {10, 10});
        QCOMPARE(heard.log, QStringList{"clicked"});
    }

    // What the closed drop-down draws: the whole entry where it fits, else
    // cut with "…" inside its text area (never clipped mid-letter).
    void comboShowsItsEntryWholeOrCutWithAnEllipsis() {
        QWidget owner;
        SkinComboBox* combo = MakeCombo(&owner, 70, false);
        // Both entries below are checked against the same text area: one fits, one does not.
        const int room = combo->TextArea().width();
        for (const QString& entry : {QStringLiteral("Ctrl+C"),
                                     QStringLiteral("Q, W, E, R, T, Y, U, I, and a long tail")}) {
            combo->ClearEntries();
            combo->AddEntry(entry);
            combo->SelectEntry(0, false);
            const QString shown = combo->ShownText();
            const QFontMetrics metrics(combo->TextFont());
            QVERIFY(metrics.horizontalAdvance(shown) <= room);
            if (metrics.horizontalAdvance(entry) <= room) {
                QCOMPARE(shown, entry);
            } else {
                QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
                // Dropping the trailing ellipsis must leave a prefix of the real entry, which
                // proves the text was cut at a character rather than altered.
                QVERIFY(entry.startsWith(shown.chopped(1)));
            }
        }
    }

    void comboWithListOpensAndChoosesAnEntry() {
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        SkinComboBox* combo = MakeCombo(&owner, 71, true);
        Heard heard;
        ListenToCombo(heard, combo);
        combo->show();
        // The press opens the list without telling the owner anything; an entry is told only once
        // it is chosen.
        Press(combo, {10, 10});
        SkinComboList* list = combo->List();
        QVERIFY(list->IsOpen());
        QVERIFY(heard.log.isEmpty());
        QCOMPARE(list->ControlId(), kIdComboList);
        // The list has the combo's own width and its own control id.
        QCOMPARE(list->width(), combo->width());

        // The down arrow scrolls one entry at once and one more on each tick
        // while held; letting go stops it and chooses nothing.
        const QPoint down = list->DownArrowRect().center();
        // One row moves at once on the press, and the repeat timer then moves one more row per
        // tick; QTRY_COMPARE waits for that tick.
        Press(list, down);
        QCOMPARE(list->FirstVisible(), 1);
        QVERIFY(list->RepeatTimer().isActive());
        QCOMPARE(list->RepeatTimer().interval(), kComboListRepeatMs);
        QTRY_COMPARE(list->FirstVisible(), 2);
        Release(list, down);
        QVERIFY(!list->RepeatTimer().isActive());
        QVERIFY(list->IsOpen());
        QVERIFY(heard.log.isEmpty());
        // Scrolling past the end clamps at the last full page: with 12 entries, first visible = 12
        // − kMaxVisibleRows.
        list->ScrollTo(100);
        QCOMPARE(list->FirstVisible(), 12 - SkinComboList::kMaxVisibleRows);
        list->ScrollTo(0);

        const QPoint third = list->RowRect(2).center();
        // With the list scrolled back to the top, row 2 is entry 2. The release there closes the
        // list and tells entryChosen before selected.
        Release(list, third);
        QVERIFY(!list->IsOpen());
        QCOMPARE(combo->Selected(), 2);
        QCOMPARE(heard.log, (QStringList{"entryChosen 2", "selected 2"}));
    }

    // Resting on an entry asks the owner for its sub-choices; one picked
    // closes the list and reaches the owner, and the entry is not chosen.
    void subChoicesComeFromTheOwner() {
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        SkinComboBox* combo = MakeCombo(&owner, 74, true);
        Heard heard;
        ListenToCombo(heard, combo);
        heard.Listen(combo, &SkinComboBox::subChoiceChosen, QStringLiteral("subChoiceChosen"));
        QList<int> asked;
        SkinPopupMenu* offered = nullptr;
        // Only entry 1 gets sub-choices: two items, 901 "Fast" and 902 "Slow". The menu passed in
        // is remembered to check that it shows.
        connect(combo, &SkinComboBox::subChoicesWanted, &heard,
                [&](int entry, SkinPopupMenu& menu) {
                    asked << entry;
                    if (entry == 1) {
                        menu.AppendItem(901, QStringLiteral("Fast"));
                        menu.AppendItem(902, QStringLiteral("Slow"));
                        offered = &menu;
                    }
                });
        combo->show();
        Press(combo, {10, 10});
        SkinComboList* list = combo->List();
        QVERIFY(list->IsOpen());
        // Resting on each row asks the owner once per entry, in order: 0, then 1.
        Move(list, list->RowRect(0).center());
        Move(list, list->RowRect(1).center());
        QCOMPARE(asked, (QList<int>{0, 1}));
        QVERIFY(offered != nullptr);
        QVERIFY(offered->isVisible());
        // The release at y = 28 lands on the menu's second item, which the log confirms as 902. It
        // closes the list, and the combo's selection stays −1.
        Release(offered, QPoint(10, 3 + 17 + 8));
        QVERIFY(!list->IsOpen());
        QCOMPARE(heard.log, QStringList{"subChoiceChosen 902"});
        QCOMPARE(combo->Selected(), -1);
    }

    // A selection set by the program is always announced as a selection,
    // and as a choice only when asked.
    void selectionSetByTheProgramIsAnnounced() {
        QWidget owner;
        SkinComboBox* combo = MakeCombo(&owner, 72, false);
        Heard heard;
        ListenToCombo(heard, combo);
        // The selection is always told; with true it is told first as a choice as well, giving the
        // order entryChosen then selected.
        combo->SelectEntry(4, false);
        QCOMPARE(heard.log, QStringList{"selected 4"});
        combo->SelectEntry(5, true);
        QCOMPARE(heard.log, (QStringList{"selected 4", "entryChosen 5", "selected 5"}));
        // An entry that does not exist selects nothing and says nothing.
        combo->SelectEntry(12, true);
        QCOMPARE(combo->Selected(), 5);
        QCOMPARE(int(heard.log.size()), 3);
    }

    void pointerLeftIsReportedOnce() {
        QWidget owner;
        SkinComboBox* combo = MakeCombo(&owner, 73, false);
        Heard heard;
        ListenToCombo(heard, combo);
        // Moving inside the combo does not count as leaving. A second Leave without an Enter in
        // between is ignored, and a new Enter allows one more report.
        Enter(combo);
        Move(combo, {5, 5});
        Move(combo, {9, 5});
        Leave(combo);
        Leave(combo);
        QCOMPARE(heard.log, QStringList{"pointerLeft"});
        Enter(combo);
        Leave(combo);
        QCOMPARE(heard.log, (QStringList{"pointerLeft", "pointerLeft"}));
    }

    void eventListAnnouncesItsChanges() {
        QWidget owner;
        auto* list = new SkinList(&owner, 80);
        list->setGeometry(0, 0, 200, 90);
        list->SetColumns({100, 100});
        Heard heard;
        ListenToList(heard, list);

        // Empty input is refused and adds no row. Each accepted input adds a row, selects it and
        // tells rowAdded with the row's index.
        QVERIFY(!list->AddFromInput(QString()));
        QVERIFY(list->AddFromInput(QStringLiteral("Macro A")));
        QVERIFY(list->AddFromInput(QStringLiteral("Macro B")));
        QCOMPARE(heard.log, (QStringList{"rowAdded 0", "rowAdded 1"}));
        QCOMPARE(list->Selected(), 1);
        QCOMPARE(list->Rows()[1].type, kRowTypeAdded);

        ListRow pause;
        pause.type = kRowTypePause;
        pause.text = QStringLiteral("0.100 sec delay");
        // The pause goes to the end, as row 2, after the two names.
        list->InsertRow(2, pause);
        // A pause is typed in seconds.
        list->FinishEdit(2, QStringLiteral("1.5"));
        QCOMPARE(list->Rows()[2].text, QStringLiteral("1.500 sec delay"));
        // A pause edited to something that is no number stays as it was.
        list->FinishEdit(2, QStringLiteral("soon"));
        QCOMPARE(list->Rows()[2].text, QStringLiteral("1.500 sec delay"));
        // A row that is not a pause takes the typed text as it is.
        list->FinishEdit(0, QStringLiteral("Renamed"));
        QCOMPARE(list->Rows()[0].text, QStringLiteral("Renamed"));
        // Of keeps only the entries with that name. The refused "soon" edit was not told, so there
        // are just two, in the order they were made.
        QCOMPARE(heard.Of(QStringLiteral("rowEdited")),
                 (QStringList{"rowEdited 2", "rowEdited 0"}));

        // A press tells the row, the column and the point together.
        heard.log.clear();
        // With columns 100 and 100 wide, x = 130 falls in column 1; the y lies 3 px into row 2.
        Press(list, {130, 2 * SkinList::kRowHeight + 3});
        QCOMPARE(heard.log,
                 QStringList{
                     QStringLiteral("rowClicked 2 1 (130,%1)").arg(2 * SkinList::kRowHeight + 3)});
        QCOMPARE(list->Selected(), 2);

        heard.log.clear();
        // Deleting tells the deleted row's index, and three rows become two.
        list->DeleteRow(1);
        QCOMPARE(heard.log, QStringList{"rowDeleted 1"});
        QCOMPARE(list->Rows().size(), std::size_t{2});
    }

    // Lines follow the macro editor's types: 0 press, 1 release, 2 pause, 3 mouse event.
    void eachLineTypeHasItsEditor_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keyPrompt");
        QTest::addColumn<bool>("inPlace");
        // Press and release rows open the key prompt, pause and name rows open an in-place editor,
        // and a mouse event row opens neither.
        QTest::newRow("press") << kRowTypePress << true << false;
        QTest::newRow("release") << kRowTypeRelease << true << false;
        QTest::newRow("pause") << kRowTypePause << false << true;
        QTest::newRow("mouse event") << kRowTypeMouse << false << false;
        QTest::newRow("name") << kRowTypeAdded << false << true;
    }
    void eachLineTypeHasItsEditor() {
        QFETCH(int, type);
        QFETCH(bool, keyPrompt);
        QFETCH(bool, inPlace);
        // The editor choices depend on these exact type numbers, so they are pinned here.
        QCOMPARE(kRowTypePress, 0);
        QCOMPARE(kRowTypeRelease, 1);
        QCOMPARE(kRowTypePause, 2);
        QCOMPARE(kRowTypeMouse, 3);
        QWidget owner;
        auto* list = new SkinList(&owner, 82);
        list->setGeometry(0, 0, 200, 90);
        ListRow row;
        row.type = type;
        row.text = QStringLiteral("Left Button Down");
        list->InsertRow(0, row);
        bool prompted = false;
        // The runner stands in for showing the prompt. Returning 2 is the answer that leaves the
        // row unchanged in the key row test.
        list->SetKeyPromptRunner([&](SkinMessageBox&) {
            prompted = true;
            return 2;
        });
        list->EditRow(0);
        QCOMPARE(prompted, keyPrompt);
        QCOMPARE(list->IsEditing(), inPlace);
    }

    void newLineIsNamedOrDropped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("named");
        QTest::newRow("named") << "Rapid fire" << 2 << 1;
        // Text made only of spaces counts as empty: the new line is dropped, leaving just "First".
        QTest::newRow("left empty") << "   " << 1 << 0;
    }
    void newLineIsNamedOrDropped() {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QFETCH(int, named);
        QWidget owner;
        auto* list = new SkinList(&owner, 83);
        list->setGeometry(0, 0, 200, 90);
        owner.show();
        QVERIFY(list->AddFromInput(QStringLiteral("First")));
        Heard heard;
        ListenToList(heard, list);
        list->BeginNewRow();
        QVERIFY(list->IsEditing());
        // The in-place editor is a QLineEdit child of the list; typing into it and pressing Return
        // ends the edit.
        auto* editor = list->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!list->IsEditing());
        QCOMPARE(int(list->Rows().size()), rows);
        QCOMPARE(int(heard.Of(QStringLiteral("rowNamed")).size()), named);
        if (named) {
            QCOMPARE(heard.Of(QStringLiteral("rowNamed")), QStringList{"rowNamed 1"});
            QCOMPARE(list->Rows()[1].text, typed);
        }
        // A new line never reads as an addition or a deletion.
        QVERIFY(heard.Of(QStringLiteral("rowAdded")).isEmpty());
        QVERIFY(heard.Of(QStringLiteral("rowDeleted")).isEmpty());
    }

    void renameReportsOldAndNewIndex() {
        QWidget owner;
        auto* list = new SkinList(&owner, 84);
        // Sorted, the rows stay in alphabetical order, so a rename can move a row.
        list->SetSorted(true);
        for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
            list->AddFromInput(QString::fromLatin1(name));
        }
        list->SetSelected(0);
        Heard heard;
        ListenToList(heard, list);
        // "Delta" sorts after Bravo and Charlie, so row 0 moves to 2; the signal gives the old and
        // the new index, and the selection follows the row.
        list->FinishEdit(0, QStringLiteral("Delta"));
        QCOMPARE(heard.Of(QStringLiteral("rowRenamed")), QStringList{"rowRenamed 0 2"});
        QCOMPARE(list->Rows()[2].text, QStringLiteral("Delta"));
        QCOMPARE(list->Selected(), 2);
    }

    // Touchpads send small wheel steps; they add up to whole lines.
    void smallWheelStepsAddUp() {
        QWidget owner;
        auto* list = new SkinList(&owner, 85);
        // Five rows fit. Adding selects and shows the last of twenty rows, so the first visible
        // row is 20 − 5 = 15.
        list->setGeometry(0, 0, 200, 5 * SkinList::kRowHeight);
        for (int i = 0; i < 20; ++i) {
            list->AddFromInput(QStringLiteral("Row %1").arg(i));
        }
        QCOMPARE(list->FirstVisible(), 15);
        auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(5, 5), QPointF(list->mapToGlobal(QPoint(5, 5))), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(list, &event);
        };
        // Seven steps of 15 make 105, less than a notch of 120, so nothing moves; the eighth makes
        // 120 and moves up one line, to 14.
        for (int i = 0; i < 7; ++i) {
            wheel(15);
        }
        QCOMPARE(list->FirstVisible(), 15);
        wheel(15);
        QCOMPARE(list->FirstVisible(), 14);
        // 240 is two notches, two lines: 14 → 12.
        wheel(240);
        QCOMPARE(list->FirstVisible(), 12);
    }

    // More rows than the list shows: a scroll bar along its right edge that
    // moves with the rows, and moves them; the rows narrow to make room.
    void aLongListHasAScrollBar() {
        QWidget owner;
        auto* list = new SkinList(&owner, 86);
        list->setGeometry(0, 0, 200, 5 * SkinList::kRowHeight);
        auto* bar = list->ScrollBar();
        QVERIFY(bar != nullptr);
        // Five rows fill a five-row list exactly, so no bar is needed yet.
        for (int i = 0; i < 5; ++i) {
            list->AddFromInput(QStringLiteral("Row %1").arg(i));
        }
        QVERIFY(!bar->isVisibleTo(list));
        // Twelve rows with the last one shown: the first visible row is 12 − 5 = 7, and the bar's
        // position matches.
        for (int i = 5; i < 12; ++i) {
            list->AddFromInput(QStringLiteral("Row %1").arg(i));
        }
        QVERIFY(bar->isVisibleTo(list));
        QCOMPARE(bar->geometry().right(), list->width() - 1);
        QCOMPARE(bar->height(), list->height());
        QCOMPARE(list->FirstVisible(), 7);  // the last row added is shown
        QCOMPARE(bar->Pos(), 7);
        // The bar's up arrow scrolls the rows back a line.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(list->FirstVisible(), 6);
        // The keyboard moves the bar too.
        list->SetSelected(6);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->FirstVisible(), 5);
        QCOMPARE(bar->Pos(), 5);
        // A click in the rows' band picks the row under it; on the bar, none.
        QSignalSpy clicked(list, &SkinList::rowClicked);
        // kRowHeight + 3 is inside the second visible row; with row 5 at the top, that is row 6.
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, SkinList::kRowHeight + 3));
        QCOMPARE(list->Selected(), 6);
        // A click near the bottom of the bar steps down a line (5 → 6) and is not a row click, so
        // rowClicked stays at one.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(list->FirstVisible(), 6);
        // Emptied, the bar goes.
        list->ClearRows();
        QVERIFY(!bar->isVisibleTo(list));
    }

    // A text wider than its row is cut with "…" within the row, before the
    // scroll bar; the whole text is kept.
    void longRowsAreCutNotClipped() {
        QWidget owner;
        auto* list = new SkinList(&owner, 87);
        list->setGeometry(0, 0, 170, 3 * SkinList::kRowHeight);
        // Ninety-nine wide letters, far wider than a 170 px row.
        const QString name = QString(99, QLatin1Char('M'));
        ListRow row;
        row.text = name;
        list->InsertRow(0, row);
        row.text = QStringLiteral("Fire");
        list->InsertRow(1, row);
        QCOMPARE(list->ShownText(1), QStringLiteral("Fire"));
        const QString shown = list->ShownText(0);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The shown text must fit within the row, leaving 8 px of the list's width.
        QVERIFY(QFontMetrics(MakeFont(kTextHeight)).horizontalAdvance(shown) <= list->width() - 8);
        QCOMPARE(list->Rows()[0].text, name);
        // Five rows in a three-row list bring up the bar, which narrows the rows and so shortens
        // the cut text.
        for (int i = 0; i < 3; ++i) {
            list->InsertRow(2, row);
        }
        QVERIFY(list->ScrollBar()->isVisibleTo(list));
        // Narrower with the bar: cut shorter.
        QVERIFY(list->ShownText(0).size() < shown.size());
    }

    void wheelStepsKeepTheirRemainder_data() {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("notches");
        // Whole notches pass through as they are: 120 → 1 and −240 → −2.
        QTest::newRow("whole notches") << QList<int>{120, -240} << QList<int>{1, -2};
        // Here 60 + 30 + 30 reaches 120 on the third step and gives one notch; the following 60 is
        // left over and gives nothing.
        QTest::newRow("eighths") << QList<int>{60, 30, 30, 60} << QList<int>{0, 0, 1, 0};
        // The step −30 reverses direction, so the 90 kept so far is dropped; −30 − 90 then reaches
        // −120, one notch back.
        QTest::newRow("turning back drops the rest")
            << QList<int>{90, -30, -90} << QList<int>{0, 0, -1};
    }
    void wheelStepsKeepTheirRemainder() {
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, notches);
        WheelSteps steps;
        QList<int> got;
        for (int delta : deltas) {
            got << steps.Add(delta);
        }
        QCOMPARE(got, notches);
    }

    void keyRowTakesTheCapturedKey() {
        QWidget owner;
        auto* list = new SkinList(&owner, 81);
        QSignalSpy edited(list, &SkinList::rowEdited);
        ListRow key;
        key.type = kRowTypeKey;
        key.text = QStringLiteral("A");
        key.scanCode = 0x1E;
        list->InsertRow(0, key);
        int buttons = 0;
        // The runner initialises the prompt as it would be shown, records how many buttons it has,
        // and presses Right Ctrl (native 105) in its input field. Returning 1 takes the captured
        // key.
        list->SetKeyPromptRunner([&](SkinMessageBox& box) {
            box.InitDialog();
            buttons = box.ButtonsDefined();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 105, 0, 0);
            QCoreApplication::sendEvent(box.InputField(), &press);
            return 1;
        });
        list->EditRow(0);
        QCOMPARE(buttons, 2);
        // The captured key replaces the old A (0x1E): code 0x1D, marked extended, named "RCtrl",
        // and told once as an edit of row 0.
        QCOMPARE(list->Rows()[0].scanCode, std::uint8_t{0x1D});
        QVERIFY(list->Rows()[0].extended);
        QCOMPARE(list->Rows()[0].text, QStringLiteral("RCtrl"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toInt(), 0);

        // Returning 2 leaves the row as it was and tells no edit.
        list->SetKeyPromptRunner([](SkinMessageBox&) { return 2; });
        list->EditRow(0);
        QCOMPARE(list->Rows()[0].scanCode, std::uint8_t{0x1D});
        QCOMPARE(edited.count(), 1);
    }

    void timelineReportsChanges() {
        QWidget owner;
        auto* timeline = new SkinSliderList(&owner, 90);
        timeline->setGeometry(0, 0, 400, 200);
        Heard heard;
        heard.Listen(timeline, &SkinSliderList::barChanged, QStringLiteral("barChanged"));
        // The timeline starts at a scale of 1000.
        QCOMPARE(timeline->Scale(), 1000.0f);
        timeline->AddBar({QStringLiteral("A"), 0, 500});
        timeline->AddBar({QStringLiteral("B"), 200, 100});
        // Bar B's end of 100 lies before its start of 200 and is raised to the start.
        QCOMPARE(timeline->Bars()[1].end, 200);
        timeline->RemoveBar(0);
        // Index 5 does not exist, so this removal does nothing and tells nothing. The log holds
        // the two additions and the one real removal.
        timeline->RemoveBar(5);
        QCOMPARE(heard.log, (QStringList{"barChanged 0", "barChanged 1", "barChanged 0"}));
        QCOMPARE(timeline->Bars().size(), std::size_t{1});
        QCOMPARE(timeline->Bars()[0].name, QStringLiteral("B"));

        // A bar picked up and moved keeps its length and reports the change.
        QCOMPARE(timeline->AddBar({QStringLiteral("C"), 1000, 2000}), 1);
        const QRect bar = timeline->BarRect(1);
        Press(timeline, bar.center());
        Drag(timeline, bar.center() + QPoint(50, 0));
        Release(timeline, bar.center() + QPoint(50, 0));
        // A 50 px drag to the right moves the start later and keeps the length at 1000.
        QVERIFY(timeline->Bars()[1].start > 1000);
        QCOMPARE(timeline->Bars()[1].end - timeline->Bars()[1].start, 1000);
        // The drag is told once, as a fifth entry for bar 1.
        QCOMPARE(int(heard.log.size()), 5);
        QCOMPARE(heard.log.last(), QStringLiteral("barChanged 1"));
    }

    // The longest names a bar can have show whole in the name column, in the
    // plain and in the selected row's bold font: smaller where they must be,
    // never cut ("Left Button Dow"). A name that cannot fit is cut with "…".
    void timelineNamesShowWhole_data() {
        QTest::addColumn<QString>("name");
        // The longest names a bar can get, plus short ones that fit at any size.
        for (const char* name : {"Left Button Down", "Right Button Down", "Side Button 1 Down",
                                 "Side Button 2 Down", "Wheel Down", "LShift", "A"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void timelineNamesShowWhole() {
        QFETCH(QString, name);
        QWidget owner;
        auto* timeline = new SkinSliderList(&owner, 90);
        for (const bool selected : {false, true}) {
            // Each name is fitted twice, in the plain font and in the bold selected font. Either
            // may be shrunk, but only down to 10 px, and the text must stay whole.
            const SkinSliderList::ShownName shown = timeline->FitName(name, selected);
            QCOMPARE(shown.text, name);
            QVERIFY(QFontMetrics(shown.font).horizontalAdvance(shown.text) <=
                    SkinSliderList::kNameRoom);
            QVERIFY(shown.font.pixelSize() >= 10);
        }
        // Forty W's cannot fit even at the smallest size, so this name is cut with "…" instead.
        const QString tooLong(40, QLatin1Char('W'));
        const SkinSliderList::ShownName cut = timeline->FitName(tooLong, false);
        QVERIFY(cut.text.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(cut.font).horizontalAdvance(cut.text) <= SkinSliderList::kNameRoom);
    }
};

}  // namespace

// Runs every slot of this class with the given command line; a nonzero result means a check
// failed.
int RunListTests(int argc, char** argv) {
    ListTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "ListTests.moc"
