// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/RenameEdit.h"

#include <QKeyEvent>

#include "skin/SkinStyle.h"

namespace zul::app {

// Typing past 11 characters is refused, and setMaxLength also cuts pasted or programmatically set
// text down to 11.
RenameEdit::RenameEdit(QWidget* parent) : SkinWidget<QLineEdit>(parent) {
    setMaxLength(kRenameLength);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(skin::MakeFont(skin::kTextHeight));
    // The palette is copied from the widget so that only the Base and Text roles take the skin's
    // edit colours and every other role keeps what it inherits.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, skin::kEditBackColor);
    colours.setColor(QPalette::Text, skin::kEditTextColor);
    setPalette(colours);
    // textEdited fires only for edits made through the keyboard or mouse, not for setText, so
    // filling the box from code does not emit `edited`.
    connect(this, &QLineEdit::textEdited, this, &RenameEdit::edited);
}

void RenameEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is the dialog's OK and Escape its Cancel: both end the rename.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // An accepted key event is not passed on to the parent, so the key does not also reach
            // a default button or the window behind the box.
            event->accept();
            if (event->key() == Qt::Key_Escape) {
                Q_EMIT escapePressed();
            } else {
                Q_EMIT enterPressed();
            }
            return;
        default:
            // Every other key, including editing and cursor keys, gets the line edit's normal
            // handling.
            SkinWidget<QLineEdit>::keyPressEvent(event);
    }
}

}  // namespace zul::app
