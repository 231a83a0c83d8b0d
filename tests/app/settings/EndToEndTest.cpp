// SPDX-License-Identifier: GPL-2.0-or-later
// The sections end to end: a value set through the real widgets, APPLY's
// conversion and the save sequence against the virtual mouse, the right byte
// of the right block in the mouse, and zulctl reading it back in a new
// process from the mouse's state file.
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "app/main/WindowPointerSettings.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/WindowsSection.h"
#include "device/Clock.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "platform/PointerSettingsFile.h"
#include "sim/StateFile.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "support/RunCommand.h"

namespace zul::app::test {

namespace {

// How Act drives a slider's control. kClick does nothing by itself: a click is made only through a
// step's checkBoxId.
enum class Action { kMoveToTop, kMoveToBottom, kType, kClick };

// One user action on one control of a section.
struct Step {
    // True takes the slider from the HardwareSection, false from the WindowsSection.
    bool hardware;
    Slider slider;   // the slider or number box acted on
    int checkBoxId;  // or the check box clicked (0: none)
    Action action;
    // The text typed into the number box for kType. It is null for every other action.
    const char* typed;
};

}  // namespace

// Each data row builds its own virtual mouse, connection, host and sections, so no row sees
// another's device state. Flags() is reset before connecting and at the end of a row.
class EndToEndTest : public QObject {
    Q_OBJECT

  private:
    // The mouse's state file. The user's folders are the run's private ones,
    // which zulctl inherits.
    QTemporaryDir home_;

    // A nonzero checkBoxId wins over slider and action. kAccelerationSwitch clicks the hardware
    // switch, kOnePage the one-page box, and any other nonzero id the precision box. Then Act
    // returns.
    void Act(HardwareSection& hardware, WindowsSection& windows, const Step& step) {
        if (step.checkBoxId != 0) {
            SkinCheckBox* box = step.checkBoxId == HardwareSection::kAccelerationSwitch
                                    ? hardware.AccelerationSwitch()
                                : step.checkBoxId == WindowsSection::kOnePage
                                    ? windows.OnePageBox()
                                    : windows.PrecisionBox();
            Click(box);
            return;
        }
        BoundSlider& bound =
            step.hardware ? hardware.Bound(step.slider) : windows.Bound(step.slider);
        switch (step.action) {
            case Action::kMoveToTop:
                // Dragging 10 pixels past the right edge pins the slider at its top, whatever its
                // width.
                MoveSlider(bound.SliderControl(), bound.SliderControl()->width() + 10);
                break;
            case Action::kMoveToBottom:
                // Likewise, 10 pixels left of its left edge pins it at its bottom.
                MoveSlider(bound.SliderControl(), -10);
                break;
            case Action::kType:
                TypeInto(bound.Box(), QString::fromLatin1(step.typed));
                // Return makes the box take its text. Without it a value outside the range would
                // stay only typed.
                QTest::keyClick(bound.Box(), Qt::Key_Return);
                break;
            case Action::kClick:
                break;
        }
    }

  private Q_SLOTS:
    // The state file for the zulctl run is written into this folder, so the folder must exist.
    void initTestCase() { QVERIFY(home_.isValid()); }

    // step indexes kSteps. block is the mouse block counted from 1. frameByte is a byte's place in
    // the frame, which is 6 more than its index in the block's bytes. word reads frameByte and
    // frameByte + 1 as a little-endian pair. expected is the raw value, and dumpLine is what
    // zulctl prints for it.
    void ValueReachesTheMouse_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("block");      // 1..3
        QTest::addColumn<int>("frameByte");  // the low byte of a word
        QTest::addColumn<bool>("word");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("dumpLine");
        // 1234 is 0x04D2. Frame bytes 7 and 8 are indexes 1 and 2 of block 2, holding 210 and 4,
        // and 210 | 4 << 8 gives 1234.
        QTest::newRow("CPI 1 typed")
            << 0 << 2 << 7 << true << 1234 << "  CPI 1:                     1234";
        QTest::newRow("CPI 2 moved to its top")
            << 1 << 2 << 9 << true << 5001 << "  CPI 2:                     5001";
        QTest::newRow("report rate typed 960")
            << 2 << 1 << 10 << true << 960 << "  Report rate:               960 Hz";
        // Byte 150 is level 10, since the level byte is 100 + 5 × level. zulctl prints the level,
        // not the byte.
        QTest::newRow("Glideline moved to its top")
            << 3 << 1 << 19 << false << 150 << "  Glideline level:           10";
        QTest::newRow("Steadix typed 6")
            << 4 << 1 << 20 << false << 130 << "  Steadix level:             6";
        QTest::newRow("acceleration switched on")
            << 5 << 1 << 16 << false << 1 << "  Hardware acceleration:     0 % (on)";
        QTest::newRow("contrast moved to its bottom")
            << 6 << 1 << 22 << false << 1 << "  LCD contrast:              1";
        QTest::newRow("wheel typed 12")
            << 7 << 1 << 14 << false << 12 << "  Wheel:                     12 lines";
        // One Page stores 255 in the same byte that the wheel row sets to 12.
        QTest::newRow("One Page clicked")
            << 8 << 1 << 14 << false << 255 << "  Wheel:                     one page";
        QTest::newRow("double-click moved to its top")
            << 9 << 1 << 15 << false << 10 << "  Double-click speed:        10";
        QTest::newRow("pointer typed 3")
            << 10 << 1 << 18 << false << 3 << "  Pointer speed:             notch 3";
        // Frame byte 6 is index 0 of block 1.
        QTest::newRow("precision clicked off")
            << 11 << 1 << 6 << false << 0 << "  Enhance pointer precision: off";
    }
    void ValueReachesTheMouse() {
        QFETCH(int, step);
        QFETCH(int, block);
        QFETCH(int, frameByte);
        QFETCH(bool, word);
        QFETCH(int, expected);
        QFETCH(QString, dumpLine);
        // Entry i is the action of the row whose step column is i.
        static const Step kSteps[] = {
            {true, Slider::kCpi1, 0, Action::kType, "1234"},
            {true, Slider::kCpi2, 0, Action::kMoveToTop, nullptr},
            {true, Slider::kReportRate, 0, Action::kType, "960"},
            {true, Slider::kAngleSnapping, 0, Action::kMoveToTop, nullptr},
            {true, Slider::kJitterCorrection, 0, Action::kType, "6"},
            {true, Slider::kAcceleration, HardwareSection::kAccelerationSwitch, Action::kClick,
             nullptr},
            {true, Slider::kContrast, 0, Action::kMoveToBottom, nullptr},
            {false, Slider::kWheelLines, 0, Action::kType, "12"},
            {false, Slider::kWheelLines, WindowsSection::kOnePage, Action::kClick, nullptr},
            {false, Slider::kDoubleClick, 0, Action::kMoveToTop, nullptr},
            {false, Slider::kPointer, 0, Action::kType, "3"},
            {false, Slider::kPointer, WindowsSection::kEnhancePrecision, Action::kClick, nullptr},
        };

        // The desktop of a --simulate run: the program's own settings file.
        WindowPointerSettings desktop = ChooseWindowPointerSettings(true);
        // A --simulate run must keep its pointer settings in the program's own file, inside the
        // run's private home.
        QCOMPARE(ChosenPointerPlace(), PointerPlace::kProgramFile);
        // The desktop scrolls by lines until APPLY says otherwise: zulctl shows
        // a stored one-page wheel as the desktop has it.
        desktop.settings->SetWheelScrollLines(3);

        sim::VirtualMouse mouse;
        sim::VirtualBackend backend(mouse);
        FakeClock clock;
        DeviceConnection connection(backend, clock);
        Flags().Reset();
        // The connection loads from the virtual mouse before any profile is read.
        QVERIFY(connection.ConnectAndLoad(false, true, 0));

        FakeHost host(desktop.settings.get());
        // The editor's set is filled from the mouse, so the sections show the stored bytes.
        const std::error_code loaded =
            LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles, host.editor.Set(), {});
        QVERIFY2(!loaded, loaded.message().c_str());
        // The editor's start-up visit runs before the sections are created, as in the window.
        host.editor.StartUpVisit();
        HardwareSection hardware;
        WindowsSection windows(ChosenPointerPlace());
        host.Add(hardware);
        host.Add(windows);
        host.Window()->show();

        // Only one control is touched per row, so the compared byte changed only by this step.
        Act(hardware, windows, kSteps[step]);

        // APPLY: the model's steps, the save, then the desktop.
        host.editor.PrepareApply();
        // The save runs before the desktop is written. ApplyPointerSettingsAfterSave gets the
        // save's result and must report success.
        const std::error_code saved =
            SaveAllProfiles(connection.Link(), clock, host.editor.Set(), {});
        QVERIFY2(!saved, saved.message().c_str());
        QVERIFY(ApplyPointerSettingsAfterSave(host.editor, host.editor.Set(), saved));

        // The mouse's state is read back directly, not through the program's model.
        const sim::MouseState state = mouse.State();
        const int profile = host.editor.Set().activeProfile;
        const auto& bytes =
            state.blocks[static_cast<std::size_t>(profile)][static_cast<std::size_t>(block - 1)];
        // For example, frame byte 14 becomes index 8 of the block.
        const auto at = static_cast<std::size_t>(frameByte - 6);
        // For a word, the low byte comes first: bytes[at] | bytes[at + 1] << 8.
        const int value = word ? bytes[at] | (bytes[at + 1] << 8) : bytes[at];
        QCOMPARE(value, expected);

        // A new process reads the mouse from its state file.
        const QString stateFile = home_.filePath(QStringLiteral("mouse.json"));
        std::string error;
        QVERIFY2(sim::SaveStateFile(stateFile.toStdString(), state, error), error.c_str());
        // ZUL_NO_DEVICE_WAIT=1 and --simulate point zulctl at the saved state file. 2>&1 puts its
        // errors into the output that the checks print on failure.
        const std::string command = "ZUL_NO_DEVICE_WAIT=1 '" ZULCTL_PATH "' --simulate='" +
                                    stateFile.toStdString() + "' dump 2>&1";
        const zul::test::CliRun dump = zul::test::RunCommand(command);
        QCOMPARE(dump.exitCode, 0);
        // Headings count from 1: activeProfile 0 is "Profile 1:".
        const std::string profileHeading = "Profile " + std::to_string(profile + 1) + ":";
        const std::size_t from = dump.output.find(profileHeading);
        QVERIFY2(from != std::string::npos, dump.output.c_str());
        // The profile's part ends at the next heading. With none, to is npos and substr takes the
        // rest.
        const std::size_t to = dump.output.find("Profile ", from + 1);
        const std::string shown = dump.output.substr(from, to - from);
        // The trailing newline makes the whole line match, so "notch 3" cannot match "notch 30".
        QVERIFY2(shown.find(dumpLine.toStdString() + "\n") != std::string::npos, shown.c_str());
        // The flags are reset here too, so the next row or test starts without them.
        Flags().Reset();
    }

    // A mouse that stores no double-click level (byte 0): the window shows
    // the desktop's level, and an APPLY with nothing touched stores that
    // level in the mouse and gives the desktop its own speed back, not the
    // slowest 900 ms.
    void DoubleClickZeroFollowsTheDesktop() {
        // The comment beside it says that 620 ms is level 4.
        WindowPointerSettings desktop = ChooseWindowPointerSettings(true);
        QVERIFY(desktop.settings->SetDoubleClickTimeMs(620));  // level 4

        sim::VirtualMouse mouse;
        sim::MouseState stored = mouse.State();
        // Frame byte 15, index 9 of block 1, is zeroed in every profile so that no profile stores
        // a level.
        for (auto& profile : stored.blocks) {
            profile[0][15 - 6] = 0;
        }
        mouse.SetState(stored);
        sim::VirtualBackend backend(mouse);
        FakeClock clock;
        DeviceConnection connection(backend, clock);
        Flags().Reset();
        QVERIFY(connection.ConnectAndLoad(false, true, 0));

        FakeHost host(desktop.settings.get());
        const std::error_code loaded =
            LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles, host.editor.Set(), {});
        QVERIFY2(!loaded, loaded.message().c_str());
        host.editor.StartUpVisit();
        WindowsSection windows(ChosenPointerPlace());
        host.Add(windows);
        host.Window()->show();
        // With the byte at 0, the box shows the desktop's level 4.
        windows.Refresh();
        QCOMPARE(windows.Bound(Slider::kDoubleClick).Box()->text(), QStringLiteral("4"));

        host.editor.PrepareApply();
        const std::error_code saved =
            SaveAllProfiles(connection.Link(), clock, host.editor.Set(), {});
        QVERIFY2(!saved, saved.message().c_str());
        QVERIFY(ApplyPointerSettingsAfterSave(host.editor, host.editor.Set(), saved));
        const int profile = host.editor.Set().activeProfile;
        // APPLY with nothing touched stores the desktop's level 4 in the active profile.
        QCOMPARE(int(mouse.State().blocks[static_cast<std::size_t>(profile)][0][15 - 6]), 4);
        // The desktop keeps its 620 ms.
        QCOMPARE(desktop.settings->DoubleClickTimeMs(), 620);
        Flags().Reset();
    }
};

// Returns qExec's result, which is 0 when every test passed. main adds it to the in-window tests'
// result.
int RunEndToEndTests(int argc, char** argv) {
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::app::test

#include "EndToEndTest.moc"
