// SPDX-License-Identifier: GPL-2.0-or-later
// The skin's palette and the drawing helpers every image family shares: the
// look is dark panels with one-pixel edges, chamfered corners and one orange
// accent.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace skingen {

inline const QColor kMagenta(255, 0, 255);
inline const QColor kGreen(0, 255, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBody(20, 20, 22);
inline const QColor kPanel(32, 32, 32);
inline const QColor kPanelLight(45, 45, 45);
inline const QColor kRaised(58, 58, 60);
inline const QColor kField(11, 11, 11);
inline const QColor kAccent(236, 115, 35);
inline const QColor kAccentLight(250, 150, 80);
inline const QColor kAccentDark(180, 80, 20);
inline const QColor kGrey(150, 150, 150);
inline const QColor kEdge(70, 70, 70);
inline const QColor kEdgeDark(52, 52, 54);

// The scale the images are drawn at: 1, or 2 for the double-size set. Every
// image is laid out in its 1x pixels; at 2 the same coordinates are drawn
// through a painter that the image's device pixel ratio scales, so that
// curves and texts are drawn at full resolution instead of enlarged.
int Scale();
void SetScale(int scale);

enum class State { Normal, Pressed, Hover, Disabled };

// A painter whose sharp-edged (not smoothed) one-pixel strokes land on the
// same pixels at 2x as at 1x. At 1x a stroke on whole coordinates fills the
// pixels right of and below the line; through a 2x painter it would straddle
// the line, half a 1x pixel up and left, and its corners would be bevelled,
// so such strokes are moved by half a pixel with square corners at 2x.
// Strokes on half coordinates, fills and smoothed drawing are drawn as they
// are.
class Painter : public QPainter {
  public:
    using QPainter::QPainter;

    template <typename... A>
    void drawLine(const A&... a) {
        Stroke(Whole(a...), [&] { QPainter::drawLine(a...); });
    }
    template <typename... A>
    void drawRect(const A&... a) {
        Stroke(Whole(a...), [&] { QPainter::drawRect(a...); });
    }
    template <typename... A>
    void drawRoundedRect(const A&... a) {
        Stroke(Whole(a...), [&] { QPainter::drawRoundedRect(a...); });
    }
    void drawPath(const QPainterPath& path) {
        Stroke(Whole(path), [&] { QPainter::drawPath(path); });
    }

  private:
    template <typename F>
    void Stroke(bool whole, F draw) {
        if (!whole || Scale() == 1 || testRenderHint(Antialiasing) || pen().style() == Qt::NoPen) {
            draw();
            return;
        }
        save();
        if (brush().style() != Qt::NoBrush) {
            setPen(Qt::NoPen);
            draw();
            restore();
            save();
            setBrush(Qt::NoBrush);
        }
        translate(0.5, 0.5);
        // Square corners, as the 1x frame has them.
        QPen square = pen();
        square.setJoinStyle(Qt::MiterJoin);
        setPen(square);
        draw();
        restore();
    }
    static bool Whole(qreal v) { return v == static_cast<int>(v); }
    static bool Whole(int) { return true; }
    static bool Whole(QPoint) { return true; }
    static bool Whole(const QRect&) { return true; }
    static bool Whole(const QLine&) { return true; }
    static bool Whole(QPointF p) { return Whole(p.x()) && Whole(p.y()); }
    static bool Whole(const QRectF& r) { return Whole(r.topLeft()) && Whole(r.bottomRight()); }
    static bool Whole(const QPainterPath& path);
    template <typename First, typename... Rest>
    static bool Whole(const First& first, const Rest&... rest) {
        return Whole(first) && Whole(rest...);
    }
};

// An image of magenta (see-through) unless another fill is given; at scale 2
// twice as large, with see-through drawn as transparent rather than magenta,
// so that smoothed edges blend into nothing instead of into the key colour.
QImage Blank(int w, int h, QColor fill = kMagenta);
// The image's rectangle in 1x pixels.
QRect Area(const QImage& image);
// Makes the 1x pixels of `r` see-through at the image's scale.
void KeyPixels(QImage& image, QRect r);
// The part `r` (in 1x pixels) of an image drawn by Blank.
QImage Crop(const QImage& image, QRect r);
// A one-pixel bevel: light above and left, dark below and right.
void Bevel(Painter& p, QRect r, QColor light, QColor dark);
void Triangle(QPainter& p, QRectF box, Qt::ArrowType direction, QColor color);
// A rectangle with its corners cut at 45 degrees by `cut` pixels.
QPainterPath Chamfered(QRectF r, qreal cut);
// Cuts the corners of `image` to magenta, `cut` pixels along each edge.
void CutCorners(QImage& image, int cut);
// A plate for a button: fill and edge by state, accent edge on hover.
void ButtonPlate(Painter& p, QRect r, State s, bool accent = false, int cut = 3);
// Fine diagonal lines in `color` across `r`, every `step` pixels.
void Hatch(Painter& p, QRect r, QColor color, int step = 4);
// A font by pixel height, on the face the program's texts use.
QFont Font(int pixels, bool bold = false);

}  // namespace skingen
