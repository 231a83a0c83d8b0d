#include "skin/SkinImages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

// The generated images live in the resource file "zul_skin"; a static library
// must register it explicitly.
static void InitSkinResources() {
    Q_INIT_RESOURCE(zul_skin);
}

namespace zul::skin {
QImage ResourceFolderModule::Bitmap(int id) const {
    return QImage(QStringLiteral("%1/BITMAP/%2.bmp").arg(root_).arg(id));
}

QByteArray ResourceFolderModule::Resource(int id, const char* type) const {
    QFile file(QStringLiteral("%1/%2/%3").arg(root_, QLatin1String(type)).arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString ResourceFolderModule::String(int id) const {
    QFile file(QStringLiteral("%1/STRING/%2.txt").arg(root_).arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

const SkinModule& ProgramModule() {
    static const ResourceFolderModule module = [] {
        InitSkinResources();
        return ResourceFolderModule(QStringLiteral(":/skin"));
    }();
    return module;
}

QIcon ProgramIcon() {
    ProgramModule();  // registers the resources
    QIcon icon;
    const QDir folder(QStringLiteral(":/skin/ICON"));
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        // Read at once: the desktop is given the window icon at every size
        // when the first window shows.
        icon.addPixmap(QPixmap(folder.filePath(name), "PNG"));
    }
    return icon;
}

QColor ParseColorString(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^RGB\\((\\d{1,3}),(\\d{1,3}),(\\d{1,3})\\)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = match.captured(i + 1).toInt();
        if (rgb[i] > 255) {
            return {};
        }
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor LoadColor(int id, const QColor& fallback, const SkinModule* module) {
    const QColor color = ParseColorString((module ? *module : ProgramModule()).String(id));
    return color.isValid() ? color : fallback;
}

QImage LoadBitmap(int id, const SkinModule* module) {
    if (id <= 0) {
        return {};
    }
    return (module ? *module : ProgramModule()).Bitmap(id);
}

QPixmap KeyedPixmap(const QImage& image, QRgb key) {
    if (image.isNull()) {
        return {};
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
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

QPixmap LoadKeyedPixmap(int id, const SkinModule* module) {
    return KeyedPixmap(LoadBitmap(id, module));
}

bool IsHitPixel(const QImage& mask, QPoint p) {
    if (mask.isNull() || !mask.rect().contains(p)) {
        return false;
    }
    return (mask.pixel(p) | 0xFF000000u) == kHitColor;
}

void ShapeWindowToImage(QWidget* window, const QImage& image) {
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    if (image.isNull()) {
        return;
    }
    // The shape is built once, from runs of non-magenta pixels on each row.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRegion shape;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int x = 0;
        while (x < rgb.width()) {
            while (x < rgb.width() && (line[x] | 0xFF000000u) == kTransparentColor) {
                ++x;
            }
            const int start = x;
            while (x < rgb.width() && (line[x] | 0xFF000000u) != kTransparentColor) {
                ++x;
            }
            if (x > start) {
                shape += QRect(start, y, x - start, 1);
            }
        }
    }
    window->setMask(shape);
}

}  // namespace zul::skin
