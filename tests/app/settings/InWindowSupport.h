// The settings sections inside the real main window over the virtual mouse:
// finding their controls among the window's children and waiting for the
// window to be ready.
#pragma once

#include <QtTest>

#include "../main/WindowFixture.h"

namespace zul::app::test {

inline constexpr int kReadyMs = 10000;

// The window's child of type W with the control id `id`, visible or not.
template <class W>
W* ById(QWidget* window, int id) {
    for (W* child : window->findChildren<W*>()) {
        if (child->ControlId() == id) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace zul::app::test
