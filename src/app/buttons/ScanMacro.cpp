/*
 * Turns Qt key and mouse events on a hidden 1x1 widget into the calls of a ScanMacroParent.
 * SetCapturing(true) shows, enables and focuses the widget and grabs the keyboard, and a 700 ms
 * timer takes the focus back for as long as capture lasts. SetCapturing(false) stops the timer,
 * releases the grab and drops the focus. While capturing, event() claims shortcut overrides, and
 * each key press and release that KeyEventFlags can convert goes to the owner with its Set-1 code,
 * extended, repeat and release bits. Mouse presses and releases reach any non-null owner whether
 * or not capture is on.
 */
#include "app/buttons/ScanMacro.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "macro/MacroEditor.h"
#include "platform/ScanCodes.h"

namespace zul::app {

// Held keys keep their auto-repeat presses, marked with kKeyFlagRepeat, and report a single final
// release. Keys without a Set-1 code are dropped.
bool KeyEventFlags(const QKeyEvent& event, std::uint16_t& flags) {
    const bool release = event.type() == QEvent::KeyRelease;
    if (release && event.isAutoRepeat()) {
        return false;
    }
    const auto set1 = platform::NativeToSet1(event.nativeScanCode());
    if (!set1) {
        return false;
    }
    flags = static_cast<std::uint16_t>(set1->code | (set1->extended ? kExtendedBit : 0) |
                                       (event.isAutoRepeat() ? kKeyFlagRepeat : 0) |
                                       (release ? kKeyFlagRelease : 0));
    return true;
}

CScanMacro::CScanMacro(QWidget* parent, int controlId, ScanMacroParent* owner)
    : SkinWnd<QWidget>(parent), owner_(owner) {
    SetControlId(controlId);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A capture control shows nothing: it stands one pixel large behind the lists.
    setFixedSize(1, 1);
    setEnabled(false);
}

// Calls with the state already set do nothing, so each grabKeyboard is paired with exactly one
// releaseKeyboard. lower() keeps the widget behind the lists.
void CScanMacro::SetCapturing(bool on) {
    if (on == capturing_) {
        return;
    }
    capturing_ = on;
    setEnabled(on);
    if (on) {
        show();
        lower();
        setFocus(Qt::OtherFocusReason);
        grabKeyboard();
        SetTimer(kFocusTimer, 700);
    } else {
        KillTimer(kFocusTimer);
        releaseKeyboard();
        clearFocus();
    }
}

// The timer pulls the focus back if another widget took it while recording.
void CScanMacro::OnTimer(int id) {
    if (id == kFocusTimer && capturing_) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Key events are accepted and return true even when not capturing or when KeyEventFlags refuses
// them, so no key ever propagates to the parent.
bool CScanMacro::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Every key is the recorder's, so no shortcut of the dialog runs.
            e->setAccepted(capturing_);
            return capturing_;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(e);
            // Taken whole, so neither the focus chain nor the dialog sees Tab,
            // Enter or Escape.
            key->accept();
            std::uint16_t flags = 0;
            if (capturing_ && owner_ != nullptr && KeyEventFlags(*key, flags)) {
                if (e->type() == QEvent::KeyPress) {
                    owner_->OnScanKeyDown(ControlId(), key->key(), 1, flags);
                } else {
                    owner_->OnScanKeyUp(ControlId(), key->key(), 1, flags);
                }
            }
            return true;
        }
        default:
            return SkinWnd<QWidget>::event(e);
    }
}

void CScanMacro::mousePressEvent(QMouseEvent* event) {
    if (owner_ == nullptr) {
        return;
    }
    const QPoint p = event->position().toPoint();
    const int state = static_cast<int>(event->buttons());
    switch (event->button()) {
        case Qt::LeftButton:
            owner_->OnScanLButtonDown(state, p);
            break;
        case Qt::RightButton:
            owner_->OnScanRButtonDown(state, p);
            break;
        case Qt::MiddleButton:
            owner_->OnScanMButtonDown(state, p);
            break;
        default:
            // Back is reported as 1. Every other remaining button, Forward and any extra buttons
            // alike, is reported as 2.
            owner_->OnScanXButtonDown(state, event->button() == Qt::BackButton ? 1 : 2, p);
            break;
    }
}

void CScanMacro::mouseReleaseEvent(QMouseEvent* event) {
    if (owner_ == nullptr) {
        return;
    }
    const QPoint p = event->position().toPoint();
    const int state = static_cast<int>(event->buttons());
    switch (event->button()) {
        case Qt::LeftButton:
            owner_->OnScanLButtonUp(state, p);
            break;
        case Qt::RightButton:
            owner_->OnScanRButtonUp(state, p);
            break;
        case Qt::MiddleButton:
            owner_->OnScanMButtonUp(state, p);
            break;
        default:
            owner_->OnScanXButtonUp(state, event->button() == Qt::BackButton ? 1 : 2, p);
            break;
    }
}

}  // namespace zul::app
