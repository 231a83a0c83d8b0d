// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/KeyTables.h"

namespace zul {

// Indexed by scan code. Index 0 and the empty entries have no name, so KeyCodeToName reports them
// as not found. Symbol keys list their shifted sign first.
const std::array<std::u16string_view, kScanCodeCount> ScanCodeNames = {
    u"",       u"Esc",   u"!1",    u"@2",    u"#3",   u"$4",     u"%5",     u"^6",     u"&7",
    u"*8",     u"(9",    u")0",    u"_-",    u"+=",   u"Bksp",   u"Tab",    u"Q",      u"W",
    u"E",      u"R",     u"T",     u"Y",     u"U",    u"I",      u"O",      u"P",      u"{[",
    u"}]",     u"Enter", u"LCtrl", u"A",     u"S",    u"D",      u"F",      u"G",      u"H",
    u"J",      u"K",     u"L",     u":;",    u"\"'",  u"~`",     u"LShift", u"|\\",    u"Z",
    u"X",      u"C",     u"V",     u"B",     u"N",    u"M",      u"<,",     u">.",     u"?/",
    u"Rshift", u"*",     u"LAlt",  u"Space", u"Caps", u"F1",     u"F2",     u"F3",     u"F4",
    u"F5",     u"F6",    u"F7",    u"F8",    u"F9",   u"F10",    u"Pause",  u"Scroll", u"7Home",
    u"8Up",    u"9PgUp", u"-",     u"4Left", u"5",    u"6Right", u"+",      u"1End",   u"2Down",
    u"3PgDn",  u"0Ins",  u".Del",  u"",      u"",     u"",       u"F11",    u"F12",
};

// Each entry holds the scan code without the extended flag, the name and the HID usage. Lookups
// scan in order and the first match wins.
const std::array<ExtendedKey, kExtendedKeyCount> ExtendedKeyNames = {{
    {0x1C, u"Enter", 0x58}, {0x1D, u"RCtrl", 0xE4}, {0x35, u"/", 0x54},     {0x37, u"Print", 0x46},
    {0x38, u"RAlt", 0xE6},  {0x45, u"Num", 0x53},   {0x47, u"Home", 0x4A},  {0x48, u"Up", 0x52},
    {0x49, u"PgUp", 0x4B},  {0x4B, u"Left", 0x50},  {0x4D, u"Right", 0x4F}, {0x4F, u"End", 0x4D},
    {0x50, u"Down", 0x51},  {0x51, u"PgDn", 0x4E},  {0x52, u"Ins", 0x49},   {0x53, u"Del", 0x4C},
    {0x5B, u"LWin", 0xE3},  {0x5C, u"RWin", 0xE7},  {0x5D, u"Menu", 0x65},
}};

const std::array<ExtraKey, kExtraKeyCount> ExtraKeyNames = {{
    {0x64, u"F13", 0x68},
    {0x65, u"F14", 0x69},
    {0x66, u"F15", 0x6A},
    {0x67, u"F16", 0x6B},
    {0x68, u"F17", 0x6C},
    {0x69, u"F18", 0x6D},
    {0x6A, u"F19", 0x6E},
    {0x6B, u"F20", 0x6F},
    {0x6C, u"F21", 0x70},
    {0x6D, u"F22", 0x71},
    {0x6E, u"F23", 0x72},
    {0x76, u"F24", 0x73},
}};

// Index i is the button number that MouseTextToCode shifts left by 9. Index 0 is empty and is
// skipped.
const std::array<std::u16string_view, kMouseButtonNameCount> MouseButtonNames = {
    u"", u"Left Button", u"Wheel", u"Right Button", u"Side Button 1", u"Side Button 2",
};

// Every code lies between 0x200 and 0x1C00, the range that KeyCodeToName checks first.
const std::array<ShortButton, kShortButtonCount> ShortButtonNames = {{
    {0x0200, u"LB"},
    {0x0400, u"RB"},
    {0x0600, u"MB"},
    {0x0800, u"X1"},
    {0x0A00, u"X2"},
    {0x0C00, u"LBx2"},
    {0x0E00, u"RBx2"},
    {0x1000, u"MBx2"},
    {0x1200, u"X1x2"},
    {0x1400, u"X2x2"},
    {0x1600, u"SclUp"},
    {0x1800, u"SclDn"},
    {0x1A00, u"SclL"},
    {0x1C00, u"SclR"},
}};

// Indexed by the same scan code as ScanCodeNames.
const std::array<std::uint8_t, kScanCodeCount> ScanToUsage = {
    0x00, 0x29, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x2D, 0x2E, 0x2A,
    0x2B, 0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C, 0x12, 0x13, 0x2F, 0x30, 0x28, 0xE0,
    0x04, 0x16, 0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33, 0x34, 0x35, 0xE1, 0x31, 0x1D,
    0x1B, 0x06, 0x19, 0x05, 0x11, 0x10, 0x36, 0x37, 0x38, 0xE5, 0x55, 0xE2, 0x2C, 0x39, 0x3A,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x48, 0x47, 0x5F, 0x60, 0x61, 0x56,
    0x5C, 0x5D, 0x5E, 0x57, 0x59, 0x5A, 0x5B, 0x62, 0x63, 0x00, 0x00, 0x00, 0x44, 0x45,
};

const std::array<std::uint16_t, kButtonMaskCount> ButtonMask = {
    0x0000, 0x0001, 0x0004, 0x0002, 0x0008, 0x0010, 0x0020, 0x0040,
    0x0080, 0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000,
};

std::uint8_t ExtendedScanToUsage(std::uint8_t scanCode) {
    for (const ExtendedKey& key : ExtendedKeyNames) {
        if (key.scanCode == scanCode) {
            return key.usage;
        }
    }
    return 0;
}

std::uint8_t ExtraScanToUsage(std::uint8_t scanCode) {
    for (const ExtraKey& key : ExtraKeyNames) {
        if (key.scanCode == scanCode) {
            return key.usage;
        }
    }
    return 0;
}

// Index 0 gives number 1, "KeyEmulation1"; index 44 gives 45, the digits '4' and '5'. Two digits
// are enough for 45 names.
std::u16string KeyEmulationName(std::size_t index) {
    if (index >= kKeyEmulationNameCount) {
        return {};
    }
    std::u16string name = u"KeyEmulation";
    const std::size_t number = index + 1;
    if (number >= 10) {
        name += static_cast<char16_t>(u'0' + number / 10);
    }
    name += static_cast<char16_t>(u'0' + number % 10);
    return name;
}

KeyName KeyCodeToName(MacroEvent code) {
    constexpr std::u16string_view kUnknown = u"???";
    if (code >= 0x200 && code <= 0x1C00) {
        for (const ShortButton& button : ShortButtonNames) {
            if (button.code == code) {
                return {button.name, true};
            }
        }
    } else if ((code & 0x1FF) < kScanCodeCount) {
        // Here the masked code is below 89, so masking with 0xFF gives the same index.
        const std::u16string_view name = ScanCodeNames[code & 0xFF];
        if (!name.empty()) {
            return {name, true};
        }
    } else if ((code & kExtendedBit) != 0) {
        for (const ExtendedKey& key : ExtendedKeyNames) {
            if (key.scanCode == (code & 0xFF)) {
                return {key.name, true};
            }
        }
    } else {
        for (const ExtraKey& key : ExtraKeyNames) {
            if (key.scanCode == (code & 0xFF)) {
                return {key.name, true};
            }
        }
    }
    return {kUnknown, false};
}

MacroEvent KeyNameToCode(std::u16string_view text) {
    // Empty text returns early, so it never matches the empty table entries.
    if (text.empty()) {
        return 0;
    }
    // The tables are searched in a fixed order and the first match wins. "Enter" is in both
    // ScanCodeNames and ExtendedKeyNames, and gives 0x1C without the extended flag.
    for (std::size_t code = 1; code < kScanCodeCount; ++code) {
        if (ScanCodeNames[code] == text) {
            return static_cast<MacroEvent>(code);
        }
    }
    for (const ExtendedKey& key : ExtendedKeyNames) {
        if (key.name == text) {
            return static_cast<MacroEvent>(key.scanCode | kExtendedBit);
        }
    }
    for (const ExtraKey& key : ExtraKeyNames) {
        if (key.name == text) {
            return key.scanCode;
        }
    }
    for (const ShortButton& button : ShortButtonNames) {
        if (button.name == text) {
            return button.code;
        }
    }
    return 0;
}

MacroEvent MouseTextToCode(std::u16string_view text) {
    // Matching is by prefix. Index 0 is skipped because its empty name would match any text.
    for (std::size_t i = 1; i < kMouseButtonNameCount; ++i) {
        const std::u16string_view name = MouseButtonNames[i];
        if (text.substr(0, name.size()) == name) {
            const auto press = static_cast<MacroEvent>(i << 9);
            // Only the name followed by " Up" has that length; anything else is a press.
            return text.size() == name.size() + 3 ? static_cast<MacroEvent>(press | kReleaseBit)
                                                  : press;
        }
    }
    return 0;
}

std::u16string MouseEventText(MacroEvent event) {
    const int index = MouseButtonIndex(event);
    std::u16string text = index > 0 && static_cast<std::size_t>(index) < kMouseButtonNameCount
                              ? std::u16string(MouseButtonNames[index])
                              : std::u16string(u"???");
    text += IsRelease(event) ? u" Up" : u" Down";
    return text;
}

// 1500 gives "1.500 sec delay" and 5 gives "0.005 sec delay": the fraction always has three
// digits.
std::u16string PauseText(std::uint32_t milliseconds) {
    // Built by hand: the decimal point must not follow the user's locale, or
    // the text would no longer read back as the same pause.
    const std::string seconds = std::to_string(milliseconds / 1000);
    const std::uint32_t fraction = milliseconds % 1000;
    std::u16string text(seconds.begin(), seconds.end());
    text += u'.';
    text += static_cast<char16_t>(u'0' + fraction / 100);
    text += static_cast<char16_t>(u'0' + fraction / 10 % 10);
    text += static_cast<char16_t>(u'0' + fraction % 10);
    text += u" sec delay";
    return text;
}

}  // namespace zul
