#include "skin/KeyCapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ScanCodes.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

std::uint16_t ScanKeyFlags(const QKeyEvent& event) {
    std::uint16_t flags = 0;
    if (const auto code = platform::NativeToSet1(event.nativeScanCode())) {
        flags = code->code;
        if (code->extended) {
            flags |= scan_flags::kExtended;
        }
    }
    if (event.modifiers() & Qt::AltModifier) {
        flags |= scan_flags::kContext;
    }
    if (event.type() == QEvent::KeyRelease) {
        flags |= scan_flags::kTransition | scan_flags::kPreviousDown;
    } else if (event.isAutoRepeat()) {
        flags |= scan_flags::kPreviousDown;
    }
    return flags;
}

KeyCapture::KeyCapture(QWidget* parent, int controlId, KeyCaptureOwner* owner)
    : SkinWidget<QWidget>(parent), owner_(owner), text_(kTextColor), background_(kEditBackColor) {
    SetControlId(controlId);
    SetSendsHelp(false);
    setFocusPolicy(Qt::StrongFocus);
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
    SetTimer(kTimerMessageBoxFocus, ms);
}

void KeyCapture::OnTimer(int id) {
    if (id == kTimerMessageBoxFocus) {
        KillTimer(kTimerMessageBoxFocus);
        setFocus(Qt::OtherFocusReason);
    }
}

void KeyCapture::Key(QKeyEvent* event) {
    const std::uint16_t flags = ScanKeyFlags(*event);
    const bool down = event->type() == QEvent::KeyPress;
    if (down && event->isAutoRepeat() && !passAutoRepeat_) {
        return;
    }
    if (owner_) {
        const int repeat = std::max(1, event->count());
        if (down) {
            owner_->OnScanKeyDown(ControlId(), event->key(), repeat, flags);
        } else {
            owner_->OnScanKeyUp(ControlId(), event->key(), repeat, flags);
        }
    }
    setFocus(Qt::OtherFocusReason);
}

// Every key, Tab, Escape and Alt combinations included, is taken before focus
// handling and shortcuts can see it.
bool KeyCapture::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            Key(static_cast<QKeyEvent*>(event));
            return true;
        default:
            return SkinWidget<QWidget>::event(event);
    }
}

void KeyCapture::mousePressEvent(QMouseEvent* event) {
    if (owner_) {
        const QPoint p = event->position().toPoint();
        switch (event->button()) {
            case Qt::LeftButton:
                owner_->OnScanLButtonDown(event->modifiers(), p);
                break;
            case Qt::RightButton:
                owner_->OnScanRButtonDown(event->modifiers(), p);
                return;  // no menu of its own
            case Qt::MiddleButton:
                owner_->OnScanMButtonDown(event->modifiers(), p);
                break;
            case Qt::BackButton:
            case Qt::ForwardButton:
                owner_->OnScanXButtonDown(event->modifiers(), p, event->button());
                break;
            default:
                break;
        }
    }
    SkinWidget<QWidget>::mousePressEvent(event);
}

void KeyCapture::mouseReleaseEvent(QMouseEvent* event) {
    if (owner_) {
        const QPoint p = event->position().toPoint();
        switch (event->button()) {
            case Qt::LeftButton:
                owner_->OnScanLButtonUp(event->modifiers(), p);
                break;
            case Qt::RightButton:
                owner_->OnScanRButtonUp(event->modifiers(), p);
                return;
            case Qt::MiddleButton:
                owner_->OnScanMButtonUp(event->modifiers(), p);
                break;
            case Qt::BackButton:
            case Qt::ForwardButton:
                owner_->OnScanXButtonUp(event->modifiers(), p, event->button());
                break;
            default:
                break;
        }
    }
    SkinWidget<QWidget>::mouseReleaseEvent(event);
}

void KeyCapture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
}

}  // namespace zul::skin
