// Skin images by resource number: where they come from, the transparent and
// hit colours, and the shaping of top-level windows by their background.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRegion>

class QWidget;

namespace zul::skin {

// Magenta pixels are never drawn; green pixels of a mask are hits.
inline constexpr QRgb kTransparentColor = 0xFFFF00FF;
inline constexpr QRgb kHitColor = 0xFF00FF00;

// A source of resources: the program's own, or a resource library.
class SkinModule {
  public:
    virtual ~SkinModule() = default;
    // The bitmap with this number, as stored (magenta not yet keyed); null if absent.
    virtual QImage Bitmap(int id) const = 0;
    // The raw bytes of a resource of the given type ("PNG"); empty if absent.
    virtual QByteArray Resource(int id, const char* type) const = 0;
};

// The program's own images, generated at build time and carried as Qt resources.
const SkinModule& ProgramModule();

// Loads a bitmap from `module` (the program's own when null); ids <= 0 give a null image.
QImage LoadBitmap(int id, const SkinModule* module = nullptr);
// The image with its magenta pixels made transparent (done once, at load).
QPixmap KeyedPixmap(const QImage& image, QRgb key = kTransparentColor);
QPixmap LoadKeyedPixmap(int id, const SkinModule* module = nullptr);
// True when the pixel at `p` of `mask` is the hit colour.
bool IsHitPixel(const QImage& mask, QPoint p);
// Frameless top-level window, shaped so that the image's magenta areas are see-through.
void ShapeWindowToImage(QWidget* window, const QImage& image);

}  // namespace zul::skin
