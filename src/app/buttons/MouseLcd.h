// SPDX-License-Identifier: GPL-2.0-or-later
// The LCD of the mouse picture on the Button assignments section: the skin's
// picture carries example values, so this small widget lies over its LCD and
// shows the edited profile's own CPI 1 (the level the mouse starts on),
// profile number and report rate.
#pragma once

#include <QWidget>

namespace zul::app {

class MouseLcd final : public QWidget {
    Q_OBJECT

  public:
    // Where the picture's LCD lies in the window, and the place of its frame
    // within this widget (the picture draws it off the pixel grid).
    static constexpr QRect kPlace{111, 229, 53, 32};

    explicit MouseLcd(QWidget* window);

    void Show(int cpi, int profile, int reportRateHz);
    const QString& CpiLine() const { return cpiLine_; }
    const QString& ProfileLine() const { return profileLine_; }
    // Both lines as one, single-spaced.
    QString Text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString cpiLine_;
    QString profileLine_;
};

}  // namespace zul::app
