// Numbers of the program's own skin images, drawn at build time.
#pragma once

namespace zul::skin::res {

// Message-box close button: normal, pressed, hover (23 x 16).
inline constexpr int kCloseNormal = 148;
inline constexpr int kClosePressed = 149;
inline constexpr int kCloseHover = 164;
// Progress and delay bars: moving piece (31 x 19) and track (291 x 21).
inline constexpr int kBarPiece = 646;
inline constexpr int kBarTrack = 647;
// Message-box background (358 x 143).
inline constexpr int kMessageBoxBackground = 648;
// Message-box button set B (pressed, normal, hover) and set A, 49 x 24.
inline constexpr int kButtonBPressed = 658;
inline constexpr int kButtonBNormal = 659;
inline constexpr int kButtonBHover = 660;
inline constexpr int kButtonAPressed = 661;
inline constexpr int kButtonANormal = 662;
inline constexpr int kButtonAHover = 663;

// The toolkit's own general-purpose pieces, used by the gallery and free for
// windows whose images are not given elsewhere.
inline constexpr int kSliderTrack = 9001;
inline constexpr int kSliderTrackDisabled = 9002;
inline constexpr int kSliderThumb = 9003;
inline constexpr int kSliderThumbDisabled = 9004;
inline constexpr int kSpinBackground = 9010;
inline constexpr int kSpinUp = 9011;    // normal, pressed, hover: 9011..9013
inline constexpr int kSpinDown = 9014;  // normal, pressed, hover: 9014..9016
inline constexpr int kToggle = 9020;    // normal, checked, hover, disabled, mask, checked-disabled,
                                        // checked-hover: 9020..9026
inline constexpr int kCombo = 9030;     // normal, hover, pressed, disabled: 9030..9033
inline constexpr int kArrowUp = 9040;   // normal, pressed, hover: 9040..9042
inline constexpr int kArrowDown = 9043;    // 9043..9045
inline constexpr int kScrollThumb = 9046;  // 9046..9048
inline constexpr int kScrollTrack = 9049;
inline constexpr int kPanelBackground = 9050;
inline constexpr int kBitmapButton = 9060;  // images 1 and 2: 9060, 9061

}  // namespace zul::skin::res
