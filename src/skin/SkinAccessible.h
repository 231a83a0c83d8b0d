// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader learns of the skinned controls: each kind of control
// has an accessible interface (role, name, state, value, rows) that Qt's
// accessibility bridge (AT-SPI on Linux) hands on.
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zul::skin {

// Installs the toolkit's accessibility factory; once per process, before
// the first window is shown. Calling it again does nothing.
void InstallAccessibility();

// What a control made outside the toolkit tells a screen reader: its role,
// the caption it shows (the name, unless an accessible name is set), for a
// check box whether it is checked, what a reader's "Press" (and a check
// box's "Toggle") does, and whether it is drawn usable (a control that is
// drawn disabled while its widget takes input says it is disabled).
struct AccessibleTraits {
    QAccessible::Role role = QAccessible::Button;
    std::function<QString(const QWidget&)> caption;
    std::function<std::optional<bool>(const QWidget&)> checked;
    std::function<void(QWidget&)> press = {};
    std::function<bool(const QWidget&)> shownEnabled = {};
};
// Registers the traits of the class `type` (and of its subclasses); a
// control calls it once, from its constructor. Installs the factory too.
void RegisterAccessible(const QMetaObject& type, AccessibleTraits traits);

// A control's accessible name when it has none of its own: the explicit
// accessible name, else `caption`, else its hover-help sentence, else its
// tooltip.
QString AccessibleNameOf(const QWidget* widget, const QString& caption = {});

// Tells a screen reader that a control's value or checked state changed
// (nothing when no reader listens).
void NotifyValueChanged(QWidget* widget, const QVariant& value);
void NotifyCheckedChanged(QWidget* widget, bool checked);
// The highlighted row of a menu or list (-1 for none) has the keyboard's focus.
void NotifyRowFocus(QWidget* widget, int row);
// A popup menu opened or closed.
void NotifyPopup(QWidget* menu, bool shown);
// The name a control tells changed (a picture that shows values, for example).
void NotifyNameChanged(QWidget* widget);
// Sees every event the two above send, whether or not a reader listens
// (Qt passes none on while no reader is active); for tests.
void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer);

}  // namespace zul::skin
