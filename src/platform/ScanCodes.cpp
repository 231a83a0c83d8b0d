// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ScanCodes.h"

#include <array>

namespace zul::platform {
namespace {

// evdev codes that do not equal their Set-1 code.
struct Entry {
    std::uint16_t evdev;
    std::uint8_t code;
    bool extended;
};

constexpr std::uint32_t kEvdevOffset = 8;
// Up to this evdev code (the F12 key) the main block's codes equal Set-1 codes.
constexpr std::uint32_t kLastPlainEvdev = 88;

constexpr std::array<Entry, 45> kEntries{{
    // Num Lock is reported extended; Pause (below) shares its code without the flag.
    {69, 0x45, true},   {89, 0x73, false},  // RO
    {92, 0x79, false},                      // Henkan
    {93, 0x70, false},                      // Katakana/Hiragana
    {94, 0x7B, false},                      // Muhenkan
    {96, 0x1C, true},                       // number-pad Enter
    {97, 0x1D, true},                       // Right Ctrl
    {98, 0x35, true},                       // number-pad /
    {99, 0x37, true},                       // Print
    {100, 0x38, true},                      // Right Alt
    {102, 0x47, true},                      // Home
    {103, 0x48, true},                      // Up
    {104, 0x49, true},                      // Page Up
    {105, 0x4B, true},                      // Left
    {106, 0x4D, true},                      // Right
    {107, 0x4F, true},                      // End
    {108, 0x50, true},                      // Down
    {109, 0x51, true},                      // Page Down
    {110, 0x52, true},                      // Insert
    {111, 0x53, true},                      // Delete
    {113, 0x20, true},                      // Mute
    {114, 0x2E, true},                      // Volume down
    {115, 0x30, true},                      // Volume up
    {117, 0x59, false},                     // number-pad =
    {119, 0x45, false},                     // Pause
    {124, 0x7D, false},                     // Yen
    {125, 0x5B, true},                      // Left Windows
    {126, 0x5C, true},                      // Right Windows
    {127, 0x5D, true},                      // Menu
    {163, 0x19, true},                      // Next track
    {164, 0x22, true},                      // Play/Pause
    {165, 0x10, true},                      // Previous track
    {166, 0x24, true},                      // Stop
    {183, 0x64, false},                     // F13
    {184, 0x65, false},                     // F14
    {185, 0x66, false},                     // F15
    {186, 0x67, false},                     // F16
    {187, 0x68, false},                     // F17
    {188, 0x69, false},                     // F18
    {189, 0x6A, false},                     // F19
    {190, 0x6B, false},                     // F20
    {191, 0x6C, false},                     // F21
    {192, 0x6D, false},                     // F22
    {193, 0x6E, false},                     // F23
    {194, 0x76, false},                     // F24
}};

}  // namespace

std::optional<Set1ScanCode> NativeToSet1(std::uint32_t nativeScanCode) {
    if (nativeScanCode <= kEvdevOffset) {
        return std::nullopt;
    }
    const std::uint32_t evdev = nativeScanCode - kEvdevOffset;
    for (const Entry& e : kEntries) {
        if (e.evdev == evdev) {
            return Set1ScanCode{e.code, e.extended};
        }
    }
    // Codes 84 and 85 are not keys of a PC keyboard.
    if (evdev <= kLastPlainEvdev && evdev != 84 && evdev != 85) {
        return Set1ScanCode{static_cast<std::uint8_t>(evdev), false};
    }
    return std::nullopt;
}

}  // namespace zul::platform
