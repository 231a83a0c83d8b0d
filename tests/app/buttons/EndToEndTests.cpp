// SPDX-License-Identifier: GPL-2.0-or-later
// From the keyboard to the mouse: a macro recorded in the editor of the real
// main window, assigned to "Button 4" from its popup menu, sent by APPLY to
// the virtual mouse; the mouse's blocks decode to the recorded events, and a
// new zulctl process reads the assignment from the mouse's saved state.
#include <QLineEdit>
#include <QtTest>

#include "ButtonsTestSupport.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/MouseLcd.h"
#include "app/buttons/ProfileFiles.h"
#include "app/main/DeviceLibrary.h"
#include "app/main/MainWindow.h"
#include "app/main/WindowServices.h"
#include "app/settings/HardwareSection.h"
#include "app/shell/WindowSections.h"
#include "config/ProFile.h"
#include "device/MacroTransfer.h"
#include "device/ProcessFlags.h"
#include "sim/StateFile.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinEdit.h"
#include "skin/SkinList.h"
#include "skin/SkinPopupMenu.h"
#include "support/RunCommand.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::app::test {
namespace {

class RecordingServices final : public WindowServices {
  public:
    bool OpenUrl(const QUrl& url) override {
        urls << url;
        return browserFound;
    }
    void ShowMessage(QWidget*, const skin::SkinModule*, const QString& caption,
                     const QString& text) override {
        messages << caption + QStringLiteral(": ") + text;
    }
    QList<QUrl> urls;
    // Whether a browser "starts" for a page.
    bool browserFound = true;
    QStringList messages;
};

std::uint16_t Word(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    return static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

class EndToEndTests : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The mouse picture's LCD shows the edited profile's CPI 1, number and
    // report rate: it follows the Hardware settings' boxes and the profile
    // buttons, over both the right- and the left-handed picture.
    void mousePictureShowsTheEditedProfile() {
        TempFolder folder;
        sim::VirtualMouse mouse(sim::MouseState::Defaults());
        sim::VirtualBackend backend(mouse);
        FakeClock clock;
        MemoryPointerSettings pointer;
        MacroLibrary macros(folder.Path() / "MacroSet");
        FirmwareTransfer transfer(clock);
        RecordingServices services;
        DeviceLibrary library(QStringList{QStringLiteral(ZUL_APP_DIR)});
        const MainWindowParts parts{backend,  clock,    pointer, macros,
                                    transfer, services, library, MakeMainWindowSections};
        MainWindow window(parts);
        QVERIFY(window.OnInitDialog());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0 && window.isEnabled(), 30000);
        auto* section = dynamic_cast<ButtonsSection*>(window.SectionById(kSectionButtons));
        auto* hardware = dynamic_cast<HardwareSection*>(window.SectionById(kSectionHardware));
        QVERIFY(section != nullptr && hardware != nullptr);
        MouseLcd* lcd = section->Lcd();
        ProfileEditor& editor = window.Editor();
        const auto click = [](QWidget* widget) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        };
        const auto type = [](skin::SkinEdit* box, int value) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString::number(value));
        };
        const auto shows = [&](int cpi, int profile, int rate) {
            return lcd->isVisible() && lcd->CpiLine() == QStringLiteral("%1 CPI").arg(cpi) &&
                   lcd->ProfileLine() == QStringLiteral("P%1  %2Hz").arg(profile).arg(rate);
        };
        // What the window draws where the picture's LCD is.
        const auto drawn = [&] { return window.grab(QRect(111, 229, 53, 32)).toImage(); };

        const int first = editor.CurrentProfile();
        const ProfileSettings& stored = editor.Settings(first);
        QVERIFY(shows(stored.cpi1, first, stored.reportRate));
        const QImage before = drawn();

        click(window.Button(kSectionHardware));
        type(hardware->Bound(Slider::kCpi1).Box(), 2300);
        type(hardware->Bound(Slider::kReportRate).Box(), 500);
        QCOMPARE(editor.StoredSliderValue(Slider::kCpi1), 2300);
        QCOMPARE(editor.StoredSliderValue(Slider::kReportRate), 500);
        click(window.Button(kSectionButtons));
        QVERIFY(shows(2300, first, 500));
        QVERIFY(drawn() != before);

        // Another profile shows its own values; back on the first, the edits.
        const int other = first == 2 ? 3 : 2;
        click(window.Button(kIdProfile1 + other - 1));
        QCOMPARE(editor.CurrentProfile(), other);
        QVERIFY(shows(editor.Settings(other).cpi1, other, editor.Settings(other).reportRate));
        QVERIFY(editor.Settings(other).cpi1 != 2300);
        click(window.Button(kIdProfile1 + first - 1));
        QVERIFY(shows(2300, first, 500));

        // Left-handed: the LCD lies over the left-handed picture too, which
        // draws the same body, so the LCD looks as it did.
        const QImage rightHanded = drawn();
        click(section->HandedButton(true));
        QVERIFY(section->Picture()->isVisible());
        const QObjectList& layers = window.children();
        QVERIFY(layers.indexOf(lcd) > layers.indexOf(section->Picture()));
        QVERIFY(shows(2300, first, 500));
        QCOMPARE(drawn(), rightHanded);
    }

    void recordedMacroReachesTheMouse() {
        TempFolder folder;
        sim::VirtualMouse mouse(sim::MouseState::Defaults());
        sim::VirtualBackend backend(mouse);
        FakeClock clock;
        MemoryPointerSettings pointer;
        // No macro folder yet: the window makes it at its start, as for a new owner.
        MacroLibrary macros(folder.Path() / "MacroSet");
        FirmwareTransfer transfer(clock);
        RecordingServices services;
        DeviceLibrary library(QStringList{QStringLiteral(ZUL_APP_DIR)});
        const MainWindowParts parts{backend,  clock,    pointer, macros,
                                    transfer, services, library, MakeMainWindowSections};
        MainWindow window(parts);
        QVERIFY(window.OnInitDialog());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0 && window.isEnabled(), 30000);

        auto* section = dynamic_cast<ButtonsSection*>(window.SectionById(kSectionButtons));
        QVERIFY(section != nullptr);
        FakeClock keyClock;
        section->SetClock(keyClock);
        // The editor: New "Burst", Record Delay, RECORD, A held 80 ms, 150 ms, B, STOP, OK.
        section->SetDialogRunner([&](MacroEditorDialog& dialog) {
            dialog.show();
            auto click = [&](int id) {
                QTest::mouseClick(dialog.ButtonById(id), Qt::LeftButton, {}, QPoint(5, 5));
            };
            click(dlg::kNew);
            auto* field = dialog.MacroList()->findChild<QLineEdit*>();
            field->setText(QStringLiteral("Burst"));
            Q_EMIT field->editingFinished();
            click(dlg::kRecordDelay);
            click(dlg::kRecord);
            SendKey(dialog, QEvent::KeyPress, Qt::Key_A, native::kA);
            keyClock.Advance(80);
            SendKey(dialog, QEvent::KeyRelease, Qt::Key_A, native::kA);
            keyClock.Advance(150);
            SendKey(dialog, QEvent::KeyPress, Qt::Key_Return, native::kKpEnter);
            keyClock.Advance(20);
            SendKey(dialog, QEvent::KeyRelease, Qt::Key_Return, native::kKpEnter);
            click(dlg::kStopRecording);
            click(dlg::kOk);
            return dialog.result();
        });
        section->OpenButtonMenu(3);
        section->OpenMenu()->CloseMenu(kMenuIdBase + 256 * 3 + kMenuMacroManager);
        QTRY_VERIFY(std::filesystem::exists(folder.Path() / "MacroSet" / "Burst.rma"));
        QCoreApplication::processEvents();
        section->OpenButtonMenu(3);
        const auto& offered = section->MenuMacros();
        const auto place = std::find(offered.begin(), offered.end(), u"Burst") - offered.begin();
        QVERIFY(place < static_cast<long>(offered.size()));
        section->OpenMenu()->CloseMenu(kMenuIdBase + 256 * 3 + kMenuMacro +
                                       static_cast<int>(place));
        QTRY_COMPARE(window.Editor().Button(3).text, std::u16string(u"Burst"));

        // Button 1 made a right click: no button left clicks any more.
        section->OpenButtonMenu(0);
        section->OpenMenu()->CloseMenu(kMenuIdBase + kMenuFunction + 2);
        QTRY_COMPARE(section->Combo(0)->SelectedText(), QStringLiteral("Right Click"));

        mouse.ClearLog();
        window.Apply();
        QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress == 0 && window.isEnabled(), 30000);
        // The left-click guard put "Left Click" back on Button 1, said so, and
        // the drop-down shows it.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages[0].contains(QStringLiteral("\"Left Click\" again")),
                 qPrintable(services.messages[0]));
        QCOMPARE(section->Combo(0)->SelectedText(), QStringLiteral("Left Click"));

        // The four blocks of profile 1, slot 3 ("Button 4" right-handed).
        const auto& blocks = mouse.State().macroBlocks;
        QVERIFY(blocks.count({0, 3, 1}) && blocks.count({0, 3, 3}) && blocks.count({0, 3, 4}));
        const auto& name = blocks.at({0, 3, 1});
        QString sentName;
        for (std::size_t i = 0; 2 * i + 1 < name.size() && Word(name, i) != 0; ++i) {
            sentName += QChar(Word(name, i));
        }
        QCOMPARE(sentName, QStringLiteral("Burst"));
        ButtonSlot received;
        const auto& events = blocks.at({0, 3, 3});
        const auto& offsets = blocks.at({0, 3, 4});
        received.eventCount = static_cast<std::uint16_t>(events.size() / 2);
        for (std::size_t i = 0; i < received.eventCount; ++i) {
            received.events[i] = Word(events, i);
            received.offsets[i] = Word(offsets, i);
        }
        const ButtonSlot decoded = DecodeFromDevice(received);
        QCOMPARE(int(decoded.eventCount), 4);
        const MacroEvent expected[] = {0x1E, 0x801E, 0x11C, 0x811C};
        const TimeOffset expectedOffsets[] = {0, 80, 230, 250};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(decoded.events[i], expected[i]);
            QCOMPARE(decoded.offsets[i], expectedOffsets[i]);
        }

        // A new process reads the mouse's state and shows the assignment.
        const std::string stateFile = (folder.Path() / "mouse.json").string();
        std::string error;
        QVERIFY2(sim::SaveStateFile(stateFile, mouse.State(), error), error.c_str());
        const auto dump =
            zul::test::RunCommand(std::string(ZULCTL_PATH) + " --simulate=" + stateFile + " dump");
        QCOMPARE(dump.exitCode, 0);
        QVERIFY2(QString::fromStdString(dump.output)
                     .contains(QRegularExpression(
                         QStringLiteral("Profile 1:[^\\n]*\\n(.*\\n)*?  Button 4: +Burst"))),
                 dump.output.c_str());

        // SAVE and LOAD from the Profiles area of the same window.
        const auto saved = folder.Path() / "ZULprofile.pro";
        const auto damaged = folder.Path() / "damaged.pro";
        std::filesystem::path chosen = saved;
        SetFileDialogRunner(
            [&](QWidget*, bool) { return QString::fromStdString(chosen.string()); });
        // The button held down, then clicked: the follow-up lets its look go.
        auto command = [&](int id) {
            window.Button(id)->SetPressed(true);
            window.Button(id)->Click();
        };
        command(kIdSave);
        const auto bytes = ReadBytes(saved);
        const auto core = SerializeProFile(window.Editor().SaveToProFile());
        QCOMPARE(bytes, std::vector<char>(core.begin(), core.end()));
        QTRY_VERIFY(window.Button(kIdSave)->CurrentLook() != skin::SkinButton::Look::Pressed);
        std::ofstream(damaged, std::ios::binary)
            .write(bytes.data(), std::streamsize(bytes.size() / 2));
        chosen = damaged;
        services.messages.clear();
        command(kIdLoad);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages.front().contains(
                     QStringLiteral("This file is not a valid profile file.")),
                 qPrintable(services.messages.front()));
        QCOMPARE(section->Combo(3)->SelectedText(), QStringLiteral("Burst"));
        QTRY_VERIFY(window.Button(kIdLoad)->CurrentLook() != skin::SkinButton::Look::Pressed);
        SetFileDialogRunner({});
        window.done(0);
    }
};

}  // namespace
}  // namespace zul::app::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zul::app::test::EndToEndTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "EndToEndTests.moc"
