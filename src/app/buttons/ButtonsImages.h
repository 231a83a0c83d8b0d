// SPDX-License-Identifier: GPL-2.0-or-later
// The images of the macro editor and the key emulation dialog: taken from the
// window's resource library when it has them, else from the toolkit's own
// images, else drawn here (the dialog backgrounds and the caption buttons).
#pragma once

#include "skin/SkinImages.h"

namespace zul::app {

namespace img {
inline constexpr int kEditorListBackground = 700;
inline constexpr int kEditorTimelineBackground = 701;
inline constexpr int kKeyEmulationBackground = 702;
inline constexpr int kWideButton = 703;  // normal, pressed, hover: 703..705
inline constexpr int kButton = 710;      // normal, pressed, hover: 710..712 (70 x 24)
}  // namespace img

class ButtonsImages final : public skin::SkinModule {
  public:
    // `primary` (may be null) is asked first.
    explicit ButtonsImages(const skin::SkinModule* primary) : primary_(primary) {}
    QImage Bitmap(int id) const override;
    QImage Bitmap2x(int id) const override;
    QByteArray Resource(int id, const char* type) const override;

  private:
    const skin::SkinModule* primary_;
};

// Draws one of the images above at `scale` (1 or 2: twice the pixels, the
// device pixel ratio set); null for any other number.
QImage DrawButtonsImage(int id, int scale = 1);

}  // namespace zul::app
