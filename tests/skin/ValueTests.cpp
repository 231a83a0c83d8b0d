// SPDX-License-Identifier: GPL-2.0-or-later
// Value controls: slider range and walk, bars, numeric fields, spin buttons.
#include <spawn.h>
#include <sys/wait.h>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <vector>

#include "SkinTestSupport.h"
#include "skin/SkinBackground.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSlider.h"
#include "skin/SkinSpinBox.h"
#include "skin/SkinTimings.h"

namespace zul::skin::test {
namespace {

// Counts Paint events on every object it is installed on, summed together, and returns false so
// each event still reaches its widget.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

// Switches the C library's numeric locale for one test, building the locale
// with localedef into a private folder when the system has not installed it.
struct LocaleScope {
    explicit LocaleScope(const char* name) {
        // Copied into a QByteArray because the string setlocale returns can be overwritten by the
        // next setlocale call.
        previous = setlocale(LC_NUMERIC, nullptr);
        active = setlocale(LC_NUMERIC, name) != nullptr;
        if (!active && folder.isValid()) {
            // localedef takes the language part before the dot, such as "de_DE", and builds the
            // locale into the temporary folder under the full name; LOCPATH then points the C
            // library at that folder.
            const QByteArray lang = QByteArray(name).split('.').first();
            const int code = Run({"localedef", "-i", lang, "-f", "UTF-8",
                                  folder.filePath(QString::fromLatin1(name)).toLocal8Bit()});
            if (code == 0 || code == 1) {  // 1: built with warnings
                qputenv("LOCPATH", folder.path().toLocal8Bit());
                active = setlocale(LC_NUMERIC, name) != nullptr;
            }
        }
    }
    // Runs a program and gives its exit status, -1 when it did not run. The C
    // library's posix_spawn, unlike QProcess's clone, is no trouble to
    // ThreadSanitizer, under which these tests run too.
    static int Run(const QList<QByteArray>& words) {
        // The argument pointers borrow from words, which outlives the spawn and the wait. The
        // const_cast is needed only because posix_spawnp takes char pointers. The result is -1
        // when spawning fails or the child ends without a normal exit, for example by a signal.
        std::vector<char*> argv;
        for (const QByteArray& word : words) {
            argv.push_back(const_cast<char*>(word.constData()));
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            return -1;
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
    // Restores the numeric locale that was active before and drops LOCPATH; the temporary folder
    // is removed with the object.
    ~LocaleScope() {
        setlocale(LC_NUMERIC, previous.constData());
        qunsetenv("LOCPATH");
    }
    QByteArray previous;
    QTemporaryDir folder;
    bool active = false;
};

// Ids of the track and thumb images in the modules SliderImages makes.
constexpr int kTrack = 1, kThumb = 2;

// A 110 by 20 track and a 10 by 20 thumb. With a mask, the mask is a 10 by 20 image that is green
// everywhere, so every pixel of the thumb is a hit pixel. In the tests below, the thumb centre
// then runs from 0 at the minimum to 100 at the maximum.
ImageModule SliderImages(bool withMask) {
    ImageModule module;
    module.AddSolid(kTrack, {110, 20}, Qt::darkGray);
    module.AddSolid(kThumb, {10, 20}, Qt::red);
    if (withMask) {
        module.AddSolid(SkinSlider::kThumbMask, {10, 20}, QColor(0, 255, 0));
    }
    return module;
}

// Listens to everything a slider tells.
void ListenToSlider(Heard& heard, SkinSlider* slider) {
    heard.Listen(slider, &SkinSlider::valueChanged, QStringLiteral("valueChanged"));
    heard.Listen(slider, &SkinSlider::dragStarted, QStringLiteral("dragStarted"));
    heard.Listen(slider, &SkinSlider::dragMoved, QStringLiteral("dragMoved"));
    heard.Listen(slider, &SkinSlider::dragEnded, QStringLiteral("dragEnded"));
    heard.Listen(slider, &SkinSlider::released, QStringLiteral("released"));
}

class ValueTests : public QObject {
    Q_OBJECT

  private slots:
    // Each part of the scroll bar shows its hover image under the pointer.
    void scrollBarShowsItsHoverLooks() {
        // The checks read look 0 as normal, 1 as pressed and 2 as hover. On a 17 by 200 vertical
        // bar, y 5 lies on the up arrow and y 195 on the down arrow. After Leave, the thumb goes
        // back to normal.
        QWidget owner;
        auto* bar = new SkinScrollBar(&owner, 1021, Qt::Vertical);
        bar->LoadImages(nullptr, res::kArrowUp, res::kArrowDown, res::kScrollTrack,
                        res::kScrollThumb);
        bar->setGeometry(0, 0, 17, 200);
        bar->SetRange(0, 100, 10);
        Enter(bar);
        Move(bar, {8, 5});
        QCOMPARE(bar->LookOf(SkinScrollBar::kBackArrow), 2);
        QCOMPARE(bar->LookOf(SkinScrollBar::kForwardArrow), 0);
        Move(bar, {8, 195});
        QCOMPARE(bar->LookOf(SkinScrollBar::kBackArrow), 0);
        QCOMPARE(bar->LookOf(SkinScrollBar::kForwardArrow), 2);
        Move(bar, bar->ThumbRect().center());
        QCOMPARE(bar->LookOf(SkinScrollBar::kThumb), 2);
        Press(bar, bar->ThumbRect().center());
        QCOMPARE(bar->LookOf(SkinScrollBar::kThumb), 1);
        Release(bar, bar->ThumbRect().center());
        Leave(bar);
        QCOMPARE(bar->LookOf(SkinScrollBar::kThumb), 0);
    }

    // A background with controls on it paints once per request, not for ever.
    void backgroundPaintsOnlyWhenAsked() {
        // The first loop lets the paints from showing the window finish. After the count is reset,
        // one update may paint the background and possibly its child, so 1 or 2 paints pass; more
        // means the paints keep requesting further paints.
        QWidget window;
        window.resize(200, 120);
        auto* background = new SkinBackground(&window);
        background->LoadImage(res::kPanelBackground);
        auto* child = new SkinButton(background, 3);
        child->LoadImages(res::kButtonANormal, res::kButtonAPressed, res::kButtonAHover, -1);
        background->RegisterChild(child);
        PaintCounter paints;
        background->installEventFilter(&paints);
        child->installEventFilter(&paints);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        paints.count = 0;
        background->update();
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
        }
        QVERIFY2(paints.count > 0 && paints.count <= 2, qPrintable(QString::number(paints.count)));
    }

    // A rejected value leaves the value at 5.0, which this slider holds before SetValue, and emits
    // nothing. The maximum itself is accepted, so the range is inclusive.
    void sliderIgnoresValuesOutOfRange_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("above the maximum") << 10.5f << false;
        QTest::newRow("below the minimum") << 0.5f << false;
        QTest::newRow("the maximum itself") << 10.0f << true;
    }
    void sliderIgnoresValuesOutOfRange() {
        QFETCH(float, value);
        QFETCH(bool, accepted);
        const ImageModule module = SliderImages(false);
        QWidget owner;
        auto* slider = new SkinSlider(&owner, 40);
        slider->LoadImages(&module, kTrack, -1, kThumb, -1);
        Heard heard;
        ListenToSlider(heard, slider);
        const int centreBefore = slider->ThumbCentre();
        slider->SetValue(value);
        QCOMPARE(slider->GetValue(), accepted ? value : 5.0f);
        QCOMPARE(slider->ThumbCentre() != centreBefore, accepted);
        QCOMPARE(heard.log,
                 accepted ? QStringList{QStringLiteral("valueChanged ") + QString::number(value)}
                          : QStringList{});
    }

    // The centre is (value - 1) / 9 × 100, truncated: 5.5 gives 4.5 / 9 × 100 = 50, and 2.0 gives
    // 11.1, which becomes 11.
    void thumbCentreFollowsTheValue_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("centre");
        QTest::newRow("5.5 in 1..10") << 5.5f << 50;
        QTest::newRow("minimum") << 1.0f << 0;
        QTest::newRow("maximum") << 10.0f << 100;
        QTest::newRow("truncated") << 2.0f << 11;
    }
    void thumbCentreFollowsTheValue() {
        QFETCH(float, value);
        QFETCH(int, centre);
        SkinSlider slider;
        slider.SetRange(1.0f, 10.0f);
        slider.SetPixelRange(0, 100);
        slider.SetValue(value);
        QCOMPARE(slider.ThumbCentre(), centre);
    }

    // With the minimum equal to the maximum, the centre sits at the start of the pixel range, 10,
    // instead of being computed by a division by zero.
    void emptyRangeDoesNotDivideByZero() {
        SkinSlider slider;
        slider.SetPixelRange(10, 90);
        slider.SetRange(3.0f, 3.0f);
        slider.SetValue(3.0f);
        QCOMPARE(slider.ThumbCentre(), 10);
    }

    // Without a mask, a press on the thumb walks rather than drags. Held at 70, the walk steps 20
    // pixels per tick, 0, 20, 40, 60, and the last step is cut short to reach the pointer at 70.
    // The value then maps back as 1 + 70 × 9 / 100 = 7.3.
    void pressWithoutMaskWalksTowardsThePoint() {
        const ImageModule module = SliderImages(false);
        QWidget owner;
        auto* slider = new SkinSlider(&owner, 41);
        slider->LoadImages(&module, kTrack, -1, kThumb, -1);
        slider->SetValue(1.0f);
        Heard heard;
        ListenToSlider(heard, slider);

        // A press on the thumb itself starts no drag without a mask.
        Press(slider, {slider->ThumbCentre(), 10});
        QVERIFY(!slider->IsDragging());
        Release(slider, {slider->ThumbCentre(), 10});

        // Held beside the thumb, the walk timer moves it one step per tick
        // (the walk is connected before this recorder, so each entry is the
        // centre after a step) and stops itself at the pointer.
        std::vector<int> centres;
        QObject::connect(&slider->WalkTimer(), &QTimer::timeout, slider,
                         [&] { centres.push_back(slider->ThumbCentre()); });
        Press(slider, {70, 10});
        QVERIFY(slider->WalkTimer().isActive());
        QCOMPARE(slider->WalkTimer().interval(), kSliderWalkMs);
        QCOMPARE(slider->ThumbCentre(), 0);
        QTRY_VERIFY(!slider->WalkTimer().isActive());
        QCOMPARE(centres, (std::vector<int>{20, 40, 60, 70}));
        Release(slider, {70, 10});
        QCOMPARE(slider->ThumbCentre(), 70);
        QCOMPARE(slider->GetValue(), 1.0f + 70 * 9.0f / 100);
        // Neither press was a drag: each release is told, nothing else.
        QCOMPARE(heard.log, (QStringList{"released", "released"}));
    }

    // The thumb starts at centre 50. One click far to the right moves one 20-pixel step to 70 and
    // leaves no walk running. Five more clicks would reach 170, but the thumb stops at 100, and
    // the value at the maximum, 10.
    void quickClickMovesOneStepAndStaysInRange() {
        SkinSlider slider;
        slider.SetValue(5.5f);  // centre 50
        Press(&slider, {200, 5});
        Release(&slider, {200, 5});
        QCOMPARE(slider.ThumbCentre(), 70);
        QVERIFY(!slider.WalkTimer().isActive());
        for (int i = 0; i < 5; ++i) {
            Click(&slider, {200, 5});
        }
        QCOMPARE(slider.ThumbCentre(), 100);
        QCOMPARE(slider.GetValue(), 10.0f);
    }

    // The green mask pixel under the press at 50 starts a drag instead of a walk. Dragging to 150
    // clamps the centre at 100. The log shows the value at the press (5.5), then 10 for the move
    // and the end, and finally the release.
    void greenMaskPixelStartsADrag() {
        const ImageModule module = SliderImages(true);
        QWidget owner;
        auto* slider = new SkinSlider(&owner, 42);
        slider->LoadImages(&module, kTrack, -1, kThumb, -1);
        slider->SetValue(5.5f);
        Heard heard;
        ListenToSlider(heard, slider);
        Press(slider, {50, 10});
        QVERIFY(slider->IsDragging());
        QVERIFY(!slider->WalkTimer().isActive());
        Drag(slider, {150, 10});
        QCOMPARE(slider->ThumbCentre(), 100);
        Release(slider, {150, 10});
        QCOMPARE(heard.log,
                 (QStringList{"dragStarted 5.5", "dragMoved 10", "dragEnded 10", "released"}));
    }

    // After 575 single steps in 0..575 the bar is full at width minus 2. A step beyond the maximum
    // and a negative SetPos both leave the position at 575.
    void determinateBarFillsAndStaysFull() {
        SkinProgressBar bar;
        QVERIFY(bar.LoadImages(res::kBarTrack, res::kBarPiece));
        bar.SetRange(0, 575);
        for (int i = 0; i < 575; ++i) {
            bar.StepIt(1);
        }
        QCOMPARE(bar.Pos(), 575);
        QCOMPARE(bar.FilledWidth(), bar.width() - 2);
        bar.StepIt(1);
        QCOMPARE(bar.Pos(), 575);
        QCOMPARE(bar.FilledWidth(), bar.width() - 2);
        bar.SetPos(-3);
        QCOMPARE(bar.Pos(), 575);
    }

    // The test reads Pos only after one processEvents call on this thread, so the ten steps made
    // on the worker thread must have reached the bar by then.
    void barStepsFromAWorkerReachTheBar() {
        SkinProgressBar bar;
        QVERIFY(bar.LoadImages(res::kBarTrack, res::kBarPiece));
        bar.SetRange(0, 575);
        std::unique_ptr<QThread> worker(QThread::create([&bar] {
            for (int i = 0; i < 10; ++i) {
                bar.StepIt(1);
            }
        }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(bar.Pos(), 10);
    }

    // The 291-pixel bar moves its piece from 285 by one step and it wraps to -31; 31 more steps
    // bring it back to 0. SetPos does nothing on this bar.
    void slidingBarWrapsAtTheEndMargin() {
        SkinDelayBar bar;
        QVERIFY(bar.LoadImages(res::kBarTrack, res::kBarPiece));
        QCOMPARE(bar.width(), 291);
        bar.SetPieceOrigin({0, 1});
        bar.StepIt(285);
        QCOMPARE(bar.PieceX(), 285);
        bar.StepIt(1);
        QCOMPARE(bar.PieceX(), -31);
        bar.StepIt(31);
        QCOMPARE(bar.PieceX(), 0);
        // Sliding bars have no position to set.
        bar.SetPos(10);
        QCOMPARE(bar.Pos(), 0);
    }

    // The width is how many characters are read, counting sign, digits, point and exponent but not
    // leading blanks. For example, width 3 takes "1.2" of "1.25", and "1e2" is read as 100. Width
    // 11 reads only four characters, "1234". A comma ends the number, and text with no number
    // fails and leaves 0.
    void parseWidthLimitsTheNumber_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<float>("value");
        QTest::newRow("width 2 reads 12.5 as 12") << 2 << "12.5" << true << 12.0f;
        QTest::newRow("width 4 reads 12.5") << 4 << "12.5" << true << 12.5f;
        QTest::newRow("width 1") << 1 << "12.5" << true << 1.0f;
        QTest::newRow("width 3 stops at the point") << 3 << "1.25" << true << 1.2f;
        QTest::newRow("other widths read four") << 11 << "123456" << true << 1234.0f;
        QTest::newRow("no number") << 4 << "abc" << false << 0.0f;
        QTest::newRow("leading blanks are not counted") << 3 << "  12.5" << true << 12.0f;
        QTest::newRow("sign counts") << 4 << "-1.25" << true << -1.2f;
        QTest::newRow("point first") << 4 << ".5" << true << 0.5f;
        QTest::newRow("exponent") << 4 << "1e2x" << true << 100.0f;
        QTest::newRow("comma ends the number") << 4 << "2,50" << true << 2.0f;
    }
    void parseWidthLimitsTheNumber() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        QFETCH(float, value);
        float read = 0.0f;
        QCOMPARE(SkinEdit::ParseValue(text, width, read), parsed);
        QCOMPARE(read, value);
    }

    void editFieldPassesItsValueOn() {
        QWidget owner;
        auto* slider = new SkinSlider(&owner, 50);
        auto* edit = new SkinEdit(&owner, 51);
        // Counts changed over every step below; the total of 4 is checked at the end.
        QSignalSpy changes(edit, &SkinEdit::changed);
        edit->SetLinkedControl(slider);
        edit->SetParseWidth(2);
        // Width 2 takes "7." of "7.9", so the linked slider receives 7.
        edit->SetTextAndParse(QStringLiteral("7.9"));
        QCOMPARE(slider->GetValue(), 7.0f);
        edit->SetValue(2.5f);
        QCOMPARE(edit->text(), QStringLiteral("2.50"));
        QCOMPARE(slider->GetValue(), 2.5f);
        // Integer mode shows 800.7 as "800" but keeps 800.7 as the value, as the check after the
        // text with no number shows.
        edit->SetInteger(true);
        edit->SetValue(800.7f);
        QCOMPARE(edit->text(), QStringLiteral("800"));
        // A text without a number keeps the value.
        edit->SetTextAndParse(QStringLiteral("x"));
        QCOMPARE(edit->Value(), 800.7f);
        QCOMPARE(changes.count(), 4);
    }

    // The box and its slider agree once typing ends: the typed value is
    // clamped into the range and shown clamped.
    void typedValueIsClampedWhenTypingEnds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above, Enter") << "6000" << true << 5001.0f << "5001";
        QTest::newRow("above, left") << "6000" << false << 5001.0f << "5001";
        QTest::newRow("below, Enter") << "60" << true << 100.0f << "100";
        QTest::newRow("inside, left") << "1234" << false << 1234.0f << "1234";
        QTest::newRow("no number, Enter") << "abc" << true << 900.0f << "900";
    }
    // Return is sent as a key press and leaving as a tab focus-out. The box text, its value and
    // the linked slider's value must all agree afterwards.
    void typedValueIsClampedWhenTypingEnds() {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(float, stored);
        QFETCH(QString, shown);
        QWidget owner;
        auto* slider = new SkinSlider(&owner, 1047);
        slider->SetRange(100.0f, 5001.0f);
        slider->SetValue(900.0f);
        auto* box = new SkinEdit(&owner, 1113);
        box->SetInteger(true);
        box->SetLinkedControl(slider);
        box->SetValue(900.0f);
        box->SetTextAndParse(typed);
        if (byEnter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
        } else {
            QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &left);
        }
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->Value(), stored);
        QCOMPARE(slider->GetValue(), stored);
    }

    // A free-text field (the message box's input) keeps what was typed.
    void fieldWithoutRangeKeepsItsText() {
        // This field has no linked control and no integer mode, so Return leaves free text as
        // typed.
        QWidget owner;
        auto* field = new SkinEdit(&owner, 5);
        field->SetTextAndParse(QStringLiteral("My macro"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QCOMPARE(field->text(), QStringLiteral("My macro"));
    }

    // Under a German locale the C library reads "2.50" as 2; ours does not.
    void numbersIgnoreTheLocale() {
        // The test is skipped only when de_DE is neither installed nor buildable with localedef.
        LocaleScope german("de_DE.UTF-8");
        if (!german.active) {
            QSKIP("no German locale and no localedef to build one");
        }
        float read = 0.0f;
        QVERIFY(SkinEdit::ParseValue(QStringLiteral("2.50"), 4, read));
        QCOMPARE(read, 2.5f);
        QCOMPARE(SkinEdit::FormatValue(2.5f, false), QStringLiteral("2.50"));
        QWidget owner;
        auto* box = new SkinEdit(&owner, 7);
        box->SetValue(2.5f);
        // A key release reaches the box while the German numeric locale is active, and the text
        // and value must still be "2.50" and 2.5.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &release);
        QCOMPARE(box->text(), QStringLiteral("2.50"));
        QCOMPARE(box->Value(), 2.5f);
    }

    void spinButtonStepsAndStopsAtItsLimit() {
        QWidget owner;
        // The box starts at 9.5, and steps are 0.25 up to a limit of 10. The SetValue call comes
        // before the spy, so the spy does not count it.
        auto* spin = new SkinSpinBox(&owner, 60);
        spin->SetValue(9.5f);
        QSignalSpy changes(spin, &SkinSpinBox::changed);
        // A click without a tick makes one step.
        Click(spin->UpButton(), {2, 2});
        QCOMPARE(spin->Value(), 9.75f);
        QVERIFY(!spin->UpButton()->RepeatTimer().isActive());
        // Held, it steps on each tick and stops itself at the limit.
        Press(spin->UpButton(), {2, 2});
        QVERIFY(spin->UpButton()->RepeatTimer().isActive());
        QCOMPARE(spin->UpButton()->RepeatTimer().interval(), kSpinRepeatMs);
        QCOMPARE(spin->Value(), 9.75f);
        QTRY_VERIFY(!spin->UpButton()->RepeatTimer().isActive());
        QCOMPARE(spin->Value(), 10.0f);
        // Let go after a tick, it makes no further step.
        Release(spin->UpButton(), {2, 2});
        QCOMPARE(spin->Value(), 10.0f);
        QCOMPARE(spin->Field()->text(), QStringLiteral("10.00"));
        // The box tells its owner of each step of its field.
        QCOMPARE(changes.count(), 2);
    }
};

}  // namespace

// Runs every private slot of ValueTests through QTest::qExec with the given arguments and returns
// its result, which is 0 only when all tests pass.
int RunValueTests(int argc, char** argv) {
    ValueTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::skin::test

#include "ValueTests.moc"
