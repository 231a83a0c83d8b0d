// SPDX-License-Identifier: GPL-2.0-or-later
// What the main window asks of the desktop: web pages in the default browser
// and messages in the skinned message box. Tests put recorders in their place.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

class QWidget;

namespace zul::skin {
class SkinModule;
class SkinMessageBox;
}  // namespace zul::skin

namespace zul::app {

class WindowServices {
  public:
    virtual ~WindowServices() = default;
    // Opens `url` in the desktop's default browser; false when no browser
    // could be started for it.
    virtual bool OpenUrl(const QUrl& url);
    // Shows the skinned message box with one OK button, modally over `owner`.
    virtual void ShowMessage(QWidget* owner, const skin::SkinModule* module, const QString& caption,
                             const QString& text);
    // Runs a question the window has set up in `box`, modally; its answer
    // (the return code of the button pressed, 0 when the box was closed).
    virtual int RunQuestion(skin::SkinMessageBox& box);
    // Keeps the language chosen in the window in the settings file
    // (pointer.conf in the per-user config folder).
    virtual void StoreLanguage(const std::string& code);
};

}  // namespace zul::app
