// SPDX-License-Identifier: GPL-2.0-or-later
#include "MousePicture.h"

#include <QPainterPath>
#include <array>

#include "Kit.h"

namespace skingen {
namespace {

// The body's outline in a 150 x 290 box: a shell that narrows toward the
// front, with a waist for the thumb and the ring finger.
QPainterPath Body(QRectF b) {
    // Maps fractions of the box to points: at(0.5, 0) is the top centre, at(0.5, 1) the bottom
    // centre.
    const auto at = [&](qreal x, qreal y) {
        return QPointF(b.left() + x * b.width(), b.top() + y * b.height());
    };
    // Six cubic segments mirrored about x 0.5: each control point x on the right has its partner
    // at 1 - x on the left. The span 0.1 to 0.9 at y 0.6 is narrower than 0.05 to 0.95 at y 0.32,
    // which makes the waist.
    QPainterPath path;
    path.moveTo(at(0.5, 0.0));
    path.cubicTo(at(0.82, 0.0), at(0.95, 0.12), at(0.95, 0.32));
    path.cubicTo(at(0.95, 0.45), at(0.88, 0.5), at(0.9, 0.6));
    path.cubicTo(at(0.93, 0.75), at(1.0, 0.9), at(0.5, 1.0));
    path.cubicTo(at(0.0, 0.9), at(0.07, 0.75), at(0.1, 0.6));
    path.cubicTo(at(0.12, 0.5), at(0.05, 0.45), at(0.05, 0.32));
    path.cubicTo(at(0.05, 0.12), at(0.18, 0.0), at(0.5, 0.0));
    return path;
}

void Callout(QPainter& p, QPointF from, QPointF label, int number) {
    // dir is +1 when the anchor lies right of the label. The elbow sits 19 px from the label
    // toward the anchor, and the stub stops 9 px out, at the edge of the disc of radius 9. With
    // the label at x 20 and the anchor at x 100, the elbow is at 39 and the stub ends at 29.
    const qreal dir = from.x() > label.x() ? 1 : -1;
    const QPointF elbow(label.x() + dir * 19, label.y());
    p.setPen(QPen(kGrey, 1));
    p.drawLine(from, elbow);
    p.drawLine(elbow, QPointF(label.x() + dir * 9, label.y()));
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(from, 2.5, 2.5);
    const QRectF disc(label.x() - 9, label.y() - 9, 18, 18);
    p.setBrush(kBody);
    p.setPen(QPen(kAccent, 1.5));
    p.drawEllipse(disc);
    p.setPen(kWhite);
    // Two-digit numbers drop to 10 px to fit the 18 px disc.
    p.setFont(Font(number >= 10 ? 10 : 11, true));
    p.drawText(disc, Qt::AlignCenter, QString::number(number));
}

}  // namespace

void DrawMouse(QPainter& p, QRect area, bool leftHanded) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Every part is placed by fractions of b, so moving this 150 x 290 box moves the whole
    // drawing. Save and restore keep the hint, pen, brush and font from reaching the caller.
    const QRectF b(area.left() + 62, area.top() + 22, 150, 290);
    const auto at = [&](qreal x, qreal y) {
        return QPointF(b.left() + x * b.width(), b.top() + y * b.height());
    };
    // A soft shadow, the shell and its rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The same outline shifted 4 right and 6 down, drawn first so the shell covers all but its
    // offset edge.
    p.drawPath(Body(b.translated(4, 6)));
    // The gradient runs across the width, lighter in the middle, so the shell looks rounded.
    QLinearGradient shell(b.topLeft(), b.topRight());
    shell.setColorAt(0, QColor(40, 40, 43));
    shell.setColorAt(0.5, QColor(64, 64, 68));
    shell.setColorAt(1, QColor(36, 36, 39));
    p.setBrush(shell);
    p.setPen(QPen(QColor(90, 90, 95), 1.5));
    const QPainterPath body = Body(b);
    p.drawPath(body);

    // The two main buttons, split down the middle, ending in an accent seam.
    p.setPen(QPen(kBody, 2));
    p.drawLine(at(0.5, 0.02), at(0.5, 0.36));
    QPainterPath seam;
    seam.moveTo(at(0.07, 0.38));
    seam.cubicTo(at(0.3, 0.42), at(0.7, 0.42), at(0.93, 0.38));
    p.setPen(QPen(kAccent, 2));
    p.drawPath(seam);
    // The wheel with its glow.
    const QRectF wheel(at(0.5, 0.08).x() - 7, at(0.5, 0.08).y(), 14, 40);
    // The glow is drawn before the wheel so the wheel covers its centre. Beyond radius 24 the
    // gradient pads with its transparent end, so the taller ellipse fades out.
    QRadialGradient glow(wheel.center(), 24);
    glow.setColorAt(0, QColor(236, 115, 35, 120));
    glow.setColorAt(1, QColor(236, 115, 35, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(wheel.center(), 24, 30);
    p.setBrush(kField);
    p.setPen(QPen(kAccent, 1.2));
    p.drawRoundedRect(wheel, 6, 6);
    p.setPen(QPen(QColor(90, 90, 95), 1));
    // i 1 to 7 gives seven ridges 5 px apart inside the 40 px wheel, from top + 5 to top + 35.
    for (int i = 1; i < 8; ++i) {
        const qreal y = wheel.top() + i * 5;
        p.drawLine(QPointF(wheel.left() + 3, y), QPointF(wheel.right() - 3, y));
    }
    // Buttons 8 and 9 behind the wheel.
    const QRectF key8(at(0.5, 0.25).x() - 8, at(0.5, 0.25).y(), 16, 9);
    const QRectF key9(at(0.5, 0.3).x() - 8, at(0.5, 0.3).y(), 16, 9);
    p.setBrush(QColor(28, 28, 30));
    p.setPen(QPen(QColor(110, 110, 115), 1));
    p.drawRoundedRect(key8, 2, 2);
    p.drawRoundedRect(key9, 2, 2);
    // The LCD with its menu button (button 10) below it.
    const QRectF lcd(at(0.5, 0.52).x() - 26, at(0.5, 0.52).y(), 52, 30);
    p.setBrush(QColor(12, 16, 14));
    p.setPen(QPen(QColor(100, 100, 105), 1));
    p.drawRoundedRect(lcd, 3, 3);
    p.setPen(kAccent);
    p.setFont(Font(9, true));
    // The upper line sits in y + 2 to y + 18 of the 30 px display, and the lower one in y + 14 to
    // y + 30.
    p.drawText(lcd.adjusted(0, 2, 0, -12), Qt::AlignCenter, QStringLiteral("1800 CPI"));
    p.setPen(QColor(236, 115, 35, 160));
    p.drawText(lcd.adjusted(0, 14, 0, 0), Qt::AlignCenter, QStringLiteral("P1  1000Hz"));
    const QRectF menu(at(0.5, 0.66).x() - 7, at(0.5, 0.66).y(), 14, 14);
    p.setBrush(QColor(28, 28, 30));
    p.setPen(QPen(kAccent, 1));
    p.drawEllipse(menu);
    // Side buttons: two on each flank.
    const std::array<QRectF, 4> sides = {QRectF(at(0.08, 0.47).x() - 3, at(0.08, 0.47).y(), 8, 22),
                                         QRectF(at(0.1, 0.56).x() - 3, at(0.1, 0.56).y(), 8, 22),
                                         QRectF(at(0.92, 0.47).x() - 5, at(0.92, 0.47).y(), 8, 22),
                                         QRectF(at(0.9, 0.56).x() - 5, at(0.9, 0.56).y(), 8, 22)};
    // sides[0] and sides[1] are the left flank, sides[2] and sides[3] the right; places below
    // refers to them by these indices.
    p.setBrush(QColor(80, 80, 86));
    p.setPen(QPen(QColor(130, 130, 136), 1));
    for (const QRectF& side : sides) {
        p.drawRoundedRect(side, 3, 3);
    }
    // A logo chevron on the palm.
    QPainterPath chevron;
    const QPointF c = at(0.5, 0.84);
    chevron.moveTo(c + QPointF(-12, -6));
    chevron.lineTo(c + QPointF(0, 4));
    chevron.lineTo(c + QPointF(12, -6));
    p.setBrush(Qt::NoBrush);
    // Square caps and a miter join keep the chevron's tip and ends sharp.
    p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(chevron);

    // Call-outs: right-handed numbers by place; left-handed swaps the sides.
    struct Place {
        QPointF anchor;
        QPointF label;
        int right;
        int left;
    };
    // Labels sit 20 px inside the area's left and right edges.
    const qreal lx = area.left() + 20, rx = area.right() - 20;
    // Labels never move; only the number changes. Left-handed swaps 1 with 3, 4 with 6 and 5 with
    // 7, while 2, 8, 9 and 10 keep their numbers.
    const std::array<Place, 10> places = {{
        {at(0.27, 0.12), QPointF(lx, b.top() + 30), 1, 3},
        {QPointF(wheel.center().x() - 4, wheel.top() + 4), QPointF(lx, b.top() + 2), 2, 2},
        {at(0.73, 0.12), QPointF(rx, b.top() + 30), 3, 1},
        {sides[0].center(), QPointF(lx, sides[0].center().y()), 4, 6},
        {sides[1].center(), QPointF(lx, sides[1].center().y() + 18), 5, 7},
        {sides[2].center(), QPointF(rx, sides[2].center().y()), 6, 4},
        {sides[3].center(), QPointF(rx, sides[3].center().y() + 18), 7, 5},
        {key8.center(), QPointF(rx, b.top() + 2), 8, 8},
        {key9.center(), QPointF(rx, b.top() + 86), 9, 9},
        {menu.center(), QPointF(lx, menu.center().y() + 40), 10, 10},
    }};
    for (const Place& place : places) {
        // leftHanded picks the number only, so both pictures share the same anchors and labels.
        Callout(p, place.anchor, place.label, leftHanded ? place.left : place.right);
    }
    // The program writes which hand it is under the picture, in the user's language.
    p.restore();
}

}  // namespace skingen
