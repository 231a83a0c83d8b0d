// SPDX-License-Identifier: GPL-2.0-or-later
// Profile files: the archive layout, the window's SAVE and LOAD, and files
// that are damaged or cut short, which change nothing.
#include <gtest/gtest.h>

#include <memory>

#include "config/Archive.h"
#include "config/ProFile.h"
#include "config/ProfileEditor.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"
#include "macro/TempFolder.h"

namespace zul {
namespace {

ProFileContents Sample() {
    ProFileContents pro;
    pro.name = u"Sniper";
    CurrentSettings& s = pro.settings;
    s.leftHanded = 1;
    s.wheelLines = 9;
    s.doubleClickLevel = 7;
    s.pointerNotch = 4;
    s.enhancePointerPrecision = 1;
    s.cpi1 = 450;
    s.cpi2 = 3200;
    s.reportRate = 500;
    s.lcdBrightness = 3;
    s.lcdContrast = 31;
    s.acceleration = 25;
    s.angleSnappingLevel = 4;
    s.jitterCorrectionLevel = 6;
    s.accelerationEnabled = 1;
    s.jitterCorrectionDisabled = 0;
    s.wheelOnePage = 1;
    const char16_t* texts[] = {u"Left Click", u"Middle Click",   u"Right Click",
                               u"Disable",    u"IE Backward",    u"Tilt Left",
                               u"Tilt Right", u"Mouse Wheel Up", u"Mouse Wheel Down"};
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        s.buttonTexts[b] = texts[b];
        pro.buttons[b].item = static_cast<std::int32_t>(b);
    }
    pro.buttons[3] = {u"Fire", 9};
    return pro;
}

TEST(ProFileFormat, ElementsFollowTheArchiveLayout) {
    // The name takes 4 bytes of marker and length plus 12 bytes of UTF-16, so elements start at
    // byte 16 and take four bytes each. Element n sits at 16 + 4 * (n - 2), and the 80 bytes
    // checked first cover elements 2 to 17.
    const auto bytes = SerializeProFile(Sample());
    // Name: FF FE FF, length 6, "Sniper" in UTF-16LE.
    ASSERT_GE(bytes.size(), 4u + 12 + 16 * 4);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 6)),
              (std::vector<std::uint8_t>{0xFF, 0xFE, 0xFF, 6, 'S', 0}));
    // Element 2 (left-handed) and element 17 (one page) as int32 little-endian.
    EXPECT_EQ(bytes[16], 1);
    // 1 fits in the low byte, so the other three bytes of the little-endian int32 must be zero.
    EXPECT_EQ(bytes[17] | bytes[18] | bytes[19], 0);
    // Element 7 (CPI 1) is at 16 + 4 * 5 = 36. 450 is 0x01C2, so byte 36 is 0xC2 and byte 37 is 1.
    EXPECT_EQ(bytes[16 + 4 * 5], 450 & 0xFF);
    EXPECT_EQ(bytes[16 + 4 * 5 + 1], 450 >> 8);
    // Element 17 (one page) is at 16 + 4 * 15 = 76.
    EXPECT_EQ(bytes[16 + 4 * 15], 1);

    ProFileContents read;
    ASSERT_TRUE(ParseProFile(bytes.data(), bytes.size(), read).ok);
    // Parsing must give back a value equal to a fresh Sample, so every field the writer emits is
    // also read back into the same place.
    EXPECT_EQ(read, Sample());
}

TEST(ProFileFormat, TextsInEveryLengthFormAndTheSingleByteForm) {
    // The lengths come in neighbouring pairs plus one above 0xFFFF, so each length form the writer
    // picks is read back next to its neighbour's form.
    for (const std::size_t length : {0u, 254u, 255u, 0xFFFDu, 0xFFFEu, 70000u}) {
        SCOPED_TRACE(length);
        ArchiveWriter writer;
        writer.PutText(std::u16string(length, u'x'));
        ArchiveReader reader(writer.Bytes().data(), writer.Bytes().size());
        std::u16string text;
        ASSERT_TRUE(reader.GetText(text));
        EXPECT_EQ(text.size(), length);
        // The reader must stop exactly where the writer stopped; a length read with the wrong
        // width would leave bytes over or swallow some.
        EXPECT_EQ(reader.Position(), writer.Bytes().size());
    }
    // Length 3 then Windows-1252 bytes: "é" is 0xE9, "€" is 0x80.
    const std::uint8_t narrow[] = {3, 'a', 0xE9, 0x80};
    // Without the FF FE FF marker, the length byte is followed by one byte per character. 0x80
    // must become U+20AC as in Windows-1252, not U+0080.
    ArchiveReader reader(narrow, sizeof narrow);
    std::u16string text;
    ASSERT_TRUE(reader.GetText(text));
    EXPECT_EQ(text, u"a\u00E9\u20AC");
    // A length far beyond the file is damage, not an allocation.
    const std::uint8_t huge[] = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0x7F, 'a',  0};
    ArchiveReader damaged(huge, sizeof huge);
    EXPECT_FALSE(damaged.GetText(text));
    // The error is matched by substring, so the wording may grow around this phrase.
    EXPECT_NE(damaged.Error().find("longer than the rest"), std::string::npos);
}

class ProFileEditor : public ::testing::Test {
  protected:
    MemoryPointerSettings pointer;
    // pointer is declared before editor because members are built in declaration order and the
    // editor is built from it. The unique_ptr lets a test swap in an editor that has a macro
    // library.
    std::unique_ptr<ProfileEditor> editor = std::make_unique<ProfileEditor>(pointer, nullptr);
    test::TempFolder folder;
};

TEST_F(ProFileEditor, SavingTwiceWithoutChangesGivesTheSameFile) {
    // The slider value 1234.7 is truncated, so the file holds CPI 1 as 1234; item 4 goes to button
    // index 2.
    editor->SetSlider(Slider::kCpi1, 1234.7);
    editor->ChooseFunction(2, 4);
    const auto first = folder.Path() / "a.pro";
    const auto second = folder.Path() / "b.pro";
    ASSERT_TRUE(WriteProFile(first, editor->SaveToProFile()).ok);
    ASSERT_TRUE(WriteProFile(second, editor->SaveToProFile()).ok);
    // Two saves of an unchanged editor must match byte for byte, so the written file may depend on
    // nothing but the editor's state.
    EXPECT_EQ(test::ReadBytes(first), test::ReadBytes(second));
    ProFileContents read;
    ASSERT_TRUE(ReadProFile(first, read).ok);
    // A fresh editor shows profile 1 under its default name.
    EXPECT_EQ(read.name, u"Profile Name 1");
    EXPECT_EQ(read.settings.cpi1, 1234);
    EXPECT_EQ(read.buttons[2].item, 4);
}

TEST_F(ProFileEditor, LoadingPushesEverySettingIntoTheControls) {
    // Loading fills the controls of the current profile, profile 1 in a fresh editor, and renames
    // it both in the caption and in the stored set at index 0.
    editor->LoadFromProFile(Sample());
    EXPECT_TRUE(editor->LeftHanded());
    EXPECT_TRUE(editor->OnePage());  // restored from element 17
    EXPECT_EQ(editor->SliderValue(Slider::kWheelLines), 9);
    EXPECT_EQ(editor->SliderValue(Slider::kCpi1), 450);
    EXPECT_EQ(editor->SliderValue(Slider::kAcceleration), 25);
    EXPECT_TRUE(editor->SliderEnabled(Slider::kAcceleration));
    EXPECT_EQ(editor->Button(2).text, u"Right Click");
    // "Disable" comes back although the button once had a macro.
    EXPECT_EQ(editor->Button(3).text, u"Disable");
    EXPECT_EQ(editor->Button(3).macroName, u"Fire");
    EXPECT_EQ(editor->Caption(1), u"Sniper");
    EXPECT_EQ(std::u16string(FieldText(editor->Set().profiles[0].name)), u"Sniper");

    // Acceleration off in the file: its slider is zeroed and locked.
    ProFileContents off = Sample();
    off.settings.accelerationEnabled = 0;
    off.settings.jitterCorrectionDisabled = 1;
    off.name = u"Profiles";  // keeps the current name
    editor->LoadFromProFile(off);
    // With acceleration disabled in the file, the slider shows 0 and is locked, although the file
    // still carries 25.
    EXPECT_EQ(editor->SliderValue(Slider::kAcceleration), 0);
    EXPECT_FALSE(editor->SliderEnabled(Slider::kAcceleration));
    EXPECT_EQ(editor->SliderValue(Slider::kJitterCorrection), 0);
    // The name "Profiles" is not taken, so the caption keeps "Sniper" from the first load.
    EXPECT_EQ(editor->Caption(1), u"Sniper");
    // The Steadix switch has no check box on the window: the file's "off" is
    // not taken, so nothing stays locked, and the window says so.
    EXPECT_FALSE(editor->JitterDisabled());
    EXPECT_TRUE(editor->SliderEnabled(Slider::kJitterCorrection));
    // The single notice here comes from the refused Steadix switch. TakeNotices empties the list,
    // which the per-case checks of the next test rely on.
    const auto notices = editor->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Steadix"), std::string::npos);
}

TEST_F(ProFileEditor, NamesAreTakenAsTheMouseGivesThemBack) {
    // The cases run in order on one editor, so the third case relies on the second having left
    // "Café" as the name.
    struct Case {
        std::u16string fileName;
        std::u16string shown;  // the caption after the load
        const char* notice;    // a part of what the window says, or empty
    };
    // A 60-character name is cut to its first 11 characters, the same limit the rename rules use,
    // and the cut is reported.
    const Case cases[] = {
        {std::u16string(60, u'n'), std::u16string(11, u'n'), "first 11 characters"},
        {u"Café", u"Café", ""},
        {u"Ω name", u"Café", "not taken"},  // the name before stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notice));
        ProFileContents pro = Sample();
        pro.name = c.fileName;
        editor->LoadFromProFile(pro);
        EXPECT_EQ(editor->Caption(1), c.shown);
        EXPECT_EQ(std::u16string(FieldText(editor->Set().profiles[0].name)), c.shown);
        const auto notices = editor->TakeNotices();
        // An empty notice string means the load must report nothing.
        if (c.notice[0] == 0) {
            EXPECT_TRUE(notices.empty());
        } else {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find(c.notice), std::string::npos) << notices[0];
        }
    }
}

TEST_F(ProFileEditor, MacrosAFileCannotPlaceLeaveTheButtonAsItWasAndAreNamed) {
    // Fire.rma is written into the library's folder before the editor is rebuilt with that
    // library.
    MacroLibrary library(folder.Path());
    MacroEntry fire;
    fire.name = u"Fire";
    fire.eventCount = 1;
    fire.events[0] = 0x0021;
    ASSERT_TRUE(WriteMacroFile(folder.Path() / "Fire.rma", fire));
    editor = std::make_unique<ProfileEditor>(pointer, &library);
    ProFileContents pro = Sample();
    // The file is right-handed, so Button 1 (index 0) and Button 9 (index 8) cannot play macros,
    // and "Missing" has no file.
    pro.settings.leftHanded = 0;
    pro.buttons[0] = {u"Fire", kItemMacro};     // Button 1: no macro in right-handed mode
    pro.buttons[8] = {u"Fire", kItemMacro};     // Button 9: never
    pro.buttons[4] = {u"Missing", kItemMacro};  // not in the library
    pro.buttons[5] = {u"Fire", kItemMacro};     // placed
    // Each button is first set to its own item, so a refused macro visibly leaves the earlier
    // function: Button 1 stays Left Click, Button 5 stays IE Backward and Button 9 stays Mouse
    // Wheel Down.
    for (int b = 0; b < 9; ++b) {
        editor->ChooseFunction(b, b);
    }
    editor->LoadFromProFile(pro);
    EXPECT_EQ(editor->Button(0).text, u"Left Click");
    EXPECT_EQ(editor->Button(8).text, u"Mouse Wheel Down");
    EXPECT_EQ(editor->Button(4).text, u"IE Backward");
    EXPECT_EQ(editor->Button(5).text, u"Fire");
    const auto notices = editor->TakeNotices();
    // There are three notices, one per refused button, in button order; the placed macro reports
    // nothing.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_NE(notices[0].find("Button 1"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("Button 5"), std::string::npos) << notices[1];
    EXPECT_NE(notices[1].find("does not hold"), std::string::npos) << notices[1];
    EXPECT_NE(notices[2].find("Button 9"), std::string::npos) << notices[2];
    auto record = std::make_unique<ProfileRecord>();
    editor->UiToProfile(*record);
    // Slots 0, 4 and 12 are the record slots the test takes for Buttons 1, 5 and 9, and none may
    // hold the macro code. Slot 5 gets the macro with the library's single event.
    for (const int slot : {0, 4, 12}) {
        EXPECT_NE(record->buttons.slots[static_cast<std::size_t>(slot)].functionCode, kCodeMacro)
            << slot;
    }
    EXPECT_EQ(record->buttons.slots[5].functionCode, kCodeMacro);
    EXPECT_EQ(record->buttons.slots[5].events[0], 0x0021);
}

TEST_F(ProFileEditor, AFileCutAnywhereIsRefusedWholeAndChangesNothing) {
    // The bytes are serialized before the editor changes. The editor's own profile is then saved
    // so it can be compared after all the failed reads.
    const auto bytes = SerializeProFile(Sample());
    editor->SetSlider(Slider::kCpi1, 2222);
    const ProFileContents before = editor->SaveToProFile();
    const auto path = folder.Path() / "cut.pro";
    // Every prefix, from 0 bytes up to one byte short, must fail with a message. The output,
    // preset to a marker name, must keep that name, because ParseProFile writes it only on
    // success.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        ProFileContents read = Sample();
        read.name = u"untouched";
        const ProFileResult result = ParseProFile(bytes.data(), size, read);
        ASSERT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(read.name, u"untouched");
    }
    // The same through the file, cut in the name and in the last element.
    for (const std::size_t size : {std::size_t{5}, bytes.size() - 1}) {
        // Size 5 cuts inside the name's UTF-16 text; bytes.size() - 1 cuts the last int32 element.
        test::WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size));
        ProFileContents read;
        const ProFileResult result = ReadProFile(path, read);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(read, ProFileContents{});
    }
    // The editor never received the failed reads, so it still saves what it saved before.
    EXPECT_EQ(editor->SaveToProFile(), before);
    test::WriteBytes(path, bytes);
    ProFileContents read;
    // The same path holding the whole file reads again, so each failure came from the cut alone.
    EXPECT_TRUE(ReadProFile(path, read).ok);
}

TEST(ProFileFormat, ElementsNoProfileCouldHoldAreRefusedByName) {
    struct Case {
        void (*change)(ProFileContents&);
        const char* reason;
    };
    // In each case one value that no profile can hold is written. Parsing must fail, the error
    // must name the element by number and meaning, and the output must stay default.
    const Case cases[] = {
        {[](ProFileContents& p) { p.settings.cpi1 = 1684234849; }, "element 7 (CPI 1)"},
        {[](ProFileContents& p) { p.settings.leftHanded = 2; }, "element 2 (left-handed)"},
        {[](ProFileContents& p) { p.settings.wheelLines = -1; }, "element 3 (wheel lines)"},
        {[](ProFileContents& p) { p.settings.lcdContrast = 256; }, "element 11 (LCD contrast)"},
        {[](ProFileContents& p) { p.settings.wheelOnePage = 7; }, "element 17 (wheel one page)"},
        {[](ProFileContents& p) { p.name = u"{\n  \"a\""; }, "element 1 (the name)"},
        {[](ProFileContents& p) { p.buttons[2].item = 14; }, "element 32 (the function item"},
        {[](ProFileContents& p) { p.buttons[0].macroName = u"\x1b]"; }, "element 27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ProFileContents bad = Sample();
        c.change(bad);
        const auto bytes = SerializeProFile(bad);
        ProFileContents read;
        const ProFileResult result = ParseProFile(bytes.data(), bytes.size(), read);
        EXPECT_FALSE(result.ok);
        // The reason is matched as a substring of the filled-in message; some reasons are only the
        // start of it.
        EXPECT_NE(result.error.Filled().find(c.reason), std::string::npos) << result.error.Filled();
        EXPECT_EQ(read, ProFileContents{});
    }
    // A value the controls clamp is still a profile's: CPI 6000 shows as 5001.
    ProFileContents clamped = Sample();
    clamped.settings.cpi1 = 6000;
    const auto bytes = SerializeProFile(clamped);
    ProFileContents read;
    // Parsing succeeds, so the clamp to 5001 belongs to the editor, not to ParseProFile.
    EXPECT_TRUE(ParseProFile(bytes.data(), bytes.size(), read).ok);
}

}  // namespace
}  // namespace zul
