// SPDX-License-Identifier: GPL-2.0-or-later
// The main window driven by the keyboard alone, with keys made by the X server
// (X test extension): where Tab goes and the focus mark on each stop, and
// three changes made without the pointer that reach the virtual mouse after
// APPLY, read back by zulctl.
#include <QRegularExpression>
#include <QtTest>

#include "../WindowFixture.h"
#include "XPointer.h"
#include "app/buttons/ButtonsSection.h"
#include "app/main/Section.h"
#include "app/settings/SectionWidgets.h"
#include "i18n/Translations.h"
#include "macro/RmaFile.h"
#include "sim/StateFile.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinEdit.h"
#include "skin/SkinPopupMenu.h"
#include "support/PrivateHome.h"
#include "support/RunCommand.h"
#include "x11/XKeyboard.h"

namespace zul::test {

namespace {

using app::test::XKeyboard;

// X key codes (evdev + 8).
constexpr unsigned kXEscape = 9, kXZero = 19, kXFive = 14, kXTab = 23, kXReturn = 36, kXShift = 50,
                   kXAlt = 64, kXSpace = 65, kXUp = 111, kXLeft = 113, kXRight = 114, kXDown = 116,
                   kXControl = 37, kXA = 38, kXHome = 110, kXEnd = 115;
// The digit keys of the main block: 1..9, then 0.
unsigned DigitKey(QChar digit) {
    return digit == QLatin1Char('0') ? kXZero : 10 + static_cast<unsigned>(digit.digitValue()) - 1;
}
// A person's pace between keys.
constexpr int kKeyGapMs = 250;
// More stops than the window has: a walk that ends here never came round.
constexpr int kMostTabs = 80;
constexpr int kReadyMs = 20000;

// The window's own stops, in the order Tab meets them.
const QList<int> kWindowStops = {app::kSectionButtons, app::kSectionHardware, app::kSectionWindows,
                                 app::kSectionOptions, app::kIdProfile1,      app::kIdProfile1 + 1,
                                 app::kIdProfile1 + 2, app::kIdProfile1 + 3,  app::kIdProfile1 + 4,
                                 app::kIdLoad,         app::kIdSave,          app::kIdMoreProfiles,
                                 app::kIdOk,           app::kIdCancel,        app::kIdApply};

constexpr int kVelomaxBox = 1110;
constexpr int kCpi1Box = 1113;
constexpr int kCpi2Box = 1114;
constexpr int kReportRateBox = 1115;
constexpr int kAccelerationSwitch = 1056;
constexpr int kOnePageSwitch = 1044;

void Tap(XKeyboard& keyboard, unsigned key, unsigned modifier = 0) {
    if (modifier != 0) {
        keyboard.Key(modifier, true);
    }
    keyboard.Key(key, true);
    keyboard.Key(key, false);
    if (modifier != 0) {
        keyboard.Key(modifier, false);
    }
}

// One Tab (or Shift+Tab) and the focus moved on: the widget that has it.
QWidget* TabOnce(XKeyboard& keyboard, bool back = false) {
    QWidget* from = QApplication::focusWidget();
    Tap(keyboard, kXTab, back ? kXShift : 0);
    // A focus that never moves comes back as null.
    return QTest::qWaitFor([from] { return QApplication::focusWidget() != from; })
               ? QApplication::focusWidget()
               : nullptr;
}

// Tabs until `target` has the keyboard; false when a round never met it.
bool TabTo(XKeyboard& keyboard, QWidget* target) {
    for (int i = 0; i < kMostTabs && QApplication::focusWidget() != target; ++i) {
        TabOnce(keyboard);
    }
    return QApplication::focusWidget() == target;
}

// What zulctl prints of the mouse as it is now.
QString Dump(const sim::VirtualMouse& mouse, const QTemporaryDir& folder) {
    const std::string stateFile = folder.filePath(QStringLiteral("mouse.json")).toStdString();
    std::string error;
    if (!sim::SaveStateFile(stateFile, mouse.State(), error)) {
        return QString::fromStdString(error);
    }
    const CliRun dump = RunCommand("ZUL_NO_DEVICE_WAIT=1 '" ZULCTL_PATH "' --simulate='" +
                                   stateFile + "' dump 2>&1");
    return QString::fromStdString(dump.output);
}

}  // namespace

class KeyboardReachX11Test : public QObject {
    Q_OBJECT

  private:
    static void StartReady(WindowRig& rig) {
        QVERIFY(rig.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0 && rig.window->isEnabled(), kReadyMs);
        rig.window->activateWindow();
        QTRY_VERIFY(rig.window->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), rig.window.get());
    }

    // SPACE on APPLY, and the save over.
    static void ApplyByKeyboard(XKeyboard& keyboard, WindowRig& rig) {
        QVERIFY(TabTo(keyboard, rig.window->Button(app::kIdApply)));
        rig.mouse.ClearLog();
        Tap(keyboard, kXSpace);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Commands().empty(), kReadyMs);
        QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress == 0 && rig.window->isEnabled(), kReadyMs);
    }

    // The lines of the edited profile in zulctl's dump.
    static QString ProfileLines(WindowRig& rig) {
        const QString dump = Dump(rig.mouse, rig.data);
        const QString heading =
            QStringLiteral("Profile %1:").arg(rig.window->Editor().Set().activeProfile + 1);
        const qsizetype from = dump.indexOf(heading);
        return from < 0 ? dump
                        : dump.mid(from, dump.indexOf(QStringLiteral("Profile "), from + 1) - from);
    }

    // One round of Tab from where the keyboard is: each widget met, as it
    // looked with the keyboard on it, until the walk comes back to one
    // already met.
    struct Stop {
        QWidget* widget;
        QImage look;
    };
    static QList<Stop> TabRound(XKeyboard& keyboard) {
        QList<Stop> stops;
        QSet<QWidget*> seen;
        for (int i = 0; i < kMostTabs; ++i) {
            QWidget* now = TabOnce(keyboard);
            if (now == nullptr || seen.contains(now)) {
                break;
            }
            seen.insert(now);
            stops.push_back({now, now->grab().toImage()});
        }
        return stops;
    }

  private Q_SLOTS:
    // From the start, one round of Tab meets the section tabs, the shown
    // section's controls, the profiles and the bottom buttons in this order,
    // only controls that are shown, and each stop looks different with the
    // keyboard on it.
    void tabWalksTheWindowInOrder() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        app::MainWindow& window = *rig.window;
        std::map<int, QImage> unfocused;
        for (int id : kWindowStops) {
            unfocused[id] = window.Button(id)->grab().toImage();
        }
        QList<int> met;
        int combos = 0;
        for (const Stop& stop : TabRound(keyboard)) {
            QWidget* now = stop.widget;
            QVERIFY2(now->isVisible() && now->isEnabled(), now->metaObject()->className());
            if (auto* combo = qobject_cast<skin::SkinComboBox*>(now)) {
                // The Button assignments section's drop-downs, between the tabs and the profiles.
                QCOMPARE(combo->ControlId(), app::kIdFirstButtonCombo + combos);
                QCOMPARE(met.size(), 4);
                ++combos;
            }
            for (int id : kWindowStops) {
                if (now == window.Button(id)) {
                    met.push_back(id);
                    // A mark the keyboard's user can see.
                    QVERIFY2(stop.look != unfocused[id], qPrintable(window.Button(id)->Caption()));
                }
            }
        }
        QCOMPARE(met, kWindowStops);
        QCOMPARE(combos, 9);
    }

    void eachSectionsControlsSitBetweenTheTabsAndTheProfiles_data() {
        QTest::addColumn<int>("section");
        QTest::newRow("Hardware settings") << int(app::kSectionHardware);
        QTest::newRow("Windows settings") << int(app::kSectionWindows);
        QTest::newRow("Options") << int(app::kSectionOptions);
    }

    // The section chosen with SPACE: a round of Tab meets its controls after
    // the section tabs and before the profiles, and nothing of the hidden
    // sections.
    void eachSectionsControlsSitBetweenTheTabsAndTheProfiles() {
        QFETCH(int, section);
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        app::MainWindow& window = *rig.window;
        QVERIFY(TabTo(keyboard, window.Button(section)));
        Tap(keyboard, kXSpace);
        QTRY_VERIFY(window.Button(section)->IsChecked());
        QList<QWidget*> round;
        for (const Stop& stop : TabRound(keyboard)) {
            round.push_back(stop.widget);
        }
        // The round from the first tab on.
        const qsizetype first = round.indexOf(window.Button(app::kSectionButtons));
        QVERIFY(first >= 0);
        round = round.mid(first) + round.mid(0, first);
        const qsizetype profiles = round.indexOf(window.Button(app::kIdProfile1));
        QCOMPARE(round.indexOf(window.Button(app::kSectionOptions)), 3);
        QVERIFY(profiles > 4);
        for (QWidget* stop : round) {
            QVERIFY2(stop->isVisible() && stop->isEnabled(), stop->metaObject()->className());
        }
        // Between the tabs and the profiles only the section's own controls.
        for (qsizetype i = 4; i < profiles; ++i) {
            auto* button = qobject_cast<skin::SkinButton*>(round[i]);
            QVERIFY2(button == nullptr || window.Button(button->ControlId()) != button,
                     qPrintable(round[i]->accessibleDescription()));
        }
    }

    // Hardware settings: Velomax switched on with SPACE, its level typed in
    // its number box (Shift+Tab from the switch), APPLY with SPACE.
    void velomaxByKeyboard() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        QWidget* window = rig.window.get();
        QVERIFY(TabTo(keyboard, rig.window->Button(app::kSectionHardware)));
        Tap(keyboard, kXSpace);
        // The section's controls are built when it is first shown.
        QTRY_VERIFY(ById<app::SkinCheckBox>(window, kAccelerationSwitch) != nullptr);
        auto* toggle = ById<app::SkinCheckBox>(window, kAccelerationSwitch);
        QTRY_VERIFY(toggle->isVisible());
        QVERIFY(!toggle->IsChecked());
        QVERIFY(TabTo(keyboard, toggle));
        Tap(keyboard, kXSpace);
        QTRY_VERIFY(toggle->IsChecked());
        auto* box = ById<skin::SkinEdit>(window, kVelomaxBox);
        QCOMPARE(TabOnce(keyboard, true), box);
        // Tab selected the box's text: the digits replace it.
        Tap(keyboard, kXFive);
        Tap(keyboard, kXZero);
        QTRY_COMPARE(box->text(), QStringLiteral("50"));
        TabOnce(keyboard);
        QTRY_COMPARE(rig.window->Editor().SliderValue(Slider::kAcceleration), 50.0);
        ApplyByKeyboard(keyboard, rig);
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(
                     QStringLiteral("\\n  Hardware acceleration: +50 % \\(on\\)\\n"))),
                 qPrintable(lines));
    }

    // The Hardware settings section shown by a click, made by the X server.
    static void ShowHardware(XPointer& pointer, WindowRig& rig) {
        skin::SkinButton* tab = rig.window->Button(app::kSectionHardware);
        pointer.Click(tab->mapToGlobal(tab->rect().center()));
        QTRY_VERIFY(tab->IsChecked());
        QTRY_VERIFY(ById<skin::SkinEdit>(rig.window.get(), kCpi1Box) != nullptr);
        QTRY_VERIFY(ById<skin::SkinEdit>(rig.window.get(), kCpi1Box)->isVisible());
    }

    void numbersTypedAtAPersonsPaceReachTheMouse_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");  // in zulctl's dump
        QTest::newRow("CPI 1 2400") << kCpi1Box << "2400"
                                    << "CPI 1: +2400\\b";
        QTest::newRow("CPI 1 1500") << kCpi1Box << "1500"
                                    << "CPI 1: +1500\\b";
        QTest::newRow("CPI 2 2400") << kCpi2Box << "2400"
                                    << "CPI 2: +2400\\b";
        QTest::newRow("report rate 960") << kReportRateBox << "960"
                                         << "Report rate: +960\\b";
    }

    // A click into the number box, Ctrl+A, the digits a quarter of a second
    // apart, then a click on APPLY: the mouse gets the number typed, and the
    // box shows it whole all along.
    void numbersTypedAtAPersonsPaceReachTheMouse() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        ShowHardware(pointer, rig);
        auto* edit = ById<skin::SkinEdit>(rig.window.get(), box);
        pointer.Click(edit->mapToGlobal(edit->rect().center()));
        QTRY_VERIFY(edit->hasFocus());
        QTest::qWait(kKeyGapMs);
        Tap(keyboard, kXA, kXControl);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTest::qWait(kKeyGapMs);
            Tap(keyboard, DigitKey(typed[i]));
            QTRY_COMPARE(edit->text(), typed.left(i + 1));
        }
        // The follow-up's time and more: still the number typed.
        QTest::qWait(kKeyGapMs * 2);
        QCOMPARE(edit->text(), typed);
        rig.mouse.ClearLog();
        skin::SkinButton* apply = rig.window->Button(app::kIdApply);
        pointer.Click(apply->mapToGlobal(apply->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Commands().empty(), kReadyMs);
        QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress == 0 && rig.window->isEnabled(), kReadyMs);
        QCOMPARE(edit->text(), typed);
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("\\n  ") + line)),
                 qPrintable(lines));
    }

    // A number box edits as text boxes do: Ctrl+A and a double click select
    // the number, Home, End and Shift+arrows move and select, and Escape
    // brings back the number the box had when it took the keyboard; a second
    // Escape, with nothing left to undo, closes the window (nothing changed).
    void numberBoxesEditAsTextBoxesDo() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        ShowHardware(pointer, rig);
        auto* edit = ById<skin::SkinEdit>(rig.window.get(), kCpi1Box);
        const QString stored = edit->text();
        QVERIFY(stored.size() >= 3);
        const QPoint middle = edit->mapToGlobal(edit->rect().center());
        pointer.Click(middle);
        QTRY_VERIFY(edit->hasFocus());
        Tap(keyboard, kXA, kXControl);
        QTRY_COMPARE(edit->selectedText(), stored);
        // Longer than the follow-up takes: the selection stays.
        QTest::qWait(kKeyGapMs * 2);
        QCOMPARE(edit->selectedText(), stored);
        Tap(keyboard, kXHome);
        QTRY_COMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
        Tap(keyboard, kXRight, kXShift);
        Tap(keyboard, kXRight, kXShift);
        QTRY_COMPARE(edit->selectedText(), stored.left(2));
        Tap(keyboard, kXEnd);
        QTRY_COMPARE(edit->cursorPosition(), int(stored.size()));
        Tap(keyboard, kXLeft, kXShift);
        QTRY_COMPARE(edit->selectedText(), stored.right(1));
        QTest::qWait(kKeyGapMs * 2);
        QCOMPARE(edit->selectedText(), stored.right(1));
        // A double click (two clicks of the X server in quick succession).
        Tap(keyboard, kXHome);
        QTRY_VERIFY(!edit->hasSelectedText());
        pointer.Click(middle);
        pointer.Click(middle);
        QTRY_COMPARE(edit->selectedText(), stored);
        QTest::qWait(kKeyGapMs * 2);
        QCOMPARE(edit->selectedText(), stored);
        // Typing, then Escape: the number comes back, in the box and the editor.
        Tap(keyboard, DigitKey(QLatin1Char('2')));
        QTest::qWait(kKeyGapMs);
        Tap(keyboard, DigitKey(QLatin1Char('5')));
        QTest::qWait(kKeyGapMs);
        Tap(keyboard, DigitKey(QLatin1Char('0')));
        QTRY_COMPARE(edit->text(), QStringLiteral("250"));
        Tap(keyboard, kXEscape);
        QTRY_COMPARE(edit->text(), stored);
        QCOMPARE(rig.window->Editor().StoredSliderValue(Slider::kCpi1), stored.toInt());
        QTest::qWait(kKeyGapMs);
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.services.questions.isEmpty());
        Tap(keyboard, kXEscape);
        QTRY_VERIFY(!rig.window->isVisible());
        QVERIFY(rig.services.questions.isEmpty());
    }

    void escapeWithAChangeAsksInTheSkinnedBox_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("apply");
        QTest::newRow("English") << "en"
                                 << "Apply";
        QTest::newRow("German") << "de" << QString::fromUtf8("Übern.");
    }

    // CPI 1 typed and taken with Tab, then Escape: the skinned box asks, on
    // screen over the window, with its three buttons; Enter on the first
    // (the keyboard is on it) applies, and the window closes once the mouse
    // has the number.
    void escapeWithAChangeAsksInTheSkinnedBox() {
        QFETCH(QString, language);
        QFETCH(QString, apply);
        QVERIFY(i18n::UseLanguage(language.toStdString()));
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        XPointer pointer;
        QVERIFY(pointer.Ok());
        WindowRig rig;
        StartReady(rig);
        ShowHardware(pointer, rig);
        auto* edit = ById<skin::SkinEdit>(rig.window.get(), kCpi1Box);
        pointer.Click(edit->mapToGlobal(edit->rect().center()));
        QTRY_VERIFY(edit->hasFocus());
        Tap(keyboard, kXA, kXControl);
        for (const QChar digit : QStringLiteral("1500")) {
            QTest::qWait(kKeyGapMs);
            Tap(keyboard, DigitKey(digit));
        }
        QTRY_COMPARE(edit->text(), QStringLiteral("1500"));
        TabOnce(keyboard);
        QTRY_COMPARE(rig.window->Editor().SliderValue(Slider::kCpi1), 1500.0);
        QStringList captions;
        bool shown = false;
        rig.services.onQuestion = [&](skin::SkinMessageBox& box) {
            box.open();
            shown = QTest::qWaitForWindowExposed(&box) && QTest::qWaitFor([&box] {
                        return QApplication::focusWidget() == box.Button(0);
                    });
            QTest::qWait(300);
            QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
            const QRect shot = rig.window->frameGeometry();
            QGuiApplication::primaryScreen()
                ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                .save(
                    QStringLiteral(ZUL_SCREENSHOT_DIR "/unapplied-question-%1.png").arg(language));
            for (int slot = 0; slot < box.ButtonsDefined(); ++slot) {
                captions << box.Button(slot)->Caption();
            }
            Tap(keyboard, kXReturn);
            (void)QTest::qWaitFor([&box] { return !box.isVisible(); }, kReadyMs);
            return box.result();
        };
        rig.mouse.ClearLog();
        Tap(keyboard, kXEscape);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), kReadyMs);
        i18n::UseLanguage("en");
        QVERIFY(shown);
        QCOMPARE(rig.services.questions.size(), 1);
        QCOMPARE(captions.size(), 3);
        QCOMPARE(captions[0], apply);
        QVERIFY(!rig.Commands().empty());
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("\\n  CPI 1: +1500\\b"))),
                 qPrintable(lines));
    }

    // Enter presses the button the keyboard is on: a section tab shows its
    // section, APPLY applies.
    void enterPressesTheFocusedButton() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        QVERIFY(TabTo(keyboard, rig.window->Button(app::kSectionHardware)));
        Tap(keyboard, kXReturn);
        QTRY_VERIFY(rig.window->Button(app::kSectionHardware)->IsChecked());
        QCOMPARE(rig.window->CurrentSection(), int(app::kSectionHardware));
        rig.window->Editor().SetSlider(Slider::kCpi2, 2222);
        QVERIFY(TabTo(keyboard, rig.window->Button(app::kIdApply)));
        rig.mouse.ClearLog();
        Tap(keyboard, kXReturn);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.Commands().empty(), kReadyMs);
        QTRY_VERIFY_WITH_TIMEOUT(Flags().saveInProgress == 0 && rig.window->isEnabled(), kReadyMs);
        QVERIFY(rig.window->isVisible());
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("\\n  CPI 2: +2222\\b"))),
                 qPrintable(lines));
    }

    // Windows settings: One Page checked with SPACE, APPLY with SPACE.
    void onePageByKeyboard() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        QVERIFY(TabTo(keyboard, rig.window->Button(app::kSectionWindows)));
        Tap(keyboard, kXSpace);
        QTRY_VERIFY(ById<app::SkinCheckBox>(rig.window.get(), kOnePageSwitch) != nullptr);
        auto* onePage = ById<app::SkinCheckBox>(rig.window.get(), kOnePageSwitch);
        QTRY_VERIFY(onePage->isVisible());
        QVERIFY(!onePage->IsChecked());
        QVERIFY(TabTo(keyboard, onePage));
        Tap(keyboard, kXSpace);
        QTRY_VERIFY(onePage->IsChecked());
        QVERIFY(rig.window->Editor().OnePage());
        ApplyByKeyboard(keyboard, rig);
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("\\n  Wheel: +one page\\n"))),
                 qPrintable(lines));
    }

    // Button assignments: Button 4's menu opened with Alt+Down and closed with
    // Escape, opened with SPACE; Up to "Assign Macro", Right opens its
    // submenu, Left closes it, Right again and Enter takes the macro; APPLY.
    void macroOnButton4ByKeyboard() {
        XKeyboard keyboard;
        QVERIFY(keyboard.Ok());
        WindowRig rig;
        StartReady(rig);
        // The window made its macro folder at start; a macro is put there.
        MacroEntry burst;
        burst.name = u"Burst";
        burst.events[0] = 0x1E;
        burst.events[1] = 0x801E;
        burst.offsets[1] = 80;
        burst.eventCount = 2;
        QVERIFY(WriteMacroFile(rig.macros.Folder() / "Burst.rma", burst));
        auto* combo = ById<skin::SkinComboBox>(rig.window.get(), app::kIdFirstButtonCombo + 3);
        QVERIFY(TabTo(keyboard, combo));
        const auto openMenu = [] {
            return qobject_cast<skin::SkinPopupMenu*>(QApplication::activePopupWidget());
        };
        Tap(keyboard, kXDown, kXAlt);
        QTRY_VERIFY(openMenu() != nullptr);
        Tap(keyboard, kXEscape);
        QTRY_VERIFY(openMenu() == nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), combo);
        QVERIFY(rig.window->isVisible());

        Tap(keyboard, kXSpace);
        QTRY_VERIFY(openMenu() != nullptr);
        skin::SkinPopupMenu* menu = openMenu();
        // From the bottom: Key Emulation..., Macro Manager, Assign Macro.
        for (int i = 0; i < 3; ++i) {
            const int before = menu->Highlighted();
            Tap(keyboard, kXUp);
            QTRY_VERIFY(menu->Highlighted() != before);
        }
        QVERIFY(menu->Submenu(menu->Highlighted()) != nullptr);
        Tap(keyboard, kXRight);
        QTRY_VERIFY(menu->OpenSubmenu() != nullptr && openMenu() == menu->OpenSubmenu());
        Tap(keyboard, kXLeft);
        QTRY_VERIFY(menu->OpenSubmenu() == nullptr && openMenu() == menu);
        Tap(keyboard, kXRight);
        QTRY_VERIFY(menu->OpenSubmenu() != nullptr && openMenu() == menu->OpenSubmenu());
        QCOMPARE(menu->OpenSubmenu()->Highlighted(), 0);
        // The menus as the keyboard left them, for the eye.
        QDir(QStringLiteral(ZUL_SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        const QRect shot = rig.window->frameGeometry().united(menu->OpenSubmenu()->frameGeometry());
        QVERIFY(QGuiApplication::primaryScreen()
                    ->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height())
                    .save(QStringLiteral(ZUL_SCREENSHOT_DIR "/button4-assign-macro-by-keys.png")));
        Tap(keyboard, kXReturn);
        QTRY_VERIFY(openMenu() == nullptr);
        QTRY_COMPARE(rig.window->Editor().Button(3).text, std::u16string(u"Burst"));
        QTRY_COMPARE(combo->SelectedText(), QStringLiteral("Burst"));
        ApplyByKeyboard(keyboard, rig);
        const QString lines = ProfileLines(rig);
        QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("\\n  Button 4: +Burst"))),
                 qPrintable(lines));
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // Every run has its own home, runtime, data and config folders.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::KeyboardReachX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardReachX11Test.moc"
