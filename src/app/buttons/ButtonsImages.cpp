#include "app/buttons/ButtonsImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kEdge(70, 70, 70);
const QColor kPanelDark(24, 24, 24);

QImage Blank(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A dialog background: a title strip and framed panels at the given places.
QImage DialogBackground(int w, int h, std::initializer_list<QRect> panels) {
    QImage image = Blank(w, h, skin::kPanelColor);
    QPainter p(&image);
    QLinearGradient strip(0, 0, 0, 28);
    strip.setColorAt(0, skin::kPanelLightColor);
    strip.setColorAt(1, kPanelDark);
    p.fillRect(QRect(0, 0, w, 28), strip);
    p.fillRect(QRect(0, 28, w, 2), skin::kAccentColor);
    for (const QRect& r : panels) {
        p.fillRect(r, kPanelDark);
        p.setPen(kEdge);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setPen(kEdge);
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    return image;
}

// Drawn on the dialogs' panel colour, so rounded corners leave no magenta fringe.
QImage CaptionButton(int width, int state) {  // 0 normal, 1 pressed, 2 hover
    QImage image = Blank(width, 24, skin::kPanelColor);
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

QImage HandedButton(int state) {  // 0 normal, 1 pressed, 2 hover
    // Drawn square-cornered: the section's background shows no magenta fringe.
    QImage image = Blank(80, 24, state == 0 ? skin::kPanelLightColor : skin::kAccentColor);
    QPainter p(&image);
    p.setPen(state == 0 ? kEdge : skin::kAccentColor.lighter(130));
    p.drawRect(QRect(0, 0, 79, 23));
    return image;
}

QImage RowIcon(int type) {
    QImage image = Blank(12, 12, skin::kEditBackColor);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (type) {
        case 0: {  // press: an arrow down
            p.setBrush(QColor(90, 200, 90));
            const QPointF down[] = {{2, 3}, {10, 3}, {6, 10}};
            p.drawPolygon(down, 3);
            break;
        }
        case 1: {  // release: an arrow up
            p.setBrush(QColor(220, 90, 70));
            const QPointF up[] = {{2, 10}, {10, 10}, {6, 3}};
            p.drawPolygon(up, 3);
            break;
        }
        case 2:  // pause: a clock
            p.setPen(QPen(skin::kGreyColor, 1.2));
            p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
            p.drawLine(QPointF(6, 6), QPointF(6, 3));
            p.drawLine(QPointF(6, 6), QPointF(8.5, 6));
            break;
        default:  // mouse event: a mouse
            p.setBrush(skin::kAccentColor);
            p.drawRoundedRect(QRectF(3, 1, 6, 10), 3, 3);
            break;
    }
    return image;
}

QImage LeftHandedPicture() {
    QImage image = Blank(273, 349, kMagenta);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mouse seen from above, mirrored for the left hand.
    QPainterPath body;
    body.addRoundedRect(QRectF(70, 40, 130, 250), 60, 60);
    p.fillPath(body, QColor(40, 40, 40));
    p.setPen(QPen(skin::kAccentColor, 2));
    p.drawPath(body);
    p.drawLine(QPointF(135, 40), QPointF(135, 130));
    p.setPen(skin::kTextColor);
    p.setFont(skin::MakeFont(14, skin::kWeightBold));
    p.drawText(QRect(0, 300, 273, 30), Qt::AlignCenter, QStringLiteral("L"));
    return image;
}

}  // namespace

QImage DrawButtonsImage(int id) {
    switch (id) {
        case img::kEditorListBackground:
        case img::kEditorTimelineBackground:
            return DialogBackground(560, 420, {QRect(18, 72, 174, 280), QRect(208, 72, 334, 240)});
        case img::kKeyEmulationBackground:
            return DialogBackground(360, 170, {QRect(28, 68, 304, 28)});
        case img::kWideButton:
        case img::kWideButton + 1:
        case img::kWideButton + 2:
            return CaptionButton(120, id - img::kWideButton);
        case img::kButton:
        case img::kButton + 1:
        case img::kButton + 2:
            return CaptionButton(70, id - img::kButton);
        case img::kLeftHandedNormal:
            return HandedButton(0);
        case img::kHandedPressed:
            return HandedButton(1);
        case img::kHandedHover:
            return HandedButton(2);
        case img::kLeftHandedPicture:
            return LeftHandedPicture();
        default:
            if (id >= img::kRowIcon && id < img::kRowIcon + 4) {
                return RowIcon(id - img::kRowIcon);
            }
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

QByteArray ButtonsImages::Resource(int id, const char* type) const {
    QByteArray data = primary_ != nullptr ? primary_->Resource(id, type) : QByteArray();
    return data.isEmpty() ? skin::ProgramModule().Resource(id, type) : data;
}

}  // namespace zul::app
