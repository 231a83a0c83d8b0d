// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/KeyCapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ScanCodes.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

std::uint16_t ScanKeyFlags(const QKeyEvent& event) {
    std::uint16_t flags = 0;
    // A key without a Set-1 code keeps scan bits 0 but still gets the Alt, repeat and release
    // bits.
    if (const auto code = platform::NativeToSet1(event.nativeScanCode())) {
        flags = code->code;
        // Code 0x1C with the extended flag gives 0x011C; its release adds the transition and
        // previous-down bits, giving 0xC11C.
        if (code->extended) {
            flags |= scan_flags::kExtended;
        }
    }
    if (event.modifiers() & Qt::AltModifier) {
        flags |= scan_flags::kContext;
    }
    if (event.type() == QEvent::KeyRelease) {
        // A first press sets neither bit, an auto-repeated press only previous-down, and a release
        // both.
        flags |= scan_flags::kTransition | scan_flags::kPreviousDown;
    } else if (event.isAutoRepeat()) {
        flags |= scan_flags::kPreviousDown;
    }
    return flags;
}

KeyCapture::KeyCapture(QWidget* parent, int controlId)
    : SkinWidget<QWidget>(parent), text_(kTextColor), background_(kEditBackColor) {
    SetControlId(controlId);
    // Single-shot, so each FocusLater restarts the wait and focus is taken once.
    focusTimer_.setSingleShot(true);
    connect(&focusTimer_, &QTimer::timeout, this, [this] { setFocus(Qt::OtherFocusReason); });
    SetSendsHelp(false);
    setFocusPolicy(Qt::StrongFocus);
    // With input methods off, keys arrive as plain key events rather than as composed text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setEnabled(false);
    hide();
}

void KeyCapture::SetColors(QColor text, QColor background) {
    text_ = text;
    background_ = background;
    update();
}

void KeyCapture::FocusLater(int ms) {
    focusTimer_.start(ms);
}

void KeyCapture::Key(QKeyEvent* event) {
    const std::uint16_t flags = ScanKeyFlags(*event);
    const bool down = event->type() == QEvent::KeyPress;
    // A dropped repeat emits nothing and does not take the focus back either.
    if (down && event->isAutoRepeat() && !passAutoRepeat_) {
        return;
    }
    // The count is kept at 1 or more, so owners never receive a repeat of 0.
    const int repeat = std::max(1, event->count());
    if (down) {
        Q_EMIT keyDown(event->key(), repeat, flags);
    } else {
        Q_EMIT keyUp(event->key(), repeat, flags);
    }
    // Focus is taken back after every key, so the next key comes here too.
    setFocus(Qt::OtherFocusReason);
}

// Every key, Tab, Escape and Alt combinations included, is taken before focus
// handling and shortcuts can see it.
bool KeyCapture::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting the override makes Qt deliver the key here as a KeyPress instead of
            // running a shortcut.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            Key(static_cast<QKeyEvent*>(event));
            // Returning true here keeps Tab and Backtab from moving the focus, since the base
            // handler never sees them.
            return true;
        default:
            return SkinWidget<QWidget>::event(event);
    }
}

// The right button opens no menu of its own: only the owner hears of it.
void KeyCapture::mousePressEvent(QMouseEvent* event) {
    Q_EMIT buttonDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::RightButton) {
        SkinWidget<QWidget>::mousePressEvent(event);
    }
}

void KeyCapture::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT buttonUp(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::RightButton) {
        SkinWidget<QWidget>::mouseReleaseEvent(event);
    }
}

void KeyCapture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the background is painted; the text colour set through SetColors is not drawn.
    painter.fillRect(rect(), background_);
}

}  // namespace zul::skin
