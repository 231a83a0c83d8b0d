// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinCaption.h"

#include <QPainter>

#include "skin/SkinStyle.h"
#include "skin/TextLayout.h"

namespace zul::skin {

SkinCaption::SkinCaption(QWidget* parent, const QString& text)
    : QWidget(parent), text_(text), color_(kTextColor), font_(MakeFont(kTextHeight)) {
    // Clicks pass through to the widgets beneath, and with no system background the parent's
    // pixels show around the text.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void SkinCaption::SetText(const QString& text) {
    // Only a real change repaints.
    if (text != text_) {
        text_ = text;
        update();
    }
}

void SkinCaption::SetTextColor(QColor color) {
    color_ = color;
    update();
}

void SkinCaption::SetTextFont(int height, int weight, const QString& face) {
    // An empty face leaves the face to MakeFont's default.
    font_ = face.isEmpty() ? MakeFont(height, weight) : MakeFont(height, weight, face);
    update();
}

void SkinCaption::SetFormat(int flags) {
    flags_ = flags;
    update();
}

void SkinCaption::SetElide(bool on) {
    elide_ = on;
    update();
}

void SkinCaption::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(color_);
    // Wrapped text is laid out by WrapText for the widget's size; eliding applies only to the
    // one-line path below.
    if (flags_ & Qt::TextWordWrap) {
        DrawWrappedText(painter, rect(), flags_, WrapText(text_, font_, size()));
        return;
    }
    // Cut with an ellipsis at the widget's full width.
    const QString shown =
        elide_ ? QFontMetrics(font_).elidedText(text_, Qt::ElideRight, width()) : text_;
    painter.drawText(rect(), flags_ | Qt::TextSingleLine, shown);
}

}  // namespace zul::skin
