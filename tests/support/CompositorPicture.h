// SPDX-License-Identifier: GPL-2.0-or-later
// What a Wayland desktop shows, as the compositor itself pictures its output:
// weston-screenshooter under a weston that run_wayland_tests.sh started with
// ZUL_WESTON_DESKTOP (it draws, allows the picture and paints a plain
// desktop of that colour). The windows' own pictures cannot show what the
// compositor makes of them; these can.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "support/RunCommand.h"

namespace zul::test {

// The plain desktop's colour, as given to weston; invalid when none was.
inline QColor DesktopColour() {
    bool ok = false;
    const uint argb = qEnvironmentVariable("ZUL_WESTON_DESKTOP").toUInt(&ok, 16);
    return ok ? QColor::fromRgba(argb) : QColor();
}

// The compositor's picture of its output, or a null image with the reason.
inline QImage CompositorPicture(QString& error) {
    const QTemporaryDir folder;
    // popen, not QProcess: Qt's own fork (clone) trips ThreadSanitizer's
    // runtime, under which the GUI tests also run.
    const CliRun shooter =
        RunCommand("cd '" + folder.path().toStdString() + "' && weston-screenshooter 2>&1");
    if (shooter.exitCode != 0) {
        error = QStringLiteral("weston-screenshooter failed (status %1): %2")
                    .arg(shooter.exitCode)
                    .arg(QString::fromStdString(shooter.output));
        return {};
    }
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.size() != 1) {
        error = QStringLiteral("weston-screenshooter left %1 pictures").arg(files.size());
        return {};
    }
    return QImage(QDir(folder.path()).filePath(files.first()))
        .convertToFormat(QImage::Format_RGB32);
}

// What the desktop should show of a window: its own picture inside its
// shape (its mask, or all of it), the desktop's colour outside.
inline QImage AsOnDesktop(QWidget& window, QColor desktop) {
    QImage own = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shown(own.size(), QImage::Format_RGB32);
    const QRegion shape = window.mask().isEmpty() ? QRegion(own.rect()) : window.mask();
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            shown.setPixel(
                x, y, shape.contains(QPoint(x, y)) ? own.pixel(x, y) | 0xFF000000u : desktop.rgb());
        }
    }
    return shown;
}

// The smallest rectangle holding the pixels of `picture` that are not the
// desktop's colour and whose row and column each hold at least `least` such
// pixels: a window's, without the pointer's arrow (a nested weston draws it)
// or other small marks apart from it.
inline QRect DrawnArea(const QImage& picture, QColor desktop, int least = 40) {
    const QRgb plain = desktop.rgb() | 0xFF000000u;
    std::vector<int> rows(static_cast<std::size_t>(picture.height()));
    std::vector<int> columns(static_cast<std::size_t>(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) | 0xFF000000u) != plain) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    QRect found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (rows[static_cast<std::size_t>(y)] >= least &&
                columns[static_cast<std::size_t>(x)] >= least &&
                (picture.pixel(x, y) | 0xFF000000u) != plain) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// Pixels of `expected` that the desktop picture does not show at `at`.
inline int Differences(const QImage& picture, const QImage& expected, QPoint at) {
    int different = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p(at.x() + x, at.y() + y);
            if (!picture.rect().contains(p) ||
                (picture.pixel(p) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u)) {
                ++different;
            }
        }
    }
    return different;
}

// Where the desktop shows `window` alone (nothing else of ours shown): the
// top-left corner of its picture on the compositor's output, found from
// the pixels that differ from the desktop. `expected` is AsOnDesktop's.
inline QPoint PlaceOnDesktop(const QImage& picture, const QImage& expected, QColor desktop) {
    const QRect seen = DrawnArea(picture, desktop);
    const QRect drawn = DrawnArea(expected, desktop);
    return seen.topLeft() - drawn.topLeft();
}

// Takes the compositor's picture until `matches` holds for it (the
// compositor shows a window's new frame a moment after the window drew it),
// for at most 10 seconds; the last picture.
inline QImage PictureWhen(const std::function<bool(const QImage&)>& matches, QString& error) {
    QImage picture;
    for (int attempt = 0; attempt < 40; ++attempt) {
        picture = CompositorPicture(error);
        if (picture.isNull() || matches(picture)) {
            return picture;
        }
        QTest::qWait(250);
    }
    return picture;
}

}  // namespace zul::test
