// SPDX-License-Identifier: GPL-2.0-or-later
#include "Kit.h"

namespace skingen {

QImage Blank(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void Bevel(QPainter& p, QRect r, QColor light, QColor dark) {
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void Triangle(QPainter& p, QRectF box, Qt::ArrowType direction, QColor color) {
    QPainterPath path;
    const QPointF c = box.center();
    switch (direction) {
        case Qt::UpArrow:
            path.moveTo(box.left(), box.bottom());
            path.lineTo(box.right(), box.bottom());
            path.lineTo(c.x(), box.top());
            break;
        case Qt::DownArrow:
            path.moveTo(box.left(), box.top());
            path.lineTo(box.right(), box.top());
            path.lineTo(c.x(), box.bottom());
            break;
        case Qt::LeftArrow:
            path.moveTo(box.right(), box.top());
            path.lineTo(box.right(), box.bottom());
            path.lineTo(box.left(), c.y());
            break;
        default:
            path.moveTo(box.left(), box.top());
            path.lineTo(box.left(), box.bottom());
            path.lineTo(box.right(), c.y());
            break;
    }
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.fillPath(path, color);
    p.restore();
}

QPainterPath Chamfered(QRectF r, qreal cut) {
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

void CutCorners(QImage& image, int cut) {
    const int w = image.width(), h = image.height();
    for (int i = 0; i < cut; ++i) {
        for (int j = 0; j < cut - i; ++j) {
            image.setPixelColor(j, i, kMagenta);
            image.setPixelColor(w - 1 - j, i, kMagenta);
            image.setPixelColor(j, h - 1 - i, kMagenta);
            image.setPixelColor(w - 1 - j, h - 1 - i, kMagenta);
        }
    }
}

void ButtonPlate(QPainter& p, QRect r, State s, bool accent, int cut) {
    QColor top = accent ? kAccentLight : kRaised;
    QColor bottom = accent ? kAccentDark : kPanel;
    QColor edge = accent ? kAccentDark : kEdge;
    switch (s) {
        case State::Hover:
            top = accent ? QColor(255, 175, 110) : QColor(72, 72, 74);
            bottom = accent ? kAccent : kPanelLight;
            edge = kAccent;
            break;
        case State::Pressed:
            top = accent ? kAccentDark : kField;
            bottom = accent ? kAccent : kPanel;
            edge = kAccent;
            break;
        case State::Disabled:
            top = kPanel;
            bottom = kPanel;
            edge = kEdgeDark;
            break;
        default:
            break;
    }
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    const QPainterPath plate = Chamfered(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), cut);
    p.fillPath(plate, g);
    p.setPen(edge);
    p.drawPath(plate);
    if (s != State::Pressed && s != State::Disabled) {
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(r.left() + cut + 1, r.top() + 1, r.right() - cut - 1, r.top() + 1);
    }
}

void Hatch(QPainter& p, QRect r, QColor color, int step) {
    p.save();
    p.setClipRect(r);
    p.setPen(color);
    for (int x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(x, r.bottom(), x + r.height(), r.top());
    }
    p.restore();
}

QFont Font(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace skingen
