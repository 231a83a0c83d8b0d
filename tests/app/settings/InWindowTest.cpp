// SPDX-License-Identifier: GPL-2.0-or-later
// The settings sections and the advice panel inside the real main window over
// the virtual mouse: section switches, the panel across them, and APPLY from
// the window's own button reaching the mouse, the desktop and a new process.
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <algorithm>

#include "InWindowSupport.h"
#include "TestSupport.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/DoubleClickTest.h"
#include "app/settings/SectionWidgets.h"
#include "sim/StateFile.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinSlider.h"
#include "support/RunCommand.h"

namespace zul::app::test {

using zul::test::WindowRig;

class InWindowTest : public QObject {
    Q_OBJECT

  private:
    static bool StartReady(WindowRig& rig) {
        if (!rig.Start()) {
            return false;
        }
        return QTest::qWaitFor([] { return Flags().initialLoadDone != 0; }, kReadyMs) &&
               rig.window->isEnabled();
    }
    // The visible caption that lies in `band`, a header band of the background.
    static const QLabel* TitleIn(QWidget* window, const QRect& band) {
        for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && !label->text().isEmpty() &&
                band.contains(label->geometry())) {
                return label;
            }
        }
        return nullptr;
    }
    static void Press(QWidget* widget) {
        QVERIFY(widget != nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    }

  private Q_SLOTS:
    void sectionsShowOnlyTheirOwnControls() {
        WindowRig rig;
        QVERIFY(StartReady(rig));
        QWidget* window = rig.window.get();
        // The start builds only the first screen's controls; each section's
        // are built when it is first shown, the advice panel's when it opens.
        QVERIFY(ById<skin::SkinSlider>(window, 1047) == nullptr);
        QVERIFY(ById<skin::SkinSlider>(window, 1040) == nullptr);
        QVERIFY(ById<skin::SkinButton>(window, 1154) == nullptr);
        Press(rig.window->Button(kSectionHardware));
        auto* cpi1 = ById<skin::SkinSlider>(window, 1047);
        auto* steadixSwitch = ById<SkinCheckBox>(window, 1081);
        QVERIFY(cpi1 != nullptr && steadixSwitch != nullptr);
        QVERIFY(ById<skin::SkinSlider>(window, 1040) == nullptr);
        QVERIFY(cpi1->isVisible());
        QVERIFY(!steadixSwitch->isVisible());
        QCOMPARE(ById<skin::SkinHelpEdit>(window, 1113)->text(), QStringLiteral("800"));
        Press(rig.window->Button(kSectionWindows));
        auto* wheel = ById<skin::SkinSlider>(window, 1040);
        QVERIFY(wheel != nullptr);
        QVERIFY(!cpi1->isVisible());
        QVERIFY(wheel->isVisible());
        QVERIFY(ById<DoubleClickTest>(window, DoubleClickTest::kButtonId)->isVisible());
        Press(rig.window->Button(kSectionButtons));
        QVERIFY(!wheel->isVisible());
    }

    // The panel stays open, on its topic, across section switches; folded on
    // a topic and opened again it shows the list.
    void advicePanelAcrossSectionsAndFolding() {
        WindowRig rig;
        QVERIFY(StartReady(rig));
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kIdAdviceOpen));
        auto* topic = ById<skin::SkinButton>(window, 1154);
        auto* title = ById<skin::SkinButton>(window, AdviceContents::kTitleId);
        QVERIFY(topic != nullptr && title != nullptr);
        QVERIFY(topic->isVisible());
        Press(topic);
        QVERIFY(title->isVisible());
        QCOMPARE(title->Caption(), QStringLiteral("QUORVANE STEADIX"));
        for (int section : {kSectionHardware, kSectionWindows, kSectionOptions, kSectionButtons}) {
            Press(rig.window->Button(section));
            QVERIFY(rig.window->AdviceOpen());
            QCOMPARE(rig.window->width(), kOpenWidth);
            QVERIFY(title->isVisible());
            QVERIFY(!topic->isVisible());
        }
        Press(rig.window->Button(kIdAdviceClose));
        QCOMPARE(rig.window->width(), kFoldedWidth);
        QVERIFY(!title->isVisible());
        QVERIFY(!topic->isVisible());
        Press(rig.window->Button(kIdAdviceOpen));
        QVERIFY(topic->isVisible());
        QVERIFY(!title->isVisible());
    }

    // A value set in each section through the window's widgets; the desktop
    // is left alone until APPLY, which writes the mouse and exactly the four
    // desktop settings; a new zulctl process reads the values from the mouse.
    void applyFromTheWindow() {
        WindowRig rig;
        rig.pointer.speed = 4;
        rig.pointer.wheelLines = 3;
        rig.pointer.doubleClickMs = 500;
        rig.pointer.parameters = kEnhancedPrecision;
        QVERIFY(StartReady(rig));
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kSectionHardware));
        TypeInto(ById<skin::SkinHelpEdit>(window, 1113), QStringLiteral("1234"));
        auto* glideline = ById<skin::SkinSlider>(window, 1053);
        MoveSlider(glideline, glideline->width() + 10);
        Click(ById<SkinCheckBox>(window, 1056));
        Press(rig.window->Button(kSectionWindows));
        TypeInto(ById<skin::SkinHelpEdit>(window, 1090), QStringLiteral("12"));
        TypeInto(ById<skin::SkinHelpEdit>(window, 1089), QStringLiteral("9"));
        auto* doubleClick = ById<skin::SkinSlider>(window, 1013);
        MoveSlider(doubleClick, doubleClick->width() + 10);
        Click(ById<SkinCheckBox>(window, 1045));
        QCOMPARE(rig.pointer.writes, 0);

        Press(rig.window->Button(kIdApply));
        QVERIFY(QTest::qWaitFor(
            [&rig] { return rig.window->isEnabled() && rig.window->Waiting() == nullptr; },
            kReadyMs));
        QVERIFY2(rig.services.messages.isEmpty(), qPrintable(rig.services.messages.join('\n')));

        const sim::MouseState state = rig.mouse.State();
        const int p = rig.window->Editor().Set().activeProfile;
        const auto& block1 = state.blocks[static_cast<std::size_t>(p)][0];
        const auto& block2 = state.blocks[static_cast<std::size_t>(p)][1];
        QCOMPARE(block2[1] | (block2[2] << 8), 1234);  // CPI 1, frame bytes 7-8
        QCOMPARE(int(block1[13]), 150);                // Glideline, frame byte 19
        QCOMPARE(int(block1[10]), 1);                  // acceleration on, frame byte 16
        QCOMPARE(int(block1[8]), 12);                  // wheel lines, frame byte 14
        QCOMPARE(int(block1[9]), 10);                  // double-click level, frame byte 15
        QCOMPARE(int(block1[12]), 9);                  // pointer notch, frame byte 18
        QCOMPARE(int(block1[0]), 0);                   // precision off, frame byte 6

        QCOMPARE(rig.pointer.writes, 4);
        QCOMPARE(rig.pointer.wheelLines, 12);
        QCOMPARE(rig.pointer.doubleClickMs, 200);
        QCOMPARE(rig.pointer.speed, 16);
        QCOMPARE(rig.pointer.parameters, kNoPrecision);

        QTemporaryDir home;
        const QString stateFile = home.filePath(QStringLiteral("mouse.json"));
        std::string error;
        QVERIFY2(sim::SaveStateFile(stateFile.toStdString(), state, error), error.c_str());
        const std::string command = "XDG_DATA_HOME='" + home.filePath("data").toStdString() +
                                    "' XDG_CONFIG_HOME='" + home.filePath("config").toStdString() +
                                    "' ZUL_NO_DEVICE_WAIT=1 '" ZULCTL_PATH "' --simulate='" +
                                    stateFile.toStdString() + "' dump 2>&1";
        const zul::test::CliRun dump = zul::test::RunCommand(command);
        QCOMPARE(dump.exitCode, 0);
        for (const char* line :
             {"  CPI 1:                     1234\n", "  Glideline level:           10\n",
              "  Hardware acceleration:     0 % (on)\n", "  Wheel:                     12 lines\n",
              "  Double-click speed:        10\n", "  Pointer speed:             notch 9\n",
              "  Enhance pointer precision: off\n"}) {
            QVERIFY2(dump.output.find(line) != std::string::npos, dump.output.c_str());
        }
    }

    // Enter ends typing in a number box: it shows the kept value and neither
    // applies nor closes the window.
    void enterInANumberBoxOnlyEndsTyping() {
        WindowRig rig;
        QVERIFY(StartReady(rig));
        Press(rig.window->Button(kSectionHardware));
        auto* box = ById<skin::SkinHelpEdit>(rig.window.get(), 1115);
        rig.mouse.ClearLog();
        TypeInto(box, QStringLiteral("4000"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("1000"));
        QCOMPARE(rig.window->Editor().StoredSliderValue(Slider::kReportRate), 1000);
        QVERIFY(rig.window->Waiting() == nullptr);
        QVERIFY(rig.window->isVisible());
        // The presence poll may have asked for the version meanwhile; nothing was saved.
        const std::vector<std::uint8_t> sent = rig.Commands();
        QVERIFY(std::find(sent.begin(), sent.end(), CMD_SAVE_BEGIN) == sent.end());
    }

    // A moved slider's box follows through the window's follow-up timer with
    // the value rounded up above a fraction of 0.4; the truncated value is kept.
    void numberBoxFollowsAMovedSlider() {
        WindowRig rig;
        QVERIFY(StartReady(rig));
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kSectionHardware));
        auto* slider = ById<skin::SkinSlider>(window, 1047);
        auto* box = ById<skin::SkinHelpEdit>(window, 1113);
        QCOMPARE(box->text(), QStringLiteral("800"));
        MoveSlider(slider, slider->width() / 2 + 3);
        const double value = rig.window->Editor().SliderValue(Slider::kCpi1);
        QVERIFY(value != 800.0);
        const int whole = static_cast<int>(value);
        const int rounded = whole + (value - whole > 0.4 ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString::number(rounded), kReadyMs);
        QCOMPARE(rig.window->Editor().StoredSliderValue(Slider::kCpi1), whole);
    }

    // Each of the Options section's three panels carries its title in its
    // header band, whole, in the font and colour of the other sections'
    // titles, and the titles go with the section.
    void optionsPanelsHaveTitles() {
        WindowRig rig;
        QVERIFY(StartReady(rig));
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kSectionWindows));
        const QLabel* model = TitleIn(window, QRect(8, 68, 624, 22));
        QVERIFY(model != nullptr);
        QCOMPARE(model->text(), QStringLiteral("Scroll wheel speed"));
        Press(rig.window->Button(kSectionOptions));
        // The header bands of the Options background: versions, links, language.
        const QRect bands[] = {QRect(8, 68, 310, 22), QRect(322, 68, 310, 22),
                               QRect(8, 244, 310, 22)};
        QStringList texts;
        QList<const QLabel*> titles;
        for (const QRect& band : bands) {
            const QLabel* title = TitleIn(window, band);
            QVERIFY2(title != nullptr, qPrintable(QStringLiteral("no title in the band at (%1, %2)")
                                                      .arg(band.x())
                                                      .arg(band.y())));
            QVERIFY2(QFontMetrics(title->font()).horizontalAdvance(title->text()) <=
                         title->contentsRect().width(),
                     qPrintable(title->text()));
            QCOMPARE(title->font(), model->font());
            QCOMPARE(title->palette().color(QPalette::WindowText),
                     model->palette().color(QPalette::WindowText));
            texts << title->text();
            titles << title;
        }
        QCOMPARE(texts.removeDuplicates(), 0);
        Press(rig.window->Button(kSectionHardware));
        for (const QLabel* title : titles) {
            QVERIFY(!title->isVisible());
        }
    }

    void placeLineShowsInTheWindow_data() {
        QTest::addColumn<int>("placeNumber");
        QTest::newRow("the program's file") << int(PointerPlace::kProgramFile);
        QTest::newRow("GNOME, the wheel in the program's file") << int(PointerPlace::kGnome);
    }

    // The line that says where APPLY writes the values is on the window's
    // screen, inside the window, of a size that holds its whole text, and no
    // other control lies over it.
    void placeLineShowsInTheWindow() {
        QFETCH(int, placeNumber);
        const auto place = static_cast<PointerPlace>(placeNumber);
        WindowRig rig;
        QVERIFY(StartWithPlace(rig, place));
        QVERIFY(QTest::qWaitFor([] { return Flags().initialLoadDone != 0; }, kReadyMs));
        QWidget* window = rig.window.get();
        Press(rig.window->Button(kSectionWindows));
        const QString text = PointerPlaceLine(place);
        QLabel* line = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == text) {
                line = label;
            }
        }
        QVERIFY(line != nullptr);
        QVERIFY(line->isVisible());
        QVERIFY(!line->size().isEmpty());
        QVERIFY(window->rect().contains(line->geometry()));
        const QRect onScreen(line->mapToGlobal(QPoint(0, 0)), line->size());
        QVERIFY(window->screen()->geometry().contains(onScreen));
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(text) <= line->contentsRect().width());
        QVERIFY(QFontMetrics(line->font()).height() <= line->contentsRect().height() + 2);
        QStringList over;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != line && child->isVisible() &&
                child->geometry().intersects(line->geometry())) {
                over << QString::fromLatin1(child->metaObject()->className());
            }
        }
        QCOMPARE(over.join(QStringLiteral(", ")), QString());
    }

    // A save the mouse did not take whole leaves the desktop as it was.
    void failedSaveLeavesTheDesktopAlone() {
        WindowRig rig;
        rig.pointer.speed = 4;
        QVERIFY(StartReady(rig));
        Press(rig.window->Button(kSectionWindows));
        TypeInto(ById<skin::SkinHelpEdit>(rig.window.get(), 1089), QStringLiteral("9"));
        rig.mouse.InjectFault(sim::FaultKind::kDeviceStatus, 1000, CMD_WRITE_PROFILE_BLOCK);
        Press(rig.window->Button(kIdApply));
        QVERIFY(QTest::qWaitFor(
            [&rig] { return rig.window->isEnabled() && rig.window->Waiting() == nullptr; },
            kReadyMs));
        QVERIFY(!rig.services.messages.isEmpty());
        QCOMPARE(rig.pointer.writes, 0);
        QCOMPARE(rig.pointer.speed, 4);
    }
};

int RunInWindowTests(int argc, char** argv) {
    InWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zul::app::test

#include "InWindowTest.moc"
