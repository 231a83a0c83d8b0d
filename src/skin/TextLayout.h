// SPDX-License-Identifier: GPL-2.0-or-later
// Wrapping a text into a box: the lines that fit, the last one elided with
// "…" when the text goes on, so that a cut text always shows it is cut.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace zul::skin {

// Word-wrapped lines of `text` for a box of `size` (a word wider than the box
// is broken anywhere); line breaks in the text are kept.
QStringList WrapText(const QString& text, const QFont& font, QSize size);
// Every word-wrapped line of `text` for a width, however many.
QStringList WrapAllLines(const QString& text, const QFont& font, int width);
// Draws `lines` in `box` with the current font and pen: the block placed by
// the vertical alignment of `flags`, each line by its horizontal alignment.
void DrawWrappedText(QPainter& painter, const QRect& box, int flags, const QStringList& lines);

}  // namespace zul::skin
