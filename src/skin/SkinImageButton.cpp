// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinImageButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace zul::skin {

// Mouse tracking is turned on so the widget receives pointer moves even when no button is held.
SkinImageButton::SkinImageButton(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    setMouseTracking(true);
}

bool SkinImageButton::LoadImages(int image1, int image2, const SkinModule* module) {
    images_[0] = LoadBitmap(image1, module);
    images_[1] = LoadBitmap(image2, module);
    Rebuild();
    // The widget takes the size of image 1. If that load fails, the null image's empty size
    // shrinks the widget to 0x0 and false is returned.
    resize(images_[0].size());
    return !images_[0].isNull();
}

void SkinImageButton::SetColorKey(QRgb key) {
    key_ = key;
    Rebuild();
}

// Keying happens here, once, not at every paint.
void SkinImageButton::Rebuild() {
    for (int i = 0; i < 2; ++i) {
        // With a key set, each image is keyed once into a pixmap here. Without a key, the image is
        // converted as it is, magenta included.
        drawn_[i] = key_ ? KeyedPixmap(images_[i], *key_) : QPixmap::fromImage(images_[i]);
    }
    update();
}

void SkinImageButton::SelectImage(int number) {
    // Any number but 2 selects image 1, so current_ stays 1 or 2 and drawn_[current_ - 1] in
    // paintEvent never leaves the array.
    current_ = number == 2 ? 2 : 1;
    update();
}

void SkinImageButton::paintEvent(QPaintEvent*) {
    if (images_[0].isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_[current_ - 1]);
}

void SkinImageButton::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; any other button's press clears an earlier arm.
    pressed_ = event->button() == Qt::LeftButton;
}

void SkinImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget's rectangle drops the click, so pressing and dragging off
    // cancels it.
    if (pressed_ && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
    pressed_ = false;
}

}  // namespace zul::skin
