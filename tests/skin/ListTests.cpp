// Lists and combos: the combo's owner calls and messages, the event list's
// numbered messages, the timeline's changes.
#include <QLineEdit>
#include <QtTest>

#include "SkinTestSupport.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinEdit.h"
#include "skin/SkinList.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinSliderList.h"

namespace zul::skin::test {
namespace {

struct ComboOwner : ComboListOwner {
    void ComboPointerLeft(int id) override { left.push_back(id); }
    void ComboEntryChosen(int id, int entry) override { chosen.push_back({id, entry}); }
    std::vector<int> left;
    std::vector<std::pair<int, int>> chosen;
};

const int kListImages[9] = {res::kArrowUp,     res::kArrowUp + 1,     res::kArrowUp + 2,
                            res::kArrowDown,   res::kArrowDown + 1,   res::kArrowDown + 2,
                            res::kScrollThumb, res::kScrollThumb + 1, res::kScrollThumb + 2};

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

class ListTests : public QObject {
    Q_OBJECT

  private slots:
    void comboWithoutListActsAsAButton() {
        RecordingWindow owner;
        SkinComboBox* combo = MakeCombo(&owner, 70, false);
        QCOMPARE(combo->size(), QSize(140, 22));
        QVERIFY(combo->List() == nullptr);
        Click(combo, {10, 10});
        const auto commands = owner.Of(kMsgCommand);
        QCOMPARE(commands.size(), std::size_t{1});
        QCOMPARE(LowWord(commands[0].first), 70);
        QCOMPARE(commands[0].window, combo);
    }

    void comboWithListOpensAndChoosesAnEntry() {
        RecordingWindow owner;
        owner.resize(300, 200);
        owner.show();
        ComboOwner callbacks;
        SkinComboBox* combo = MakeCombo(&owner, 71, true);
        combo->SetComboParent(&callbacks);
        combo->show();
        Press(combo, {10, 10});
        SkinComboList* list = combo->List();
        QVERIFY(list->IsOpen());
        QVERIFY(owner.Of(kMsgCommand).empty());
        QCOMPARE(list->ControlId(), kIdComboList);
        QCOMPARE(list->width(), combo->width());

        // The wheel and the arrows scroll the entries.
        list->OnTimer(kTimerComboListDown);
        QCOMPARE(list->FirstVisible(), 1);
        list->ScrollTo(100);
        QCOMPARE(list->FirstVisible(), 12 - SkinComboList::kMaxVisibleRows);
        list->ScrollTo(0);

        const QPoint third = list->RowRect(2).center();
        Release(list, third);
        QVERIFY(!list->IsOpen());
        QCOMPARE(combo->Selected(), 2);
        QCOMPARE(callbacks.chosen, (std::vector<std::pair<int, int>>{{71, 2}}));
        const auto selected = owner.Of(kMsgComboSelected);
        QCOMPARE(selected.size(), std::size_t{1});
        QCOMPARE(selected[0].first, 2u);
        QCOMPARE(selected[0].second, 71);
    }

    void ownerSelectionStillSends1226() {
        RecordingWindow owner;
        ComboOwner callbacks;
        SkinComboBox* combo = MakeCombo(&owner, 72, false);
        combo->SetComboParent(&callbacks);
        combo->SelectEntry(4, false);
        QVERIFY(callbacks.chosen.empty());
        combo->SelectEntry(5, true);
        QCOMPARE(callbacks.chosen, (std::vector<std::pair<int, int>>{{72, 5}}));
        const auto selected = owner.Of(kMsgComboSelected);
        QCOMPARE(selected.size(), std::size_t{2});
        QCOMPARE(selected[0].first, 4u);
        QCOMPARE(selected[0].second, 72);
        QCOMPARE(selected[1].first, 5u);
        // An entry that does not exist selects nothing and says nothing.
        combo->SelectEntry(12, true);
        QCOMPARE(combo->Selected(), 5);
        QCOMPARE(owner.Of(kMsgComboSelected).size(), std::size_t{2});
    }

    void pointerLeftIsReportedOnce() {
        RecordingWindow owner;
        ComboOwner callbacks;
        SkinComboBox* combo = MakeCombo(&owner, 73, false);
        combo->SetComboParent(&callbacks);
        Enter(combo);
        Move(combo, {5, 5});
        Move(combo, {9, 5});
        Leave(combo);
        Leave(combo);
        QCOMPARE(callbacks.left, std::vector<int>{73});
        Enter(combo);
        Leave(combo);
        QCOMPARE(callbacks.left, (std::vector<int>{73, 73}));
    }

    void eventListSendsItsMessages() {
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 80);
        list->setGeometry(0, 0, 200, 90);
        list->SetColumns({100, 100});
        const auto handle = reinterpret_cast<std::intptr_t>(static_cast<QWidget*>(list));

        QVERIFY(!list->AddFromInput(QString()));
        QVERIFY(list->AddFromInput(QStringLiteral("Macro A")));
        QVERIFY(list->AddFromInput(QStringLiteral("Macro B")));
        auto added = owner.Of(kMsgListAdded);
        QCOMPARE(added.size(), std::size_t{2});
        QCOMPARE(LowWord(added[1].first), 1);
        QCOMPARE(added[1].second, handle);
        QCOMPARE(list->Selected(), 1);
        QCOMPARE(list->Rows()[1].type, kRowTypeAdded);

        ListRow pause;
        pause.type = kRowTypePause;
        pause.text = QStringLiteral("0.100 sec delay");
        list->InsertRow(2, pause);
        list->FinishEdit(2, QStringLiteral("1500"));
        QCOMPARE(list->Rows()[2].text, QStringLiteral("1.500 sec delay"));
        // A pause edited to something that is no number stays as it was.
        list->FinishEdit(2, QStringLiteral("soon"));
        QCOMPARE(list->Rows()[2].text, QStringLiteral("1.500 sec delay"));
        list->FinishEdit(0, QStringLiteral("Renamed"));
        QCOMPARE(list->Rows()[0].text, QStringLiteral("Renamed"));
        const auto edited = owner.Of(kMsgListEdited);
        QCOMPARE(edited.size(), std::size_t{2});
        QCOMPARE(LowWord(edited[0].first), 2);

        owner.messages.clear();
        Press(list, {130, 2 * SkinList::kRowHeight + 3});
        QCOMPARE(owner.messages.size(), std::size_t{2});
        QCOMPARE(owner.messages[0].message, kMsgListClicked);
        QCOMPARE(LowWord(owner.messages[0].first), 2);
        QCOMPARE(HighWord(owner.messages[0].first), 1);
        QCOMPARE(owner.messages[1].message, kMsgListPointer);
        QCOMPARE(owner.messages[1].first, MakeParam(130, 2 * SkinList::kRowHeight + 3));
        QCOMPARE(list->Selected(), 2);

        list->DeleteRow(1);
        const auto deleted = owner.Of(kMsgListDeleted);
        QCOMPARE(deleted.size(), std::size_t{1});
        QCOMPARE(HighWord(deleted[0].first), 1);
        QCOMPARE(LowWord(deleted[0].first), 0);
        QCOMPARE(list->Rows().size(), std::size_t{2});
    }

    // Lines follow the macro editor's types: 0 press, 1 release, 2 pause, 3 mouse event.
    void eachLineTypeHasItsEditor_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keyPrompt");
        QTest::addColumn<bool>("inPlace");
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
        QCOMPARE(kRowTypePress, 0);
        QCOMPARE(kRowTypeRelease, 1);
        QCOMPARE(kRowTypePause, 2);
        QCOMPARE(kRowTypeMouse, 3);
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 82);
        list->setGeometry(0, 0, 200, 90);
        ListRow row;
        row.type = type;
        row.text = QStringLiteral("Left Button Down");
        list->InsertRow(0, row);
        bool prompted = false;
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
        QTest::newRow("left empty") << "   " << 1 << 0;
    }
    void newLineIsNamedOrDropped() {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QFETCH(int, named);
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 83);
        list->setGeometry(0, 0, 200, 90);
        owner.show();
        QVERIFY(list->AddFromInput(QStringLiteral("First")));
        owner.messages.clear();
        list->BeginNewRow();
        QVERIFY(list->IsEditing());
        auto* editor = list->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!list->IsEditing());
        QCOMPARE(int(list->Rows().size()), rows);
        const auto namedMessages = owner.Of(kMsgListNamed);
        QCOMPARE(int(namedMessages.size()), named);
        if (named) {
            QCOMPARE(LowWord(namedMessages[0].first), 1);
            QCOMPARE(list->Rows()[1].text, typed);
        }
        // A new line never reads as an addition or a deletion.
        QVERIFY(owner.Of(kMsgListAdded).empty());
        QVERIFY(owner.Of(kMsgListDeleted).empty());
    }

    void renameReportsOldAndNewIndex() {
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 84);
        list->SetSorted(true);
        for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
            list->AddFromInput(QString::fromLatin1(name));
        }
        list->SetSelected(0);
        owner.messages.clear();
        list->FinishEdit(0, QStringLiteral("Delta"));
        const auto renamed = owner.Of(kMsgListRenamed);
        QCOMPARE(renamed.size(), std::size_t{1});
        QCOMPARE(LowWord(renamed[0].first), 0);
        QCOMPARE(HighWord(renamed[0].first), 2);
        QCOMPARE(list->Rows()[2].text, QStringLiteral("Delta"));
        QCOMPARE(list->Selected(), 2);
    }

    // Touchpads send small wheel steps; they add up to whole lines.
    void smallWheelStepsAddUp() {
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 85);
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
        for (int i = 0; i < 7; ++i) {
            wheel(15);
        }
        QCOMPARE(list->FirstVisible(), 15);
        wheel(15);
        QCOMPARE(list->FirstVisible(), 14);
        wheel(240);
        QCOMPARE(list->FirstVisible(), 12);
    }

    void wheelStepsKeepTheirRemainder_data() {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("notches");
        QTest::newRow("whole notches") << QList<int>{120, -240} << QList<int>{1, -2};
        QTest::newRow("eighths") << QList<int>{60, 30, 30, 60} << QList<int>{0, 0, 1, 0};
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
        RecordingWindow owner;
        auto* list = new SkinList(&owner, 81);
        ListRow key;
        key.type = kRowTypeKey;
        key.text = QStringLiteral("A");
        key.scanCode = 0x1E;
        list->InsertRow(0, key);
        int buttons = 0;
        list->SetKeyPromptRunner([&](SkinMessageBox& box) {
            box.InitDialog();
            buttons = box.ButtonsDefined();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 105, 0, 0);
            QCoreApplication::sendEvent(box.InputField(), &press);
            return 1;
        });
        list->EditRow(0);
        QCOMPARE(buttons, 2);
        QCOMPARE(list->Rows()[0].scanCode, std::uint8_t{0x1D});
        QVERIFY(list->Rows()[0].extended);
        QCOMPARE(list->Rows()[0].text, QStringLiteral("RCtrl"));
        QCOMPARE(owner.Of(kMsgListEdited).size(), std::size_t{1});

        list->SetKeyPromptRunner([](SkinMessageBox&) { return 2; });
        list->EditRow(0);
        QCOMPARE(list->Rows()[0].scanCode, std::uint8_t{0x1D});
        QCOMPARE(owner.Of(kMsgListEdited).size(), std::size_t{1});
    }

    void timelineReportsChanges() {
        RecordingWindow owner;
        auto* timeline = new SkinSliderList(&owner, 90);
        timeline->setGeometry(0, 0, 400, 200);
        QCOMPARE(timeline->Scale(), 1000.0f);
        timeline->AddBar({QStringLiteral("A"), 0, 500});
        timeline->AddBar({QStringLiteral("B"), 200, 100});
        QCOMPARE(timeline->Bars()[1].end, 200);
        timeline->RemoveBar(0);
        timeline->RemoveBar(5);
        const auto changes = owner.Of(kMsgSliderListChanged);
        QCOMPARE(changes.size(), std::size_t{3});
        QCOMPARE(HighWord(changes[1].first), 1);
        QCOMPARE(HighWord(changes[2].first), 0);
        QCOMPARE(changes[2].window, timeline);
        QCOMPARE(timeline->Bars().size(), std::size_t{1});
        QCOMPARE(timeline->Bars()[0].name, QStringLiteral("B"));

        // A bar picked up and moved keeps its length and reports the change.
        QCOMPARE(timeline->AddBar({QStringLiteral("C"), 1000, 2000}), 1);
        const QRect bar = timeline->BarRect(1);
        Press(timeline, bar.center());
        Drag(timeline, bar.center() + QPoint(50, 0));
        Release(timeline, bar.center() + QPoint(50, 0));
        QVERIFY(timeline->Bars()[1].start > 1000);
        QCOMPARE(timeline->Bars()[1].end - timeline->Bars()[1].start, 1000);
        const auto moved = owner.Of(kMsgSliderListChanged);
        QCOMPARE(moved.size(), std::size_t{5});
        QCOMPARE(HighWord(moved[4].first), 1);
    }
};

}  // namespace

int RunListTests(int argc, char** argv) {
    ListTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "ListTests.moc"
