// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/WindowLoss.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zul::app {

namespace {

// The shown top-level window of ours whose native window is `id`.
bool IsShownWindowOfOurs(xcb_window_t id) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // The native window as it is now: Qt may make a shown window a new
        // one (the help tip, shown again) while the widget's own id still
        // names the old one. A shown window always has its native window.
        const QWindow* window = widget->windowHandle();
        if (widget->isVisible() && window != nullptr && window->winId() == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

WindowLossWatch::WindowLossWatch(std::function<void()> lost) : lost_(std::move(lost)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (told_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    // Qt destroys a native window only with its widget (or after hiding it),
    // so a shown widget whose window is gone lost it from outside.
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (!IsShownWindowOfOurs(destroyed->window)) {
        return false;
    }
    told_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [lost = lost_] { lost(); });
    return false;
}

}  // namespace zul::app
