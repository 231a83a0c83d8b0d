// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "macro/KeyTables.h"

namespace zul {
namespace {

// Selects which table function a case calls.
enum class Conversion { kCodeToName, kNameToCode, kMouseTextToCode };

// For kCodeToName, code is the input and text and found are the expected result. For the other two
// conversions, text is the input, code is the expected result and found is not read.
struct KeyCase {
    const char* what;
    Conversion conversion;
    MacroEvent code;
    std::u16string_view text;
    bool found;  // for kCodeToName
};

const KeyCase kKeyCases[] = {
    {"A press", Conversion::kCodeToName, 0x001E, u"A", true},
    {"A release has the press's name", Conversion::kCodeToName, 0x801E, u"A", true},
    {"extended Right Ctrl", Conversion::kCodeToName, 0x011D, u"RCtrl", true},
    {"gap at 0x54", Conversion::kCodeToName, 0x0054, u"???", false},
    {"gap at 0x56", Conversion::kCodeToName, 0x0056, u"???", false},
    {"code 0 has no name", Conversion::kCodeToName, 0x0000, u"???", false},
    {"F11 after the gap", Conversion::kCodeToName, 0x0057, u"F11", true},
    {"lower-case s of Rshift", Conversion::kCodeToName, 0x0036, u"Rshift", true},
    {"LShift", Conversion::kCodeToName, 0x002A, u"LShift", true},
    {"quote and apostrophe", Conversion::kCodeToName, 0x0028, u"\"'", true},
    {"bar and backslash", Conversion::kCodeToName, 0x002B, u"|\\", true},
    {"short name wins over the wheel", Conversion::kCodeToName, 0x0600, u"MB", true},
    {"last short name", Conversion::kCodeToName, 0x1C00, u"SclR", true},
    {"extended Del", Conversion::kCodeToName, 0x0153, u"Del", true},
    {"extended Menu", Conversion::kCodeToName, 0x015D, u"Menu", true},
    {"extended code outside the 19", Conversion::kCodeToName, 0x0159, u"???", false},
    {"F13 past the 89 codes", Conversion::kCodeToName, 0x0064, u"F13", true},
    {"F24 release", Conversion::kCodeToName, 0x8076, u"F24", true},
    {"F24", Conversion::kNameToCode, 0x0076, u"F24", true},
    {"mouse release leaves the short range", Conversion::kCodeToName, 0x8600, u"???", false},
    {"Del is the extended key", Conversion::kNameToCode, 0x0153, u"Del", true},
    {".Del is the number pad", Conversion::kNameToCode, 0x0053, u".Del", true},
    {"names are case-sensitive", Conversion::kNameToCode, 0x0000, u"del", true},
    {"Enter is always the main key", Conversion::kNameToCode, 0x001C, u"Enter", true},
    {"RCtrl", Conversion::kNameToCode, 0x011D, u"RCtrl", true},
    {"short button name", Conversion::kNameToCode, 0x0600, u"MB", true},
    {"Rshift with its lower-case s", Conversion::kNameToCode, 0x0036, u"Rshift", true},
    {"RShift is no name", Conversion::kNameToCode, 0x0000, u"RShift", true},
    {"empty text", Conversion::kNameToCode, 0x0000, u"", true},
    {"Side Button 2 Up", Conversion::kMouseTextToCode, 0x8A00, u"Side Button 2 Up", true},
    {"Wheel Down", Conversion::kMouseTextToCode, 0x0400, u"Wheel Down", true},
    {"Middle is no button", Conversion::kMouseTextToCode, 0x0000, u"Middle", true},
    {"Right Button Up", Conversion::kMouseTextToCode, 0x8600, u"Right Button Up", true},
    {"Side Button 1 Down", Conversion::kMouseTextToCode, 0x0800, u"Side Button 1 Down", true},
    {"Left Button Down", Conversion::kMouseTextToCode, 0x0200, u"Left Button Down", true},
};

TEST(KeyTables, ConversionsOfTheEdgeCases) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        switch (c.conversion) {
            case Conversion::kCodeToName: {
                const KeyName name = KeyCodeToName(c.code);
                EXPECT_TRUE(name.text == c.text);
                EXPECT_EQ(name.found, c.found);
                break;
            }
            case Conversion::kNameToCode:
                EXPECT_EQ(KeyNameToCode(c.text), c.code);
                break;
            case Conversion::kMouseTextToCode:
                EXPECT_EQ(MouseTextToCode(c.text), c.code);
                break;
        }
    }
}

TEST(KeyTables, EveryKeyNameLeadsBackToItsCode) {
    // Code 0 has no name, so the loop starts at 1. Empty entries are gaps in the table and are
    // skipped.
    for (std::size_t code = 1; code < kScanCodeCount; ++code) {
        if (!ScanCodeNames[code].empty()) {
            EXPECT_EQ(KeyNameToCode(ScanCodeNames[code]), code) << code;
        }
    }
    // "Enter" is the one extended name that an ordinary key carries too.
    for (const ExtendedKey& key : ExtendedKeyNames) {
        // An extended name gives its scan code with bit 0x100 set; for example, extended 0x1D
        // gives 0x11D, the RCtrl of the edge cases. The exception is scan code 0x1C, which the
        // name gives back as the plain main key.
        const MacroEvent expected = key.scanCode == 0x1C ? 0x1C : (key.scanCode | 0x100);
        EXPECT_EQ(KeyNameToCode(key.name), expected);
    }
}

// The usages of all three tables go into one set. Equal sizes mean no usage appears twice, so a
// usage maps back to exactly one key.
TEST(KeyTables, UsagesAreUniqueSoTheReverseLookupIsUnambiguous) {
    std::set<std::uint8_t> usages;
    int count = 0;
    for (const std::uint8_t usage : ScanToUsage) {
        if (usage != 0) {
            usages.insert(usage);
            ++count;
        }
    }
    for (const ExtendedKey& key : ExtendedKeyNames) {
        usages.insert(key.usage);
        ++count;
    }
    for (const ExtraKey& key : ExtraKeyNames) {
        usages.insert(key.usage);
        ++count;
    }
    // The count also pins the table sizes at 85 nonzero scan usages, 19 extended keys and 12 extra
    // keys, so adding a key means updating this number.
    EXPECT_EQ(count, 85 + 19 + 12);
    EXPECT_EQ(usages.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(ScanToUsage[0x45], 0x48);  // Pause; Num Lock is the extended 0x45
    // The same scan code 0x45 gives a different usage through the extended lookup than through
    // ScanToUsage.
    EXPECT_EQ(ExtendedScanToUsage(0x45), 0x53);
    EXPECT_EQ(ScanToUsage[0x44], 0x43);  // F10
    EXPECT_EQ(ScanToUsage[0x58], 0x45);  // F12
}

TEST(KeyTables, DisplayTexts) {
    EXPECT_TRUE(MouseEventText(0x0400) == u"Wheel Down");
    EXPECT_TRUE(MouseEventText(0x8A00) == u"Side Button 2 Up");
    // 0x0C00 has no button name, but its direction word is still added.
    EXPECT_TRUE(MouseEventText(0x0C00) == u"??? Down");
    EXPECT_TRUE(PauseText(1234) == u"1.234 sec delay");
    // Milliseconds are printed as seconds with three decimals, so 50 pads to 0.050 and 65535, the
    // largest value, gives 65.535.
    EXPECT_TRUE(PauseText(50) == u"0.050 sec delay");
    EXPECT_TRUE(PauseText(65535) == u"65.535 sec delay");
    // Names count from 1 (index 0 gives KeyEmulation1). Index 45 is past the last name and gives
    // an empty string, so indexes 0 to 44 are valid.
    EXPECT_TRUE(KeyEmulationName(0) == u"KeyEmulation1");
    EXPECT_TRUE(KeyEmulationName(9) == u"KeyEmulation10");
    EXPECT_TRUE(KeyEmulationName(44) == u"KeyEmulation45");
    EXPECT_TRUE(KeyEmulationName(45).empty());
    // Index 2 holds 1 << 2, but index 14 holds 0x2000, which is 1 << 13, so the masks cannot be
    // computed from the index.
    EXPECT_EQ(ButtonMask[2], 0x04);
    EXPECT_EQ(ButtonMask[14], 0x2000);
}

}  // namespace
}  // namespace zul
