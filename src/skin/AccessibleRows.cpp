// SPDX-License-Identifier: GPL-2.0-or-later
// The rows a control draws itself, each an accessible child of the control.
#include <QPointer>
#include <map>

#include "skin/AccessibleControls.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinList.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinSliderList.h"

namespace zul::skin {

namespace {

// One row of a control that draws its rows itself.
class RowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The owner is held through a QPointer, so a row that outlives its control sees null and
    // reports itself invalid instead of touching a destroyed widget. The row number is fixed when
    // the row is made.
    RowAccessible(QWidget* owner, int row) : owner_(owner), row_(row) {}

    // Only the action interface is exposed, and every other interface type yields null.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    // A row is chosen as a click on it would choose it.
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A row stays valid while its owner lives and its number is below the owner's current row
    // count. Rows made before the control shrank therefore turn invalid instead of being deleted,
    // and the methods below check this before asking the owner anything.
    bool isValid() const override { return owner_ != nullptr && row_ < Owner()->childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner()->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // Hit testing stops at the row; a submenu is reached through child(0) instead.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is the owner control's interface, looked up on each call rather than stored.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    // The only possible child is the submenu at index 0. Any other interface, or a row without a
    // submenu, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && childCount() > 0 && child == this->child(0) ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

  private:
    QAccessibleInterface* Owner() const {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }

    QPointer<QWidget> owner_;
    int row_;
};

// A control whose children are rows it draws: rows are made once each and
// kept by Qt's registry until the control's interface goes.
class RowsAccessible : public ControlAccessible {
  public:
    // rowRole is the role every row reports unless RowRole is overridden, as the menu does for
    // separators.
    RowsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role rowRole)
        : ControlAccessible(widget, role), rowRole_(rowRole) {}
    // Each row was registered in Qt's registry by child(); its id is released here so no row
    // interface outlives the control's interface.
    ~RowsAccessible() override {
        for (const auto& [row, id] : rows_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Subclasses supply these. RowRect is in the control's own coordinates, and RowAccessible maps
    // it to the screen.
    virtual int RowCount() const = 0;
    virtual QString RowText(int row) const = 0;
    virtual QRect RowRect(int row) const = 0;
    // Lets a subclass add to the state a row starts with: selectable, and invisible when the owner
    // is hidden.
    virtual void RowState(int /*row*/, QAccessible::State& /*s*/) const {}
    virtual QWidget* RowSubmenu(int /*row*/) const { return nullptr; }
    virtual QAccessible::Role RowRole(int /*row*/) const { return rowRole_; }
    // Whether a reader may choose the row, and choosing it.
    virtual bool RowPressable(int /*row*/) const { return false; }
    virtual void RowPress(int /*row*/) {}

    // Row count and child count are the same number, which is what RowAccessible::isValid compares
    // against.
    int childCount() const override { return RowCount(); }
    // Rows are created on first request and cached by index in rows_, so repeated queries for one
    // index return the same registered interface. The map is mutable because child() is const. An
    // out-of-range index yields null and creates nothing.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= RowCount()) {
            return nullptr;
        }
        auto found = rows_.find(index);
        if (found == rows_.end()) {
            auto* row = new RowAccessible(widget(), index);
            found = rows_.emplace(index, QAccessible::registerAccessibleInterface(row)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    // Only cached rows are searched. A cached row whose index is now beyond RowCount, because the
    // control shrank, is reported as not a child.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : rows_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return row < RowCount() ? row : -1;
            }
        }
        return -1;
    }
    // x and y are screen coordinates, matched against each row's screen rectangle. Rows are tested
    // from 0 upward, creating interfaces as needed, and the first hit wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < RowCount(); ++row) {
            if (child(row)->rect().contains(x, y)) {
                return child(row);
            }
        }
        return nullptr;
    }

  private:
    QAccessible::Role rowRole_;
    mutable std::map<int, QAccessible::Id> rows_;
};

// Reaches the owner's row-drawing interface, so a row can ask its owner for text, geometry, state
// and actions by row number.
RowsAccessible* RowsOf(QWidget* owner) {
    return dynamic_cast<RowsAccessible*>(QAccessible::queryAccessibleInterface(owner));
}

QAccessibleInterface* RowAccessible::child(int index) const {
    // Only index 0 can hold a child: the submenu's interface, when the row opens one.
    QWidget* submenu = index == 0 && isValid() ? RowsOf(owner_)->RowSubmenu(row_) : nullptr;
    return submenu != nullptr ? QAccessible::queryAccessibleInterface(submenu) : nullptr;
}

int RowAccessible::childCount() const {
    return isValid() && RowsOf(owner_)->RowSubmenu(row_) != nullptr ? 1 : 0;
}

// The press action is offered only while the owner says the row may be chosen; otherwise the list
// is empty.
QStringList RowAccessible::actionNames() const {
    return isValid() && RowsOf(owner_)->RowPressable(row_) ? QStringList{pressAction()}
                                                           : QStringList();
}

void RowAccessible::doAction(const QString& name) {
    // Validity and pressability are checked again here, since either may have changed after the
    // action names were read.
    if (name == pressAction() && isValid() && RowsOf(owner_)->RowPressable(row_)) {
        // The lambda copies the QPointer and the row number, not this, because the row interface
        // may be gone when the deferred action runs. If the owner was destroyed by then, the press
        // is skipped.
        AfterRequest(owner_, [owner = owner_, row = row_] {
            if (RowsAccessible* rows = owner ? RowsOf(owner) : nullptr) {
                rows->RowPress(row);
            }
        });
    }
}

QString RowAccessible::text(QAccessible::Text t) const {
    // Only the name text is given; description, value and every other text stay empty.
    return isValid() && t == QAccessible::Name ? RowsOf(owner_)->RowText(row_) : QString();
}

QAccessible::Role RowAccessible::role() const {
    return isValid() ? RowsOf(owner_)->RowRole(row_) : QAccessible::NoRole;
}

QRect RowAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect local = RowsOf(owner_)->RowRect(row_);
    // The row keeps its size, and only its top-left corner is mapped to global coordinates.
    return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State RowAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // An invalid row reports only the invalid flag. A valid row starts selectable and is invisible
    // exactly when the owner is hidden, and the owning control adds the rest.
    s.invisible = !owner_->isVisible();
    s.selectable = true;
    RowsOf(owner_)->RowState(row_, s);
    return s;
}

class ListAccessible final : public RowsAccessible {
  public:
    explicit ListAccessible(SkinList* list)
        : RowsAccessible(list, QAccessible::List, QAccessible::ListItem) {}

    int RowCount() const override { return static_cast<int>(List()->Rows().size()); }
    QString RowText(int row) const override { return List()->ShownText(row); }
    // Rows are stacked from the first visible row, so row 5 with first visible row 3 starts at 2 ×
    // kRowHeight. Rows scrolled above the view get a negative top.
    QRect RowRect(int row) const override {
        return QRect(0, (row - List()->FirstVisible()) * SkinList::kRowHeight, List()->width(),
                     SkinList::kRowHeight);
    }
    void RowState(int row, QAccessible::State& s) const override {
        s.selected = row == List()->Selected();
        // With first visible row 3 and 4 visible rows, rows 3 to 6 are on screen and every other
        // row is offscreen.
        s.offscreen =
            row < List()->FirstVisible() || row >= List()->FirstVisible() + List()->VisibleRows();
    }

  private:
    SkinList* List() const { return static_cast<SkinList*>(object()); }
};

class ComboListAccessible final : public RowsAccessible {
  public:
    explicit ComboListAccessible(SkinComboList* list)
        : RowsAccessible(list, QAccessible::List, QAccessible::ListItem) {}

    // Rows are the combo box's entries, reached through the list's ComboBox, while geometry and
    // highlight come from the list itself.
    int RowCount() const override { return static_cast<int>(Combo()->Entries().size()); }
    QString RowText(int row) const override { return Combo()->Entries().at(row); }
    QRect RowRect(int row) const override { return List()->RowRect(row); }
    void RowState(int row, QAccessible::State& s) const override {
        s.selected = row == Combo()->Selected();
        // A row counts as focused only while the list is open and has it highlighted.
        s.focused = row == List()->Highlighted() && List()->IsOpen();
    }
    // Every row is pressable while the list is enabled.
    bool RowPressable(int /*row*/) const override { return List()->isEnabled(); }
    void RowPress(int row) override {
        // The list is closed first, and then the combo box selects the entry.
        List()->Close();
        Combo()->SelectEntry(row, true);
    }

  private:
    SkinComboList* List() const { return static_cast<SkinComboList*>(object()); }
    SkinComboBox* Combo() const { return qobject_cast<SkinComboBox*>(List()->ComboBox()); }
    // The drop-down list takes its name from its combo box rather than from itself.
    QString Caption() const override { return AccessibleNameOf(List()->ComboBox()); }
};

class TimelineAccessible final : public RowsAccessible {
  public:
    explicit TimelineAccessible(SkinSliderList* list)
        : RowsAccessible(list, QAccessible::List, QAccessible::ListItem) {}

    // Timeline rows are the slider list's bars, named by each bar's name, and none of them can be
    // pressed.
    int RowCount() const override { return static_cast<int>(Bars().Bars().size()); }
    QString RowText(int row) const override { return Bars().Bars()[row].name; }
    QRect RowRect(int row) const override { return Bars().BarRect(row); }
    void RowState(int row, QAccessible::State& s) const override {
        s.selected = row == Bars().Selected();
    }

  private:
    const SkinSliderList& Bars() const { return *static_cast<SkinSliderList*>(object()); }
};

class MenuAccessible final : public RowsAccessible {
  public:
    explicit MenuAccessible(SkinPopupMenu* menu)
        : RowsAccessible(menu, QAccessible::PopupMenu, QAccessible::MenuItem) {}

    int RowCount() const override { return Menu()->ItemCount(); }
    QString RowText(int row) const override { return Menu()->IndexText(row); }
    QRect RowRect(int row) const override { return Menu()->ItemRect(row); }
    void RowState(int row, QAccessible::State& s) const override {
        const SkinPopupMenu::Mark mark = Menu()->IndexMark(row);
        s.checkable = mark != SkinPopupMenu::Mark::None;
        // Any mark other than None makes the row both checkable and checked, so the two flags
        // always agree.
        s.checked = s.checkable;
        s.disabled = !Menu()->IndexEnabled(row);
        s.focused = row == Menu()->Highlighted();
        // hasPopup and RowSubmenu both come from Submenu, so a row announcing a popup also has
        // that submenu as its child.
        s.hasPopup = Menu()->Submenu(row) != nullptr;
    }
    QWidget* RowSubmenu(int row) const override { return Menu()->Submenu(row); }
    // A disabled item cannot be pressed, and pressing an enabled one activates it in the menu.
    bool RowPressable(int row) const override { return Menu()->IndexEnabled(row); }
    void RowPress(int row) override { Menu()->Activate(row); }
    QAccessible::Role RowRole(int row) const override {
        // A row with no text, disabled and without a submenu is reported as a separator; any other
        // row is a menu item.
        return Menu()->IndexText(row).isEmpty() && !Menu()->IndexEnabled(row) &&
                       Menu()->Submenu(row) == nullptr
                   ? QAccessible::Separator
                   : QAccessible::MenuItem;
    }

  private:
    SkinPopupMenu* Menu() const { return static_cast<SkinPopupMenu*>(object()); }
};

}  // namespace

// The first cast that succeeds decides which interface is made, and a widget of none of these
// types gets null.
QAccessibleInterface* RowsInterfaceFor(QWidget* widget) {
    if (auto* l = qobject_cast<SkinComboList*>(widget)) {
        return new ComboListAccessible(l);
    }
    if (auto* l = qobject_cast<SkinList*>(widget)) {
        return new ListAccessible(l);
    }
    if (auto* l = qobject_cast<SkinSliderList*>(widget)) {
        return new TimelineAccessible(l);
    }
    if (auto* m = qobject_cast<SkinPopupMenu*>(widget)) {
        return new MenuAccessible(m);
    }
    return nullptr;
}

}  // namespace zul::skin
