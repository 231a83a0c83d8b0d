// SPDX-License-Identifier: GPL-2.0-or-later
// The Hardware settings section bound to a loaded profile set: what each
// control shows for the stored bytes, and what APPLY writes after the user
// moved, typed or clicked.
#include <QTest>

#include "TestSupport.h"
#include "app/settings/HardwareSection.h"

namespace zul::app::test {

namespace {

// Which byte of the record a test reads back.
enum class Field { kCpi1, kCpi2, kReportRate, kGlideline, kSteadix, kAcceleration, kBrightness };

// Reads back the value a record holds for a field. For acceleration it reads only the percent, not
// the enabled flag. -1 comes back only for a value outside the enum.
int Written(const ProfileRecord& r, Field field) {
    switch (field) {
        case Field::kCpi1:
            return r.buttons.cpiLevels[0];
        case Field::kCpi2:
            return r.buttons.cpiLevels[1];
        case Field::kReportRate:
            return r.settings.reportRate;
        case Field::kGlideline:
            return r.settings.angleSnapping;
        case Field::kSteadix:
            return r.settings.jitterCorrection;
        case Field::kAcceleration:
            return r.settings.accelerationPercent;
        case Field::kBrightness:
            return r.settings.lcdBrightness;
    }
    return -1;
}

// Maps each field to its section slider: Glideline to kAngleSnapping and Steadix to
// kJitterCorrection.
Slider SliderOf(Field field) {
    switch (field) {
        case Field::kCpi1:
            return Slider::kCpi1;
        case Field::kCpi2:
            return Slider::kCpi2;
        case Field::kReportRate:
            return Slider::kReportRate;
        case Field::kGlideline:
            return Slider::kAngleSnapping;
        case Field::kSteadix:
            return Slider::kJitterCorrection;
        case Field::kAcceleration:
            return Slider::kAcceleration;
        case Field::kBrightness:
            return Slider::kBrightness;
    }
    return Slider::kCpi1;
}

// Writes a raw stored value into a profile before it is loaded. Values are cast to the field's
// width. Acceleration also sets the enabled flag, so the switch loads checked.
void Store(ProfileRecord& r, Field field, int value) {
    switch (field) {
        case Field::kCpi1:
            r.buttons.cpiLevels[0] = static_cast<std::uint16_t>(value);
            break;
        case Field::kCpi2:
            r.buttons.cpiLevels[1] = static_cast<std::uint16_t>(value);
            break;
        case Field::kReportRate:
            r.settings.reportRate = static_cast<std::uint16_t>(value);
            break;
        case Field::kGlideline:
            r.settings.angleSnapping = static_cast<std::uint8_t>(value);
            break;
        case Field::kSteadix:
            r.settings.jitterCorrection = static_cast<std::uint8_t>(value);
            break;
        case Field::kAcceleration:
            r.settings.accelerationPercent = static_cast<std::uint8_t>(value);
            r.settings.accelerationEnabled = 1;
            break;
        case Field::kBrightness:
            r.settings.lcdBrightness = static_cast<std::uint8_t>(value);
            break;
    }
}

}  // namespace

class HardwareSectionTest : public QObject {
    Q_OBJECT

  private:
    // host is constructed before section, since members build in declaration order. The profiles
    // are loaded with change applied, then the section is created, shown and placed in a visible
    // window. Tests that store a value still call Refresh before reading controls.
    struct Fixture {
        FakeHost host;
        HardwareSection section;
        explicit Fixture(const std::function<void(ProfileRecord&)>& change = {}) {
            LoadProfiles(host, change);
            host.Add(section);
            host.Window()->show();
        }
    };

  private Q_SLOTS:
    // stored is the raw byte, shown is what the slider and box show, and written is what APPLY
    // writes. For example, Glideline byte 102 is level 0 with 0.4 dropped, so APPLY writes 100 + 5
    // × 0 = 100. Byte 200 is clamped to level 10, which is written as 150.
    void StoredBytesShownAsWritten_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("written");
        const auto row = [](const char* name, Field f, int stored, int shown, int written) {
            QTest::newRow(name) << static_cast<int>(f) << stored << shown << written;
        };
        row("CPI 2 of 60 shows and writes 100", Field::kCpi2, 60, 100, 100);
        row("CPI 1 of 6000 shows and writes 5001", Field::kCpi1, 6000, 5001, 5001);
        row("CPI 1 of 5001 kept", Field::kCpi1, 5001, 5001, 5001);
        row("report rate 960 kept", Field::kReportRate, 960, 960, 960);
        row("report rate 1200 shows and writes 1000", Field::kReportRate, 1200, 1000, 1000);
        row("report rate 100 shows and writes 125", Field::kReportRate, 100, 125, 125);
        row("Glideline byte 150 is level 10", Field::kGlideline, 150, 10, 150);
        row("Glideline byte 102 is level 0", Field::kGlideline, 102, 0, 100);
        row("Glideline byte 200 shows 10, writes 150", Field::kGlideline, 200, 10, 150);
        row("Steadix byte 130 is level 6", Field::kSteadix, 130, 6, 130);
        row("Steadix byte 40 shows 0, writes 100", Field::kSteadix, 40, 0, 100);
        row("Velomax 250 % shows and writes 100", Field::kAcceleration, 250, 100, 100);
        row("brightness 0 shows and writes 1", Field::kBrightness, 0, 1, 1);
    }
    // A value no control can show is shown clamped, and the clamped value is
    // what APPLY writes: the slider, the number box and the mouse agree.
    void StoredBytesShownAsWritten() {
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, written);
        const auto f = static_cast<Field>(field);
        // Each row changes only one field of the loaded profiles.
        Fixture fx([&](ProfileRecord& r) { Store(r, f, stored); });
        fx.section.Refresh();
        BoundSlider& bound = fx.section.Bound(SliderOf(f));
        // GetValue is a float, compared here as a whole number.
        QCOMPARE(static_cast<int>(bound.SliderControl()->GetValue()), shown);
        QCOMPARE(bound.Box()->text(), QString::number(shown));
        // The written value must equal the clamped value shown, not the stored one.
        QCOMPARE(Written(ApplyRecord(fx.host), f), written);
    }

    // top and bottom are what APPLY writes with the slider dragged past either end. CPI's top is
    // 5001, not 5000.
    void SliderMovedToTopStoresMaximum_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("CPI 1 at its top stores 5001, not 5000")
            << static_cast<int>(Field::kCpi1) << 5001 << 100;
        QTest::newRow("report rate at its top")
            << static_cast<int>(Field::kReportRate) << 1000 << 125;
        QTest::newRow("Glideline 10 is written as 150")
            << static_cast<int>(Field::kGlideline) << 150 << 100;
        QTest::newRow("brightness") << static_cast<int>(Field::kBrightness) << 10 << 1;
    }
    void SliderMovedToTopStoresMaximum() {
        QFETCH(int, field);
        QFETCH(int, top);
        QFETCH(int, bottom);
        Fixture fx;
        skin::SkinSlider* slider =
            fx.section.Bound(SliderOf(static_cast<Field>(field))).SliderControl();
        // Dragging 40 pixels past the right edge, then 40 left of the left edge, reaches both
        // ends.
        MoveSlider(slider, slider->width() + 40);
        QCOMPARE(Written(ApplyRecord(fx.host), static_cast<Field>(field)), top);
        MoveSlider(slider, -40);
        QCOMPARE(Written(ApplyRecord(fx.host), static_cast<Field>(field)), bottom);
    }

    // typing is -1 where the typed text lies outside the range, so the slider keeps its earlier
    // value. For example, CPI 9000 leaves the slider until Return brings it to 5001. Glideline 6.6
    // is level 6 and is written as 100 + 5 × 6 = 130.
    void TypedValueMovesSlider_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("typing");  // the slider while the text is typed, -1: as it was
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("written");
        QTest::newRow("report rate 960 stays 960")
            << static_cast<int>(Field::kReportRate) << "960" << 960 << 960 << 960;
        QTest::newRow("CPI above the range is brought to 5001")
            << static_cast<int>(Field::kCpi1) << "9000" << -1 << 5001 << 5001;
        QTest::newRow("CPI below the range is brought to 100")
            << static_cast<int>(Field::kCpi2) << "20" << -1 << 100 << 100;
        QTest::newRow("Glideline 7 is written as 135")
            << static_cast<int>(Field::kGlideline) << "7" << 7 << 7 << 135;
        QTest::newRow("Steadix 3 is written as 115")
            << static_cast<int>(Field::kSteadix) << "3" << 3 << 3 << 115;
        QTest::newRow("Glideline 6.6 is level 6 on the slider too")
            << static_cast<int>(Field::kGlideline) << "6.6" << 6 << 6 << 130;
    }
    // Typing into a number box moves its slider when the text is within the
    // range; outside it the slider stays until Enter (or leaving the box)
    // takes the text, brought into the range, so a value outside the range
    // does not stay on screen.
    void TypedValueMovesSlider() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, typing);
        QFETCH(int, kept);
        QFETCH(int, written);
        Fixture fx;
        BoundSlider& bound = fx.section.Bound(SliderOf(static_cast<Field>(field)));
        // Kept for rows whose typed text leaves the slider where it was.
        const float before = bound.SliderControl()->GetValue();
        TypeInto(bound.Box(), typed);
        // Before Return the box keeps the text exactly as typed, even when it lies outside the
        // range.
        QCOMPARE(bound.Box()->text(), typed);
        QCOMPARE(bound.SliderControl()->GetValue(),
                 typing < 0 ? before : static_cast<float>(typing));
        // Return takes the text, brought into the range. Slider and box then agree.
        QTest::keyClick(bound.Box(), Qt::Key_Return);
        QCOMPARE(bound.SliderControl()->GetValue(), static_cast<float>(kept));
        QCOMPARE(bound.Box()->text(), QString::number(kept));
        QCOMPARE(Written(ApplyRecord(fx.host), static_cast<Field>(field)), written);
    }

    // The loaded profile stores 900 for CPI 1. An emptied box must leave that stored value as it
    // is.
    void EmptiedBoxChangesNothing() {
        Fixture fx;
        BoundSlider& bound = fx.section.Bound(Slider::kCpi1);
        TypeInto(bound.Box(), QString());
        QCOMPARE(fx.host.editor.StoredSliderValue(Slider::kCpi1), 900);
    }

    // A moved slider takes the nearest whole step of the place it was let go
    // at: box, preview and the stored byte show the same number.
    void MovedSliderStoresWhatTheBoxShows_data() {
        QTest::addColumn<int>("slider");
        // Each slider is tested once with a fraction above one half and once below.
        QTest::addColumn<bool>("upper");  // the fraction is above one half
        QTest::newRow("CPI at x.6 goes up") << int(Slider::kCpi1) << true;
        QTest::newRow("CPI at x.3 goes down") << int(Slider::kCpi1) << false;
        QTest::newRow("Glideline at x.6 goes up") << int(Slider::kAngleSnapping) << true;
        QTest::newRow("Glideline at x.3 goes down") << int(Slider::kAngleSnapping) << false;
    }
    void MovedSliderStoresWhatTheBoxShows() {
        QFETCH(int, slider);
        QFETCH(bool, upper);
        Fixture fx;
        BoundSlider& bound = fx.section.Bound(static_cast<Slider>(slider));
        skin::SkinSlider* control = bound.SliderControl();
        // The first place right of the thumb whose value has such a fraction.
        float value = 0.0f;
        double fraction = 0.0;
        int notices = 0;
        for (int x = control->ThumbCentre() + 1; x < control->width(); ++x) {
            // Taken before each move, so after the loop it counts the notices before the last
            // move.
            notices = fx.host.noticesShown;
            MoveSlider(control, x);
            value = control->GetValue();
            fraction = value - std::floor(value);
            if (upper ? fraction > 0.55 && fraction < 0.95 : fraction > 0.05 && fraction < 0.45) {
                break;
            }
        }
        // Fails, printing the last value, when no pixel gave such a fraction.
        QVERIFY2(upper ? fraction > 0.55 : fraction > 0.05 && fraction < 0.45,
                 qPrintable(QString::number(double(value))));
        // The window shows what the editor said after each move.
        QCOMPARE(fx.host.noticesShown, notices + 1);
        // For example, 7.6 with upper gives "8", and 7.3 without it gives "7".
        const QString shown = QString::number(std::floor(value) + (upper ? 1 : 0));
        // The move armed the host with the slider's own pendingAction. RunFollowUp offers it to
        // each section and stops at the first that takes it.
        QCOMPARE(fx.host.armedAction, bound.Layout().pendingAction);
        QVERIFY(fx.host.RunFollowUp());
        QCOMPARE(bound.Box()->text(), shown);
        QCOMPARE(QString::number(fx.host.editor.StoredSliderValue(static_cast<Slider>(slider))),
                 shown);
        const ProfileRecord& r = ApplyRecord(fx.host);
        // Glideline level n shows image 233 − n and is written as byte 100 + 5n. Level 8, for
        // example, is image 225 and byte 140.
        if (static_cast<Slider>(slider) == Slider::kAngleSnapping) {
            QCOMPARE(fx.section.VisibleGlidelineImage(), 233 - shown.toInt());
            QCOMPARE(int(r.settings.angleSnapping), 100 + 5 * shown.toInt());
        } else {
            // CPI is stored as the number the box shows.
            QCOMPARE(QString::number(r.buttons.cpiLevels[0]), shown);
        }
    }

    // Each hardware slider has its own pendingAction, 52 to 59. Its follow-up refills an emptied
    // box with whatever the editor stores for the slider.
    void FollowUpActionsMatchSliders() {
        Fixture fx;
        const std::pair<Slider, int> actions[] = {{Slider::kAcceleration, 52},
                                                  {Slider::kAngleSnapping, 53},
                                                  {Slider::kJitterCorrection, 54},
                                                  {Slider::kCpi1, 55},
                                                  {Slider::kCpi2, 56},
                                                  {Slider::kReportRate, 57},
                                                  {Slider::kBrightness, 58},
                                                  {Slider::kContrast, 59}};
        for (const auto& [slider, action] : actions) {
            BoundSlider& bound = fx.section.Bound(slider);
            QCOMPARE(bound.Layout().pendingAction, action);
            fx.host.editor.SetSlider(slider, 7);
            bound.Box()->setText(QString());
            QVERIFY(fx.section.PerformFollowUp(action, 7));
            QCOMPARE(bound.Box()->text(),
                     QString::number(fx.host.editor.StoredSliderValue(slider)));
        }
        // 49 is none of the section's actions, so PerformFollowUp declines it.
        QVERIFY(!fx.section.PerformFollowUp(49, 3));
    }

    // Unchecking acceleration at 40 sets 0 and disables; checking again leaves
    // 0 and enables.
    void AccelerationSwitch() {
        // Store also sets the enabled flag, so the switch loads checked at 40.
        Fixture fx([](ProfileRecord& r) { Store(r, Field::kAcceleration, 40); });
        fx.section.Refresh();
        BoundSlider& velomax = fx.section.Bound(Slider::kAcceleration);
        QVERIFY(fx.section.AccelerationSwitch()->IsChecked());
        QCOMPARE(velomax.Box()->text(), QStringLiteral("40"));
        Click(fx.section.AccelerationSwitch());
        QVERIFY(!fx.section.AccelerationSwitch()->IsChecked());
        // Unchecking drops Velomax to 0 and disables both its slider and its box.
        QCOMPARE(velomax.SliderControl()->GetValue(), 0.0f);
        QVERIFY(!velomax.SliderControl()->isEnabled());
        QVERIFY(!velomax.Box()->isEnabled());
        // Checking again enables the controls but does not bring back the 40.
        Click(fx.section.AccelerationSwitch());
        QCOMPARE(velomax.SliderControl()->GetValue(), 0.0f);
        QVERIFY(velomax.SliderControl()->isEnabled());
        QVERIFY(velomax.Box()->isEnabled());
        // APPLY writes 0 % with acceleration still enabled.
        const ProfileRecord& r = ApplyRecord(fx.host);
        QCOMPARE(int(r.settings.accelerationPercent), 0);
        QCOMPARE(int(r.settings.accelerationEnabled), 1);
    }

    // The default loaded profile has acceleration off, so Velomax starts disabled.
    void VelomaxDisabledWhileSwitchedOff() {
        Fixture fx;
        QVERIFY(!fx.section.AccelerationSwitch()->IsChecked());
        QVERIFY(!fx.section.Bound(Slider::kAcceleration).SliderControl()->isEnabled());
    }

    // The Steadix switch stays hidden even after the section is hidden and shown again, while the
    // acceleration switch shows.
    void SteadixSwitchNeverShown() {
        Fixture fx;
        fx.section.SetShown(false);
        fx.section.SetShown(true);
        QVERIFY(!fx.section.SteadixSwitch()->isVisible());
        QVERIFY(fx.section.AccelerationSwitch()->isVisible());
    }

    // Glideline images are 233 minus the level: byte 110 is level 2 and image 231. For Steadix,
    // level 0 shows 220, levels 6 and 8 show 221, and level 9 shows 222.
    void Previews_data() {
        QTest::addColumn<int>("glidelineByte");
        QTest::addColumn<int>("steadixByte");
        QTest::addColumn<int>("glidelineImage");
        QTest::addColumn<int>("steadixImage");
        QTest::newRow("levels 0") << 100 << 100 << 233 << 220;
        QTest::newRow("Steadix 130 is level 6, second picture") << 110 << 130 << 231 << 221;
        QTest::newRow("levels 5 and 8") << 125 << 140 << 228 << 221;
        QTest::newRow("levels 10 and 9") << 150 << 145 << 223 << 222;
    }
    void Previews() {
        QFETCH(int, glidelineByte);
        QFETCH(int, steadixByte);
        QFETCH(int, glidelineImage);
        QFETCH(int, steadixImage);
        Fixture fx([&](ProfileRecord& r) {
            Store(r, Field::kGlideline, glidelineByte);
            Store(r, Field::kSteadix, steadixByte);
        });
        fx.section.Refresh();
        QCOMPARE(fx.section.VisibleGlidelineImage(), glidelineImage);
        QCOMPARE(fx.section.VisibleSteadixImage(), steadixImage);
        // A hidden section shows no preview, reported as 0.
        fx.section.SetShown(false);
        QCOMPARE(fx.section.VisibleGlidelineImage(), 0);
        QCOMPARE(fx.section.VisibleSteadixImage(), 0);
    }

    // Typing alone, without Return, updates the previews. Glideline 4 shows 233 − 4 = 229, and
    // Steadix 9 shows 222.
    void PreviewFollowsTypedLevel() {
        Fixture fx;
        TypeInto(fx.section.Bound(Slider::kAngleSnapping).Box(), QStringLiteral("4"));
        QCOMPARE(fx.section.VisibleGlidelineImage(), 229);
        TypeInto(fx.section.Bound(Slider::kJitterCorrection).Box(), QStringLiteral("9"));
        QCOMPARE(fx.section.VisibleSteadixImage(), 222);
    }

    // The controls sit at the window's client rectangles.
    void ControlsAtTheirRectangles() {
        // The rectangles are in the host window's client coordinates, which is 841 × 512.
        Fixture fx;
        QCOMPARE(fx.section.Bound(Slider::kCpi1).SliderControl()->geometry(),
                 QRect(14, 97, 189, 34));
        QCOMPARE(fx.section.Bound(Slider::kCpi1).Box()->geometry(), QRect(204, 99, 52, 26));
        QCOMPARE(fx.section.Bound(Slider::kContrast).SliderControl()->geometry(),
                 QRect(299, 353, 278, 34));
        QCOMPARE(fx.section.AccelerationSwitch()->geometry(), QRect(310, 243, 210, 23));
        // Background gives a different image for each state of its argument.
        QCOMPARE(fx.section.Background(false), 279);
        QCOMPARE(fx.section.Background(true), 280);
    }
};

// Returns qExec's result, 0 when every test passed.
int RunHardwareSectionTests(int argc, char** argv) {
    HardwareSectionTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::app::test

#include "HardwareSectionTest.moc"
