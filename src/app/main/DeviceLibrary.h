// The device resource library: a Qt binary resource file named after the
// mouse's hardware id ("VID_1209&PID_3170&MI_02.dll"), loaded as data from
// the program's folder or the installed library folder. It supplies the main
// window's backgrounds, button images and colour strings by number.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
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
    bool IsLoaded() const { return !file_.isEmpty(); }
    // The file that was loaded.
    const QString& File() const { return file_; }
    // Why the last Load failed, as the system would say it.
    const QString& LastError() const { return error_; }

    QImage Bitmap(int id) const override;
    QByteArray Resource(int id, const char* type) const override;
    QString String(int id) const override;
    // A colour string ("RGB(r,g,b)"); `fallback` when absent or malformed.
    QColor Colour(int id, QColor fallback) const;

  private:
    QStringList folders_;
    skin::ResourceFolderModule resources_;
    QString file_;
    QString error_;
};

// The folder the library is mapped to in the resource tree.
inline constexpr const char* kDeviceLibraryRoot = "/zul-device";

}  // namespace zul::app
