// SPDX-License-Identifier: GPL-2.0-or-later
// Compressed images (type "PNG") read through Qt's image reader, drawn scaled.
#pragma once

#include <QByteArray>
#include <QImage>

#include "skin/SkinImages.h"

class QPainter;

namespace zul::skin {

class PngImage {
  public:
    virtual ~PngImage() = default;
    bool Empty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    // Draws the image scaled into `target`.
    void Draw(QPainter& painter, const QRect& target) const;
    void Release() { image_ = QImage(); }

  protected:
    QImage image_;
};

class PngResourceImage : public PngImage {
  public:
    // Loads resource `id` of type "PNG"; on any failure nothing is kept and the result is false.
    bool Load(int id, const SkinModule* module = nullptr);

  private:
    QByteArray block_;
};

}  // namespace zul::skin
