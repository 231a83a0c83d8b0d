// SPDX-License-Identifier: GPL-2.0-or-later
#include "IconPainter.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace skingen {
namespace {

const QColor kTile(32, 32, 32);
const QColor kTileEdge(70, 70, 70);
const QColor kBody(45, 45, 45);
const QColor kAccent(236, 115, 35);
const QColor kAccentLight(250, 150, 80);

}  // namespace

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-unit square, scaled to the size asked for.
    p.scale(size / 64.0, size / 64.0);

    // The tile.
    const QRectF tile(2, 2, 60, 60);
    p.setPen(QPen(kTileEdge, 2));
    p.setBrush(kTile);
    p.drawRoundedRect(tile, 12, 12);

    // The mouse, seen from above: a rounded body with its two buttons split
    // by the wheel, and an accent stripe down its back.
    QPainterPath body;
    body.addRoundedRect(QRectF(18, 9, 28, 46), 14, 14);
    p.setPen(QPen(kAccent, 2.5));
    p.setBrush(kBody);
    p.drawPath(body);
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(19, 27), QPointF(45, 27));  // the buttons' lower edge
    p.drawLine(QPointF(32, 9), QPointF(32, 27));   // between the buttons
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentLight);
    p.drawRoundedRect(QRectF(29.5, 14, 5, 9), 2.5, 2.5);  // the wheel
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(30.5, 33, 3, 15), 1.5, 1.5);  // the stripe
    p.end();
    return image;
}

bool WriteAppIcons(const QString& folder, const QString& name) {
    for (const int size : kIconSizes) {
        const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QDir dir(folder);
        if (!dir.mkpath(sub)) {
            std::fprintf(stderr, "zul-skingen: cannot create %s/%s\n", qPrintable(folder),
                         qPrintable(sub));
            return false;
        }
        const QString file = dir.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!DrawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "zul-skingen: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

}  // namespace skingen
