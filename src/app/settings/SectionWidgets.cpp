#include "app/settings/SectionWidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinImages.h"
#include "skin/SkinStyle.h"

namespace zul::app {

QWidget* MakeCaption(QWidget* window, const QString& text, const QRect& rect, Qt::Alignment align,
                     bool bold, int height) {
    auto* label = new QLabel(text, window);
    label->setGeometry(rect);
    label->setAlignment(align);
    label->setFont(skin::MakeFont(height, bold ? skin::kWeightBold : skin::kWeightNormal));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, skin::kTextColor);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

SkinCheckBox::SkinCheckBox(QWidget* window, int id, const QString& caption, const QRect& rect)
    : SkinWnd<QWidget>(window), caption_(caption) {
    SetControlId(id);
    SetDescription(caption);
    setGeometry(rect);
    setFont(skin::MakeFont(13));
    hide();
}

void SkinCheckBox::SetChecked(bool on) {
    checked_ = on;
    update();
}

void SkinCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    constexpr int kBox = 13;
    const QRectF box(1.5, (height() - kBox) / 2 + 0.5, kBox, kBox);
    const QColor edge = !enabled                   ? skin::kGreyColor
                        : IsHovering() || pressed_ ? skin::kAccentColor
                                                   : skin::kTextColor;
    painter.setPen(QPen(edge, 1));
    painter.setBrush(skin::kEditBackColor);
    painter.drawRect(box);
    if (checked_) {
        painter.setPen(QPen(enabled ? skin::kAccentColor : skin::kGreyColor, 2));
        const QPointF tick[3] = {box.topLeft() + QPointF(3, 6.5), box.topLeft() + QPointF(5.5, 9.5),
                                 box.topLeft() + QPointF(10, 3.5)};
        painter.drawPolyline(tick, 3);
    }
    painter.setPen(enabled ? skin::kTextColor : skin::kGreyColor);
    painter.drawText(rect().adjusted(kBox + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     caption_);
}

void SkinCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void SkinCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        SetChecked(!checked_);
        SendCommand();
    }
    update();
}

SkinPicture::SkinPicture(QWidget* window, int controlId, int imageId,
                         const skin::SkinModule& module, QPoint topLeft)
    : QWidget(window),
      controlId_(controlId),
      imageId_(imageId),
      pixmap_(skin::LoadKeyedPixmap(imageId, &module)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(topLeft, pixmap_.isNull() ? QSize(1, 1) : pixmap_.size()));
    hide();
}

void SkinPicture::paintEvent(QPaintEvent*) {
    if (!pixmap_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }
}

}  // namespace zul::app
