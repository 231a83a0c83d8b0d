// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/buttons/MouseLcd.h"

#include <QPainter>

#include "skin/SkinAccessible.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

// The picture's LCD: a 52 x 30 frame 0.8 px below the widget's top, so that
// this one covers it exactly.
const QRectF kFrame(0, 0.8, 52, 30);
// Fill and rim of the drawn frame. The accent at alpha 160 dims the profile line against the CPI
// line.
const QColor kGlass(12, 16, 14);
const QColor kRim(100, 100, 105);
const QColor kDimAccent(236, 115, 35, 160);

// A 9 px bold face, because each of the two lines gets only a 16 px band of the 30 px frame.
QFont LcdFont() {
    QFont font(skin::DefaultFace());
    font.setPixelSize(9);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

// The function-local static registers the accessible text once per process, not once per widget.
// The widget stays hidden until something shows it.
MouseLcd::MouseLcd(QWidget* window) : QWidget(window) {
    // A screen reader reads the two lines as one text: "800 CPI P1 1000Hz".
    static const bool kAccessible = [] {
        skin::RegisterAccessible(
            staticMetaObject,
            {QAccessible::StaticText,
             [](const QWidget& w) { return static_cast<const MouseLcd&>(w).Text(); },
             {},
             {},
             {}});
        return true;
    }();
    (void)kAccessible;
    setGeometry(kPlace);
    // Clicks go through to the picture underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(LcdFont());
    hide();
}

void MouseLcd::Show(int cpi, int profile, int reportRateHz) {
    const QString cpiLine = QStringLiteral("%1 CPI").arg(cpi);
    const QString profileLine = QStringLiteral("P%1  %2Hz").arg(profile).arg(reportRateHz);
    // When neither line changed, there is no repaint and no name-change notice, so a screen reader
    // is not told the same text again.
    if (cpiLine == cpiLine_ && profileLine == profileLine_) {
        return;
    }
    cpiLine_ = cpiLine;
    profileLine_ = profileLine;
    update();
    skin::NotifyNameChanged(this);
}

QString MouseLcd::Text() const {
    // simplified() folds the two spaces after the profile number into one, so "800 CPI P1  1000Hz"
    // becomes "800 CPI P1 1000Hz".
    return (cpiLine_ + QLatin1Char(' ') + profileLine_).simplified();
}

void MouseLcd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kGlass);
    p.setPen(QPen(kRim, 1));
    p.drawRoundedRect(kFrame, 3, 3);
    p.setPen(skin::kAccentColor);
    // The CPI line is centred in 2.8 to 18.8 px and the profile line in 14.8 to 30.8 px; each band
    // is 16 px high within the 30 px frame.
    p.drawText(kFrame.adjusted(0, 2, 0, -12), Qt::AlignCenter, cpiLine_);
    p.setPen(kDimAccent);
    p.drawText(kFrame.adjusted(0, 14, 0, 0), Qt::AlignCenter, profileLine_);
}

}  // namespace zul::app
