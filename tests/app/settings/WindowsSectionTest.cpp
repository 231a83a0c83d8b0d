// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows settings section: what it shows from the profile bytes and the
// desktop, what APPLY writes into the record, and that the desktop changes
// only after a successful save.
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

#include "TestSupport.h"
#include "app/main/WindowPointerSettings.h"
#include "app/settings/WindowsSection.h"
#include "device/DeviceError.h"

namespace zul::app::test {

// Each slot builds its own Fixture or FakeHost, so no editor, desktop or section state carries
// from one test into the next; the desktop here is the FakeHost's in-memory pointer settings,
// never the real one.
class WindowsSectionTest : public QObject {
    Q_OBJECT

  private:
    // One section for the program's file on a FakeHost, whose editor holds the profile set and
    // whose `pointer` stands as the desktop's settings; ApplyAndSave is the only path from edited
    // controls to that desktop.
    struct Fixture {
        FakeHost host;
        // Declared after `host`, so it is built after the host and destroyed before it, by the
        // language's member order.
        WindowsSection section{PointerPlace::kProgramFile};
        explicit Fixture(const std::function<void(ProfileRecord&)>& change = {},
                         const std::function<void(MemoryPointerSettings&)>& desktop = {}) {
            // The desktop is set before the profiles load and the section is added, so every later
            // read by the editor or the section sees this row's values.
            if (desktop) {
                desktop(host.pointer);
            }
            LoadProfiles(host, change);
            // The section is added only once the profiles are loaded, so it first shows the
            // start-up values.
            host.Add(section);
            host.Window()->show();
        }
        // APPLY's record, then the desktop as a successful save leaves it.
        void ApplyAndSave() {
            // Commits any number box still being typed into before PrepareApply, so a typed value
            // with no Enter still reaches the record.
            ApplyRecord(host);
            // The empty error stands for a successful save; QVERIFY here only returns from this
            // helper, so the calling slot goes on after a failure, which is still recorded.
            QVERIFY(ApplyPointerSettingsAfterSave(host.editor, host.editor.Set(), {}));
        }
    };

  private Q_SLOTS:
    // Bytes that carry no value show the desktop's setting.
    void ShownFromProfileOrDesktop_data() {
        QTest::addColumn<int>("wheelByte");
        QTest::addColumn<int>("desktopWheel");
        QTest::addColumn<int>("clickByte");
        QTest::addColumn<int>("desktopClickMs");
        QTest::addColumn<int>("wheelShown");
        QTest::addColumn<bool>("onePage");
        QTest::addColumn<int>("clickShown");
        // Both bytes lie in range, so the section shows them as stored and the desktop values are
        // not used.
        QTest::newRow("stored values") << 7 << 3 << 2 << 500 << 7 << false << 2;
        // Byte 255 checks One Page; with the desktop in page mode the wheel box falls back to 1.
        QTest::newRow("wheel 255 shows the desktop's page mode")
            << 255 << kWheelPageWise << 5 << 500 << 1 << true << 5;
        // With byte 255 and a desktop of 9 lines, One Page is checked while the slider and box
        // show 9.
        QTest::newRow("wheel 255 is the profile's One Page, the slider at the desktop's lines")
            << 255 << 9 << 5 << 500 << 9 << true << 5;
        // A wheel byte of 0 takes the desktop's lines; a desktop of 0 is raised to the range's
        // bottom, 1.
        QTest::newRow("wheel 0 with desktop 0 reads as 1") << 0 << 0 << 5 << 500 << 1 << false << 5;
        // Byte 21 is out of range and the desktop's 50 is out too, so the value is clamped to the
        // top, 20.
        QTest::newRow("wheel 21 with desktop 50 is kept in 1..20")
            << 21 << 50 << 5 << 500 << 20 << false << 5;
        // Double-click bytes 0, 11 and 12 take the level from the desktop's interval: 200 ms gives
        // level 10 and 900 ms gives level 0.
        QTest::newRow("double-click 0 reads 200 ms as level 10")
            << 5 << 3 << 0 << 200 << 5 << false << 10;
        QTest::newRow("double-click 12 reads 200 ms as level 10")
            << 5 << 3 << 12 << 200 << 5 << false << 10;
        QTest::newRow("double-click 11 reads 900 ms as level 0")
            << 5 << 3 << 11 << 900 << 5 << false << 0;
        // 150 ms lies below 200 ms, the fastest level's interval, so the shown level is 5 rather
        // than one derived from it.
        QTest::newRow("desktop 150 ms leaves the slider alone")
            << 5 << 3 << 12 << 150 << 5 << false << 5;
    }
    void ShownFromProfileOrDesktop() {
        QFETCH(int, wheelByte);
        QFETCH(int, desktopWheel);
        QFETCH(int, clickByte);
        QFETCH(int, desktopClickMs);
        QFETCH(int, wheelShown);
        QFETCH(bool, onePage);
        QFETCH(int, clickShown);
        Fixture fx(
            [&](ProfileRecord& r) {
                r.buttons.wheelLines = static_cast<std::uint8_t>(wheelByte);
                r.buttons.doubleClickLevel = static_cast<std::uint8_t>(clickByte);
            },
            [&](MemoryPointerSettings& d) {
                d.wheelLines = desktopWheel;
                d.doubleClickMs = desktopClickMs;
            });
        // The section reads this row's bytes and desktop values here, before the shown values are
        // compared.
        fx.section.Refresh();
        QCOMPARE(fx.section.Bound(Slider::kWheelLines).Box()->text(), QString::number(wheelShown));
        // The slider's value, cast to int, must match the box, so the two controls cannot disagree
        // after a refresh.
        QCOMPARE(
            static_cast<int>(fx.section.Bound(Slider::kWheelLines).SliderControl()->GetValue()),
            wheelShown);
        // One Page follows only the wheel byte 255, whatever the desktop says.
        QCOMPARE(fx.section.OnePageBox()->IsChecked(), onePage);
        QCOMPARE(fx.section.Bound(Slider::kDoubleClick).Box()->text(), QString::number(clickShown));
    }

    // The pointer's notch as typed, what APPLY stores and the desktop speed
    // the save then applies.
    void PointerNotchApplied_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("speed");
        // None of the expected speeds equals the desktop's starting 5, so each row proves that the
        // save wrote the speed.
        QTest::newRow("notch 6 applies speed 10") << "6" << 10;
        QTest::newRow("notch 11 applies 20") << "11" << 20;
        QTest::newRow("notch 1 applies 2") << "1" << 2;
        // A typed 30 is clamped to notch 11 and so applies the same speed as notch 11.
        QTest::newRow("notch 30 is brought to 11") << "30" << 20;
    }
    void PointerNotchApplied() {
        QFETCH(QString, typed);
        QFETCH(int, speed);
        Fixture fx({}, [](MemoryPointerSettings& d) { d.speed = 5; });
        // Typing alone leaves the desktop untouched; only ApplyAndSave below writes the speed.
        TypeInto(fx.section.Bound(Slider::kPointer).Box(), typed);
        fx.ApplyAndSave();
        QCOMPARE(fx.host.pointer.speed, speed);
    }

    void DoubleClickApplied_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ms");
        // The level maps linearly to the interval, 900 - 70 × level ms: level 5 gives 900 - 350 =
        // 550 ms.
        QTest::newRow("level 10 applies 200 ms") << "10" << 200;
        QTest::newRow("level 5 applies 550 ms") << "5" << 550;
        QTest::newRow("level 0 applies 900 ms") << "0" << 900;
    }
    void DoubleClickApplied() {
        QFETCH(QString, typed);
        QFETCH(int, ms);
        Fixture fx;
        TypeInto(fx.section.Bound(Slider::kDoubleClick).Box(), typed);
        fx.ApplyAndSave();
        QCOMPARE(fx.host.pointer.doubleClickMs, ms);
    }

    // "One Page" travels as wheel byte 255 and is applied as page-wise scrolling.
    void OnePageAppliedPageWise() {
        Fixture fx;
        Click(fx.section.OnePageBox());
        // The click reaches the editor at once, before APPLY prepares the record.
        QVERIFY(fx.host.editor.OnePage());
        // One Page travels as the reserved wheel byte 255 instead of a line count.
        QCOMPARE(int(ApplyRecord(fx.host).buttons.wheelLines), 255);
        fx.ApplyAndSave();
        // The desktop gets page-wise scrolling, not 255 lines.
        QCOMPARE(fx.host.pointer.wheelLines, kWheelPageWise);
    }

    void MovingWheelUnchecksOnePage() {
        Fixture fx;
        Click(fx.section.OnePageBox());
        QVERIFY(fx.section.OnePageBox()->IsChecked());
        skin::SkinSlider* wheel = fx.section.Bound(Slider::kWheelLines).SliderControl();
        // Pressing at the far right end walks the thumb to the top of the range, 20 lines, and any
        // slider move clears One Page.
        MoveSlider(wheel, wheel->width());
        QVERIFY(!fx.section.OnePageBox()->IsChecked());
        QCOMPARE(int(ApplyRecord(fx.host).buttons.wheelLines), 20);
    }

    // Step 4 takes the window's check box, not the profile's byte.
    void PrecisionFromCheckBox_data() {
        QTest::addColumn<int>("storedByte");
        QTest::addColumn<bool>("checkedAfterClick");
        // Stored 0 shows unchecked; the click checks it, so the save applies kEnhancedPrecision.
        QTest::newRow("checked by a click") << 0 << true;
        // Stored 1 shows checked; the click unchecks it, so the save applies kNoPrecision with
        // zero thresholds.
        QTest::newRow("unchecked by a click: thresholds zero") << 1 << false;
    }
    void PrecisionFromCheckBox() {
        QFETCH(int, storedByte);
        QFETCH(bool, checkedAfterClick);
        Fixture fx([&](ProfileRecord& r) {
            r.settings.enhancePointerPrecision = static_cast<std::uint8_t>(storedByte);
        });
        // The box must first show the profile's byte, so the click's effect below is measured from
        // a known state.
        fx.section.Refresh();
        QCOMPARE(fx.section.PrecisionBox()->IsChecked(), storedByte != 0);
        Click(fx.section.PrecisionBox());
        QCOMPARE(fx.section.PrecisionBox()->IsChecked(), checkedAfterClick);
        fx.ApplyAndSave();
        QCOMPARE(fx.host.pointer.parameters, checkedAfterClick ? kEnhancedPrecision : kNoPrecision);
    }

    // Moving every control leaves the desktop alone; a successful save
    // changes exactly the four settings; a failed one changes none.
    void DesktopChangesOnlyAfterSuccessfulSave() {
        // Every desktop value starts away from what the save will write, so each change made by
        // the save shows in the checks below.
        Fixture fx({}, [](MemoryPointerSettings& d) {
            d.speed = 4;
            d.wheelLines = 3;
            d.doubleClickMs = 500;
            d.parameters = kEnhancedPrecision;
        });
        TypeInto(fx.section.Bound(Slider::kWheelLines).Box(), QStringLiteral("12"));
        TypeInto(fx.section.Bound(Slider::kDoubleClick).Box(), QStringLiteral("8"));
        TypeInto(fx.section.Bound(Slider::kPointer).Box(), QStringLiteral("9"));
        skin::SkinSlider* click = fx.section.Bound(Slider::kDoubleClick).SliderControl();
        // The typed level 8 is replaced by the slider's far right end, level 10, so the save
        // writes 200 ms rather than 340 ms.
        MoveSlider(click, click->width());
        Click(fx.section.PrecisionBox());
        // Two clicks leave the check box as it was loaded, yet the save still writes the precision
        // setting.
        Click(fx.section.PrecisionBox());
        QCOMPARE(fx.host.pointer.writes, 0);
        // Changing controls alone leaves the desktop untouched: no write and the old speed.
        QCOMPARE(fx.host.pointer.speed, 4);

        ApplyRecord(fx.host);
        // A save that ended in kNoAnswer returns false and must not touch the desktop.
        QVERIFY(!ApplyPointerSettingsAfterSave(fx.host.editor, fx.host.editor.Set(),
                                               DeviceErrc::kNoAnswer));
        QCOMPARE(fx.host.pointer.writes, 0);

        // The same set saved without error writes exactly four settings once.
        QVERIFY(ApplyPointerSettingsAfterSave(fx.host.editor, fx.host.editor.Set(), {}));
        QCOMPARE(fx.host.pointer.writes, 4);
        QCOMPARE(fx.host.pointer.wheelLines, 12);
        QCOMPARE(fx.host.pointer.doubleClickMs, 200);
        // Notch 9 applies speed 16, the same value the in-window APPLY test checks.
        QCOMPARE(fx.host.pointer.speed, 16);
        QCOMPARE(fx.host.pointer.parameters, kNoPrecision);
    }

    // A moved slider arms its own follow-up, which shows in the box the
    // whole step the editor keeps.
    void FollowUpActionsMatchSliders() {
        Fixture fx;
        // Each slider must arm its own follow-up action number; the test checks only this pairing,
        // not what the numbers stand for.
        const std::pair<Slider, int> actions[] = {
            {Slider::kWheelLines, 49}, {Slider::kDoubleClick, 50}, {Slider::kPointer, 51}};
        for (const auto& [slider, action] : actions) {
            BoundSlider& bound = fx.section.Bound(slider);
            skin::SkinSlider* control = bound.SliderControl();
            // Three quarters of the width lies off the thumb at start, so MoveSlider walks rather
            // than drags.
            MoveSlider(control, control->width() * 3 / 4);
            QCOMPARE(fx.host.armedAction, action);
            // Emptying the box first means the text checked below can only come from the follow-up
            // run.
            bound.Box()->setText(QString());
            QVERIFY(fx.host.RunFollowUp());
            // The box shows the slider's value rounded to the nearest whole step, e.g. 14.6 shows
            // 15, and the editor must keep that same number.
            const int kept = static_cast<int>(std::lround(control->GetValue()));
            QCOMPARE(bound.Box()->text(), QString::number(kept));
            QCOMPARE(fx.host.editor.StoredSliderValue(slider), kept);
        }
    }

    // A double-click in the area lights the button: enabled, 500 ms, 150 ms
    // more, lit, 500 ms, disabled again.
    void TestAreaLightsTheButton() {
        Fixture fx;
        DoubleClickTest* area = fx.section.TestArea();
        // The area's place in the section is fixed, so a move of the test area fails here.
        QCOMPARE(area->geometry(), QRect(390, 248, 92, 35));
        QVERIFY(!area->ButtonEnabled());
        // A single click never leaves the idle stage.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(area->CurrentStage(), DoubleClickTest::Stage::kIdle);
        QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(area->CurrentStage(), DoubleClickTest::Stage::kEnabled);
        QVERIFY(area->ButtonEnabled());
        QVERIFY(!area->ButtonLit());
        // Each stage runs out on the area's stage timer.
        QVERIFY(area->StageTimer().isActive());
        QCOMPARE(area->StageTimer().interval(), DoubleClickTest::kEnabledMs);
        // AdvanceStage steps at once instead of waiting out the enabled stage's timer.
        area->AdvanceStage();
        QCOMPARE(area->CurrentStage(), DoubleClickTest::Stage::kWaiting);
        QVERIFY(area->StageTimer().isActive());
        QCOMPARE(area->StageTimer().interval(), DoubleClickTest::kBeforeLitMs);
        area->AdvanceStage();
        QCOMPARE(area->CurrentStage(), DoubleClickTest::Stage::kLit);
        QVERIFY(area->ButtonLit());
        QCOMPARE(area->StageTimer().interval(), DoubleClickTest::kLitMs);
        // The last stage ends on the timer itself.
        QTRY_COMPARE(area->CurrentStage(), DoubleClickTest::Stage::kIdle);
        QVERIFY(!area->ButtonEnabled());
        QVERIFY(!area->ButtonLit());
        QVERIFY(!area->StageTimer().isActive());
    }

    // Two presses in the area make a double-click when they come within the
    // time the section's slider shows (level 0: 900 ms .. level 10: 200 ms),
    // whatever the toolkit's own interval. Where the toolkit pairs them too,
    // its double-click event follows the second press, as on a real display.
    void TestAreaUsesTheSpeedOnScreen_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("lit");
        // Level 0 allows 900 ms, so gaps of 600 and 900 ms pair and 901 ms does not.
        QTest::newRow("slowest, 600 ms apart") << 0 << 600 << true;
        QTest::newRow("slowest, 900 ms apart") << 0 << 900 << true;
        QTest::newRow("slowest, 901 ms apart") << 0 << 901 << false;
        // Level 5 allows 550 ms, so a 600 ms gap is too slow even if the toolkit pairs the
        // presses.
        QTest::newRow("middle (550 ms), 600 ms apart") << 5 << 600 << false;
        QTest::newRow("fastest, 600 ms apart") << 10 << 600 << false;
        QTest::newRow("fastest, 300 ms apart") << 10 << 300 << false;
        // Level 10 allows 200 ms: 150 ms pairs, 300 ms does not.
        QTest::newRow("fastest, 150 ms apart") << 10 << 150 << true;
    }
    void TestAreaUsesTheSpeedOnScreen() {
        QFETCH(int, level);
        QFETCH(int, gapMs);
        QFETCH(bool, lit);
        Fixture fx;
        TypeInto(fx.section.Bound(Slider::kDoubleClick).Box(), QString::number(level));
        // The typed level must be stored, since the area's limit comes from the level the section
        // shows.
        QCOMPARE(fx.host.editor.StoredSliderValue(Slider::kDoubleClick), level);
        DoubleClickTest* area = fx.section.TestArea();
        // The toolkit's own interval decides only whether a double-click event is sent, not
        // whether the area lights.
        const int toolkitMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // Events are built by hand with explicit timestamps so the gap between presses is exact,
        // free of real time.
        const auto send = [&](QEvent::Type type, quint64 at) {
            const QPointF inside(10, 10);
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, inside, area->mapToGlobal(inside), Qt::LeftButton, held,
                              Qt::NoModifier);
            event.setTimestamp(at);
            QApplication::sendEvent(area, &event);
        };
        // Timestamps start from a fixed base; only the gap between the two presses varies by row.
        const quint64 first = 100000;
        const quint64 second = first + static_cast<quint64>(gapMs);
        send(QEvent::MouseButtonPress, first);
        // Each press is released 40 ms later, so a release lies between the two presses.
        send(QEvent::MouseButtonRelease, first + 40);
        QCOMPARE(area->CurrentStage(), DoubleClickTest::Stage::kIdle);
        send(QEvent::MouseButtonPress, second);
        // A double-click event follows the second press only when the toolkit itself would pair
        // the presses.
        if (gapMs <= toolkitMs) {
            send(QEvent::MouseButtonDblClick, second);
        }
        send(QEvent::MouseButtonRelease, second + 40);
        // Lit means the area reached the enabled stage; otherwise it must still be idle.
        QCOMPARE(area->CurrentStage(),
                 lit ? DoubleClickTest::Stage::kEnabled : DoubleClickTest::Stage::kIdle);
    }

    void PlaceLineShowsWithTheSection_data() {
        QTest::addColumn<int>("placeNumber");
        QTest::newRow("the program's file") << int(PointerPlace::kProgramFile);
        QTest::newRow("GNOME, the wheel in the program's file") << int(PointerPlace::kGnome);
    }

    // The line under the title, which says where APPLY writes the values,
    // holds its whole text and shows and hides with the section.
    void PlaceLineShowsWithTheSection() {
        QFETCH(int, placeNumber);
        FakeHost host;
        WindowsSection section{static_cast<PointerPlace>(placeNumber)};
        LoadProfiles(host);
        host.Add(section);
        host.Window()->show();
        QLabel* line = nullptr;
        // Searches every descendant, since the section's controls need not be direct children of
        // the host window.
        for (QLabel* label : host.Window()->findChildren<QLabel*>()) {
            if (label->text() == section.PlaceLine()) {
                line = label;
            }
        }
        QVERIFY(line != nullptr);
        QVERIFY(line->isVisible());
        // The line sits at a fixed place under the title.
        QCOMPARE(line->geometry().topLeft(), QPoint(17, 92));
        QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(line->text()) <=
                     line->contentsRect().width(),
                 qPrintable(line->text()));
        // Hiding the section must hide the line too, so it never stays over another section.
        section.SetShown(false);
        QVERIFY(!line->isVisible());
        section.SetShown(true);
        QVERIFY(line->isVisible());
    }

    void PlaceLineNamesWhereValuesGo_data() {
        QTest::addColumn<int>("placeNumber");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QString>("never");
        QTest::newRow("GNOME, the wheel in the program's file")
            << int(PointerPlace::kGnome)
            << QStringList{"Applied to GNOME", "does not read the wheel setting",
                           "only this program keeps it"}
            << QString();
        QTest::newRow("the program's file")
            << int(PointerPlace::kProgramFile)
            << QStringList{"only in the settings file of this program", "desktop does not read"}
            << QStringLiteral("GNOME");
    }

    // Where the desktop never reads a value, the line says so.
    void PlaceLineNamesWhereValuesGo() {
        QFETCH(int, placeNumber);
        QFETCH(QStringList, says);
        QFETCH(QString, never);
        const QString line = PointerPlaceLine(static_cast<PointerPlace>(placeNumber));
        for (const QString& part : says) {
            QVERIFY2(line.contains(part), qPrintable(line));
        }
        // An empty `never` skips the forbidden-word check.
        QVERIFY(never.isEmpty() || !line.contains(never));
    }

    // With --simulate the program's own file, never the desktop.
    void SimulateUsesTheProgramFile() {
        // The run's config folder is private (see main).
        const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
        // The argument `true` chooses as for a --simulate run, so the program's own file must be
        // the place.
        WindowPointerSettings chosen = ChooseWindowPointerSettings(true);
        QCOMPARE(ChosenPointerPlace(), PointerPlace::kProgramFile);
        QVERIFY(chosen.settings->SetMouseSpeed(14));
        // A second, separate choice reads 14 back, which shows the value was kept in the file and
        // not only in the first object.
        QCOMPARE(ChooseWindowPointerSettings(true).settings->MouseSpeed(), 14);
        // Saving creates the program's folder inside the run's private config folder.
        QVERIFY(config.exists(QStringLiteral("Quorvane Zul")));
    }
};

// Runs every private slot of the class with the given arguments; qExec returns nonzero when any
// test failed.
int RunWindowsSectionTests(int argc, char** argv) {
    WindowsSectionTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::app::test

#include "WindowsSectionTest.moc"
