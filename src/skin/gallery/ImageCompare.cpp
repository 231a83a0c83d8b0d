// SPDX-License-Identifier: GPL-2.0-or-later
#include "ImageCompare.h"

#include <cstdlib>

namespace zul::skin {

// Works in two passes: the first marks each pixel whose largest channel difference exceeds the
// tolerance, the second looks for marked pixels with all eight neighbours marked too; the verdict
// needs both counts, so `reason` is set only when the pictures do not match.
CompareResult ComparePictures(const QImage& a, const QImage& b, QImage* diff, int channelTolerance,
                              double allowedFraction) {
    CompareResult result;
    if (a.isNull() || b.isNull()) {
        result.reason = QStringLiteral("a picture is missing");
        return result;
    }
    if (a.size() != b.size()) {
        result.reason = QStringLiteral("sizes differ: %1 x %2 against %3 x %4")
                            .arg(a.width())
                            .arg(a.height())
                            .arg(b.width())
                            .arg(b.height());
        return result;
    }
    // Converting to RGB32 lets the loops read every pixel as a QRgb whatever format each file had;
    // alpha plays no part in the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    QImage marks(x.size(), QImage::Format_Grayscale8);
    marks.fill(0);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // Example: (10, 200, 30) against (80, 190, 30) gives d = 70, above the default 64, so
            // the pixel differs; a difference of exactly 64 does not count.
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            if (d > channelTolerance) {
                ++result.differingPixels;
                marks.scanLine(row)[col] = 1;
            }
        }
    }
    if (diff) {
        *diff = QImage(x.size(), QImage::Format_RGB32);
        diff->fill(Qt::black);
    }
    // The outer rows and columns have no full neighbourhood and are skipped, so they never count
    // as solid and stay black in the diff even when they differ; a picture under 3 pixels wide or
    // high has no solid pixels at all.
    for (int row = 1; row + 1 < x.height(); ++row) {
        for (int col = 1; col + 1 < x.width(); ++col) {
            bool solid = true;
            for (int dy = -1; dy <= 1 && solid; ++dy) {
                const uchar* line = marks.constScanLine(row + dy);
                solid = line[col - 1] && line[col] && line[col + 1];
            }
            result.solidPixels += solid ? 1 : 0;
            if (diff && marks.constScanLine(row)[col]) {
                diff->setPixel(col, row, solid ? qRgb(255, 0, 0) : qRgb(255, 255, 0));
            }
        }
    }
    result.totalPixels = static_cast<qint64>(x.width()) * x.height();
    // Example: 1270 x 1010 = 1282700 pixels, and 0.005 of that is 6413.5, so up to 6413 differing
    // pixels pass, but a single solid pixel fails the match however few pixels differ.
    result.same =
        result.solidPixels == 0 && static_cast<double>(result.differingPixels) <=
                                       allowedFraction * static_cast<double>(result.totalPixels);
    if (!result.same) {
        result.reason = QStringLiteral("%1 of %2 pixels differ, %3 of them in solid areas")
                            .arg(result.differingPixels)
                            .arg(result.totalPixels)
                            .arg(result.solidPixels);
    }
    return result;
}

}  // namespace zul::skin
