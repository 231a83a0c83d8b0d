// Skin images by resource number: where they come from, the transparent and
// hit colours, and the shaping of top-level windows by their background.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <utility>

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
    // The string with this number; empty if absent.
    virtual QString String(int id) const {
        (void)id;
        return {};
    }
};

// A skin packed as Qt resources under `root` (":/skin" for the program's own):
// bitmaps as <root>/BITMAP/<id>.bmp, strings as <root>/STRING/<id>.txt in
// UTF-8, other resources as <root>/<type>/<id>. A resource library registered
// with QResource::registerResource(file, mapRoot) is read through one of these.
class ResourceFolderModule final : public SkinModule {
  public:
    explicit ResourceFolderModule(QString root) : root_(std::move(root)) {}
    QImage Bitmap(int id) const override;
    QByteArray Resource(int id, const char* type) const override;
    QString String(int id) const override;
    const QString& Root() const { return root_; }

  private:
    QString root_;
};

// The program's own images and strings, generated at build time and carried
// as Qt resources under ":/skin".
const SkinModule& ProgramModule();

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
QPixmap KeyedPixmap(const QImage& image, QRgb key = kTransparentColor);
QPixmap LoadKeyedPixmap(int id, const SkinModule* module = nullptr);
// True when the pixel at `p` of `mask` is the hit colour.
bool IsHitPixel(const QImage& mask, QPoint p);
// Frameless top-level window, shaped so that the image's magenta areas are see-through.
void ShapeWindowToImage(QWidget* window, const QImage& image);

}  // namespace zul::skin
