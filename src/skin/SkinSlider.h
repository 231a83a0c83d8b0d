// SPDX-License-Identifier: GPL-2.0-or-later
// A slider over a floating-point range, drawn from a track and a thumb image.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinSlider : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    // The fixed numbers of the second thumb image and the thumb's hit mask.
    static constexpr int kThumbImage2 = 172;
    static constexpr int kThumbMask = 173;
    // Units of one Page Up/Down, and of one wheel notch or arrow with Shift.
    static constexpr int kPageUnits = 10;

    explicit SkinSlider(QWidget* parent = nullptr, int controlId = 0);

    bool LoadImages(const SkinModule* module, int track, int trackDisabled, int thumb,
                    int thumbDisabled);
    void SetRange(float minimum, float maximum);
    void SetPixelRange(int first, int last);
    void SetStep(int pixels) { step_ = pixels; }

    // Ignored unless minimum <= value <= maximum.
    virtual void SetValue(float value);
    float GetValue() const { return value_; }
    float Minimum() const { return minimum_; }
    float Maximum() const { return maximum_; }

    int ThumbCentre() const { return centre_; }
    QRect ThumbRect() const;
    bool IsDragging() const { return dragging_; }
    bool HasThumbMask() const { return !mask_.isNull(); }

    // Moves the value by `units` whole units from its nearest whole value,
    // kept within the range, as SetValue does (the wheel and the keys).
    void StepBy(int units);

    // A press beside the thumb walks it towards the pointer, one step per tick.
    QTimer& WalkTimer() { return walkTimer_; }

  Q_SIGNALS:
    // SetValue took a value.
    void valueChanged(float value);
    // The thumb was taken, moved and let go by the pointer.
    void dragStarted(float value);
    void dragMoved(float value);
    void dragEnded(float value);
    // The left button went up after a press on the slider (a drag or a walk).
    void released();

    // The pointer came to rest on the control, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int CentreFor(float value) const;
    float ValueFor(int centre) const;
    void MoveThumb(int centre);
    // One step of the walk towards the pressed point; false once it is there.
    bool Walk();

    QPixmap track_, trackDisabled_, thumb_, thumbDisabled_, thumb2_;
    QImage mask_;
    float value_ = 5.0f, minimum_ = 1.0f, maximum_ = 10.0f;
    int first_ = 0, last_ = 100;
    int step_ = 20;
    int centre_ = 0;
    QPoint pressPoint_;
    bool dragging_ = false;
    bool buttonDown_ = false;
    QTimer walkTimer_;
    WheelSteps wheel_;
};

}  // namespace zul::skin
