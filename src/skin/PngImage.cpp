// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/PngImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace zul::skin {

// The whole image is scaled into `target`; an empty image draws nothing.
void PngImage::Draw(QPainter& painter, const QRect& target) const {
    if (!image_.isNull()) {
        painter.drawImage(target, image_);
    }
}

bool PngResourceImage::Load(int id, const SkinModule* module) {
    // Dropping the old image and bytes first means any failure below leaves the object empty.
    Release();
    block_.clear();
    // Without a module, the program's own module supplies the resource.
    block_ = (module ? *module : ProgramModule()).Resource(id, "PNG");
    if (block_.isEmpty()) {
        return false;
    }
    QBuffer stream(&block_);
    stream.open(QIODevice::ReadOnly);
    QImageReader reader(&stream, "png");
    QImage image = reader.read();
    if (image.isNull()) {
        block_.clear();
        return false;
    }
    image_ = std::move(image);
    return true;
}

}  // namespace zul::skin
