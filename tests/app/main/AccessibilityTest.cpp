// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader finds in the main window and the macro editor: every
// control a user can reach has a name and the role of its kind, sliders and
// check boxes tell their value and state, menus their lines.
#include <QAccessible>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/settings/BoundSlider.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/SectionWidgets.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinButton.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinSlider.h"
#include "support/PrivateHome.h"

namespace zul::test {

namespace {

// The role each kind of control must have; most derived kinds first.
struct KindRole {
    const char* kind;
    QAccessible::Role role;
};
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
    if (const auto* button = qobject_cast<const skin::SkinButton*>(widget)) {
        return button->IsToggle() ? QAccessible::CheckBox : QAccessible::Button;
    }
    for (const KindRole& row : kRoles) {
        if (widget->inherits(row.kind)) {
            return row.role;
        }
    }
    return QAccessible::NoRole;
}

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
    Collect(QAccessible::queryAccessibleInterface(top), reached, 0);
    QStringList faults;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        const QAccessible::Role expected = ExpectedRole(widget);
        const bool interactive =
            widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() != Qt::NoFocus || expected != QAccessible::NoRole);
        if (!interactive || widget->isWindow()) {
            continue;
        }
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
        if (expected != QAccessible::NoRole
                ? role != expected
                : role == QAccessible::Client || role == QAccessible::NoRole) {
            faults << what + QStringLiteral(": role %1").arg(role);
        }
    }
    return faults;
}

QAccessibleValueInterface* ValueOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->valueInterface();
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
  private Q_SLOTS:
    void initTestCase() { skin::InstallAccessibility(); }

    // Each section shown in turn, with the advice panel shut and open, and
    // the macro editor in both its modes: every control a user reaches is in the tree, named,
    // with the role of its kind.
    void everyControlHasANameAndTheRoleOfItsKind() {
        WindowRig rig;
        StartReady(rig);
        QStringList faults;
        for (int section : {app::kSectionHardware, app::kSectionWindows, app::kSectionOptions,
                            app::kSectionButtons}) {
            Click(rig.window->Button(section));
            faults << Faults(rig.window.get());
            Click(rig.window->Button(app::kIdAdviceOpen));
            faults << Faults(rig.window.get());
            Click(rig.window->Button(app::kIdAdviceClose));
        }
        QCOMPARE(ShowBothMacroEditors(
                     rig, [&](app::MacroEditorDialog& dialog) { faults << Faults(&dialog); }),
                 2);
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
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("CPI 1 (LED OFF)"));
        QAccessibleValueInterface* value = ValueOf(slider);
        QVERIFY(value != nullptr);
        const double before = value->currentValue().toDouble();
        QCOMPARE(before, static_cast<double>(slider->GetValue()));
        QCOMPARE(value->minimumValue().toDouble(), static_cast<double>(slider->Minimum()));
        QCOMPARE(value->maximumValue().toDouble(), static_cast<double>(slider->Maximum()));
        QVERIFY(value->minimumValue().toDouble() < value->maximumValue().toDouble());

        std::vector<std::pair<QObject*, QVariant>> events;
        skin::ObserveAccessibleEvents([&](QAccessibleEvent& event) {
            if (event.type() == QAccessible::ValueChanged) {
                events.emplace_back(event.object(),
                                    static_cast<QAccessibleValueChangeEvent&>(event).value());
            }
        });
        slider->setFocus();
        QTest::keyClick(slider,
                        before < value->maximumValue().toDouble() ? Qt::Key_Right : Qt::Key_Left);
        skin::ObserveAccessibleEvents({});
        const double after = value->currentValue().toDouble();
        QVERIFY(after != before);
        QCOMPARE(after, static_cast<double>(slider->GetValue()));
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
        QCOMPARE(iface->text(QAccessible::Name), box->Caption());
        QVERIFY(iface->state().checkable);
        const bool was = box->IsChecked();
        QCOMPARE(bool(iface->state().checked), was);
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

        for (int section : {app::kSectionHardware, app::kSectionWindows}) {
            QAccessibleInterface* tab =
                QAccessible::queryAccessibleInterface(rig.window->Button(section));
            QCOMPARE(tab->role(), QAccessible::CheckBox);
            QCOMPARE(bool(tab->state().checked), section == app::kSectionHardware);
        }
    }

    // A button's popup menu has its lines as children, named, with the
    // current choice checked and "Assign Macro" leading to its submenu.
    void aPopupMenuHasItsLinesAsChildren() {
        WindowRig rig;
        StartReady(rig);
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        buttons->OpenButtonMenu(3);
        skin::SkinPopupMenu* menu = buttons->OpenMenu();
        QVERIFY(menu != nullptr && menu->isVisible());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(iface->role(), QAccessible::PopupMenu);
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
            QCOMPARE(bool(item->state().checked),
                     menu->IndexMark(i) != skin::SkinPopupMenu::Mark::None);
            checked += item->state().checked ? 1 : 0;
            if (menu->Submenu(i) != nullptr) {
                ++submenus;
                QVERIFY(item->state().hasPopup);
                QCOMPARE(item->childCount(), 1);
                QCOMPARE(item->child(0)->object(), menu->Submenu(i));
                QCOMPARE(item->child(0)->role(), QAccessible::PopupMenu);
            }
        }
        QCOMPARE(checked, 1);
        QVERIFY(submenus >= 1);
        menu->CloseMenu(0);
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
