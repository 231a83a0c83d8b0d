// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinStyle.h"

#include <QLabel>
#include <algorithm>

namespace zul::skin {

QString& DefaultFace() {
    static QString face = QStringLiteral("Arial");
    return face;
}

// Heights are cell heights, as the skin's layouts were drawn for; the em of
// Arial (and of Liberation Sans standing in for it) is 2048/2355 of its cell.
QFont MakeFont(int height, int weight, const QString& face, bool italic, bool underline) {
    QFont font(face);
    font.setPixelSize(std::max(1, (height * 2048 + 2355 / 2) / 2355));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QLabel* MakeCaption(QWidget* window, const QString& text, const QRect& rect, QColor colour,
                    Qt::Alignment align, bool bold, int height) {
    auto* label = new QLabel(text, window);
    label->setGeometry(rect);
    label->setAlignment(align);
    label->setFont(MakeFont(height, bold ? kWeightBold : kWeightNormal));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace zul::skin
