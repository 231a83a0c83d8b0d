// SPDX-License-Identifier: GPL-2.0-or-later
// A numeric field with up and down arrow buttons.
#pragma once

#include <QPixmap>
#include <QTimer>

#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"

namespace zul::skin {

// An arrow of the spin control: steps the linked field while held.
class SkinSpinArrow : public SkinButton {
    Q_OBJECT

  public:
    SkinSpinArrow(QWidget* parent, int controlId, int direction);

    void SetField(SkinEdit* field) { field_ = field; }
    void SetLimits(float minimum, float maximum, float step);
    // Held, the arrow steps the field once per tick.
    QTimer& RepeatTimer() { return repeatTimer_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // One step; false when the limit is reached.
    bool Step();

    int direction_;
    float step_ = 0.25f, minimum_ = 1.0f, maximum_ = 10.0f;
    SkinEdit* field_ = nullptr;
    int ticks_ = 0;
    QTimer repeatTimer_;
};

class SkinSpinBox : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    explicit SkinSpinBox(QWidget* parent = nullptr, int controlId = 0);

    // Background, then normal, pressed and hover images of each arrow.
    bool LoadImages(const SkinModule* module, int background, int upNormal, int upPressed,
                    int upHover, int downNormal, int downPressed, int downHover);
    void SetRange(float minimum, float maximum, float step = 0.25f);
    void SetValue(float value);
    float Value() const { return field_->Value(); }

    SkinEdit* Field() { return field_; }
    SkinSpinArrow* UpButton() { return up_; }
    SkinSpinArrow* DownButton() { return down_; }

  Q_SIGNALS:
    // The field's value was set, typed or stepped by an arrow.
    void changed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
    SkinEdit* field_;
    SkinSpinArrow* up_;
    SkinSpinArrow* down_;
};

}  // namespace zul::skin
