// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/buttons/ButtonsImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

const QColor kEdge(70, 70, 70);
const QColor kPanelDark(24, 24, 24);

QImage Blank(int w, int h, QColor fill, int scale) {
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(fill);
    image.setDevicePixelRatio(scale);
    return image;
}

// A sharp one-pixel frame on the pixels inside `r`'s right and bottom edges, at
// any scale: through a scaled painter a stroke on whole coordinates would
// straddle the line, and its thicker corners would be bevelled.
void Frame(QPainter& p, const QRect& r) {
    p.save();
    if (p.device()->devicePixelRatio() > 1) {
        p.translate(0.5, 0.5);
        QPen pen = p.pen();
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    }
    p.drawRect(r);
    p.restore();
}

// A dialog background: a title strip and framed panels at the given places.
QImage DialogBackground(int w, int h, std::initializer_list<QRect> panels, int scale) {
    QImage image = Blank(w, h, skin::kPanelColor, scale);
    QPainter p(&image);
    QLinearGradient strip(0, 0, 0, 28);
    strip.setColorAt(0, skin::kPanelLightColor);
    strip.setColorAt(1, kPanelDark);
    p.fillRect(QRect(0, 0, w, 28), strip);
    p.fillRect(QRect(0, 28, w, 2), skin::kAccentColor);
    for (const QRect& r : panels) {
        p.fillRect(r, kPanelDark);
        p.setPen(kEdge);
        Frame(p, r.adjusted(0, 0, -1, -1));
    }
    p.setPen(kEdge);
    Frame(p, QRect(0, 0, w - 1, h - 1));
    return image;
}

// Drawn on the dialogs' panel colour, so rounded corners leave no magenta fringe.
QImage CaptionButton(int width, int state, int scale) {  // 0 normal, 1 pressed, 2 hover
    QImage image = Blank(width, 24, skin::kPanelColor, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 24);
    const QColor top = state == 1   ? skin::kAccentColor.darker(130)
                       : state == 2 ? skin::kAccentColor.lighter(115)
                                    : skin::kPanelLightColor.lighter(140);
    g.setColorAt(0, top);
    g.setColorAt(1, state == 0 ? skin::kPanelLightColor : skin::kAccentColor.darker(150));
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, width - 1, 23), 4, 4);
    p.fillPath(path, g);
    p.setPen(state == 0 ? kEdge : skin::kAccentColor);
    p.drawPath(path);
    return image;
}

}  // namespace

QImage DrawButtonsImage(int id, int scale) {
    switch (id) {
        case img::kEditorListBackground:
        case img::kEditorTimelineBackground:
            return DialogBackground(560, 420, {QRect(18, 72, 174, 280), QRect(208, 72, 334, 240)},
                                    scale);
        case img::kKeyEmulationBackground:
            return DialogBackground(360, 170, {QRect(28, 68, 304, 28)}, scale);
        case img::kWideButton:
        case img::kWideButton + 1:
        case img::kWideButton + 2:
            return CaptionButton(120, id - img::kWideButton, scale);
        case img::kButton:
        case img::kButton + 1:
        case img::kButton + 2:
            return CaptionButton(70, id - img::kButton, scale);
        default:
            return {};
    }
}

QImage ButtonsImages::Bitmap(int id) const {
    if (primary_ != nullptr) {
        QImage image = primary_->Bitmap(id);
        if (!image.isNull()) {
            return image;
        }
    }
    QImage image = skin::ProgramModule().Bitmap(id);
    return image.isNull() ? DrawButtonsImage(id) : image;
}

QImage ButtonsImages::Bitmap2x(int id) const {
    // From where the 1x image comes, so that the two are one picture.
    if (primary_ != nullptr && !primary_->Bitmap(id).isNull()) {
        return primary_->Bitmap2x(id);
    }
    if (!skin::ProgramModule().Bitmap(id).isNull()) {
        return skin::ProgramModule().Bitmap2x(id);
    }
    QImage image = DrawButtonsImage(id, 2);
    image.setDevicePixelRatio(1.0);  // the pack's form: 2w x 2h pixels
    return image;
}

QByteArray ButtonsImages::Resource(int id, const char* type) const {
    QByteArray data = primary_ != nullptr ? primary_->Resource(id, type) : QByteArray();
    return data.isEmpty() ? skin::ProgramModule().Resource(id, type) : data;
}

}  // namespace zul::app
