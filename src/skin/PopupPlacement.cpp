// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/PopupPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace zul::skin {

// Decided by the Qt platform plugin's name, so any plugin whose name begins with "wayland" counts.
bool PlacesPopupsByParent() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Only popups opened by the program on Wayland go without grab; input-opened popups, and all
// popups elsewhere, stay Qt popups.
bool ShownWithoutGrab(OpenedBy how) {
    return how == OpenedBy::kProgram && PlacesPopupsByParent();
}

void ChoosePopupType(QWidget* popup, OpenedBy how) {
    // A tool tip is what Qt shows on Wayland as a popup placed by its parent
    // and without grab.
    const Qt::WindowType type = ShownWithoutGrab(how) ? Qt::ToolTip : Qt::Popup;
    // Flags are set only on a change, since setWindowFlags hides the widget and recreates its
    // native window.
    if (popup->windowType() != type) {
        popup->setWindowFlags(type | Qt::FramelessWindowHint);
    }
}

void TieToOwner(QWidget* popup, const QWidget* owner) {
    if (owner == nullptr) {
        return;
    }
    // Both native windows must exist already; otherwise the popup is left untied.
    if (QWindow* handle = popup->windowHandle(); handle && owner->window()->windowHandle()) {
        handle->setTransientParent(owner->window()->windowHandle());
    }
}

PopupKeeper::PopupKeeper(QWidget* popup, std::function<void()> close)
    : popup_(popup), close_(std::move(close)) {}

PopupKeeper::~PopupKeeper() {
    Stop();
}

// Stop first keeps the filter from being installed twice. The owner is stored as its top-level
// window, and the QPointer clears if that window is destroyed. The filter on qApp sees every
// object's events.
void PopupKeeper::Keep(QWidget* owner) {
    Stop();
    owner_ = owner != nullptr ? owner->window() : nullptr;
    keeping_ = true;
    qApp->installEventFilter(this);
}

void PopupKeeper::Stop() {
    if (keeping_) {
        keeping_ = false;
        qApp->removeEventFilter(this);
    }
}

bool PopupKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The popup's own events pass through untouched; its Hide ends the keeping.
    if (watched == popup_) {
        if (event->type() == QEvent::Hide) {
            Stop();
        }
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // `own` covers any popup or tool tip window, this popup and its submenus among them.
    const bool own = window != nullptr &&
                     (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // The owner's window keeps the keyboard: what is typed there is
            // the popup's, as it would be under a grab (Escape closes it
            // rather than the window).
            if (window != nullptr && window == owner_) {
                // Accepting ShortcutOverride keeps the window's shortcuts from taking the key; the
                // KeyPress itself is resent to the key target, or the popup, and swallowed.
                event->accept();
                if (event->type() == QEvent::KeyPress) {
                    QWidget* target = keyTarget_ ? keyTarget_() : nullptr;
                    QCoreApplication::sendEvent(target != nullptr ? target : popup_, event);
                }
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Events for objects that are not widgets have no window and never close the popup.
            if (window != nullptr && !own) {
                close_();
            }
            return false;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // Only the owner's top-level window itself going inactive or hidden closes it.
            if (widget != nullptr && widget == owner_) {
                close_();
            }
            return false;
        default:
            return false;
    }
}

}  // namespace zul::skin
