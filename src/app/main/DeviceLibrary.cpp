// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/DeviceLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace zul::app {

// No file is opened here, so IsLoaded stays false until a Load succeeds.
DeviceLibrary::DeviceLibrary(QStringList folders) : folders_(std::move(folders)) {}

DeviceLibrary::~DeviceLibrary() = default;

// The first folder whose regular file opens for reading wins. Unreadable files are passed over but
// remembered for the error or a warning. On any failure pack_ and file_ keep whatever library was
// loaded before.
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
        // When no folder has the file at all, the error is the system's text for ENOENT. When the
        // files found were all unreadable, it is the first one's reason instead.
        error_ = unreadable.isEmpty() ? QString::fromLocal8Bit(std::strerror(ENOENT)) : unreadable;
        return false;
    }
    if (!unreadable.isEmpty()) {
        std::fprintf(stderr, "zul-config: warning: %s; %s is used\n", qPrintable(unreadable),
                     qPrintable(found));
    }
    // Asking again for the file already in use keeps the open pack rather than opening it a second
    // time.
    if (found == file_) {
        return true;
    }
    QString damage;
    std::unique_ptr<skin::SkinPackModule> pack = skin::SkinPackModule::Open(found, damage);
    if (!pack) {
        error_ = damage + QStringLiteral("; reinstall the program to get a whole copy");
        return false;
    }
    // Pack, file and error change together, and only after Open succeeded.
    pack_ = std::move(pack);
    file_ = found;
    error_.clear();
    return true;
}

QImage DeviceLibrary::Bitmap(int id) const {
    if (!pack_) {
        return {};
    }
    QImage image = pack_->Bitmap(id);
    if (image.isNull()) {
        // Every miss is recorded, and asking twice for the same id leaves one entry in the set.
        missing_.insert(id);
    }
    return image;
}

QByteArray DeviceLibrary::Resource(int id, const char* type) const {
    return pack_ ? pack_->Resource(id, type) : QByteArray();
}

QString DeviceLibrary::String(int id) const {
    return pack_ ? pack_->String(id) : QString();
}

QColor DeviceLibrary::Colour(int id, QColor fallback) const {
    // The colour is read through skin::LoadColor, with this library as the module it reads from.
    return skin::LoadColor(id, fallback, this);
}

}  // namespace zul::app
