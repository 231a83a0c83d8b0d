// The numbers the controls and their owners talk with: message numbers, the
// packing of their parameters, timer ids and fixed control ids.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace zul::skin {

// Message numbers.
inline constexpr std::uint32_t kMsgTimer = 0x0113;
inline constexpr std::uint32_t kMsgCommand = 0x0111;
inline constexpr std::uint32_t kMsgHScroll = 0x0114;
inline constexpr std::uint32_t kMsgVScroll = 0x0115;
inline constexpr std::uint32_t kMsgUser = 0x0400;
inline constexpr std::uint32_t kMsgListEdited = kMsgUser + 100;   // 1124
inline constexpr std::uint32_t kMsgListPointer = kMsgUser + 101;  // 1125
inline constexpr std::uint32_t kMsgListAdded = kMsgUser + 102;    // 1126
inline constexpr std::uint32_t kMsgListDeleted = kMsgUser + 103;  // 1127
inline constexpr std::uint32_t kMsgListClicked = kMsgUser + 104;  // 1128
// A row was renamed in place: old index in the low word, new index in the high word.
inline constexpr std::uint32_t kMsgListRenamed = kMsgUser + 105;  // 1129
// A new row offered by BeginNewRow was named: its index in the low word.
inline constexpr std::uint32_t kMsgListNamed = kMsgUser + 106;  // 1130
// The selection moved with the keyboard: the new row's index (a click sends 1128).
inline constexpr std::uint32_t kMsgListSelected = kMsgUser + 107;       // 1131
inline constexpr std::uint32_t kMsgSliderListChanged = kMsgUser + 200;  // 1224
inline constexpr std::uint32_t kMsgHoverHelp = kMsgUser + 201;          // 1225
inline constexpr std::uint32_t kMsgComboSelected = kMsgUser + 202;      // 1226
// The browser panel's notifications: the control id in `first`, the event code in `second`.
inline constexpr std::uint32_t kMsgNotify = 0x004E;

// The scroll-bar code carried in the low word of a scroll message.
inline constexpr std::uint16_t kScrollThumbPosition = 5;
// The button codes carried in the high word of a command message.
inline constexpr std::uint16_t kButtonClicked = 0;
inline constexpr std::uint16_t kButtonDoubleClicked = 5;

// Window timer ids.
inline constexpr int kTimerPopupSubmenu = 1;
inline constexpr int kTimerSliderWalk = 111;
inline constexpr int kTimerSpinRepeat = 112;
inline constexpr int kTimerMessageBoxFocus = 700;
inline constexpr int kTimerSliderListUp = 890;
inline constexpr int kTimerSliderListDown = 891;
inline constexpr int kTimerScrollbarRepeat = 1000;
inline constexpr int kTimerComboListUp = 4200;
inline constexpr int kTimerComboListDown = 4201;
inline constexpr int kTimerComboListTrack = 4202;

// Timer periods in milliseconds.
inline constexpr int kSliderWalkMs = 100;
inline constexpr int kSpinRepeatMs = 50;
inline constexpr int kMessageBoxFocusMs = 250;
inline constexpr int kSliderListRepeatMs = 100;
inline constexpr int kScrollbarFirstRepeatMs = 500;
inline constexpr int kScrollbarRepeatMs = 150;
inline constexpr int kComboListRepeatMs = 100;
inline constexpr int kPopupSubmenuMs = 400;

// Fixed control ids.
inline constexpr int kIdMessageBoxFirstButton = 2181;  // 2181..2188 in slot order
inline constexpr int kIdMessageBoxClose = 2195;
inline constexpr int kIdSpinUp = 4000;
inline constexpr int kIdSpinDown = 4001;
inline constexpr int kIdSpinEdit = 4002;
inline constexpr int kIdComboList = 4100;

inline constexpr std::uint32_t MakeParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16);
}
inline constexpr std::uint16_t LowWord(std::uint32_t v) {
    return static_cast<std::uint16_t>(v);
}
inline constexpr std::uint16_t HighWord(std::uint32_t v) {
    return static_cast<std::uint16_t>(v >> 16);
}

// One notification. `first` and `second` are the message's two parameters;
// where a parameter names a window it is `window` (the sender); the help
// notification's text travels in `text` instead of behind a pointer, the
// browser's progress in `progress`, and a receiver that may refuse an action
// (the browser's before-navigation event) sets `*cancel`.
struct SkinMessage {
    std::uint32_t message = 0;
    std::uint32_t first = 0;
    std::intptr_t second = 0;
    QWidget* window = nullptr;
    QString text;
    int progress[2] = {0, 0};
    bool* cancel = nullptr;
};

}  // namespace zul::skin
