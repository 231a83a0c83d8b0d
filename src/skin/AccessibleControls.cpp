// SPDX-License-Identifier: GPL-2.0-or-later
#include <QAccessibleValueInterface>
#include <algorithm>

#include "skin/AccessibleControls.h"
#include "skin/KeyCapture.h"
#include "skin/KeyNameEdit.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinBars.h"
#include "skin/SkinButton.h"
#include "skin/SkinCaption.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinComboList.h"
#include "skin/SkinEdit.h"
#include "skin/SkinImageButton.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinScrollBar.h"
#include "skin/SkinSlider.h"
#include "skin/SkinSpinBox.h"
#include "skin/SkinTextBox.h"

namespace zul::skin {

namespace {

// The role is taken from the button on every query rather than fixed at construction. Toggle
// buttons report checkable and checked, and toggles in the PageTab role also report selected.
class ButtonAccessible final : public ControlAccessible {
  public:
    explicit ButtonAccessible(SkinButton* button)
        : ControlAccessible(button, button->AccessibleRole()) {}

    // The owner may name the kind after the interface was made.
    QAccessible::Role role() const override { return Button()->AccessibleRole(); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Button()->IsToggle()) {
            s.checkable = true;
            s.checked = Button()->IsChecked();
            // A tab is the one chosen of its row.
            if (role() == QAccessible::PageTab) {
                s.selectable = true;
                s.selected = s.checked;
            }
        }
        // A checked toggle looks pressed; only a plain button is.
        s.pressed = !Button()->IsToggle() && Button()->CurrentLook() == SkinButton::Look::Pressed;
        return s;
    }
    // A disabled button offers only the base actions. An enabled one offers press, and toggle is
    // added only when it is a toggle in the CheckBox role.
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
            if (Button()->IsToggle() && role() == QAccessible::CheckBox) {
                names << toggleAction();
            }
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Both actions end in a click, queued through AfterRequest so it runs after the
        // accessibility call has returned.
        if ((name == pressAction() || name == toggleAction()) && widget()->isEnabled()) {
            AfterRequest(Button(), [button = Button()] { button->Click(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    // The cast holds because ControlInterfaceFor creates this class only for a SkinButton. The
    // other casting accessors below rest on the same rule.
    SkinButton* Button() const { return static_cast<SkinButton*>(object()); }
    QString Caption() const override { return Button()->Caption(); }
};

// A control that shows a number in a range.
class ValueAccessible : public ControlAccessible, public QAccessibleValueInterface {
  public:
    using ControlAccessible::ControlAccessible;

    // Exposes the value interface for every derived control. Any other interface type falls
    // through to ControlAccessible.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return ControlAccessible::interface_cast(t);
    }
    QVariant minimumStepSize() const override { return 1.0; }

  protected:
    // The spoken value is currentValue() as text. EditAccessible and the key field override this
    // with the field's own text.
    QString Value() const override { return currentValue().toString(); }
};

class SliderAccessible final : public ValueAccessible {
  public:
    explicit SliderAccessible(SkinSlider* slider) : ValueAccessible(slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return Slider()->GetValue(); }
    void setCurrentValue(const QVariant& value) override { Slider()->SetValue(value.toFloat()); }
    // Minimum and maximum are ordered, so a reversed slider reports an ascending range. Minimum
    // 100 and Maximum 0 give 0..100.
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
    // Scroll positions are whole numbers, so the requested value is truncated with toInt.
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
    // The number on screen: the owner may write the text without going
    // through the field's value.
    QVariant currentValue() const override {
        // Starts from the field's stored value and passes it by reference to ParseValue together
        // with the on-screen text. The number returned is therefore what the text shows.
        float value = Edit()->Value();
        SkinEdit::ParseValue(Edit()->text(), kReadWidth, value);
        return value;
    }
    void setCurrentValue(const QVariant& value) override {
        // The value is formatted, set as the field's text and parsed, then committed as if it had
        // been typed.
        Edit()->SetTextAndParse(SkinEdit::FormatValue(value.toFloat(), false));
        Edit()->CommitTyped();
    }
    // The field's own range, else that of the slider it drives.
    QVariant minimumValue() const override {
        // The field's own range wins when it has one. Otherwise the linked slider's ordered bounds
        // are used, and with neither the field's Minimum and Maximum are returned anyway.
        const SkinSlider* slider = Edit()->LinkedControl();
        return Edit()->HasRange() || slider == nullptr
                   ? Edit()->Minimum()
                   : std::min(slider->Minimum(), slider->Maximum());
    }
    QVariant maximumValue() const override {
        const SkinSlider* slider = Edit()->LinkedControl();
        return Edit()->HasRange() || slider == nullptr
                   ? Edit()->Maximum()
                   : std::max(slider->Minimum(), slider->Maximum());
    }

  private:
    // Wide enough for any number the field shows.
    static constexpr int kReadWidth = 10;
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
        // readOnly is always the inverse of editable.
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
    // The range comes from the spin box's inner field.
    QVariant minimumValue() const override { return Box()->Field()->Minimum(); }
    QVariant maximumValue() const override { return Box()->Field()->Maximum(); }

  private:
    SkinSpinBox* Box() const { return static_cast<SkinSpinBox*>(object()); }
};

// A drop-down. As with the platform's own combo boxes on Linux, its name is
// its choice (what a screen reader reads as the drop-down's value) and the
// caption beside it is its label (a QLabel whose buddy it is); without a
// choice it is named as any control. Its rows are its list, or the popup
// menu its owner builds.
class ComboAccessible final : public ControlAccessible {
  public:
    explicit ComboAccessible(SkinComboBox* combo)
        : ControlAccessible(combo, QAccessible::ComboBox) {}

    // Both Name and Value give the selected text, so screen readers announce the choice. An empty
    // choice falls back to the usual naming.
    QString text(QAccessible::Text t) const override {
        if ((t == QAccessible::Name || t == QAccessible::Value) &&
            !Combo()->SelectedText().isEmpty()) {
            return Combo()->SelectedText();
        }
        return ControlAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // hasPopup is always set, and exactly one of expanded or collapsed follows IsPopupOpen.
        s.hasPopup = true;
        s.expanded = Combo()->IsPopupOpen();
        s.collapsed = !s.expanded;
        return s;
    }
    // At most one child, index 0: the rows widget, when there is one.
    int childCount() const override { return Rows() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QWidget* rows = index == 0 ? Rows() : nullptr;
        return rows != nullptr ? QAccessible::queryAccessibleInterface(rows) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The null checks keep a child with no object from matching when Rows() is also null.
        return child != nullptr && child->object() != nullptr && child->object() == Rows() ? 0 : -1;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            // An enabled drop-down offers both show-menu and press. Either one opens the choices.
            names << showMenuAction() << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if ((name == showMenuAction() || name == pressAction()) && widget()->isEnabled()) {
            AfterRequest(Combo(), [combo = Combo()] { combo->OpenChoices(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    SkinComboBox* Combo() const { return static_cast<SkinComboBox*>(object()); }
    // The drop-down list (a window of its own), or the owner's menu.
    QWidget* Rows() const {
        if (Combo()->List() != nullptr) {
            return Combo()->List();
        }
        return Combo()->ChoiceMenu();
    }
    QString Value() const override { return Combo()->SelectedText(); }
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
    // The caption is the first line of the text and the value is the whole text. "Speed\nFast" is
    // named "Speed" with the value "Speed\nFast".
    QString Caption() const override {
        return static_cast<SkinTextBox*>(object())->Text().section(QLatin1Char('\n'), 0, 0);
    }
    QString Value() const override { return static_cast<SkinTextBox*>(object())->Text(); }
};

class BarAccessible final : public ValueAccessible {
  public:
    explicit BarAccessible(SkinBarBase* bar) : ValueAccessible(bar, QAccessible::ProgressBar) {}

    QVariant currentValue() const override { return Bar()->Pos(); }
    // Progress bars are not set by assistive tools, so requests are ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant minimumValue() const override { return Bar()->Minimum(); }
    QVariant maximumValue() const override { return Bar()->Maximum(); }

  private:
    SkinBarBase* Bar() const { return static_cast<SkinBarBase*>(object()); }
};

}  // namespace

void AfterRequest(QWidget* control, std::function<void()> action) {
    // A queued invocation with the control as context. The action runs later from the event loop
    // of the control's thread, not inside the caller.
    QMetaObject::invokeMethod(control, std::move(action), Qt::QueuedConnection);
}

// The first matching cast wins, so the order of the checks decides which interface a widget gets.
// Widgets of no listed type get nullptr.
QAccessibleInterface* ControlInterfaceFor(QWidget* widget) {
    if (auto* b = qobject_cast<SkinButton*>(widget)) {
        return new ButtonAccessible(b);
    }
    if (auto* b = qobject_cast<SkinImageButton*>(widget)) {
        // Image buttons get a plain button interface with no toggle state or custom actions.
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
        // A key-capture widget is exposed as editable text with the base behaviour only.
        return new ControlAccessible(k, QAccessible::EditableText);
    }
    return nullptr;
}

}  // namespace zul::skin
