// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/TabOrder.h"

#include <QWidget>

namespace zul::app {

// A snapshot taken before a section builds its controls can serve as `before` for NewTabStops, so
// that only the controls added since then are picked out.
QSet<QWidget*> Descendants(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    return QSet<QWidget*>(all.begin(), all.end());
}

std::vector<QWidget*> NewTabStops(QWidget* window, const QSet<QWidget*>& before) {
    std::vector<QWidget*> stops;
    // The chain is a ring through the window; the bound only guards a broken one.
    qsizetype left = window->findChildren<QWidget*>().size();
    for (QWidget* w = window->nextInFocusChain(); w != nullptr && w != window && left-- > 0;
         w = w->nextInFocusChain()) {
        // TabFocus is a bit of both TabFocus and StrongFocus policies. isAncestorOf drops widgets
        // outside this window that the focus chain passes through.
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && !before.contains(w) &&
            window->isAncestorOf(w)) {
            stops.push_back(w);
        }
    }
    return stops;
}

void ChainTabOrder(const std::vector<QWidget*>& order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (w == nullptr) {
            continue;
        }
        // setTabOrder(a, b) makes b follow a. Linking each pair in turn gives the whole order from
        // first to last, and after a null entry the next control links to the last non-null one.
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, w);
        }
        previous = w;
    }
}

}  // namespace zul::app
