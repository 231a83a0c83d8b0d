// SPDX-License-Identifier: GPL-2.0-or-later
// The device resource library: a skin pack (skin/SkinPack.h) named after the
// mouse's hardware id ("VID_1209&PID_3170&MI_02.dll"), mapped from the
// program's folder or the installed library folder. It supplies the main
// window's backgrounds, button images and colour strings by number; its
// images are views of the mapping, so nothing is kept besides it.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <string>

#include "skin/SkinImages.h"

namespace zul::app {

class DeviceLibrary final : public skin::SkinModule {
  public:
    // `folders` are searched in order.
    explicit DeviceLibrary(QStringList folders);
    ~DeviceLibrary() override;
    DeviceLibrary(const DeviceLibrary&) = delete;
    DeviceLibrary& operator=(const DeviceLibrary&) = delete;

    // Loads the library of that name from the first folder that has it; true
    // when it loaded. A library already loaded stays until this succeeds.
    bool Load(const std::string& name);
    bool IsLoaded() const { return pack_ != nullptr; }
    // The file that was loaded.
    const QString& File() const { return file_; }
    // Why the last Load failed, as the system would say it (or what is
    // damaged in the file).
    const QString& LastError() const { return error_; }

    QImage Bitmap(int id) const override;
    QImage Bitmap2x(int id) const override { return pack_ ? pack_->Bitmap2x(id) : QImage(); }
    QByteArray Resource(int id, const char* type) const override;
    QString String(int id) const override;
    // Gives back the memory that drawing bitmap `id` took in (a background
    // no longer shown); it comes again from the file when drawn again.
    void DropBitmap(int id) const {
        if (pack_) {
            pack_->DropBitmapPages(id);
        }
    }
    // The bitmaps asked for that the library does not have (some are drawn
    // by the program instead). GUI thread only.
    const std::set<int>& MissingBitmaps() const { return missing_; }
    // A colour string ("RGB(r,g,b)"); `fallback` when absent or malformed.
    QColor Colour(int id, QColor fallback) const;

  private:
    QStringList folders_;
    std::unique_ptr<skin::SkinPackModule> pack_;
    mutable std::set<int> missing_;
    QString file_;
    QString error_;
};

}  // namespace zul::app
