// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader finds in the main window and the macro editor: every
// control a user can reach has a name and the role of its kind, sliders and
// check boxes tell their value and state, menus their lines.
#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/MouseLcd.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/BoundSlider.h"
#include "app/settings/DoubleClickTest.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/SectionWidgets.h"
#include "app/settings/WindowsSection.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinEdit.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinSlider.h"
#include "support/PrivateHome.h"

namespace zul::test {

namespace {

// The role each kind of control must have; most derived kinds first.
struct KindRole {
    // The class name with its namespaces, as inherits() expects it.
    const char* kind;
    QAccessible::Role role;
};
// Rows are tried in order and the first kind the widget inherits wins. A kind must therefore come
// before any listed kind it derives from, or it would take its base's role.
constexpr KindRole kRoles[] = {
    {"zul::skin::SkinSlider", QAccessible::Slider},
    {"zul::skin::KeyNameEdit", QAccessible::EditableText},
    {"zul::skin::SkinEdit", QAccessible::SpinBox},
    {"zul::skin::SkinComboBox", QAccessible::ComboBox},
    {"zul::skin::SkinList", QAccessible::List},
    {"zul::skin::SkinSliderList", QAccessible::List},
    {"zul::skin::SkinPopupMenu", QAccessible::PopupMenu},
    {"zul::skin::SkinScrollBar", QAccessible::ScrollBar},
    {"zul::skin::SkinCaption", QAccessible::StaticText},
    {"zul::skin::SkinImageButton", QAccessible::Button},
    {"zul::app::SkinCheckBox", QAccessible::CheckBox},
    {"zul::app::LinkButton", QAccessible::Link},
};

// The role `widget` must have; NoRole for a kind outside the table.
QAccessible::Role ExpectedRole(const QWidget* widget) {
    // A SkinButton reports its own role (tab, radio button, plain button and so on), so it is
    // asked before the table.
    if (const auto* button = qobject_cast<const skin::SkinButton*>(widget)) {
        return button->AccessibleRole();
    }
    for (const KindRole& row : kRoles) {
        if (widget->inherits(row.kind)) {
            return row.role;
        }
    }
    return QAccessible::NoRole;
}

// Records every object reached from `iface` down the accessibility tree. A null or invalid
// interface ends its branch, and the depth limit of 40 stops a tree that loops back from recursing
// without end.
void Collect(QAccessibleInterface* iface, QSet<QObject*>& reached, int depth) {
    if (iface == nullptr || !iface->isValid() || depth > 40) {
        return;
    }
    if (iface->object() != nullptr) {
        reached.insert(iface->object());
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        Collect(iface->child(i), reached, depth + 1);
    }
}

// Walks the accessibility tree from `top` and lists what is wrong with
// each control a user can reach: not in the tree, no name, a wrong role.
QStringList Faults(QWidget* top) {
    QSet<QObject*> reached;
    // The tree is walked once from the top, and every widget is then looked up in the set it
    // produced.
    Collect(QAccessible::queryAccessibleInterface(top), reached, 0);
    QStringList faults;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        const QAccessible::Role expected = ExpectedRole(widget);
        // A control counts as reachable if it is shown and enabled and either takes focus or is of
        // a listed kind. Windows, such as the dialog itself or an open popup, are skipped.
        const bool interactive =
            widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() != Qt::NoFocus || expected != QAccessible::NoRole);
        if (!interactive || widget->isWindow()) {
            continue;
        }
        // Each entry names the class, object name and position, so two unnamed widgets of one
        // class can still be told apart.
        const QString what =
            QStringLiteral("%1 #%2 at %3,%4")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                .arg(widget->x())
                .arg(widget->y());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!reached.contains(widget)) {
            faults << what + QStringLiteral(": not in the tree");
        }
        if (iface->text(QAccessible::Name).trimmed().isEmpty()) {
            faults << what + QStringLiteral(": no name");
        }
        const QAccessible::Role role = iface->role();
        // A control of a known kind must have exactly that role. Any other control is reported
        // only when its role is Client or NoRole, which say nothing about what it is.
        if (expected != QAccessible::NoRole
                ? role != expected
                : role == QAccessible::Client || role == QAccessible::NoRole) {
            faults << what + QStringLiteral(": role %1").arg(role);
        }
    }
    return faults;
}

// Returns null when the widget's interface has no value part; callers check for that.
QAccessibleValueInterface* ValueOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->valueInterface();
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
  private Q_SLOTS:
    // Installed before any window exists, so every skinned widget gets its accessible interface
    // from the start.
    void initTestCase() { skin::InstallAccessibility(); }

    // Each section shown in turn, with the advice panel shut and open, and
    // the macro editor in both its modes: every control a user reaches is in the tree, named,
    // with the role of its kind.
    void everyControlHasANameAndTheRoleOfItsKind() {
        WindowRig rig;
        StartReady(rig);
        QStringList faults;
        // Each section is checked twice, with the advice panel shut and then open, and the panel
        // is closed again before the next section.
        for (int section : {app::kSectionHardware, app::kSectionWindows, app::kSectionOptions,
                            app::kSectionButtons}) {
            Click(rig.window->Button(section));
            faults << Faults(rig.window.get());
            Click(rig.window->Button(app::kIdAdviceOpen));
            faults << Faults(rig.window.get());
            Click(rig.window->Button(app::kIdAdviceClose));
        }
        // ShowBothMacroEditors calls the callback for each mode it shows; 2 means both modes were
        // checked.
        QCOMPARE(ShowBothMacroEditors(
                     rig, [&](app::MacroEditorDialog& dialog) { faults << Faults(&dialog); }),
                 2);
        // The same control shows up in several passes, so repeats are dropped before the list is
        // printed.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A slider is named after its label and tells its value and range; a
    // move by the keyboard changes the value it tells, and says so.
    void aSliderTellsItsValueAndItsChanges() {
        WindowRig rig;
        StartReady(rig);
        Click(rig.window->Button(app::kSectionHardware));
        auto* hardware =
            dynamic_cast<app::HardwareSection*>(rig.window->SectionById(app::kSectionHardware));
        QVERIFY(hardware != nullptr);
        skin::SkinSlider* slider = hardware->Bound(Slider::kCpi1).SliderControl();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(slider);
        QCOMPARE(iface->role(), QAccessible::Slider);
        // The slider's accessible name comes from its label.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("CPI 1 (LED OFF)"));
        QAccessibleValueInterface* value = ValueOf(slider);
        QVERIFY(value != nullptr);
        const double before = value->currentValue().toDouble();
        // The value part must mirror the slider's own value, minimum and maximum, and the range
        // must not be empty.
        QCOMPARE(before, static_cast<double>(slider->GetValue()));
        QCOMPARE(value->minimumValue().toDouble(), static_cast<double>(slider->Minimum()));
        QCOMPARE(value->maximumValue().toDouble(), static_cast<double>(slider->Maximum()));
        QVERIFY(value->minimumValue().toDouble() < value->maximumValue().toDouble());

        // ValueChanged events are collected while the key is pressed. The observer is cleared
        // right after, so no later event writes into this local vector.
        std::vector<std::pair<QObject*, QVariant>> events;
        skin::ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ValueChanged) {
                events.emplace_back(event.object(),
                                    static_cast<QAccessibleValueChangeEvent&>(event).value());
            }
        });
        slider->setFocus();
        // Right raises the value unless it is already at the maximum, where Left lowers it
        // instead, so the value always changes.
        QTest::keyClick(slider,
                        before < value->maximumValue().toDouble() ? Qt::Key_Right : Qt::Key_Left);
        skin::ObserveAccessibleEvents({});
        const double after = value->currentValue().toDouble();
        QVERIFY(after != before);
        QCOMPARE(after, static_cast<double>(slider->GetValue()));
        // The first event about the slider must carry its new value.
        const auto told = std::find_if(events.begin(), events.end(),
                                       [&](const auto& e) { return e.first == slider; });
        QVERIFY(told != events.end());
        QCOMPARE(told->second.toDouble(), after);
        // The number box beside it tells the same label.
        QCOMPARE(QAccessible::queryAccessibleInterface(hardware->Bound(Slider::kCpi1).Box())
                     ->text(QAccessible::Name),
                 QStringLiteral("CPI 1 (LED OFF)"));
    }

    // Check boxes and section tabs tell whether they are checked, and follow a click.
    void checkBoxesAndTabsTellTheirState() {
        WindowRig rig;
        StartReady(rig);
        Click(rig.window->Button(app::kSectionHardware));
        auto* hardware =
            dynamic_cast<app::HardwareSection*>(rig.window->SectionById(app::kSectionHardware));
        QVERIFY(hardware != nullptr);
        app::SkinCheckBox* box = hardware->AccelerationSwitch();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        // The check box's name is its caption, and it must say it can be checked.
        QCOMPARE(iface->text(QAccessible::Name), box->Caption());
        QVERIFY(iface->state().checkable);
        const bool was = box->IsChecked();
        QCOMPARE(bool(iface->state().checked), was);
        // Counts state-change events for this box whose checked flag changed; one click must
        // produce exactly one.
        int told = 0;
        skin::ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::StateChanged && event.object() == box &&
                static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked) {
                ++told;
            }
        });
        Click(box);
        skin::ObserveAccessibleEvents({});
        QCOMPARE(box->IsChecked(), !was);
        QCOMPARE(bool(iface->state().checked), !was);
        QCOMPARE(told, 1);

        // Hardware was clicked last, so only its tab may be checked and selected.
        for (int section : {app::kSectionHardware, app::kSectionWindows}) {
            QAccessibleInterface* tab =
                QAccessible::queryAccessibleInterface(rig.window->Button(section));
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(bool(tab->state().checked), section == app::kSectionHardware);
            QCOMPARE(bool(tab->state().selected), section == app::kSectionHardware);
        }
    }

    // The nine button drop-downs are named after their choice, labelled by
    // their "Button n" caption, and have their menu's lines as rows, closed
    // or open: ShowMenu opens the menu, Press on a row chooses it.
    void buttonDropDownsTellTheirChoiceAndRows() {
        WindowRig rig;
        StartReady(rig);
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        // The combo with index b belongs to Button b + 1: index 0 is labelled Button 1 and index 8
        // Button 9.
        for (int b = 0; b < 9; ++b) {
            skin::SkinComboBox* combo = buttons->Combo(b);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
            QCOMPARE(iface->role(), QAccessible::ComboBox);
            QVERIFY(!combo->SelectedText().isEmpty());
            QCOMPARE(iface->text(QAccessible::Name), combo->SelectedText());
            const auto labels = iface->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->text(QAccessible::Name),
                     QStringLiteral("Button %1").arg(b + 1));
            // The only child is the menu's rows as a popup. It exists even while the menu is
            // closed, so a reader can see the choices without opening it.
            QCOMPARE(iface->childCount(), 1);
            QAccessibleInterface* rows = iface->child(0);
            QCOMPARE(rows->role(), QAccessible::PopupMenu);
            QVERIFY(rows->childCount() >= 10);
            QCOMPARE(rows->child(0)->text(QAccessible::Name), QStringLiteral("Left Click"));
            // Exactly one row is checked, and it carries the drop-down's current choice.
            int checked = 0;
            for (int r = 0; r < rows->childCount(); ++r) {
                if (rows->child(r)->state().checked) {
                    ++checked;
                    QCOMPARE(rows->child(r)->text(QAccessible::Name), combo->SelectedText());
                }
            }
            QCOMPARE(checked, 1);
            // The combo offers a ShowMenu action, used at the end of this case.
            QVERIFY(iface->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));
        }
        // Press on a row of the closed drop-down of Button 4.
        skin::SkinComboBox* combo = buttons->Combo(3);
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(combo)->child(0);
        // The choice is whichever of Tilt Left and Tilt Right is not current, so pressing it must
        // change the selection.
        const QString choice = combo->SelectedText() == QStringLiteral("Tilt Left")
                                   ? QStringLiteral("Tilt Right")
                                   : QStringLiteral("Tilt Left");
        QAccessibleInterface* row = nullptr;
        for (int r = 0; r < rows->childCount(); ++r) {
            if (rows->child(r)->text(QAccessible::Name) == choice) {
                row = rows->child(r);
            }
        }
        QVERIFY(row != nullptr);
        QVERIFY(row->actionInterface() != nullptr);
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(combo->SelectedText(), choice);
        // The choice must reach the editor's data for button index 3, not only the drop-down's
        // text.
        QCOMPARE(QString::fromStdU16String(rig.window->Editor().Button(3).text), choice);
        QCOMPARE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name), choice);
        // ShowMenu opens that same menu under the drop-down.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(buttons->Combo(4));
        // ShowMenu opens the real menu. The combo's child then becomes that open menu, and the
        // combo reports itself as expanded.
        iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(buttons->OpenMenu() != nullptr && buttons->OpenMenu()->isVisible());
        QCOMPARE(iface->child(0)->object(), buttons->OpenMenu());
        QVERIFY(iface->state().expanded);
        // Closing the menu must clear the expanded state.
        buttons->OpenMenu()->CloseMenu(-1);
        QVERIFY(!iface->state().expanded);
        // The Language drop-down tells its choice before it was ever opened.
        app::OptionsSection* options = ShowOptions(rig);
        // The Language drop-down, never opened, must already report its choice and one label.
        QAccessibleInterface* language = QAccessible::queryAccessibleInterface(options->Language());
        QCOMPARE(language->text(QAccessible::Name), QStringLiteral("English"));
        QCOMPARE(language->relations(QAccessible::Label).size(), 1);
    }

    // Every number box tells the number it shows and its slider's range,
    // before it ever had the keyboard, and says when the number changes.
    void numberBoxesTellTheirNumberAndRange() {
        WindowRig rig;
        StartReady(rig);
        int boxes = 0;
        for (int section : {app::kSectionHardware, app::kSectionWindows}) {
            Click(rig.window->Button(section));
            // Only shown boxes tied to a slider are counted; the two sections together must hold
            // 11 of them.
            for (auto* box : rig.window->findChildren<skin::SkinEdit*>()) {
                if (!box->isVisible() || box->LinkedControl() == nullptr) {
                    continue;
                }
                ++boxes;
                QAccessibleValueInterface* value = ValueOf(box);
                QVERIFY(value != nullptr);
                const skin::SkinSlider* slider = box->LinkedControl();
                // A box reports its slider's range and the number it shows, even before it ever
                // had the keyboard.
                QCOMPARE(value->minimumValue().toDouble(), double(slider->Minimum()));
                QCOMPARE(value->maximumValue().toDouble(), double(slider->Maximum()));
                QVERIFY(value->minimumValue().toDouble() < value->maximumValue().toDouble());
                QCOMPARE(value->currentValue().toDouble(), box->text().toDouble());
                // A box reporting 0 passes only if its slider can go down to 0, so a box whose
                // number was never filled in is caught.
                QVERIFY2(value->currentValue().toDouble() != 0.0 || slider->Minimum() <= 0.0f,
                         qPrintable(box->accessibleName()));
            }
        }
        QCOMPARE(boxes, 11);
        Click(rig.window->Button(app::kSectionHardware));
        auto* hardware =
            dynamic_cast<app::HardwareSection*>(rig.window->SectionById(app::kSectionHardware));
        skin::SkinEdit* box = hardware->Bound(Slider::kCpi1).Box();
        std::vector<double> told;
        skin::ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ValueChanged && event.object() == box) {
                told.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toDouble());
            }
        });
        // The target is 1600 unless the box already reads 1600, then 2400, so setting it always
        // changes the value.
        const double target = ValueOf(box)->currentValue().toDouble() == 1600.0 ? 2400.0 : 1600.0;
        ValueOf(box)->setCurrentValue(target);
        skin::ObserveAccessibleEvents({});
        QCOMPARE(ValueOf(box)->currentValue().toDouble(), target);
        // Setting the value through the reader also moves the slider bound to the box.
        QCOMPARE(double(hardware->Bound(Slider::kCpi1).SliderControl()->GetValue()), target);
        // At least one ValueChanged about the box was reported, and the last one carries the
        // target.
        QVERIFY(!told.empty());
        QCOMPARE(told.back(), target);
    }

    // Check boxes are pressed and toggled by a reader; the Test area tells
    // it is disabled while it is drawn so; the LCD preview tells its lines.
    void checkBoxesTheTestAreaAndTheLcdTellWhatTheyShow() {
        WindowRig rig;
        StartReady(rig);
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QAccessibleInterface* lcd = QAccessible::queryAccessibleInterface(buttons->Lcd());
        QCOMPARE(lcd->role(), QAccessible::StaticText);
        // The LCD name must read like "800 CPI P1 1000Hz": a number, "CPI", P and one digit, then
        // a number followed by Hz.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ CPI P\\d \\d+Hz$"))
                     .match(lcd->text(QAccessible::Name))
                     .hasMatch(),
                 qPrintable(lcd->text(QAccessible::Name)));
        // The two handedness buttons and the five profile buttons each report themselves as radio
        // buttons.
        for (const bool left : {true, false}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(buttons->HandedButton(left))->role(),
                     QAccessible::RadioButton);
        }
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(QAccessible::queryAccessibleInterface(rig.window->Button(app::kIdProfile1 + p))
                         ->role(),
                     QAccessible::RadioButton);
        }

        Click(rig.window->Button(app::kSectionWindows));
        auto* windows =
            dynamic_cast<app::WindowsSection*>(rig.window->SectionById(app::kSectionWindows));
        app::SkinCheckBox* onePage = windows->OnePageBox();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(onePage);
        // The check box offers both Toggle and Press; on failure the offered actions are printed.
        const QStringList actions = box->actionInterface()->actionNames();
        QVERIFY2(actions.contains(QAccessibleActionInterface::toggleAction()) &&
                     actions.contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(actions.join(QLatin1Char(','))));
        const bool was = onePage->IsChecked();
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(onePage->IsChecked(), !was);
        // The toggle must reach the editor's setting, not only the box.
        QCOMPARE(rig.window->Editor().OnePage(), !was);

        app::DoubleClickTest* test = windows->TestArea();
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(test);
        QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Test"));
        // The area is an enabled widget, yet it tells a reader it is disabled until Start,
        // matching how it is drawn.
        QVERIFY(test->isEnabled());
        QVERIFY(area->state().disabled);
        test->Start();
        QVERIFY(!area->state().disabled);

        // The advice text is named after the topic it shows.
        Click(rig.window->Button(app::kIdAdviceOpen));
        // Opening the first advice topic shows the text box, whose name must equal the topic's
        // title.
        Click(ById<skin::SkinButton>(rig.window.get(), app::kIdAdviceFirstTopic));
        auto* text = rig.window->findChild<app::AdviceTextBox*>();
        QVERIFY(text != nullptr && text->isVisible());
        const QString title =
            ById<skin::SkinButton>(rig.window.get(), app::kIdAdviceTitle)->Caption();
        QVERIFY(!title.isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), title);
    }

    // The links are Tab stops that Enter and Space open, and a reader's
    // Press too; a link that finds no browser says so in the window.
    void linksAreReachedAndOpenedByTheKeyboard() {
        WindowRig rig;
        StartReady(rig);
        app::OptionsSection* options = ShowOptions(rig);
        int opened = 0;
        // The link ids run in sequence from Product Information to Support. Each link is opened
        // three times, by Return, by Space and by a reader's Press, and every opening adds one
        // URL.
        for (int id = app::kIdProductInformation; id <= app::kIdSupport; ++id) {
            app::LinkButton* link = options->Link(id);
            QVERIFY(link->focusPolicy() & Qt::TabFocus);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                link->setFocus();
                QTest::keyClick(link, key);
                QCOMPARE(rig.services.urls.size(), ++opened);
            }
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
            QVERIFY(iface->state().focusable);
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            ++opened;
            // A reader's Press may take effect only after the event loop runs, so the count is
            // waited for.
            QTRY_COMPARE(rig.services.urls.size(), opened);
        }
        // Tab from the first link goes on to the second.
        options->Link(app::kIdProductInformation)->setFocus();
        // Tab moves from the first link to the second, so links are Tab stops in order.
        QTest::keyClick(options->Link(app::kIdProductInformation), Qt::Key_Tab);
        QTRY_VERIFY(options->Link(app::kIdDownloads)->hasFocus());
        QVERIFY(rig.services.messages.isEmpty());
        // With no browser found, the window must say so and name the address it tried, which is
        // the last one opened.
        rig.services.browserFound = false;
        QTest::keyClick(options->Link(app::kIdDownloads), Qt::Key_Return);
        QTRY_VERIFY(rig.services.Said(QStringLiteral("No web browser")));
        QVERIFY(rig.services.Said(rig.services.urls.back().toString()));
    }

    // A button's popup menu has its lines as children, named, with the
    // current choice checked and "Assign Macro" leading to its submenu.
    void aPopupMenuHasItsLinesAsChildren() {
        WindowRig rig;
        StartReady(rig);
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        // Opening the menu of button index 3 directly, without a click, leaves it open for
        // OpenMenu to return.
        buttons->OpenButtonMenu(3);
        skin::SkinPopupMenu* menu = buttons->OpenMenu();
        QVERIFY(menu != nullptr && menu->isVisible());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(iface->role(), QAccessible::PopupMenu);
        // The children are all the menu's lines, separators included. Each child sits at its own
        // index and has the menu as parent.
        QCOMPARE(iface->childCount(), menu->ItemCount());
        int checked = 0;
        int submenus = 0;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            QVERIFY(item != nullptr);
            QCOMPARE(iface->indexOfChild(item), i);
            QCOMPARE(item->parent(), iface);
            if (item->role() == QAccessible::Separator) {
                continue;
            }
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->text(QAccessible::Name), menu->IndexText(i));
            QVERIFY2(!item->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
            // A line is checked exactly when the menu draws a mark beside it.
            QCOMPARE(bool(item->state().checked),
                     menu->IndexMark(i) != skin::SkinPopupMenu::Mark::None);
            checked += item->state().checked ? 1 : 0;
            // A line with a submenu reports that it has a popup and holds the submenu as its only
            // child.
            if (menu->Submenu(i) != nullptr) {
                ++submenus;
                QVERIFY(item->state().hasPopup);
                QCOMPARE(item->childCount(), 1);
                QCOMPARE(item->child(0)->object(), menu->Submenu(i));
                QCOMPARE(item->child(0)->role(), QAccessible::PopupMenu);
            }
        }
        // Exactly one line holds the current choice, and at least one line leads to a submenu.
        QCOMPARE(checked, 1);
        QVERIFY(submenus >= 1);
        // The menu is closed before the rig is torn down.
        menu->CloseMenu(0);
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    // PrivateHome is declared before QApplication, so it is built before the application and
    // destroyed after it.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
