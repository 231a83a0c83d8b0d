// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinImages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <QtEndian>
#include <bit>
#include <optional>
#include <string>

#include "platform/MappedPages.h"

// The pack zul-skingen drew, page-aligned in the program's read-only data
// (the generated SkinPackData.cpp).
extern "C" {
__attribute__((visibility("hidden"))) extern const std::byte zul_skin_pack_begin[];
__attribute__((visibility("hidden"))) extern const std::byte zul_skin_pack_end[];
}

namespace zul::skin {

SkinPackModule::SkinPackModule(pack::Index index, std::unique_ptr<QFile> file)
    : index_(std::move(index)), file_(std::move(file)) {}

SkinPackModule::~SkinPackModule() = default;

// The module only views `bytes`: the index's blocks, and so every image and resource handed out
// later, point into them.
std::unique_ptr<SkinPackModule> SkinPackModule::FromBytes(std::span<const std::byte> bytes,
                                                          QString& error) {
    std::string why;
    std::optional<pack::Index> index = pack::Index::Parse(bytes, why);
    if (!index) {
        error = QString::fromStdString(why);
        return nullptr;
    }
    return std::unique_ptr<SkinPackModule>(new SkinPackModule(std::move(*index), nullptr));
}

std::unique_ptr<SkinPackModule> SkinPackModule::Open(const QString& path, QString& error) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file->errorString());
        return nullptr;
    }
    const qint64 size = file->size();
    // An empty file cannot be mapped; it is refused as too short.
    const uchar* mapped = size > 0 ? file->map(0, size) : nullptr;
    if (size > 0 && mapped == nullptr) {
        error = QStringLiteral("%1: %2").arg(path, file->errorString());
        return nullptr;
    }
    std::string why;
    std::optional<pack::Index> index = pack::Index::Parse(
        std::span(reinterpret_cast<const std::byte*>(mapped), static_cast<std::size_t>(size)), why);
    if (!index) {
        error = QStringLiteral("%1 is damaged: %2").arg(path, QString::fromStdString(why));
        return nullptr;
    }
    return std::unique_ptr<SkinPackModule>(new SkinPackModule(std::move(*index), std::move(file)));
}

// Non-image tags are refused so that string or resource blocks are never read as pixels.
QImage SkinPackModule::Image(std::uint32_t tag, int id) const {
    const pack::Entry* entry = index_.Find(tag, id);
    if (entry == nullptr || !pack::IsImageTag(tag)) {
        return {};
    }
    const std::span<const std::byte> block = index_.Block(*entry);
    const int width = static_cast<int>(entry->width);
    const int height = static_cast<int>(entry->height);
    // The image wraps the pack's block without copying: each row is width * 4 bytes of
    // premultiplied ARGB, as stored. Built from a const pointer, the QImage is read-only, so any
    // write detaches into a copy and the pack is never changed.
    QImage image(reinterpret_cast<const uchar*>(block.data()), width, height, width * 4,
                 QImage::Format_ARGB32_Premultiplied);
    if constexpr (std::endian::native != std::endian::little) {
        // The pack's words are little-endian: a machine of the other order
        // reads a copy in its own.
        image = image.copy();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] = qFromLittleEndian(line[x]);
            }
        }
    }
    return image;
}

QImage SkinPackModule::Bitmap(int id) const {
    return Image(pack::kBitmapTag, id);
}

QImage SkinPackModule::Bitmap2x(int id) const {
    return Image(pack::kBitmap2xTag, id);
}

void SkinPackModule::DropBitmapPages(int id) const {
    // Both sizes of the bitmap are dropped, and a size the pack lacks is skipped.
    for (const std::uint32_t tag : {pack::kBitmapTag, pack::kBitmap2xTag}) {
        if (const pack::Entry* entry = index_.Find(tag, id)) {
            const std::span<const std::byte> block = index_.Block(*entry);
            platform::DropMappedPages(block.data(), block.size());
        }
    }
}

QImage SkinPackModule::Icon(int size) const {
    return Image(pack::kIconTag, size);
}

// Icon entries use their pixel size as their id, so a 48-pixel icon is the entry (kIconTag, 48).
// That is the number Icon takes.
std::vector<int> SkinPackModule::IconSizes() const {
    std::vector<int> sizes;
    for (const pack::Entry& entry : index_.Entries()) {
        if (entry.tag == pack::kIconTag) {
            sizes.push_back(entry.id);
        }
    }
    return sizes;
}

QByteArray SkinPackModule::Resource(int id, const char* type) const {
    // The type is padded with blanks to four characters and cut at four, so "PNG" becomes the tag
    // of "PNG ".
    char name[5] = {' ', ' ', ' ', ' ', '\0'};
    for (int i = 0; i < 4 && type[i] != '\0'; ++i) {
        name[i] = type[i];
    }
    const std::uint32_t tag = pack::Tag(name);
    // Image tags are refused here, so bitmap pixels are only reached through Bitmap and Bitmap2x.
    const pack::Entry* entry = pack::IsImageTag(tag) ? nullptr : index_.Find(tag, id);
    if (entry == nullptr) {
        return {};
    }
    const std::span<const std::byte> block = index_.Block(*entry);
    // fromRawData does not copy, so the returned bytes are valid only while the module lives.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(block.data()),
                                   static_cast<qsizetype>(block.size()));
}

QString SkinPackModule::String(int id) const {
    const pack::Entry* entry = index_.Find(pack::kStringTag, id);
    if (entry == nullptr) {
        return {};
    }
    const std::span<const std::byte> block = index_.Block(*entry);
    // A string block is UTF-8 with its length taken from the block, so it needs no terminating
    // zero.
    return QString::fromUtf8(reinterpret_cast<const char*>(block.data()),
                             static_cast<qsizetype>(block.size()));
}

const SkinPackModule& ProgramModule() {
    // The static local is built once, on the first call; C++ makes that first initialisation
    // happen only once even when several threads call at the same time. The span runs between the
    // two symbols that bracket the generated pack.
    static const std::unique_ptr<SkinPackModule> module = [] {
        QString error;
        auto own = SkinPackModule::FromBytes(
            std::span(zul_skin_pack_begin,
                      static_cast<std::size_t>(zul_skin_pack_end - zul_skin_pack_begin)),
            error);
        // The pack is part of the program, written and checked when it was
        // built: a damaged one is a broken build.
        Q_ASSERT_X(own, "ProgramModule", qPrintable(error));
        return own;
    }();
    return *module;
}

QIcon ProgramIcon() {
    // Every size, as the desktop is given them all when the first window
    // shows; each is a view of the pack, not a copy.
    QIcon icon;
    const SkinPackModule& module = ProgramModule();
    for (const int size : module.IconSizes()) {
        // NoFormatConversion keeps each pixmap made from the pack's premultiplied pixels as they
        // are.
        icon.addPixmap(QPixmap::fromImage(module.Icon(size), Qt::NoFormatConversion));
    }
    return icon;
}

QColor ParseColorString(const QString& text) {
    // Digits only, with no blanks inside the parentheses; the text as a whole is trimmed first.
    static const QRegularExpression form(
        QStringLiteral("^RGB\\((\\d{1,3}),(\\d{1,3}),(\\d{1,3})\\)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = match.captured(i + 1).toInt();
        // The pattern takes up to three digits, so "RGB(300,0,0)" matches it and is refused here.
        // "RGB(236,115,035)" reads as 236, 115, 35.
        if (rgb[i] > 255) {
            return {};
        }
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor LoadColor(int id, const QColor& fallback, const SkinModule* module) {
    // A missing string is empty, fails the pattern and so yields `fallback`.
    const QColor color = ParseColorString((module ? *module : ProgramModule()).String(id));
    return color.isValid() ? color : fallback;
}

QImage LoadBitmap(int id, const SkinModule* module) {
    // Ids of 0 or below return a null image without looking anything up.
    if (id <= 0) {
        return {};
    }
    return (module ? *module : ProgramModule()).Bitmap(id);
}

QPixmap KeyedPixmap(const QImage& image, QRgb key) {
    if (image.isNull()) {
        return {};
    }
    // A premultiplied image counts as keyed already, and `key` is not applied to it.
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        return QPixmap::fromImage(image, Qt::NoFormatConversion);
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is ignored on both sides of the comparison, so an opaque or a transparent magenta
    // pixel matches the key. A match becomes 0, which is fully transparent.
    const QRgb match = key | 0xFF000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] | 0xFF000000u) == match) {
                line[x] = 0;
            }
        }
    }
    return QPixmap::fromImage(keyed);
}

qreal ScreenPixelRatio() {
    // Without a QGuiApplication (only a QCoreApplication, or no application at all) the cast gives
    // null and the ratio is 1.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? qGuiApp->devicePixelRatio()
               : 1.0;
}

QImage ImageForScreen(int id, const SkinModule& module, const QImage& single) {
    return ImageForRatio(id, module, single, ScreenPixelRatio());
}

// For a 20x10 bitmap at ratio 1.5, the 40x20 2x image is smoothed to 30x15 and marked 1.5, so it
// still covers 20x10 logical pixels. At exactly 2 it is used unscaled.
QImage ImageForRatio(int id, const SkinModule& module, const QImage& single, qreal ratio) {
    if (ratio <= 1.0 || single.isNull()) {
        return single;
    }
    QImage doubled = module.Bitmap2x(id);
    // A 2x image of any size but exactly twice the 1x one is ignored, so the 1x image is drawn and
    // the logical size stays right.
    if (doubled.isNull() || doubled.size() != single.size() * 2) {
        return single;
    }
    if (!qFuzzyCompare(ratio, 2.0)) {
        // Already keyed and premultiplied, so smoothing blends see-through
        // pixels as transparent, never as magenta.
        doubled = doubled.scaled(qRound(single.width() * ratio), qRound(single.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        doubled.setDevicePixelRatio(ratio);
        return doubled;
    }
    doubled.setDevicePixelRatio(2.0);
    return doubled;
}

QPixmap LoadKeyedPixmap(int id, const SkinModule* module) {
    const QImage single = LoadBitmap(id, module);
    if (single.isNull() || ScreenPixelRatio() <= 1.0) {
        return KeyedPixmap(single);
    }
    const QImage shown = ImageForScreen(id, module ? *module : ProgramModule(), single);
    // A returned image still at ratio 1 is the 1x one, because no usable 2x image was found. It
    // still needs keying.
    if (shown.devicePixelRatio() == 1.0) {
        return KeyedPixmap(single);
    }
    // The chosen 2x image is already keyed and premultiplied, so it is converted without keying or
    // format change.
    return QPixmap::fromImage(shown, Qt::NoFormatConversion);
}

QSize LogicalSize(const QPixmap& pixmap) {
    // A 40x20 pixmap at ratio 2 gives 20x10.
    return pixmap.deviceIndependentSize().toSize();
}

bool IsHitPixel(const QImage& mask, QPoint p) {
    if (mask.isNull() || !mask.rect().contains(p)) {
        return false;
    }
    // Alpha is ignored, so any pixel whose colour is pure green counts as a hit.
    return (mask.pixel(p) | 0xFF000000u) == kHitColor;
}

QRegion ImageShape(const QImage& image) {
    // Runs of drawn pixels on each row: a pixel is left out when it is
    // magenta or fully transparent (keyed).
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied ||
                        image.format() == QImage::Format_ARGB32 ||
                        image.format() == QImage::Format_RGB32;
    // The three 32-bit formats are read word by word as they are; any other format is first
    // converted to ARGB32.
    const QImage pixels = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    // RGB32 pixels always read as opaque, so only the magenta test applies to them.
    const bool hasAlpha = pixels.format() != QImage::Format_RGB32;
    const auto seeThrough = [hasAlpha](QRgb p) {
        return (p | 0xFF000000u) == kTransparentColor || (hasAlpha && qAlpha(p) == 0);
    };
    // Rows of runs, top to bottom and left to right: the banded order a
    // region is made of, so it is built in one step.
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<QRect> runs;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < width) {
            // On a row read as M M X X M X (M see-through), the loop yields a run at x 2 of width
            // 2 and one at x 5 of width 1.
            while (x < width && seeThrough(line[x])) {
                ++x;
            }
            const int start = x;
            while (x < width && !seeThrough(line[x])) {
                ++x;
            }
            if (x > start) {
                runs.emplace_back(start, y, x - start, 1);
            }
        }
    }
    QRegion shape;
    // An image with no drawn pixels gives no runs and so an empty region.
    shape.setRects(runs.data(), static_cast<int>(runs.size()));
    return shape;
}

bool ShapesByAlpha() {
    // The prefix test also covers platform variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ShapeWindow(QWidget* window, const QRegion& shape) {
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    // A Wayland compositor takes the mask as where the window takes input
    // only and shows every pixel of its buffer: the window draws on clear,
    // and its painting keeps inside the shape (ClipToShape).
    if (ShapesByAlpha()) {
        // Translucency is turned on only under Wayland. On X11 the mask alone cuts the window.
        window->setAttribute(Qt::WA_TranslucentBackground, true);
    }
    window->setMask(shape);
}

void ClipToShape(QPainter& painter, const QWidget& window) {
    // Only translucent windows with a mask get the clip. Other windows leave the painter
    // untouched, because their mask already cuts what shows.
    if (window.testAttribute(Qt::WA_TranslucentBackground) && !window.mask().isEmpty()) {
        painter.setClipRegion(window.mask(), Qt::IntersectClip);
    }
}

void ShapeWindowToImage(QWidget* window, const QImage& image) {
    if (image.isNull()) {
        // Without an image, the frame is removed and no mask is set.
        window->setWindowFlag(Qt::FramelessWindowHint, true);
        return;
    }
    // The shape is built once, when the background changes.
    ShapeWindow(window, ImageShape(image));
}

}  // namespace zul::skin
