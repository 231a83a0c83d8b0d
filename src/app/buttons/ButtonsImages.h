// The images of the Button assignments section, the macro editor and the key
// emulation dialog: taken from the window's resource library when it has
// them, else from the toolkit's own images, else drawn here.
#pragma once

#include "skin/SkinImages.h"

namespace zul::app {

namespace img {
// The main window's (Part of the resource library): handedness buttons and
// the left-handed picture.
inline constexpr int kLeftHandedNormal = 156;
inline constexpr int kHandedPressed = 158;
inline constexpr int kHandedHover = 159;
inline constexpr int kLeftHandedPicture = 305;
// The program's own.
inline constexpr int kEditorListBackground = 700;
inline constexpr int kEditorTimelineBackground = 701;
inline constexpr int kKeyEmulationBackground = 702;
inline constexpr int kWideButton = 703;  // normal, pressed, hover: 703..705
inline constexpr int kRowIcon = 706;     // one per event-list row type 0..3: 706..709
inline constexpr int kButton = 710;      // normal, pressed, hover: 710..712 (70 x 24)
}  // namespace img

class ButtonsImages final : public skin::SkinModule {
  public:
    // `primary` (may be null) is asked first.
    explicit ButtonsImages(const skin::SkinModule* primary) : primary_(primary) {}
    QImage Bitmap(int id) const override;
    QByteArray Resource(int id, const char* type) const override;

  private:
    const skin::SkinModule* primary_;
};

// Draws one of the images above; null for any other number.
QImage DrawButtonsImage(int id);

}  // namespace zul::app
