#include "app/main/RenameEdit.h"

#include <QKeyEvent>

#include "skin/SkinStyle.h"

namespace zul::app {

RenameEdit::RenameEdit(QWidget* parent, int controlId) : SkinWidget<QLineEdit>(parent) {
    SetControlId(controlId);
    setMaxLength(kRenameLength);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(skin::MakeFont(skin::kTextHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, skin::kEditBackColor);
    colours.setColor(QPalette::Text, skin::kEditTextColor);
    setPalette(colours);
    connect(this, &QLineEdit::textEdited, this, [this] { SendCommand(kEditChanged); });
}

void RenameEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is the dialog's OK and Escape its Cancel: both end the rename.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: {
            skin::SkinMessage m;
            m.message = skin::kMsgCommand;
            m.first = skin::MakeParam(event->key() == Qt::Key_Escape ? 2 : 1, skin::kButtonClicked);
            m.window = this;
            Notify(m);
            event->accept();
            return;
        }
        default:
            SkinWidget<QLineEdit>::keyPressEvent(event);
    }
}

}  // namespace zul::app
