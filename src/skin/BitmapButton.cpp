/*
 * A clickable image button. It holds two images and paints whichever one is selected. It sends its
 * command when a left-button press is released inside it. Colour keying is applied only when the
 * images or the key change, so painting just copies a pixmap that is already prepared.
 */
#include "skin/BitmapButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace zul::skin {

CBitmapButtonV2::CBitmapButtonV2(QWidget* parent, int controlId) : SkinWnd<QWidget>(parent) {
    SetControlId(controlId);
    setMouseTracking(true);
}

bool CBitmapButtonV2::LoadImages(int image1, int image2, const SkinModule* module) {
    images_[0] = LoadBitmap(image1, module);
    images_[1] = LoadBitmap(image2, module);
    Rebuild();
    // The button takes the size of the first image, and the return value tells whether that image
    // loaded.
    resize(images_[0].size());
    return !images_[0].isNull();
}

void CBitmapButtonV2::SetColorKey(QRgb key) {
    key_ = key;
    Rebuild();
}

// Keying happens here, once, not at every paint.
void CBitmapButtonV2::Rebuild() {
    for (int i = 0; i < 2; ++i) {
        drawn_[i] = key_ ? KeyedPixmap(images_[i], *key_) : QPixmap::fromImage(images_[i]);
    }
    update();
}

void CBitmapButtonV2::SelectImage(int number) {
    // Any number other than 2 selects the first image.
    current_ = number == 2 ? 2 : 1;
    update();
}

void CBitmapButtonV2::paintEvent(QPaintEvent*) {
    if (images_[0].isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_[current_ - 1]);
}

void CBitmapButtonV2::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CBitmapButtonV2::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both a left-button press and a release inside the button, so releasing outside
    // cancels it.
    if (pressed_ && rect().contains(event->position().toPoint())) {
        SendCommand();
    }
    pressed_ = false;
}

}  // namespace zul::skin
