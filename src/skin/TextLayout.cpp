// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace zul::skin {

namespace {

// Wraps at word boundaries; with `maxLines` > 0 the last line that fits takes
// the rest of the text, elided.
QStringList Wrap(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    // An empty text or a width of zero or less yields no lines at all.
    if (text.isEmpty() || width <= 0) {
        return lines;
    }
    const QFontMetrics metrics(font);
    const QSize size(width, 0);
    QString flowing = text;
    // Carriage returns are dropped and newlines become Unicode line separators, which QTextLayout
    // breaks at; so "a\r\nb" gives the two lines "a" and "b".
    flowing.remove(QLatin1Char('\r'));
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    // A word wider than the width is broken wherever it must be, so the loop never gets stuck on a
    // line that does not fit.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(size.width());
        const int start = line.textStart();
        // This is the last line allowed, and the text runs on past it. With maxLines 3, two lines
        // already taken and text left over, the third line takes everything that remains.
        if (maxLines > 0 && lines.size() + 1 == maxLines &&
            start + line.textLength() < flowing.size()) {
            // The last line that fits: whatever is left, cut with an ellipsis.
            QString rest = flowing.mid(start).replace(QChar::LineSeparator, QLatin1Char(' '));
            // Line breaks in the rest become spaces, and runs of whitespace collapse, so the
            // elided tail reads as one line.
            lines << metrics.elidedText(rest.simplified(), Qt::ElideRight, size.width());
            break;
        }
        // The separator that ends a line is removed, along with edge spaces left at the break.
        lines << flowing.mid(start, line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QStringList WrapText(const QString& text, const QFont& font, QSize size) {
    // The number of lines that fit is height / lineSpacing, and always at least one. A height of
    // 40 with a spacing of 15 gives 2 lines; a height of 10 gives 1. The inner max guards against
    // a zero spacing.
    const int maxLines = std::max(1, size.height() / std::max(1, QFontMetrics(font).lineSpacing()));
    return Wrap(text, font, size.width(), maxLines);
}

QStringList WrapAllLines(const QString& text, const QFont& font, int width) {
    // A limit of zero means no line is elided and every line is returned.
    return Wrap(text, font, width, 0);
}

void DrawWrappedText(QPainter& painter, const QRect& box, int flags, const QStringList& lines) {
    const int step = painter.fontMetrics().lineSpacing();
    const int total = step * static_cast<int>(lines.size());
    int y = box.top();
    // Centred: a 100-row box holding 3 lines of 15 has a total of 45, so the first line starts
    // (100 - 45) / 2 = 27 rows down.
    if (flags & Qt::AlignVCenter) {
        y = box.top() + (box.height() - total) / 2;
    } else if (flags & Qt::AlignBottom) {
        // bottom() is the box's last row, so +1 makes the block end exactly on it.
        y = box.bottom() + 1 - total;
    }
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        // Each line gets its own row of one line spacing, centred in that row, whatever the
        // vertical flag was. Lines that exceed the box are still drawn.
        painter.drawText(QRect(box.left(), y, box.width(), step),
                         horizontal | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += step;
    }
}

}  // namespace zul::skin
