// SPDX-License-Identifier: GPL-2.0-or-later
// Skin images by resource number: where they come from, the transparent and
// hit colours, and the shaping of top-level windows by their background.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "skin/SkinPack.h"

class QFile;

class QPainter;
class QWidget;

namespace zul::skin {

// Magenta pixels are never drawn; green pixels of a mask are hits.
inline constexpr QRgb kTransparentColor = 0xFFFF00FF;
inline constexpr QRgb kHitColor = 0xFF00FF00;

// A source of resources: the program's own, or a resource library.
class SkinModule {
  public:
    virtual ~SkinModule() = default;
    // The bitmap with this number; null if absent. A premultiplied image is
    // already keyed (see KeyedPixmap); any other is as drawn, magenta and all.
    virtual QImage Bitmap(int id) const = 0;
    // The same bitmap drawn at twice the size (2w x 2h, keyed and
    // premultiplied), for screens of more than one device pixel per pixel;
    // null if the source has none (an older pack).
    virtual QImage Bitmap2x(int id) const {
        (void)id;
        return {};
    }
    // The raw bytes of a resource of the given type ("PNG"); empty if absent.
    virtual QByteArray Resource(int id, const char* type) const = 0;
    // The string with this number; empty if absent.
    virtual QString String(int id) const {
        (void)id;
        return {};
    }
};

// A skin pack (skin/SkinPack.h) read where it lies: images are QImages over
// the pack's bytes, already keyed and premultiplied, never decoded or copied.
class SkinPackModule final : public SkinModule {
  public:
    // The pack in `bytes`, which must outlive the module; null with `error`
    // saying what is wrong when the bytes are not a whole pack.
    static std::unique_ptr<SkinPackModule> FromBytes(std::span<const std::byte> bytes,
                                                     QString& error);
    // Maps the file at `path` for the module's life; null with `error`.
    static std::unique_ptr<SkinPackModule> Open(const QString& path, QString& error);
    ~SkinPackModule() override;

    QImage Bitmap(int id) const override;
    QImage Bitmap2x(int id) const override;
    // Blocks of other tags, by the tag's name ("PNG" is "PNG ").
    QByteArray Resource(int id, const char* type) const override;
    QString String(int id) const override;
    // The program's icon at `size` pixels; null if not drawn at that size.
    QImage Icon(int size) const;
    std::vector<int> IconSizes() const;
    // Gives back the memory that drawing bitmap `id` (at either size) took in; the next draw
    // takes it in again from the file. Views of it stay valid.
    void DropBitmapPages(int id) const;

  private:
    SkinPackModule(pack::Index index, std::unique_ptr<QFile> file);
    QImage Image(std::uint32_t tag, int id) const;

    pack::Index index_;
    std::unique_ptr<QFile> file_;  // the mapped file, when the pack is one
};

// The program's own images and strings, generated at build time and carried
// in the program's read-only data.
const SkinPackModule& ProgramModule();

// The program's icon for its windows, at every size drawn; the same picture
// as the icon installed for the desktop.
QIcon ProgramIcon();

// A colour string, "RGB(236,115,035)" or "RGB(236,115,35)": red, green and
// blue, each 0..255. Anything else gives an invalid colour.
QColor ParseColorString(const QString& text);
// The colour string `id` of `module` (the program's own when null), or `fallback`.
QColor LoadColor(int id, const QColor& fallback, const SkinModule* module = nullptr);

// Loads a bitmap from `module` (the program's own when null); ids <= 0 give a null image.
QImage LoadBitmap(int id, const SkinModule* module = nullptr);
// The image with its magenta pixels made transparent (done once, at load).
// A premultiplied image is taken as keyed already and is not copied.
QPixmap KeyedPixmap(const QImage& image, QRgb key = kTransparentColor);
// The keyed bitmap to draw on this program's screens: where a device pixel
// ratio above 1 is in use and `module` (the program's own when null) has the
// bitmap at 2x, that one, with its device pixel ratio set (smoothly resized
// to the ratio when it is not 2), so that it covers the same logical pixels;
// otherwise the 1x bitmap as KeyedPixmap gives it. Sizes, hit tests and
// shapes stay with the 1x bitmap (LoadBitmap) and LogicalSize.
QPixmap LoadKeyedPixmap(int id, const SkinModule* module = nullptr);
// The image to draw for bitmap `id` of `module`, whose 1x image is `single`
// (LoadBitmap): as LoadKeyedPixmap chooses, or `single` itself.
QImage ImageForScreen(int id, const SkinModule& module, const QImage& single);
// The same for screens of device pixel ratio `ratio`.
QImage ImageForRatio(int id, const SkinModule& module, const QImage& single, qreal ratio);
// The device pixel ratio the images are chosen for: the highest of the
// screens (QT_SCALE_FACTOR included); 1 without a GUI application.
qreal ScreenPixelRatio();
// A pixmap's size in logical pixels, whatever its device pixel ratio.
QSize LogicalSize(const QPixmap& pixmap);
// True when the pixel at `p` of `mask` is the hit colour.
bool IsHitPixel(const QImage& mask, QPoint p);
// The image's drawn pixels: all but magenta and fully transparent ones.
QRegion ImageShape(const QImage& image);
// True where the desktop shows a window's pixels by their alpha and takes
// its mask for the input region only (Wayland); on X11 the mask cuts the window.
bool ShapesByAlpha();
// Frameless top-level window, shaped to `shape`: by its mask on X11; on
// Wayland by its mask and by alpha (a translucent window, clear outside the
// shape, which its paintEvent keeps with ClipToShape).
void ShapeWindow(QWidget* window, const QRegion& shape);
// Keeps the painter inside the window's shape where the window is shaped by
// alpha; elsewhere the mask does it and the painter is left as it is.
void ClipToShape(QPainter& painter, const QWidget& window);
// Frameless top-level window, shaped so that the image's magenta areas are see-through.
void ShapeWindowToImage(QWidget* window, const QImage& image);

}  // namespace zul::skin
