// SPDX-License-Identifier: GPL-2.0-or-later
// The periods of the controls' timers and the fixed ids of the child controls
// that the toolkit makes itself.
#pragma once

namespace zul::skin {

// Timer periods in milliseconds.
inline constexpr int kSliderWalkMs = 100;
inline constexpr int kSpinRepeatMs = 50;
inline constexpr int kMessageBoxFocusMs = 250;
inline constexpr int kSliderListRepeatMs = 100;
inline constexpr int kScrollbarFirstRepeatMs = 500;
inline constexpr int kScrollbarRepeatMs = 150;
inline constexpr int kComboListRepeatMs = 100;
inline constexpr int kPopupSubmenuMs = 400;
// A menu taller than the screen scrolls a line this often while the pointer rests on a strip.
inline constexpr int kPopupScrollMs = 60;

// Fixed control ids.
inline constexpr int kIdMessageBoxFirstButton = 2181;  // 2181..2188 in slot order
inline constexpr int kIdMessageBoxClose = 2195;
inline constexpr int kIdSpinUp = 4000;
inline constexpr int kIdSpinDown = 4001;
inline constexpr int kIdSpinEdit = 4002;
inline constexpr int kIdComboList = 4100;

}  // namespace zul::skin
