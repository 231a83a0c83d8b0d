// SPDX-License-Identifier: GPL-2.0-or-later
// Numbers of the skin's images and strings, drawn at build time by
// zul-skingen. The main window's numbers (140..305) are those its windows load
// from the device resource library; 646..663 are the message boxes' own; 9000
// and up are the toolkit's general-purpose pieces.
#pragma once

namespace zul::skin::res {

// Colour strings: "RGB(%03d,%03d,%03d)" for 146, 140 and 141, "RGB(%d,%d,%d)"
// for 142 to 145. What each colours is a choice of this skin.
inline constexpr int kColorCaption = 140;         // section captions
inline constexpr int kColorAccent = 141;          // highlights, accent captions
inline constexpr int kColorButtonText = 142;      // button captions, normal
inline constexpr int kColorButtonPressed = 143;   // button captions, pressed
inline constexpr int kColorButtonHover = 144;     // button captions, hover
inline constexpr int kColorButtonDisabled = 145;  // button captions, disabled
inline constexpr int kColorHelpText = 146;        // help and unit texts
inline constexpr int kFirstColorString = 140;
inline constexpr int kLastColorString = 146;

// Title-strip close button: normal, pressed, hover (23 x 16); also the
// message box's close button.
inline constexpr int kCloseNormal = 148;
inline constexpr int kClosePressed = 149;
inline constexpr int kCloseHover = 164;
// Title-strip minimise button: normal, pressed, hover (23 x 16).
inline constexpr int kMinimiseNormal = 150;
inline constexpr int kMinimisePressed = 151;
inline constexpr int kMinimiseHover = 152;
// "OK", "CANCEL", "APPLY": normal, pressed, hover (49 x 24).
inline constexpr int kCommandNormal = 153;
inline constexpr int kCommandPressed = 154;
inline constexpr int kCommandHover = 155;
// Left- and right-handed buttons: normal, disabled, pressed (the
// highlighted look), hover (80 x 26).
inline constexpr int kHandedNormal = 156;
inline constexpr int kHandedDisabled = 157;
inline constexpr int kHandedPressed = 158;
inline constexpr int kHandedHover = 159;
// Check boxes ("One Page", "Enable hardware cursor acceleration", ...):
// unchecked, checked, unchecked hover (18 x 18); checked hover is 161.
inline constexpr int kCheckNormal = 160;
inline constexpr int kCheckChecked = 161;
inline constexpr int kCheckHover = 162;
// Section tabs: normal and hover 163, pressed and highlighted 208 (158 x 24).
inline constexpr int kSectionNormal = 163;
inline constexpr int kSectionPressed = 208;
// "GET MORE PROFILES": pressed 196, hover 238, normal 239 (112 x 24).
inline constexpr int kMoreProfilesPressed = 196;
inline constexpr int kMoreProfilesHover = 238;
inline constexpr int kMoreProfilesNormal = 239;
// Profile buttons: hover 198, normal 199, pressed 200 (91 x 21).
inline constexpr int kProfileHover = 198;
inline constexpr int kProfileNormal = 199;
inline constexpr int kProfilePressed = 200;
// "LOAD" and "SAVE": hover 201, normal 202, pressed 203 (53 x 23).
inline constexpr int kFileHover = 201;
inline constexpr int kFileNormal = 202;
inline constexpr int kFilePressed = 203;

// Sliders, loaded as track, disabled track, thumb, disabled thumb: the left
// column 194, 193, 195, 176 (track 189 x 34), the right column 170, 169, 171,
// 176 (track 278 x 34); thumbs 15 x 26.
inline constexpr int kSliderRightTrackDisabled = 169;
inline constexpr int kSliderRightTrack = 170;
inline constexpr int kSliderRightThumb = 171;
inline constexpr int kSliderThumbDisabledShared = 176;
inline constexpr int kSliderLeftTrackDisabled = 193;
inline constexpr int kSliderLeftTrack = 194;
inline constexpr int kSliderLeftThumb = 195;
// Every slider also loads the thumb shown while it is dragged, 172, and the
// thumb's hit mask, 173 (green where a press takes the thumb): 15 x 26.
inline constexpr int kSliderThumbHeld = 172;
inline constexpr int kSliderThumbMask = 173;

// Previews: Steadix levels 0..5, 6..8, 9..10 (190 x 46); Glideline level L is
// 233 - L (206 x 23).
inline constexpr int kSteadixPreviewFirst = 220;  // 220..222
inline constexpr int kGlidelinePreviewLevel10 = 223;
inline constexpr int kGlidelinePreviewLevel0 = 233;

// Section backgrounds, folded (641 x 512) and with the advice panel open
// (841 x 512).
inline constexpr int kBackgroundButtons = 242;
inline constexpr int kBackgroundButtonsAdvice = 243;
inline constexpr int kBackgroundHardware = 279;
inline constexpr int kBackgroundHardwareAdvice = 280;
inline constexpr int kBackgroundWindows = 281;
inline constexpr int kBackgroundWindowsAdvice = 282;
inline constexpr int kBackgroundOptions = 283;
inline constexpr int kBackgroundOptionsAdvice = 284;

// Advice panel: the open strip (pressed 285, normal 286, hover 287) and the
// close strip (pressed 288, normal 289, hover 290), each 24 x 341; topic
// buttons normal 296, pressed 292, hover 291 (130 x 16); the panel heading's
// plate 293 (200 x 22); the text box's field 294 (173 x 293) and its scroll
// track 295 (17 x 293); the title normal 297, pressed and hover 298,
// disabled 299 (176 x 21).
inline constexpr int kAdviceOpenPressed = 285;
inline constexpr int kAdviceOpenNormal = 286;
inline constexpr int kAdviceOpenHover = 287;
inline constexpr int kAdviceClosePressed = 288;
inline constexpr int kAdviceCloseNormal = 289;
inline constexpr int kAdviceCloseHover = 290;
inline constexpr int kAdviceTopicHover = 291;
inline constexpr int kAdviceTopicPressed = 292;
inline constexpr int kAdviceHeading = 293;
inline constexpr int kAdviceTextField = 294;
inline constexpr int kAdviceScrollTrack = 295;
inline constexpr int kAdviceTopic = 296;
inline constexpr int kAdviceTitle = 297;
inline constexpr int kAdviceTitlePressed = 298;
inline constexpr int kAdviceTitleDisabled = 299;

// The left-handed mouse over the Button assignments section (273 x 349).
inline constexpr int kLeftHandedPicture = 305;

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
// Scroll-bar pieces, 17 pixels across: arrows 17 x 17, thumb 17 x 30.
inline constexpr int kArrowUp = 9040;      // normal, pressed, hover: 9040..9042
inline constexpr int kArrowDown = 9043;    // 9043..9045
inline constexpr int kScrollThumb = 9046;  // 9046..9048
inline constexpr int kScrollTrack = 9049;  // 17 x 100, vertical
inline constexpr int kPanelBackground = 9050;
inline constexpr int kBitmapButton = 9060;           // images 1 and 2: 9060, 9061
inline constexpr int kArrowLeft = 9070;              // normal, pressed, hover: 9070..9072
inline constexpr int kArrowRight = 9073;             // 9073..9075
inline constexpr int kScrollThumbHorizontal = 9076;  // 30 x 17: 9076..9078
inline constexpr int kScrollTrackHorizontal = 9079;  // 100 x 17
// The macro event list's row icons by row type: press, release, pause, mouse
// event (14 x 14): 9080..9083.
inline constexpr int kRowIcons = 9080;

}  // namespace zul::skin::res
