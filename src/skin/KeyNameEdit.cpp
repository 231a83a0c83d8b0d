// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/KeyNameEdit.h"

#include <QKeyEvent>

namespace zul::skin {

KeyNameEdit::KeyNameEdit(QWidget* parent, int controlId, bool readOnly)
    : SkinEdit(parent, controlId) {
    setReadOnly(readOnly);
    setMaxLength(kMaxText);
}

void KeyNameEdit::ShowKey(MacroEvent code) {
    const KeyName name = KeyCodeToName(code);
    setText(name.found ? QString::fromStdU16String(std::u16string(name.text)).left(kMaxText)
                       : QString());
}

// Digits of the main block and the number pad, the arrows, Backspace, Clear,
// Return, End, Home, Delete, the number pad's decimal key, Num Lock and the period.
bool KeyNameEdit::IsNumericKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return true;
    }
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Backspace:
        case Qt::Key_Clear:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Delete:
        case Qt::Key_NumLock:
        case Qt::Key_Period:
            return true;
        case Qt::Key_Comma:
            // The number pad's decimal key, in layouts where it types a comma.
            return (event.modifiers() & Qt::KeypadModifier) != 0;
        default:
            return false;
    }
}

void KeyNameEdit::keyPressEvent(QKeyEvent* event) {
    if (numeric_ && !IsNumericKey(*event)) {
        event->accept();
        return;
    }
    SkinEdit::keyPressEvent(event);
}

void KeyNameEdit::keyReleaseEvent(QKeyEvent* event) {
    if (numeric_ && !IsNumericKey(*event)) {
        event->accept();
        return;
    }
    SkinEdit::keyReleaseEvent(event);
    bool ok = false;
    const int number = text().left(kMaxText).toInt(&ok, 10);
    number_ = ok ? number : 0;
}

}  // namespace zul::skin
