#include "app/main/DeviceLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <cstring>

namespace zul::app {

DeviceLibrary::DeviceLibrary(QStringList folders)
    : folders_(std::move(folders)),
      resources_(QStringLiteral(":") + QLatin1String(kDeviceLibraryRoot)) {}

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
    return file_.isEmpty() ? QImage() : resources_.Bitmap(id);
}

QByteArray DeviceLibrary::Resource(int id, const char* type) const {
    return file_.isEmpty() ? QByteArray() : resources_.Resource(id, type);
}

QString DeviceLibrary::String(int id) const {
    return file_.isEmpty() ? QString() : resources_.String(id);
}

QColor DeviceLibrary::Colour(int id, QColor fallback) const {
    return skin::LoadColor(id, fallback, this);
}

}  // namespace zul::app
