// A numeric field with up and down arrow buttons.
#pragma once

#include <QPixmap>

#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"

namespace zul::skin {

// An arrow of the spin control: steps the linked field while held.
class SkinSpinArrow : public SkinButton {
  public:
    SkinSpinArrow(QWidget* parent, int controlId, int direction);

    void SetField(SkinEdit* field) { field_ = field; }
    void SetLimits(float minimum, float maximum, float step);
    void OnTimer(int id) override;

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
};

class SkinSpinBox : public SkinWidget<QWidget>, public MessageTarget {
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

    // The field's and the arrows' command messages go on to the spin control's parent.
    void OnMessage(const SkinMessage& message) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
    SkinEdit* field_;
    SkinSpinArrow* up_;
    SkinSpinArrow* down_;
};

}  // namespace zul::skin
