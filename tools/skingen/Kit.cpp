// SPDX-License-Identifier: GPL-2.0-or-later
#include "Kit.h"

namespace skingen {

namespace {
// One scale for the whole process, read by Blank and Painter::Stroke. Area, KeyPixels and Crop
// read the image's own pixel ratio instead, so an image keeps the scale it was made at.
int scale = 1;
}  // namespace

int Scale() {
    return scale;
}

// Kit.h allows 1 or 2; Blank takes its 1x branch only for exactly 1.
void SetScale(int value) {
    scale = value;
}

// At 1x the result is opaque RGB32 with the fill as given, so see-through stays literal magenta.
// Otherwise it is ARGB with magenta turned transparent and the ratio set: Blank(10, 4) at 2 has 20
// x 8 pixels, and Area gives 10 x 4.
QImage Blank(int w, int h, QColor fill) {
    if (scale == 1) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(fill);
        return image;
    }
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill == kMagenta ? QColor(Qt::transparent) : fill);
    image.setDevicePixelRatio(scale);
    return image;
}

// Each point whose element is not CurveToDataElement must lie on whole coordinates. One fractional
// point sends the path through the plain, unshifted draw.
bool Painter::Whole(const QPainterPath& path) {
    // Control points of curves do not place the stroke.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type != QPainterPath::CurveToDataElement && !Whole(QPointF(e.x, e.y))) {
            return false;
        }
    }
    return true;
}

QRect Area(const QImage& image) {
    // The pixel size divided by the ratio: 40 x 20 pixels at ratio 2 gives 20 x 10.
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

void KeyPixels(QImage& image, QRect r) {
    // The 1x rectangle is scaled into s x s blocks: (3,1) of size 2 x 1 at ratio 2 covers pixels x
    // 6..9, y 2..3.
    const int s = qRound(image.devicePixelRatio());
    const QRect pixels(r.topLeft() * s, r.size() * s);
    // The branch follows the alpha channel, not the scale. An opaque image gets the magenta key,
    // and one with alpha gets 0, fully transparent.
    if (!image.hasAlphaChannel()) {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                image.setPixelColor(x, y, kMagenta);
            }
        }
        return;
    }
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            image.setPixel(x, y, 0);
        }
    }
}

QImage Crop(const QImage& image, QRect r) {
    const int s = qRound(image.devicePixelRatio());
    // Scaled like KeyPixels. The ratio is set back so the part is still addressed in 1x pixels.
    QImage part = image.copy(QRect(r.topLeft() * s, r.size() * s));
    part.setDevicePixelRatio(s);
    return part;
}

// QRect's right and bottom are inclusive, so the bevel lies on r's own outer pixels. The dark
// lines are drawn last and take the top-right and bottom-left corners.
void Bevel(Painter& p, QRect r, QColor light, QColor dark) {
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The apex sits at the middle of the side the arrow points to. The default case covers RightArrow
// and any other value. Save and restore keep the antialiasing and pen from leaking to the caller.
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

// Traced clockwise from the top edge. r (0,0,10,10) with cut 3 has a top edge from x 3 to x 7.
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

// Row i keys cut - i pixels in from each side, so cut 3 keys 3, 2 and 1 pixels: six per corner,
// each an s x s block at scale s.
void CutCorners(QImage& image, int cut) {
    const QRect area = Area(image);
    const int w = area.width(), h = area.height();
    for (int i = 0; i < cut; ++i) {
        for (int j = 0; j < cut - i; ++j) {
            KeyPixels(image, QRect(j, i, 1, 1));
            KeyPixels(image, QRect(w - 1 - j, i, 1, 1));
            KeyPixels(image, QRect(j, h - 1 - i, 1, 1));
            KeyPixels(image, QRect(w - 1 - j, h - 1 - i, 1, 1));
        }
    }
}

// Colours start from the Normal look, and the state overrides them; Disabled ignores accent. The
// half-pixel inset puts a one-pixel edge on pixel centres, and those fractional points keep
// Painter from shifting it again at 2x.
void ButtonPlate(Painter& p, QRect r, State s, bool accent, int cut) {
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
    // The faint top highlight is left off pressed and disabled plates, so they read as flat.
    if (s != State::Pressed && s != State::Disabled) {
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(r.left() + cut + 1, r.top() + 1, r.right() - cut - 1, r.top() + 1);
    }
}

void Hatch(Painter& p, QRect r, QColor color, int step) {
    p.save();
    p.setClipRect(r);
    p.setPen(color);
    // Lines climb 45 degrees from bottom-left. Starting r.height() left of r lets the first lines
    // reach the lower-left corner, and the clip trims each line to r.
    for (int x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(x, r.bottom(), x + r.height(), r.top());
    }
    p.restore();
}

QFont Font(int pixels, bool bold) {
    // A pixel size keeps text height independent of screen DPI; Qt substitutes another face when
    // Arial is absent.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace skingen
