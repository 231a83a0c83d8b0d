// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/WindowBehaviours.h"

#include <QMouseEvent>
#include <QWindow>

namespace zul::skin {

// The filter is the window's child, so it is deleted with the window.
TitleStripDrag::TitleStripDrag(QWidget* window, int stripHeight)
    : QObject(window), window_(window), stripHeight_(stripHeight) {
    window->installEventFilter(this);
}

bool TitleStripDrag::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            // Only a left press within rows 0 to stripHeight-1 starts a drag; other presses go on
            // to the window.
            if (mouse->button() != Qt::LeftButton || p.y() < 0 || p.y() >= stripHeight_) {
                return false;
            }
            // The system move is tried only when it is enabled and the window has a native handle.
            // If startSystemMove refuses, the window's own move takes over.
            systemMove_ = useSystemMove_ && window_->windowHandle() &&
                          window_->windowHandle()->startSystemMove();
            dragging_ = !systemMove_;
            // Kept as the offset from the window's corner. Grabbed at (30, 5), a pointer at global
            // (500, 300) puts the window at (470, 295), so the same point stays under the pointer.
            grab_ = p;
            // The press is swallowed in both cases.
            return true;
        }
        case QEvent::MouseMove:
            if (dragging_) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                window_->move(mouse->globalPosition().toPoint() - grab_);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // Only the release of the left button ends the drag, and only the window's own drag; a
            // system move never sets dragging_.
            if (dragging_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                dragging_ = false;
                return true;
            }
            return false;
        default:
            return false;
    }
}

void MinimiseWindow(QWidget* window) {
    window->showMinimized();
}

PreTranslateHook::PreTranslateHook(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    // The native window exists from here on, so that no early event escapes.
    window->winId();
    window->windowHandle()->installEventFilter(this);
}

PreTranslateHook::~PreTranslateHook() {
    // window_ is a QPointer and is null once the window is gone; then there is no handle to clean
    // up.
    if (window_ && window_->windowHandle()) {
        window_->windowHandle()->removeEventFilter(this);
    }
}

bool PreTranslateHook::eventFilter(QObject*, QEvent* event) {
    // Only input event types reach the handler; everything else passes.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            // With the window gone or no handler set, the event passes through unswallowed.
            return window_ && handler_ && handler_(window_, event);
        default:
            return false;
    }
}

}  // namespace zul::skin
