// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <map>

#include "skin/KeyCapture.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinCaption.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinEdit.h"
#include "skin/SkinImageButton.h"
#include "skin/SkinList.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSlider.h"
#include "skin/SkinSliderList.h"
#include "skin/SkinSpinBox.h"
#include "skin/SkinTextBox.h"

namespace zul::skin {

QString AccessibleNameOf(const QWidget* widget, const QString& caption) {
    if (!widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    if (!caption.trimmed().isEmpty()) {
        return caption.trimmed();
    }
    if (!widget->accessibleDescription().isEmpty()) {
        return widget->accessibleDescription();
    }
    return widget->toolTip();
}

namespace {
std::function<void(QAccessibleEvent&)>& Observer() {
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}
}  // namespace

void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer) {
    Observer() = std::move(observer);
}

void NotifyValueChanged(QWidget* widget, const QVariant& value) {
    QAccessibleValueChangeEvent event(widget, value);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void NotifyCheckedChanged(QWidget* widget, bool /*checked*/) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void NotifyRowFocus(QWidget* widget, int row) {
    if (row >= 0 && QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyPopup(QWidget* menu, bool shown) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(menu,
                               shown ? QAccessible::PopupMenuStart : QAccessible::PopupMenuEnd);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

// A control of one role whose name comes from AccessibleNameOf.
class ControlAccessible : public QAccessibleWidget {
  public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return AccessibleNameOf(widget(), Caption());
        }
        if (t == QAccessible::Value) {
            return Value();
        }
        return QAccessibleWidget::text(t);
    }

  protected:
    virtual QString Caption() const { return {}; }
    virtual QString Value() const { return {}; }
};

class ButtonAccessible final : public ControlAccessible {
  public:
    explicit ButtonAccessible(SkinButton* button)
        : ControlAccessible(button,
                            button->IsToggle() ? QAccessible::CheckBox : QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Button()->IsToggle()) {
            s.checkable = true;
            s.checked = Button()->IsChecked();
        }
        // A checked toggle looks pressed; only a plain button is.
        s.pressed = !Button()->IsToggle() && Button()->CurrentLook() == SkinButton::Look::Pressed;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && widget()->isEnabled()) {
            Button()->Click();
        }
    }

  private:
    SkinButton* Button() const { return static_cast<SkinButton*>(object()); }
    QString Caption() const override { return Button()->Caption(); }
};

// A control that shows a number in a range.
class ValueAccessible : public ControlAccessible, public QAccessibleValueInterface {
  public:
    using ControlAccessible::ControlAccessible;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return ControlAccessible::interface_cast(t);
    }
    QVariant minimumStepSize() const override { return 1.0; }

  protected:
    QString Value() const override { return currentValue().toString(); }
};

class SliderAccessible final : public ValueAccessible {
  public:
    explicit SliderAccessible(SkinSlider* slider) : ValueAccessible(slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return Slider()->GetValue(); }
    void setCurrentValue(const QVariant& value) override { Slider()->SetValue(value.toFloat()); }
    QVariant minimumValue() const override {
        return std::min(Slider()->Minimum(), Slider()->Maximum());
    }
    QVariant maximumValue() const override {
        return std::max(Slider()->Minimum(), Slider()->Maximum());
    }

  private:
    SkinSlider* Slider() const { return static_cast<SkinSlider*>(object()); }
};

class ScrollBarAccessible final : public ValueAccessible {
  public:
    explicit ScrollBarAccessible(SkinScrollBar* bar)
        : ValueAccessible(bar, QAccessible::ScrollBar) {}

    QVariant currentValue() const override { return Bar()->Pos(); }
    void setCurrentValue(const QVariant& value) override { Bar()->SetPos(value.toInt()); }
    QVariant minimumValue() const override { return Bar()->Minimum(); }
    QVariant maximumValue() const override { return Bar()->Maximum(); }

  private:
    SkinScrollBar* Bar() const { return static_cast<SkinScrollBar*>(object()); }
};

// A number box: its value, and its range when it has one.
class EditAccessible final : public ValueAccessible {
  public:
    explicit EditAccessible(SkinEdit* edit) : ValueAccessible(edit, QAccessible::SpinBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        return s;
    }
    QVariant currentValue() const override { return Edit()->Value(); }
    void setCurrentValue(const QVariant& value) override {
        Edit()->SetTextAndParse(SkinEdit::FormatValue(value.toFloat(), false));
        Edit()->CommitTyped();
    }
    QVariant minimumValue() const override { return Edit()->Minimum(); }
    QVariant maximumValue() const override { return Edit()->Maximum(); }

  private:
    SkinEdit* Edit() const { return static_cast<SkinEdit*>(object()); }
    QString Value() const override { return Edit()->text(); }
};

// The key field: a key's name, or a number typed in numeric entry.
class KeyFieldAccessible final : public ControlAccessible {
  public:
    explicit KeyFieldAccessible(KeyNameEdit* edit)
        : ControlAccessible(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !static_cast<KeyNameEdit*>(object())->isReadOnly();
        s.readOnly = !s.editable;
        return s;
    }

  private:
    QString Value() const override { return static_cast<KeyNameEdit*>(object())->text(); }
};

class SpinBoxAccessible final : public ValueAccessible {
  public:
    explicit SpinBoxAccessible(SkinSpinBox* box) : ValueAccessible(box, QAccessible::SpinBox) {}

    QVariant currentValue() const override { return Box()->Value(); }
    void setCurrentValue(const QVariant& value) override { Box()->SetValue(value.toFloat()); }
    QVariant minimumValue() const override { return Box()->Field()->Minimum(); }
    QVariant maximumValue() const override { return Box()->Field()->Maximum(); }

  private:
    SkinSpinBox* Box() const { return static_cast<SkinSpinBox*>(object()); }
};

class ComboAccessible final : public ControlAccessible {
  public:
    explicit ComboAccessible(SkinComboBox* combo)
        : ControlAccessible(combo, QAccessible::ComboBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expanded = Combo()->List() != nullptr && Combo()->List()->IsOpen();
        s.collapsed = !s.expanded;
        return s;
    }
    // The drop-down list is a window of its own; a reader finds it as the combo's child.
    int childCount() const override { return Combo()->List() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Combo()->List() != nullptr
                   ? QAccessible::queryAccessibleInterface(Combo()->List())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Combo()->List() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() && Combo()->List() != nullptr) {
            Combo()->List()->Open();
        }
    }

  private:
    SkinComboBox* Combo() const { return static_cast<SkinComboBox*>(object()); }
    QString Value() const override { return Combo()->SelectedText(); }
};

// One row of a control that draws its rows itself.
class RowAccessible final : public QAccessibleInterface {
  public:
    RowAccessible(QWidget* owner, int row) : owner_(owner), row_(row) {}

    bool isValid() const override { return owner_ != nullptr && row_ < Owner()->childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner()->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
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
    RowsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role rowRole)
        : ControlAccessible(widget, role), rowRole_(rowRole) {}
    ~RowsAccessible() override {
        for (const auto& [row, id] : rows_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    virtual int RowCount() const = 0;
    virtual QString RowText(int row) const = 0;
    virtual QRect RowRect(int row) const = 0;
    virtual void RowState(int /*row*/, QAccessible::State& /*s*/) const {}
    virtual QWidget* RowSubmenu(int /*row*/) const { return nullptr; }
    virtual QAccessible::Role RowRole(int /*row*/) const { return rowRole_; }

    int childCount() const override { return RowCount(); }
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
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : rows_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return row < RowCount() ? row : -1;
            }
        }
        return -1;
    }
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

RowsAccessible* RowsOf(QWidget* owner) {
    return dynamic_cast<RowsAccessible*>(QAccessible::queryAccessibleInterface(owner));
}

QAccessibleInterface* RowAccessible::child(int index) const {
    QWidget* submenu = index == 0 && isValid() ? RowsOf(owner_)->RowSubmenu(row_) : nullptr;
    return submenu != nullptr ? QAccessible::queryAccessibleInterface(submenu) : nullptr;
}

int RowAccessible::childCount() const {
    return isValid() && RowsOf(owner_)->RowSubmenu(row_) != nullptr ? 1 : 0;
}

QString RowAccessible::text(QAccessible::Text t) const {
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
    return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State RowAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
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
    QRect RowRect(int row) const override {
        return QRect(0, (row - List()->FirstVisible()) * SkinList::kRowHeight, List()->width(),
                     SkinList::kRowHeight);
    }
    void RowState(int row, QAccessible::State& s) const override {
        s.selected = row == List()->Selected();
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

    int RowCount() const override { return static_cast<int>(Combo()->Entries().size()); }
    QString RowText(int row) const override { return Combo()->Entries().at(row); }
    QRect RowRect(int row) const override { return List()->RowRect(row); }
    void RowState(int row, QAccessible::State& s) const override {
        s.selected = row == Combo()->Selected();
        s.focused = row == List()->Highlighted() && List()->IsOpen();
    }

  private:
    SkinComboList* List() const { return static_cast<SkinComboList*>(object()); }
    SkinComboBox* Combo() const { return qobject_cast<SkinComboBox*>(List()->ComboBox()); }
    QString Caption() const override { return AccessibleNameOf(List()->ComboBox()); }
};

class TimelineAccessible final : public RowsAccessible {
  public:
    explicit TimelineAccessible(SkinSliderList* list)
        : RowsAccessible(list, QAccessible::List, QAccessible::ListItem) {}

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
        s.checked = s.checkable;
        s.disabled = !Menu()->IndexEnabled(row);
        s.focused = row == Menu()->Highlighted();
        s.hasPopup = Menu()->Submenu(row) != nullptr;
    }
    QWidget* RowSubmenu(int row) const override { return Menu()->Submenu(row); }
    QAccessible::Role RowRole(int row) const override {
        return Menu()->IndexText(row).isEmpty() && !Menu()->IndexEnabled(row) &&
                       Menu()->Submenu(row) == nullptr
                   ? QAccessible::Separator
                   : QAccessible::MenuItem;
    }

  private:
    SkinPopupMenu* Menu() const { return static_cast<SkinPopupMenu*>(object()); }
};

class CaptionAccessible final : public ControlAccessible {
  public:
    explicit CaptionAccessible(SkinCaption* caption)
        : ControlAccessible(caption, QAccessible::StaticText) {}

  private:
    QString Caption() const override { return static_cast<SkinCaption*>(object())->Text(); }
};

class TextBoxAccessible final : public ControlAccessible {
  public:
    explicit TextBoxAccessible(SkinTextBox* box)
        : ControlAccessible(box, QAccessible::StaticText) {}

  private:
    QString Caption() const override {
        return static_cast<SkinTextBox*>(object())->Text().section(QLatin1Char('\n'), 0, 0);
    }
    QString Value() const override { return static_cast<SkinTextBox*>(object())->Text(); }
};

class BarAccessible final : public ValueAccessible {
  public:
    explicit BarAccessible(SkinBarBase* bar) : ValueAccessible(bar, QAccessible::ProgressBar) {}

    QVariant currentValue() const override { return Bar()->Pos(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant minimumValue() const override { return Bar()->Minimum(); }
    QVariant maximumValue() const override { return Bar()->Maximum(); }

  private:
    SkinBarBase* Bar() const { return static_cast<SkinBarBase*>(object()); }
};

// A control of the program, told by its registered traits.
class TraitsAccessible final : public ControlAccessible {
  public:
    TraitsAccessible(QWidget* widget, const AccessibleTraits& traits)
        : ControlAccessible(widget, traits.role), traits_(traits) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (traits_.checked) {
            const std::optional<bool> checked = traits_.checked(*widget());
            s.checkable = checked.has_value();
            s.checked = checked.value_or(false);
        }
        return s;
    }

  private:
    QString Caption() const override {
        return traits_.caption ? traits_.caption(*widget()) : QString();
    }
    // Copied: the registry may grow while the interface lives.
    AccessibleTraits traits_;
};

std::map<const QMetaObject*, AccessibleTraits>& Registry() {
    static std::map<const QMetaObject*, AccessibleTraits> registry;
    return registry;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    // Asked once per class of the object's hierarchy, most derived first:
    // answer for the object itself at the first question.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    for (const QMetaObject* type = object->metaObject(); type != nullptr;
         type = type->superClass()) {
        const auto found = Registry().find(type);
        if (found != Registry().end()) {
            return new TraitsAccessible(widget, found->second);
        }
    }
    if (auto* b = qobject_cast<SkinButton*>(widget)) {
        return new ButtonAccessible(b);
    }
    if (auto* b = qobject_cast<SkinImageButton*>(widget)) {
        return new ControlAccessible(b, QAccessible::Button);
    }
    if (auto* s = qobject_cast<SkinSlider*>(widget)) {
        return new SliderAccessible(s);
    }
    if (auto* s = qobject_cast<SkinScrollBar*>(widget)) {
        return new ScrollBarAccessible(s);
    }
    if (auto* k = qobject_cast<KeyNameEdit*>(widget)) {
        return new KeyFieldAccessible(k);
    }
    if (auto* e = qobject_cast<SkinEdit*>(widget)) {
        return new EditAccessible(e);
    }
    if (auto* s = qobject_cast<SkinSpinBox*>(widget)) {
        return new SpinBoxAccessible(s);
    }
    if (auto* c = qobject_cast<SkinComboBox*>(widget)) {
        return new ComboAccessible(c);
    }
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
    if (auto* c = qobject_cast<SkinCaption*>(widget)) {
        return new CaptionAccessible(c);
    }
    if (auto* t = qobject_cast<SkinTextBox*>(widget)) {
        return new TextBoxAccessible(t);
    }
    if (auto* b = qobject_cast<SkinBarBase*>(widget)) {
        return new BarAccessible(b);
    }
    if (auto* k = qobject_cast<KeyCapture*>(widget)) {
        return new ControlAccessible(k, QAccessible::EditableText);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void RegisterAccessible(const QMetaObject& type, AccessibleTraits traits) {
    InstallAccessibility();
    Registry().insert_or_assign(&type, std::move(traits));
}

}  // namespace zul::skin
