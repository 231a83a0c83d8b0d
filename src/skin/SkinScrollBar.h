// SPDX-License-Identifier: GPL-2.0-or-later
// A skinned scroll bar: two arrows, a track and a thumb.
#pragma once

#include <QPixmap>
#include <QTimer>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinScrollBar : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    SkinScrollBar(QWidget* parent, int controlId, Qt::Orientation orientation);

    // Arrow images are normal, pressed, hover each; the thumb likewise.
    bool LoadImages(const SkinModule* module, int arrowBackNormal, int arrowForwardNormal,
                    int track, int thumbNormal);
    void SetRange(int minimum, int maximum, int page);
    void SetPos(int position);
    int Pos() const { return pos_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    QRect ThumbRect() const;
    // 0 normal, 1 pressed, 2 hover: the look each part is drawn with.
    int LookOf(int part) const;
    enum PartIndex { kBackArrow = 1, kForwardArrow = 2, kThumb = 5 };

    // Held on an arrow or the track, the bar scrolls again on each tick.
    QTimer& RepeatTimer() { return repeatTimer_; }

  Q_SIGNALS:
    // The pointer moved the thumb: the new position.
    void moved(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void OnLeave() override;

  private:
    enum class Part { None, Back, Forward, PageBack, PageForward, Thumb };
    int Along(QPoint p) const { return orientation_ == Qt::Vertical ? p.y() : p.x(); }
    int Length() const { return orientation_ == Qt::Vertical ? height() : width(); }
    int ArrowLength() const;
    int ThumbLength() const;
    Part PartAt(QPoint p) const;
    void Scroll(Part part);
    void MoveTo(int position);
    void RepeatHeldPart();

    Qt::Orientation orientation_;
    QPixmap back_[3], forward_[3], thumb_[3], track_;
    int minimum_ = 0, maximum_ = 100, page_ = 10, pos_ = 0;
    Part held_ = Part::None;
    Part hovered_ = Part::None;
    int dragOffset_ = 0;
    QTimer repeatTimer_;
};

}  // namespace zul::skin
