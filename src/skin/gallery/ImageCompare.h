// SPDX-License-Identifier: GPL-2.0-or-later
// Compares two pictures of the same window, forgiving anti-aliasing.
#pragma once

#include <QImage>
#include <QString>

namespace zul::skin {

struct CompareResult {
    bool same = false;
    qint64 differingPixels = 0;
    qint64 totalPixels = 0;
    // Differing pixels whose whole 3 x 3 neighbourhood differs too: a shape
    // that changed, never an anti-aliased edge.
    qint64 solidPixels = 0;
    QString reason;
};

// Pixels whose channels differ by more than `channelTolerance` count as
// different; the pictures match when at most `allowedFraction` of them do and
// no block of 3 x 3 differing pixels exists.
CompareResult ComparePictures(const QImage& a, const QImage& b, QImage* diff,
                              int channelTolerance = 64, double allowedFraction = 0.005);

}  // namespace zul::skin
