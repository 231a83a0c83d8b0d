// SPDX-License-Identifier: GPL-2.0-or-later
// The order Tab walks the main window's controls in: each section's controls
// keep the order the section gave them, and the window places the sections'
// runs between its own buttons.
#pragma once

#include <QSet>
#include <vector>

class QWidget;

namespace zul::app {

// The descendants of `window` that Tab can reach and that are not in
// `before`, in the window's focus chain order.
std::vector<QWidget*> NewTabStops(QWidget* window, const QSet<QWidget*>& before);

// Every descendant of `window` now.
QSet<QWidget*> Descendants(QWidget* window);

// Chains `order` so that Tab walks it from the first to the last; null
// entries are skipped. Hidden and disabled controls stay in the chain and Tab
// passes over them.
void ChainTabOrder(const std::vector<QWidget*>& order);

}  // namespace zul::app
