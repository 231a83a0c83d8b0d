// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinAccessible.h"

#include <QWidget>
#include <map>

#include "skin/AccessibleControls.h"

namespace zul::skin {

// The order is the own accessible name, the trimmed caption, the accessible description, then the
// tooltip; the result may be empty.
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
// One observer at a time, created on first use; setting another replaces it, and an empty function
// turns observing off.
std::function<void(QAccessibleEvent&)>& Observer() {
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}
}  // namespace

void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer) {
    Observer() = std::move(observer);
}

// The observer sees the event before Qt's bridge does.
void NotifyValueChanged(QWidget* widget, const QVariant& value) {
    QAccessibleValueChangeEvent event(widget, value);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

// Only the fact that the checked state changed is reported; `checked` goes unused, and a reader
// reads the new state from state().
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
    // Negative rows are skipped, and so is building the event when neither a reader nor an
    // observer listens.
    if (row < 0 || (!QAccessible::isActive() && !Observer())) {
        return;
    }
    QAccessibleEvent event(widget, QAccessible::Focus);
    // The focus is reported on child `row` of the widget.
    event.setChild(row);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void NotifyNameChanged(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

// Popup events go only to Qt and only while a reader is active; the observer never sees them.
void NotifyPopup(QWidget* menu, bool shown) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(menu,
                               shown ? QAccessible::PopupMenuStart : QAccessible::PopupMenuEnd);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

// A control of the program, told by its registered traits.
class TraitsAccessible final : public ControlAccessible {
  public:
    TraitsAccessible(QWidget* widget, const AccessibleTraits& traits)
        : ControlAccessible(widget, traits.role), traits_(traits) {}

    // A `checked` trait that returns nothing makes the control not checkable. A false shownEnabled
    // reports it disabled even while the widget takes input.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (traits_.checked) {
            const std::optional<bool> checked = traits_.checked(*widget());
            s.checkable = checked.has_value();
            s.checked = checked.value_or(false);
        }
        if (traits_.shownEnabled && !traits_.shownEnabled(*widget())) {
            s.disabled = true;
        }
        return s;
    }
    // Press, and Toggle for controls with a `checked` trait, are offered only with a press
    // function and an enabled widget.
    QStringList actionNames() const override {
        QStringList names;
        if (traits_.press && widget()->isEnabled()) {
            names << pressAction();
            if (traits_.checked) {
                names << toggleAction();
            }
        }
        return names + QAccessibleWidget::actionNames();
    }
    // The press runs through AfterRequest with the widget and a copy of the press function
    // captured by value, so the call does not reach through this interface.
    void doAction(const QString& name) override {
        if ((name == pressAction() || name == toggleAction()) && traits_.press &&
            widget()->isEnabled()) {
            AfterRequest(widget(), [widget = widget(), press = traits_.press] { press(*widget); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    QString Caption() const override {
        return traits_.caption ? traits_.caption(*widget()) : QString();
    }
    // Copied: the registry may grow while the interface lives.
    AccessibleTraits traits_;
};

// Keyed by meta object address and created on first use.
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
    // Walking from the object's own class up through its superclasses lets a registered base cover
    // its subclasses; the nearest registered class wins.
    for (const QMetaObject* type = object->metaObject(); type != nullptr;
         type = type->superClass()) {
        const auto found = Registry().find(type);
        if (found != Registry().end()) {
            return new TraitsAccessible(widget, found->second);
        }
    }
    // Otherwise the toolkit's control interfaces, then its row interfaces; a null result leaves
    // the object to Qt's own factories.
    if (QAccessibleInterface* control = ControlInterfaceFor(widget)) {
        return control;
    }
    return RowsInterfaceFor(widget);
}

}  // namespace

void InstallAccessibility() {
    // A local static's initializer runs once, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void RegisterAccessible(const QMetaObject& type, AccessibleTraits traits) {
    InstallAccessibility();
    // Registering a class again replaces its traits; interfaces already made keep their copy.
    Registry().insert_or_assign(&type, std::move(traits));
}

}  // namespace zul::skin
