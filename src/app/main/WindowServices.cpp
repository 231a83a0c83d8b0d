// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/WindowServices.h"

#include <QDesktopServices>

#include "i18n/Translations.h"
#include "platform/PointerSettingsFile.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

void WindowServices::StoreLanguage(const std::string& code) {
    // The language goes into the same file as the program's own pointer settings. When no path is
    // available, nothing is stored and no error is reported.
    const std::filesystem::path file = platform::DefaultPointerSettingsFile();
    if (!file.empty()) {
        platform::StoreProgramLanguage(file, code);
    }
}

bool WindowServices::OpenUrl(const QUrl& url) {
    // False when the desktop found no handler for the URL or could not open it.
    return QDesktopServices::openUrl(url);
}

int WindowServices::RunQuestion(skin::SkinMessageBox& box) {
    // exec runs the box's own event loop and returns its result when the box closes.
    return box.exec();
}

void WindowServices::ShowMessage(QWidget* owner, const skin::SkinModule* /*module*/,
                                 const QString& caption, const QString& text) {
    namespace res = skin::res;
    // The box lives on the stack, which is enough because exec below does not return until the box
    // has been closed.
    skin::SkinMessageBox box(owner);
    box.SetBackground(res::kMessageBoxBackground);
    // The list is made of normal, pressed and hover triples: one for the close button, then eight
    // button triples alternating A and B.
    box.SetImages(
        {res::kCloseNormal,    res::kClosePressed,   res::kCloseHover,     res::kButtonANormal,
         res::kButtonAPressed, res::kButtonAHover,   res::kButtonBNormal,  res::kButtonBPressed,
         res::kButtonBHover,   res::kButtonANormal,  res::kButtonAPressed, res::kButtonAHover,
         res::kButtonBNormal,  res::kButtonBPressed, res::kButtonBHover,   res::kButtonANormal,
         res::kButtonAPressed, res::kButtonAHover,   res::kButtonBNormal,  res::kButtonBPressed,
         res::kButtonBHover,   res::kButtonANormal,  res::kButtonAPressed, res::kButtonAHover,
         res::kButtonBNormal,  res::kButtonBPressed, res::kButtonBHover});
    box.SetCloseImagesCompressed(false);
    box.SetCaption(caption);
    box.SetText(text);
    // The text sits under the caption's band and above the separator (45
    // pixels above the bottom); a longer notice makes the box taller.
    box.SetTextMargins(16, 38, 16, 44);
    // The background is 358 wide and the button 49: centred.
    box.AddButton(i18n::Tr("MainWindow", "OK"), 154, 1, 30);
    // Blocks until OK or the close button ends the box, and the result is not used.
    box.exec();
}

}  // namespace zul::app
