// SPDX-License-Identifier: GPL-2.0-or-later
// The accessible interfaces of the toolkit's kinds of control, made by the
// factory that SkinAccessible.cpp installs.
#pragma once

#include <QAccessibleWidget>
#include <functional>

#include "skin/SkinAccessible.h"

namespace zul::skin {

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

// Runs `action` for a screen reader's request on `control` once the request
// has been answered: an action that opens a modal window (a message, a
// dialog) would otherwise hold the reader's call until that window closes.
void AfterRequest(QWidget* control, std::function<void()> action);

// The interface of a control that is one thing (a button, a slider, a box,
// a caption...), or null when `widget` is none of them.
QAccessibleInterface* ControlInterfaceFor(QWidget* widget);
// The interface of a control that draws rows (a list, a drop-down list, the
// macro editor's timeline, a popup menu), or null when `widget` is none.
QAccessibleInterface* RowsInterfaceFor(QWidget* widget);

}  // namespace zul::skin
