// SPDX-License-Identifier: GPL-2.0-or-later
// The progress bar and the sliding busy bar: a track image and a moving piece.
#pragma once

#include <QPixmap>
#include <cstdint>
#include <functional>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinBarBase : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    enum Mode { kSliding = 0, kDeterminate = 1 };
    static constexpr int kEndMargin = 5;

    explicit SkinBarBase(QWidget* parent = nullptr, int controlId = 0);

    bool LoadImages(int track, int piece, const SkinModule* module = nullptr);
    void SetMode(Mode mode) {
        mode_ = mode;
        update();
    }
    void SetRange(std::int16_t minimum, std::int16_t maximum);
    void SetPieceOrigin(QPoint origin) {
        origin_ = origin;
        update();
    }
    // Determinate: position + n; sliding: the piece moves n pixels, wrapping round.
    // Both may be called from any thread.
    void StepIt(int n = 1);
    // Determinate mode only.
    void SetPos(int position);

    int Pos() const { return pos_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int PieceX() const { return origin_.x(); }
    // The width the piece is stretched to in determinate mode.
    int FilledWidth() const;

  Q_SIGNALS:
    // The pointer came to rest on the bar, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void paintEvent(QPaintEvent* event) override;

  private:
    void Clamp();
    // True when the call was passed to the bar's own thread.
    bool HandOver(std::function<void()> call);

    QPixmap track_, piece_;
    Mode mode_ = kDeterminate;
    int minimum_ = 0, maximum_ = 100, pos_ = 0;
    QPoint origin_{1, 1};
};

// Determinate progress (the upgrade dialog).
class SkinProgressBar : public SkinBarBase {
    Q_OBJECT

  public:
    using SkinBarBase::SkinBarBase;
};

// The sliding busy bar (the waiting dialog).
class SkinDelayBar : public SkinBarBase {
    Q_OBJECT

  public:
    explicit SkinDelayBar(QWidget* parent = nullptr, int controlId = 0)
        : SkinBarBase(parent, controlId) {
        SetMode(kSliding);
    }
};

}  // namespace zul::skin
