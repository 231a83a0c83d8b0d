// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's default fonts and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

namespace zul::skin {

inline const QColor kTextColor{255, 255, 255};
inline const QColor kEditTextColor{204, 204, 204};
inline const QColor kEditBackColor{11, 11, 11};
inline const QColor kPanelColor{32, 32, 32};
inline const QColor kPanelLightColor{45, 45, 45};
inline const QColor kAccentColor{236, 115, 35};
inline const QColor kGreyColor{150, 150, 150};

inline constexpr int kTextHeight = 14;
inline constexpr int kCaptionHeight = 16;
inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;

// The face every control uses unless told otherwise ("Arial"); changeable at run time.
QString& DefaultFace();
// A font by cell height in pixels (ascent plus descent) and weight on the 0..1000 scale.
QFont MakeFont(int height, int weight = kWeightNormal, const QString& face = DefaultFace(),
               bool italic = false, bool underline = false);

// A caption on a window's background in `colour`, hidden until shown; it
// takes no clicks.
QLabel* MakeCaption(QWidget* window, const QString& text, const QRect& rect, QColor colour,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false,
                    int height = 13);

}  // namespace zul::skin
