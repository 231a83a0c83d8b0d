// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinBackground.h"

#include <QPainter>

#include "skin/SkinStyle.h"

namespace zul::skin {

SkinBackground::SkinBackground(QWidget* parent, int controlId) : SkinWidget<QWidget>(parent) {
    SetControlId(controlId);
    for (int i = 0; i < 2; ++i) {
        fonts_[i] = MakeFont(kTextHeight, kWeightBold);
        colors_[i] = kTextColor;
    }
}

bool SkinBackground::LoadImage(int id, const SkinModule* module) {
    // Releasing the compressed image is needed because paintEvent draws it in preference to
    // `image_`; left loaded, it would hide the pixmap loaded here.
    compressed_.Release();
    image_ = LoadKeyedPixmap(id, module);
    // Only a widget that has no size yet takes the image's logical size; one already sized by its
    // owner keeps its size, and a failed load leaves the size alone.
    if (!image_.isNull() && size().isEmpty()) {
        resize(LogicalSize(image_));
    }
    update();
    return !image_.isNull();
}

bool SkinBackground::LoadCompressedImage(int id, const SkinModule* module) {
    // Clearing the plain pixmap keeps an image loaded earlier from remaining behind this one.
    image_ = QPixmap();
    const bool loaded = compressed_.Load(id, module);
    update();
    return loaded;
}

void SkinBackground::SetTexts(const QString& first, const QRect& firstRect, const QString& second,
                              const QRect& secondRect) {
    texts_[0] = first;
    texts_[1] = second;
    textRects_[0] = firstRect;
    textRects_[1] = secondRect;
    update();
}

void SkinBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The compressed image always fills the whole widget; the plain one is stretched only after
    // SetStretch(true), and otherwise sits at the top left at its own size.
    if (!compressed_.Empty()) {
        compressed_.Draw(painter, rect());
    } else if (!image_.isNull()) {
        if (stretch_) {
            painter.drawPixmap(rect(), image_);
        } else {
            painter.drawPixmap(0, 0, image_);
        }
    }
    for (int i = 0; i < 2; ++i) {
        // An empty line is skipped; each line is drawn in its own rectangle, left-aligned and
        // vertically centred.
        if (!texts_[i].isEmpty()) {
            painter.setFont(fonts_[i]);
            painter.setPen(colors_[i]);
            painter.drawText(textRects_[i], Qt::AlignLeft | Qt::AlignVCenter, texts_[i]);
        }
    }
    // Child controls repaint over the background by themselves: Qt paints a
    // parent's region before its children. Asking them to repaint from here
    // would repaint this window again, for ever.
}

}  // namespace zul::skin
