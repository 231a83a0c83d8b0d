// SPDX-License-Identifier: GPL-2.0-or-later
// A plain two-image button whose image the owner switches.
#pragma once

#include <QPixmap>
#include <optional>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin {

class SkinImageButton : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    explicit SkinImageButton(QWidget* parent = nullptr, int controlId = 0);

    bool LoadImages(int image1, int image2, const SkinModule* module = nullptr);
    // Shows image 1 or 2 and repaints.
    void SelectImage(int number);
    int SelectedImage() const { return current_; }
    // Turns colour-keyed drawing on with `key` as the see-through colour.
    void SetColorKey(QRgb key);

  Q_SIGNALS:
    // A press and release inside.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Rebuild();

    QImage images_[2];
    QPixmap drawn_[2];
    int current_ = 1;
    std::optional<QRgb> key_;
    bool pressed_ = false;
};

}  // namespace zul::skin
