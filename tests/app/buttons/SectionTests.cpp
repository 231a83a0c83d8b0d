// SPDX-License-Identifier: GPL-2.0-or-later
// The Button assignments section in a stand-in main window: the popup menus,
// the assignments they make, handedness, key emulation, and profile files.
#include <sys/stat.h>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

#include "ButtonsTestSupport.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/ProfileFiles.h"
#include "config/ProFile.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinList.h"
#include "skin/SkinPopupMenu.h"

namespace zul::app::test {
namespace {

int MenuId(int button, int item) {
    return kMenuIdBase + 256 * button + item;
}

// Chooses an item of the open menu the way a click does, and lets the
// section run the choice.
void Choose(FakeHost& host, int button, int item) {
    skin::SkinPopupMenu* menu = host.Section().OpenMenu();
    QVERIFY(menu != nullptr);
    menu->CloseMenu(MenuId(button, item));
    QCoreApplication::processEvents();
}

class SectionTests : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void popupMenuItems_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("macros");
        QTest::addColumn<bool>("leftHanded");
        QTest::newRow("Button 1: functions only") << 0 << false << false;
        QTest::newRow("Button 2: functions and macros") << 1 << true << false;
        QTest::newRow("Button 4: functions and macros") << 3 << true << false;
        QTest::newRow("Button 8: functions only") << 7 << false << false;
        QTest::newRow("Button 9: functions only") << 8 << false << false;
        QTest::newRow("left-handed Button 1: functions and macros") << 0 << true << true;
        QTest::newRow("left-handed Button 3: functions only") << 2 << false << true;
        QTest::newRow("left-handed Button 9: functions only") << 8 << false << true;
    }
    // The menu offers macros where the button's slot plays them, and the
    // drop-down's help promises no more than the menu has.
    void popupMenuItems() {
        QFETCH(int, button);
        QFETCH(bool, macros);
        QFETCH(bool, leftHanded);
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.PutMacro(u"KeyEmulation4", {});
        host.PutMacro(u"Jump", {0x39, 0x8039});
        host.Editor().SetLeftHanded(leftHanded);
        host.Editor().ChooseFunction(button, 4);  // "IE Backward"
        host.Section().Refresh();
        // A click on the drop-down opens the menu under it.
        auto* combo = host.Section().Combo(button);
        host.Window()->show();
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, 10));
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        QVERIFY(menu != nullptr);
        QVERIFY(menu->isVisible());
        QVERIFY(menu->geometry().top() >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
        // Items 1..10 with the current function marked.
        for (int item = 0; item < 10; ++item) {
            QCOMPARE(
                menu->ItemMark(MenuId(button, kMenuFunction + item)),
                item == 4 ? skin::SkinPopupMenu::Mark::Check : skin::SkinPopupMenu::Mark::None);
        }
        int items = 10;
        if (macros) {
            items += 4;  // separator, "Assign Macro", "Macro Manager", "Key Emulation..."
        }
        QCOMPARE(menu->ItemCount(), items);
        const QString help = combo->accessibleDescription();
        QVERIFY2(
            help.startsWith(QStringLiteral("Chooses what mouse button %1 does").arg(button + 1)),
            qPrintable(help));
        QCOMPARE(help.contains(QStringLiteral("a macro")), macros);
        QCOMPARE(help.contains(QStringLiteral("takes no macro and no key emulation")), !macros);
        if (macros) {
            // "Assign Macro" lists the library's macros by name, without
            // the reserved key emulations.
            QStringList names;
            for (const auto& name : host.Section().MenuMacros()) {
                names << QString::fromStdU16String(name);
            }
            QCOMPARE(names, (QStringList{"Fire", "Jump"}));
        }
        menu->CloseMenu(-1);
    }

    void choosingFunctionsAndMacros() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuFunction + 2);  // "Right Click"
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Right Click"));
        QCOMPARE(host.Editor().Assignment(3).code, 10);
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuMacro + 0);  // "Assign Macro" > Fire
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Fire"));
        QCOMPARE(host.Editor().Button(3).item, 12);
        QCOMPARE(host.Editor().Assignment(3).code, 0);
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuFunction + 9);  // "Disable": the macro name stays for files
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Disable"));
        QCOMPARE(host.Editor().Button(3).macroName, std::u16string(u"Fire"));
        // The macro manager leaves the assignment as it was.
        host.Section().SetDialogRunner([](MacroEditorDialog& dialog) {
            dialog.show();
            dialog.reject();
            return dialog.result();
        });
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuMacroManager);
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Disable"));
    }

    // Clicked through: the drop-down, "Assign Macro", and the macro in its
    // submenu; the choice reaches the section from the submenu too.
    void aMacroClickedInTheSubmenuIsAssigned() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.Window()->show();
        QTest::mouseClick(host.Section().Combo(3), Qt::LeftButton, {}, QPoint(10, 10));
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        QVERIFY(menu != nullptr && menu->isVisible());
        int assign = -1;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            if (menu->Submenu(i) != nullptr) {
                assign = i;
            }
        }
        QVERIFY(assign >= 0);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->ItemRect(assign).center());
        skin::SkinPopupMenu* macros = menu->OpenSubmenu();
        QVERIFY(macros != nullptr && macros->isVisible());
        QCOMPARE(macros->ItemText(MenuId(3, kMenuMacro)), QStringLiteral("Fire"));
        QTest::mouseClick(macros, Qt::LeftButton, {}, macros->ItemRect(0).center());
        QVERIFY(!menu->isVisible());
        QTRY_COMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Fire"));
        QCOMPARE(host.Editor().Button(3).item, 12);
    }

    // The Macro Manager's rename carries the buttons to the new name; its
    // delete asks first, naming them, and gives them back their functions.
    void macroManagerRenameAndDeleteCarryTheButtons() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuMacro + 0);  // Fire on Button 4
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Fire"));
        QStringList asked;
        int answer = 2;     // "Cancel" first
        QStringList shown;  // the button's text after each step
        bool keptAfterCancel = false;
        host.Section().SetDialogRunner([&](MacroEditorDialog& dialog) -> int {
            dialog.SetMessageRunner([&](skin::SkinMessageBox&) {
                asked << dialog.LastMessage();
                return answer;
            });
            dialog.show();
            dialog.MacroList()->EditRow(0);
            auto* field = dialog.MacroList()->findChild<QLineEdit*>();
            if (field == nullptr) {
                return 0;
            }
            field->setText(QStringLiteral("Blaze"));
            Q_EMIT field->editingFinished();
            // The window shows the new name at once.
            shown << host.Section().Combo(3)->SelectedText();
            auto* remove = dialog.ButtonById(dlg::kDelete);
            QTest::mouseClick(remove, Qt::LeftButton, {}, QPoint(5, 5));
            keptAfterCancel = std::filesystem::exists(host.MacroFolder() / "Blaze.rma");
            shown << host.Section().Combo(3)->SelectedText();
            answer = 1;  // "Delete"
            QTest::mouseClick(remove, Qt::LeftButton, {}, QPoint(5, 5));
            dialog.reject();
            return dialog.result();
        });
        host.Section().OpenButtonMenu(3);
        Choose(host, 3, kMenuMacroManager);
        QCOMPARE(shown, (QStringList{QStringLiteral("Blaze"), QStringLiteral("Blaze")}));
        QVERIFY(keptAfterCancel);
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked[0].contains(QStringLiteral("Profile 1, Button 4")), qPrintable(asked[0]));
        QVERIFY(!std::filesystem::exists(host.MacroFolder() / "Blaze.rma"));
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("IE Forward"));
        QCOMPARE(host.Editor().Button(3).item, 3);
    }

    // A macro of the owner's whose name holds "KeyEmulation" is not offered,
    // and the menu says so on a line of its own.
    void hiddenMacrosAreNamedInTheMenu() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.PutMacro(u"KeyEmulation4", {});
        host.PutMacro(u"MyKeyEmulation", {0x1E, 0x801E});
        host.Section().OpenButtonMenu(3);
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        QVERIFY(menu != nullptr);
        QStringList names;
        for (const auto& name : host.Section().MenuMacros()) {
            names << QString::fromStdU16String(name);
        }
        QCOMPARE(names, QStringList{QStringLiteral("Fire")});
        const QString line = menu->ItemText(MenuId(3, kMenuMacroHidden));
        QVERIFY2(line.contains(QStringLiteral("MyKeyEmulation")), qPrintable(line));
        QVERIFY(!line.contains(QStringLiteral("KeyEmulation4")));
        QVERIFY(!menu->ItemEnabled(MenuId(3, kMenuMacroHidden)));
        menu->CloseMenu(-1);
    }

    void handednessShowsThePicture() {
        FakeHost host;
        host.Window()->show();
        host.Editor().ChooseFunction(0, 2);
        QTest::mouseClick(host.Section().HandedButton(true), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(host.Editor().LeftHanded());
        QVERIFY(host.Section().HandedButton(true)->IsChecked());
        QVERIFY(!host.Section().HandedButton(false)->IsChecked());
        QVERIFY(host.Section().Picture()->isVisible());
        QVERIFY(host.Section().Picture()->isEnabled());
        // Button 1 keeps "Right Click", now in slot 2.
        QCOMPARE(host.Editor().Assignment(2).code, 10);
        QTest::mouseClick(host.Section().HandedButton(false), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!host.Section().Picture()->isVisible());
        QVERIFY(!host.Section().Picture()->isEnabled());
    }

    // What the editor says about a choice reaches the window once the choice
    // has run: a menu choice runs after the menu has closed.
    void noticesAreShownAfterTheChoice_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a macro without events from the menu")
            << true << "The macro \"Empty\" was not given to Button 3";
        QTest::newRow("left-handed mode moves a macro")
            << false << "In left-handed mode Button 3 cannot play a macro";
    }
    void noticesAreShownAfterTheChoice() {
        QFETCH(bool, fromMenu);
        QFETCH(QString, notice);
        FakeHost host;
        host.PutMacro(u"Empty", {});
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.Window()->show();
        QVERIFY(host.Editor().AssignMacro(2, u"Fire"));
        host.Section().Refresh();
        if (fromMenu) {
            host.Section().OpenButtonMenu(2);
            const auto& offered = host.Section().MenuMacros();
            const auto place =
                std::find(offered.begin(), offered.end(), u"Empty") - offered.begin();
            QVERIFY(place < static_cast<long>(offered.size()));
            host.Section().OpenMenu()->CloseMenu(MenuId(2, kMenuMacro + static_cast<int>(place)));
            QVERIFY(host.notices.isEmpty());  // the choice runs out of the menu's handler
            QTRY_COMPARE(host.notices.size(), 1);
            QCOMPARE(host.Section().Combo(2)->SelectedText(), QStringLiteral("Fire"));
        } else {
            QTest::mouseClick(host.Section().HandedButton(true), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(host.notices.size(), 1);
        }
        QVERIFY2(host.notices[0].startsWith(notice), qPrintable(host.notices[0]));
    }

    // Profile 2, "Button 3" (index 2): the reserved name KeyEmulation12.
    void keyEmulationStoresAndAssignsTheReservedMacro() {
        FakeHost host;
        host.Editor().SelectProfile(2);
        QString field;
        bool timerRanOut = false;
        host.Section().SetDialogRunner([&](MacroEditorDialog& dialog) {
            dialog.show();
            // The capture control takes the focus when its timer runs out.
            timerRanOut = QTest::qWaitFor([&] { return !dialog.FocusCaptureTimer().isActive(); });
            SendKey(dialog, QEvent::KeyPress, Qt::Key_Control, native::kLCtrl);
            SendKey(dialog, QEvent::KeyPress, Qt::Key_C, native::kC, false, Qt::ControlModifier);
            SendKey(dialog, QEvent::KeyRelease, Qt::Key_C, native::kC, false, Qt::ControlModifier);
            SendKey(dialog, QEvent::KeyRelease, Qt::Key_Control, native::kLCtrl);
            field = dialog.KeyField()->text();
            QTest::mouseClick(dialog.ButtonById(dlg::kOk), Qt::LeftButton, {}, QPoint(5, 5));
            return dialog.result();
        });
        host.Section().OpenButtonMenu(2);
        Choose(host, 2, kMenuKeyEmulation);
        QVERIFY(timerRanOut);
        QCOMPARE(field, QStringLiteral(" LCtrl C"));
        MacroEntry stored;
        QVERIFY(ReadMacroFile(host.MacroFolder() / "KeyEmulation12.rma", stored));
        QCOMPARE(int(stored.eventCount), 4);
        const MacroEvent chord[] = {0x1D, 0x2E, 0x802E, 0x801D};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(stored.events[i], chord[i]);
        }
        QCOMPARE(host.Editor().Button(2).item, 12);
        // The drop-down and its help show the keys; the profile keeps the
        // reserved name, which the mouse and the files know it by.
        QCOMPARE(host.Section().Combo(2)->SelectedText(), QStringLiteral("Ctrl+C"));
        const QString help = host.Section().Combo(2)->accessibleDescription();
        QVERIFY2(help.endsWith(QStringLiteral(" Now it types Ctrl+C.")), qPrintable(help));
        QVERIFY(!help.contains(QStringLiteral("KeyEmulation")));
        QCOMPARE(host.Editor().Button(2).text, std::u16string(u"KeyEmulation12"));
        QCOMPARE(host.Editor().Assignment(2).macroName, std::u16string(u"KeyEmulation12"));
    }

    // Key emulations stored in either form show their keys; a file gone
    // from the folder shows the keys the mouse was given.
    void keyEmulationShowsItsKeys_data() {
        QTest::addColumn<QVector<int>>("events");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pairs") << QVector<int>{0x1E, 0x801E, 0x30, 0x8030} << "A, B";
        QTest::newRow("Ctrl+C as press and release") << QVector<int>{0x1D, 0x802E} << "Ctrl+C";
        QTest::newRow("a chord") << QVector<int>{0x1D, 0x2A, 0x12, 0x8012, 0x802A, 0x801D}
                                 << "Ctrl+Shift+E";
        QTest::newRow("Ctrl, A, B")
            << QVector<int>{0x1D, 0x1E, 0x801E, 0x30, 0x8030, 0x801D} << "Ctrl+A, Ctrl+B";
    }
    void keyEmulationShowsItsKeys() {
        QFETCH(QVector<int>, events);
        QFETCH(QString, shown);
        const std::vector<MacroEvent> words(events.begin(), events.end());
        {
            FakeHost host;
            host.PutMacro(u"KeyEmulation4", words);
            QVERIFY(host.Editor().AssignMacro(3, u"KeyEmulation4"));
            host.Section().Refresh();
            QCOMPARE(host.Section().Combo(3)->SelectedText(), shown);
            QCOMPARE(host.Section().KeyEmulationKeys(3), shown);
        }
        // Read from a mouse whose key emulation this computer has no file of.
        FakeHost host;
        ProfileRecord record;
        host.Editor().UiToProfile(record);
        ButtonSlot& slot = record.buttons.slots[3];  // right-handed "Button 4"
        slot.functionCode = kCodeMacro;
        SetFieldText(slot.macroName, u"KeyEmulation4");
        std::copy(words.begin(), words.end(), slot.events.begin());
        slot.eventCount = static_cast<std::uint16_t>(words.size());
        host.Editor().ProfileToUi(record);
        host.Section().Refresh();
        QCOMPARE(host.Section().Combo(3)->SelectedText(), shown);
    }

    void keyEmulationClearAndCancel() {
        FakeHost host;
        host.PutMacro(u"KeyEmulation5", {0x1E, 0x801E});
        const auto before = Snapshot(host.MacroFolder());
        QStringList fields;
        host.Section().SetDialogRunner([&](MacroEditorDialog& dialog) {
            dialog.show();
            fields << dialog.KeyField()->text();
            QTest::mouseClick(dialog.ButtonById(dlg::kClear), Qt::LeftButton, {}, QPoint(5, 5));
            fields << dialog.KeyField()->text();
            // Typing goes on after CLEAR.
            TypeKey(dialog, Qt::Key_B, native::kB);
            fields << dialog.KeyField()->text();
            QTest::mouseClick(dialog.ButtonById(dlg::kCancel), Qt::LeftButton, {}, QPoint(5, 5));
            return dialog.result();
        });
        const int itemBefore = host.Editor().Button(4).item;
        QCOMPARE(host.Section().OpenKeyEmulation(4), int(QDialog::Rejected));
        QCOMPARE(fields, (QStringList{" A", "", " B"}));
        QCOMPARE(Snapshot(host.MacroFolder()), before);
        QCOMPARE(host.Editor().Button(4).item, itemBefore);
    }

    // What the window saves is what the core's writer makes of the same
    // settings; loading it into another profile and saving again changes nothing.
    void profileFileRoundTrip() {
        FakeHost host;
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        ProfileEditor& editor = host.Editor();
        editor.SetSlider(Slider::kCpi1, 2400);
        editor.SetSlider(Slider::kReportRate, 500);
        editor.SetOnePage(true);
        editor.SetLeftHanded(true);
        for (int b = 0; b < 9; ++b) {
            editor.ChooseFunction(b, b);
        }
        editor.ChooseFunction(0, 2);
        QVERIFY(editor.AssignMacro(3, u"Fire"));
        editor.ChooseFunction(5, 9);
        const auto first = host.Folder() / "first.pro";
        const auto second = host.Folder() / "second.pro";
        QString asked;
        SetFileDialogRunner([&](QWidget*, bool save) {
            asked = save ? QStringLiteral("save") : QStringLiteral("open");
            return QString::fromStdString((save ? first : first).string());
        });
        QCOMPARE(SaveProfileFile(host), FileOutcome::kDone);
        QCOMPARE(asked, QStringLiteral("save"));
        const auto saved = ReadBytes(first);
        const auto core = SerializeProFile(editor.SaveToProFile());
        QCOMPARE(saved, std::vector<char>(core.begin(), core.end()));

        editor.SelectProfile(3);
        editor.SetLeftHanded(false);
        QCOMPARE(LoadProfileFile(host), FileOutcome::kDone);
        QCOMPARE(asked, QStringLiteral("open"));
        host.Section().Refresh();
        QVERIFY(editor.LeftHanded());
        QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Fire"));
        // "Profile Name 1" stands for no name: profile 3 keeps its own.
        QCOMPARE(editor.Caption(3), std::u16string(u"Profile Name 3"));
        QCOMPARE(SaveProfileTo(host, QString::fromStdString(second.string())), FileOutcome::kDone);
        ProFileContents firstRead;
        ProFileContents secondRead;
        QVERIFY(ReadProFile(first, firstRead).ok);
        QVERIFY(ReadProFile(second, secondRead).ok);
        firstRead.name = u"Profile Name 3";
        QVERIFY(firstRead == secondRead);
        SetFileDialogRunner({});
        QVERIFY(host.messages.isEmpty());
    }

    // The file dialogs' filter, suffix, default name and overwrite prompt.
    void fileDialogs() {
        FakeHost host;
        for (const bool save : {true, false}) {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            ConfigureProfileFileDialog(dialog, save);
            QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("DUV Files (*.pro)")});
            QCOMPARE(dialog.defaultSuffix(), QStringLiteral("pro"));
            QCOMPARE(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
            if (save) {  // the default name, with the default suffix added
                QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(),
                         QStringLiteral("ZULprofile.pro"));
            }
        }
    }

    // The dialogs open in the documents folder (home without one), then where
    // the last profile file was chosen while that folder exists; the macro
    // folder and the working directory play no part.
    void fileDialogFolder_data() {
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("chosenIn");  // "" none, else a folder under home
        QTest::addColumn<bool>("chosenRemoved");
        QTest::addColumn<QString>("expected");  // relative to home
        QTest::newRow("first time, with documents") << true << "" << false << "Documents";
        QTest::newRow("first time, no documents") << false << "" << false << "";
        QTest::newRow("after a file was chosen")
            << true << "profiles/mine" << false << "profiles/mine";
        QTest::newRow("that folder gone") << true << "profiles/mine" << true << "Documents";
        QTest::newRow("that folder gone, no documents") << false << "old" << true << "";
    }
    void fileDialogFolder() {
        QFETCH(bool, documents);
        QFETCH(QString, chosenIn);
        QFETCH(bool, chosenRemoved);
        QFETCH(QString, expected);
        const QString workingBefore = QDir::currentPath();
        TempFolder home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QDir homeDir(QString::fromStdString(home.Path().string()));
        qputenv("HOME", homeDir.absolutePath().toUtf8());
        qputenv("XDG_CONFIG_HOME", homeDir.absoluteFilePath(QStringLiteral(".config")).toUtf8());
        if (documents) {
            QVERIFY(homeDir.mkpath(QStringLiteral("Documents")));
        }
        ForgetProfileFileFolder();
        {
            FakeHost host;
            if (!chosenIn.isEmpty()) {
                QVERIFY(homeDir.mkpath(chosenIn));
                const QString file = homeDir.absoluteFilePath(chosenIn + "/mine.pro");
                SetFileDialogRunner([&](QWidget*, bool) { return file; });
                QCOMPARE(SaveProfileFile(host), FileOutcome::kDone);
                SetFileDialogRunner({});
                if (chosenRemoved) {
                    QVERIFY(QDir(homeDir.absoluteFilePath(chosenIn)).removeRecursively());
                }
            }
            for (const bool save : {true, false}) {
                QFileDialog dialog;
                dialog.setOption(QFileDialog::DontUseNativeDialog);
                ConfigureProfileFileDialog(dialog, save);
                QCOMPARE(dialog.directory().absolutePath(),
                         QDir::cleanPath(homeDir.absoluteFilePath(expected)));
            }
        }
        QCOMPARE(QDir::currentPath(), workingBefore);
        ForgetProfileFileFolder();
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig);
        }
    }

    // "Assign Macro" lists the macros by name whatever order the folder
    // gives, case aside and then exactly; each line assigns the macro it
    // names, and a library read afresh gives the same order.
    void assignMacroIsSortedByName() {
        FakeHost host;
        const std::vector<std::u16string> files = {u"beta",  u"Zeta",  u"alpha",  u"Gamma",
                                                   u"Alpha", u"delta", u"epsilon"};
        for (std::size_t i = 0; i < files.size(); ++i) {
            host.PutMacro(files[i],
                          {static_cast<MacroEvent>(0x10 + i), static_cast<MacroEvent>(0x8010 + i)});
        }
        const QStringList sorted = {"Alpha", "alpha", "beta", "delta", "epsilon", "Gamma", "Zeta"};
        for (int round = 0; round < 2; ++round) {
            host.Section().OpenButtonMenu(3);
            skin::SkinPopupMenu* macros = nullptr;
            for (int i = 0; i < host.Section().OpenMenu()->ItemCount(); ++i) {
                if (host.Section().OpenMenu()->Submenu(i) != nullptr) {
                    macros = host.Section().OpenMenu()->Submenu(i);
                }
            }
            QVERIFY(macros != nullptr);
            QStringList lines;
            for (int i = 0; i < macros->ItemCount(); ++i) {
                lines << macros->ItemText(MenuId(3, kMenuMacro + i));
            }
            QCOMPARE(lines, sorted);
            // The line of "Gamma" assigns Gamma, with Gamma's events.
            Choose(host, 3, kMenuMacro + static_cast<int>(sorted.indexOf("Gamma")));
            QCOMPARE(host.Section().Combo(3)->SelectedText(), QStringLiteral("Gamma"));
            QCOMPARE(host.Editor().Button(3).macroName, std::u16string(u"Gamma"));
            // A second run: the folder listed anew.
            host.Library().EnumerateMacroFiles(0);
        }
    }

    // A 120-character name is cut with "…" in "Assign Macro", whole in its tooltip.
    void longMacroNamesAreCutInTheMenu() {
        FakeHost host;
        const std::u16string longName(120, u'W');
        host.PutMacro(longName, {0x1E, 0x801E});
        host.PutMacro(u"Fire", {0x1E, 0x801E});
        host.Section().OpenButtonMenu(3);
        skin::SkinPopupMenu* menu = host.Section().OpenMenu();
        skin::SkinPopupMenu* macros = nullptr;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            if (menu->Submenu(i) != nullptr) {
                macros = menu->Submenu(i);
            }
        }
        QVERIFY(macros != nullptr);
        // No wider than the longest text a line shows, with its margins.
        QVERIFY2(macros->MenuSize().width() <=
                     skin::SkinPopupMenu::kMaxTextWidth + skin::SkinPopupMenu::kExtraWidth,
                 qPrintable(QString::number(macros->MenuSize().width())));
        const int row = host.Section().MenuMacros().front() == longName ? 0 : 1;
        QCOMPARE(host.Section().MenuMacros()[static_cast<std::size_t>(row)], longName);
        QVERIFY(macros->ItemShownText(row).endsWith(QChar(0x2026)));
        QCOMPARE(macros->ItemToolTip(row), QString::fromStdU16String(longName));
        QCOMPARE(macros->ItemToolTip(1 - row), QString());
        // The other line still assigns its own macro.
        Choose(host, 3, kMenuMacro + 1 - row);
        QCOMPARE(host.Editor().Button(3).macroName, std::u16string(u"Fire"));
    }

    void profileFileFaultsChangeNothing_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << 0 << "LOAD: The file could not be opened: ";
        QTest::newRow("a folder") << 1 << "LOAD: The file could not be opened: ";
        QTest::newRow("cut short") << 2 << "LOAD: This file is not a valid profile file.\n";
        QTest::newRow("empty") << 3 << "LOAD: This file is not a valid profile file.\n";
        // Refused at once: a FIFO is not waited on.
        QTest::newRow("a FIFO") << 4 << "LOAD: The file could not be opened: ";
    }
    void profileFileFaultsChangeNothing() {
        QFETCH(int, fault);
        QFETCH(QString, message);
        FakeHost host;
        ProfileEditor& editor = host.Editor();
        editor.SetSlider(Slider::kCpi1, 1200);
        const auto good = host.Folder() / "good.pro";
        QCOMPARE(SaveProfileTo(host, QString::fromStdString(good.string())), FileOutcome::kDone);
        auto bytes = ReadBytes(good);
        std::filesystem::path path = host.Folder() / "bad.pro";
        if (fault == 1) {
            path = host.Folder() / "folder.pro";
            std::filesystem::create_directories(path);
        } else if (fault == 4) {
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (fault >= 2) {
            bytes.resize(fault == 2 ? bytes.size() - 3 : 0);
            std::ofstream(path, std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
        }
        editor.SetSlider(Slider::kCpi1, 3000);
        editor.ChooseFunction(1, 7);
        const ProFileContents before = editor.SaveToProFile();
        QCOMPARE(LoadProfileFrom(host, QString::fromStdString(path.string())),
                 FileOutcome::kFailed);
        QCOMPARE(host.messages.size(), 1);
        QVERIFY2(host.messages.front().startsWith(message), qPrintable(host.messages.front()));
        QVERIFY(host.messages.front().size() > message.size());  // the reason follows
        if (message.endsWith(QLatin1Char('\n'))) {
            // A reason on a line of its own is a sentence: "The file ends early at byte …".
            QVERIFY2(host.messages.front().at(message.size()).isUpper(),
                     qPrintable(host.messages.front()));
        }
        QCOMPARE(editor.SaveToProFile(), before);
    }
};

}  // namespace

int RunSectionTests(int argc, char** argv) {
    SectionTests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zul::app::test

#include "SectionTests.moc"
