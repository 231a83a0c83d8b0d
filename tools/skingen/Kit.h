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

enum class State { Normal, Pressed, Hover, Disabled };

// An image of magenta (see-through) unless another fill is given.
QImage Blank(int w, int h, QColor fill = kMagenta);
// A one-pixel bevel: light above and left, dark below and right.
void Bevel(QPainter& p, QRect r, QColor light, QColor dark);
void Triangle(QPainter& p, QRectF box, Qt::ArrowType direction, QColor color);
// A rectangle with its corners cut at 45 degrees by `cut` pixels.
QPainterPath Chamfered(QRectF r, qreal cut);
// Cuts the corners of `image` to magenta, `cut` pixels along each edge.
void CutCorners(QImage& image, int cut);
// A plate for a button: fill and edge by state, accent edge on hover.
void ButtonPlate(QPainter& p, QRect r, State s, bool accent = false, int cut = 3);
// Fine diagonal lines in `color` across `r`, every `step` pixels.
void Hatch(QPainter& p, QRect r, QColor color, int step = 4);
// A font by pixel height, on the face the program's texts use.
QFont Font(int pixels, bool bold = false);

}  // namespace skingen
