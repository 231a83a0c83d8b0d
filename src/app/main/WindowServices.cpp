#include "app/main/WindowServices.h"

#include <QDesktopServices>

#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

void WindowServices::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void WindowServices::ShowMessage(QWidget* owner, const skin::SkinModule* /*module*/,
                                 const QString& caption, const QString& text) {
    namespace res = skin::res;
    skin::SkinMessageBox box(owner);
    box.SetBackground(res::kMessageBoxBackground);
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
    // Every line between the caption's band and the button's: a notice with
    // a macro's or a file's name takes up to four.
    box.SetTextMargins(16, 38, 16, 40);
    // The background is 358 wide and the button 49: centred.
    box.AddButton(QStringLiteral("OK"), 154, 1, 30);
    box.exec();
}

}  // namespace zul::app
