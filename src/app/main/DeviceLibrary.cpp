#include "app/main/DeviceLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <cstdio>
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
    QString unreadable;  // the first file found that could not be read, and why
    for (const QString& folder : folders_) {
        const QString candidate = QDir(folder).filePath(fileName);
        // Only a file can be the library (not a folder or a pipe).
        if (!QFileInfo(candidate).isFile()) {
            continue;
        }
        // A file that cannot be read is passed over for the next folder's.
        QFile file(candidate);
        if (!file.open(QIODevice::ReadOnly)) {
            if (unreadable.isEmpty()) {
                unreadable = QStringLiteral("%1: %2 (the file must be readable for this user)")
                                 .arg(candidate, file.errorString());
            }
            continue;
        }
        found = candidate;
        break;
    }
    if (found.isEmpty()) {
        error_ = unreadable.isEmpty() ? QString::fromLocal8Bit(std::strerror(ENOENT)) : unreadable;
        return false;
    }
    if (!unreadable.isEmpty()) {
        std::fprintf(stderr, "zul-config: warning: %s; %s is used\n", qPrintable(unreadable),
                     qPrintable(found));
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
    bitmaps_.clear();
    return true;
}

QImage DeviceLibrary::Bitmap(int id) const {
    if (file_.isEmpty()) {
        return {};
    }
    const auto found = bitmaps_.find(id);
    if (found != bitmaps_.end()) {
        return found->second;
    }
    QImage image = resources_.Bitmap(id);
    bitmaps_.emplace(id, image);
    return image;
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
