#include "app/main/DeviceLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <cstring>

#include "app/main/ColourString.h"

namespace zul::app {

DeviceLibrary::DeviceLibrary(QStringList folders) : folders_(std::move(folders)) {}

DeviceLibrary::~DeviceLibrary() {
    if (!file_.isEmpty()) {
        QResource::unregisterResource(file_, QString::fromLatin1(kDeviceLibraryRoot));
    }
}

bool DeviceLibrary::Load(const std::string& name) {
    const QString fileName = QString::fromStdString(name);
    QString found;
    for (const QString& folder : folders_) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate)) {
            found = candidate;
            break;
        }
    }
    if (found.isEmpty()) {
        error_ = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    if (found == file_) {
        return true;
    }
    if (!QResource::registerResource(found, QString::fromLatin1(kDeviceLibraryRoot))) {
        error_ = QStringLiteral("%1 is not a resource library").arg(found);
        return false;
    }
    if (!file_.isEmpty()) {
        QResource::unregisterResource(file_, QString::fromLatin1(kDeviceLibraryRoot));
    }
    file_ = found;
    error_.clear();
    return true;
}

QImage DeviceLibrary::Bitmap(int id) const {
    if (file_.isEmpty()) {
        return {};
    }
    return QImage(
        QStringLiteral(":%1/BITMAP/%2.bmp").arg(QLatin1String(kDeviceLibraryRoot)).arg(id));
}

QByteArray DeviceLibrary::Resource(int id, const char* type) const {
    if (file_.isEmpty()) {
        return {};
    }
    QFile file(QStringLiteral(":%1/%2/%3")
                   .arg(QLatin1String(kDeviceLibraryRoot), QLatin1String(type))
                   .arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString DeviceLibrary::String(int id) const {
    return QString::fromUtf8(Resource(id, "STRING")).trimmed();
}

QColor DeviceLibrary::Colour(int id, QColor fallback) const {
    const auto rgb = ParseColourString(String(id).toStdString());
    return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : fallback;
}

}  // namespace zul::app
