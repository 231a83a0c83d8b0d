// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/WindowsAbove.h"

#include <QApplication>
#include <QWidget>

namespace zul::app {

namespace {

// More than any run of nested windows the program opens.
constexpr int kMostWindowsAbove = 32;

}  // namespace

int CloseWindowsAbove(const QWidget& window) {
    int closed = 0;
    for (int i = 0; i < kMostWindowsAbove; ++i) {
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr) {
            top = QApplication::activeModalWidget();
        }
        if (top == nullptr || top == &window) {
            break;
        }
        if (!top->close() && top->isVisible()) {
            break;  // refused: it ends on its own, then the program does
        }
        ++closed;
    }
    return closed;
}

}  // namespace zul::app
