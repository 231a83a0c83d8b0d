// The macro editor, key emulation and timeline rules, without a window.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "device/Clock.h"
#include "macro/KeyEmulationEditor.h"
#include "macro/KeyTables.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"
#include "macro/MacroTimeline.h"
#include "macro/RmaFile.h"

namespace zul {
namespace {

constexpr std::uint16_t kA = 0x1E, kB = 0x30, kC = 0x2E, kCtrl = 0x1D;
constexpr std::uint16_t kPadEnter = 0x11C;  // the number-pad Enter: extended 0x1C

std::uint16_t Down(std::uint16_t code) {
    return code;
}
std::uint16_t Up(std::uint16_t code) {
    return static_cast<std::uint16_t>(code | kKeyFlagRelease);
}

std::vector<std::u16string> Texts(const std::vector<EditorLine>& lines) {
    std::vector<std::u16string> texts;
    for (const auto& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

class MacroEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MacroEntry entry;
        entry.name = u"Fire";
        ASSERT_TRUE(WriteMacroFile(folder.Path() / "Fire.rma", entry));
        editor.MacroNames();  // lists the folder
        editor.SelectMacro(library.FindEntry(u"Fire"));
        ASSERT_EQ(editor.CurrentMacro(), 0);
    }
    MacroEntry Stored() {
        MacroEntry entry;
        library.GetEntry(0, static_cast<std::size_t>(editor.CurrentMacro()), entry);
        return entry;
    }
    void Type(std::uint16_t code, std::uint64_t holdMs = 0) {
        editor.OnScanKeyDown(Down(code));
        clock.Advance(holdMs);
        editor.OnScanKeyUp(Up(code));
    }

    test::TempFolder folder;
    MacroLibrary library{folder.Path()};
    FakeClock clock;
    MacroEditor editor{library, clock};
};

TEST_F(MacroEditorTest, RecordsKeysWithAndWithoutTheirPauses) {
    struct Case {
        bool recordDelay;
        std::vector<std::u16string> texts;
        std::vector<TimeOffset> offsets;
    };
    const Case cases[] = {
        {false, {u"A", u"A", u"B", u"B"}, {0, 0, 0, 0}},
        // A release 0 ms after its press gets no pause line; 120 ms gets one.
        {true,
         {u"A", u"0.250 sec delay", u"B", u"B", u"0.120 sec delay", u"A"},
         {0, 250, 250, 370}},
    };
    for (const Case& c : cases) {
        editor.SetRecordDelay(c.recordDelay);
        ASSERT_TRUE(editor.StartRecording());
        clock.Advance(40);  // before the first key: never a pause
        editor.OnScanKeyDown(Down(kA));
        if (c.recordDelay) {
            clock.Advance(250);
            editor.OnScanKeyDown(Down(kB));
            editor.OnScanKeyUp(Up(kB));
            clock.Advance(120);
            editor.OnScanKeyUp(Up(kA));
        } else {
            editor.OnScanKeyUp(Up(kA));
            Type(kB);
        }
        editor.StopRecording();
        EXPECT_EQ(Texts(editor.Lines()), c.texts);
        const MacroEntry stored = Stored();
        ASSERT_EQ(stored.eventCount, 4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(stored.offsets[i], c.offsets[i]) << i;
        }
        EXPECT_EQ(stored.events[0], 0x1E);
    }
}

TEST_F(MacroEditorTest, DropsAutoRepeatKeysWhenIdleAndThe201stEvent) {
    editor.OnScanKeyDown(Down(kA));  // not recording
    EXPECT_TRUE(editor.Lines().empty());
    ASSERT_TRUE(editor.StartRecording());
    editor.OnScanKeyDown(Down(kA));
    editor.OnScanKeyDown(Down(kA) | kKeyFlagRepeat);
    editor.OnScanKeyDown(Down(kA) | kKeyFlagRepeat);
    editor.OnScanKeyUp(Up(kA));
    EXPECT_EQ(editor.Lines().size(), 2u);
    for (int i = 0; i < 99; ++i) {
        Type(kB);
    }
    EXPECT_EQ(editor.KeyCount(), 200);
    EXPECT_FALSE(editor.OnScanKeyDown(Down(kC)));
    EXPECT_FALSE(editor.OnScanKeyUp(Up(kC)));
    editor.StopRecording();
    EXPECT_EQ(Stored().eventCount, 200);
    EXPECT_EQ(Stored().events[199], 0x8030);
}

TEST_F(MacroEditorTest, KeepsTheKeyRecordedWhereNamesCannotTellIt) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kPadEnter);
    Type(0x1C);
    Type(0x64);  // F13
    editor.StopRecording();
    EXPECT_EQ(Texts(editor.Lines()), (std::vector<std::u16string>{u"Enter", u"Enter", u"Enter",
                                                                  u"Enter", u"F13", u"F13"}));
    const MacroEntry stored = Stored();
    EXPECT_EQ(stored.events[0], 0x11C);
    EXPECT_EQ(stored.events[1], 0x811C);
    EXPECT_EQ(stored.events[2], 0x1C);
    EXPECT_EQ(stored.events[5], 0x8064);
    // After a reload the lines carry the stored keys again.
    editor.SelectMacro(0);
    editor.ListToMacro();
    EXPECT_EQ(Stored().events[1], 0x811C);
}

TEST_F(MacroEditorTest, ContextMenuInsertsMouseEventsAndDelays) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    Type(kB);
    editor.StopRecording();
    constexpr int kWheelClick = 32779;
    struct Case {
        int position;
        int firstRow;
    };
    // Row 3 selected: Down at row 3, Up at row 4. No row: both at the end.
    for (const Case c : {Case{3, 3}, Case{-1, 6}}) {
        ASSERT_TRUE(editor.RunContextCommand(kWheelClick, c.position));
        const auto& lines = editor.Lines();
        ASSERT_GE(lines.size(), static_cast<std::size_t>(c.firstRow + 2));
        EXPECT_EQ(lines[c.firstRow].text, u"Wheel Down");
        EXPECT_EQ(lines[c.firstRow].type, ItemType::kMouseEvent);
        EXPECT_EQ(lines[c.firstRow + 1].text, u"Wheel Up");
    }
    EXPECT_EQ(editor.KeyCount(), 8);
    ASSERT_TRUE(editor.RunContextCommand(kCmdInsertDelay, 1));
    EXPECT_EQ(editor.Lines()[1].text, u"0.500 sec delay");
    const MacroEntry stored = Stored();
    ASSERT_EQ(stored.eventCount, 8);
    EXPECT_EQ(stored.events[3], 0x0400);
    EXPECT_EQ(stored.events[4], 0x8400);
    EXPECT_EQ(stored.offsets[1], 500);
    // Delete removes the line; "Edit" is only for pause lines.
    EXPECT_FALSE(editor.RunContextCommand(kCmdEditLine, 0));
    EXPECT_TRUE(editor.RunContextCommand(kCmdEditLine, 1));
    ASSERT_TRUE(editor.RunContextCommand(kCmdDeleteLine, 1));
    EXPECT_EQ(Stored().offsets[1], 0);
}

TEST_F(MacroEditorTest, StartRecordAfterTheLastRowKeepsTheEarlierLines) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    ASSERT_TRUE(editor.RunContextCommand(kCmdStartRecordAfter, 1));
    EXPECT_FALSE(editor.ReplaceRecording());
    Type(kB);
    editor.StopRecording();
    EXPECT_EQ(Texts(editor.Lines()), (std::vector<std::u16string>{u"A", u"A", u"B", u"B"}));
    // Before row 0 puts the new keys first.
    ASSERT_TRUE(editor.RunContextCommand(kCmdStartRecordBefore, 0));
    Type(kC);
    editor.StopRecording();
    EXPECT_EQ(Texts(editor.Lines()).front(), u"C");
    EXPECT_EQ(editor.Lines()[1].type, ItemType::kKeyRelease);
    EXPECT_EQ(Stored().eventCount, 6);
}

TEST_F(MacroEditorTest, APauseEditedInPlaceReachesTheSavedFile) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    ASSERT_TRUE(editor.RunContextCommand(kCmdInsertDelay, 1));
    editor.ReplaceLine(1, {ItemType::kPause, PauseText(1234), 0});
    ASSERT_TRUE(editor.Ok());
    MacroEntry onDisk;
    ASSERT_TRUE(ReadMacroFile(folder.Path() / "Fire.rma", onDisk));
    ASSERT_EQ(onDisk.eventCount, 2);
    EXPECT_EQ(onDisk.offsets[1], 1234);
}

TEST_F(MacroEditorTest, CancelRestoresTheFilesByteForByte) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    ASSERT_TRUE(editor.Ok());
    const auto before = test::ReadBytes(folder.Path() / "Fire.rma");
    ASSERT_TRUE(editor.StartRecording());
    Type(kB);
    Type(kC);
    editor.StopRecording();
    ASSERT_EQ(editor.NewMacro(u"Jump"), NewMacroResult::kAdded);
    editor.Cancel();
    EXPECT_EQ(test::ReadBytes(folder.Path() / "Fire.rma"), before);
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Fire.rma"});
    EXPECT_EQ(library.FindEntry(u"Jump"), -1);
    MacroEntry fire;
    ASSERT_TRUE(library.GetEntry(0, 0, fire));
    EXPECT_EQ(fire.eventCount, 2);
}

TEST_F(MacroEditorTest, NewDeleteAndRenameFollowTheNameRules) {
    EXPECT_EQ(editor.NewMacro(u"Fire"), NewMacroResult::kNameTaken);
    EXPECT_EQ(editor.NewMacro(u"a/b"), NewMacroResult::kNameInvalid);
    EXPECT_EQ(editor.NewMacro(u""), NewMacroResult::kNameInvalid);
    ASSERT_EQ(editor.NewMacro(u"KeyEmulation3"), NewMacroResult::kAdded);
    EXPECT_EQ(editor.CurrentMacro(), 1);
    ASSERT_TRUE(editor.Ok());
    EXPECT_FALSE(editor.DeleteMacro(1));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "KeyEmulation3.rma"));
    ASSERT_TRUE(editor.RenameMacro(0, 0, u"Blaze"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Blaze.rma"));
    EXPECT_TRUE(editor.DeleteMacro(0));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Blaze.rma"));
    EXPECT_EQ(editor.CurrentMacro(), 0);  // the line that moved into its place
    EXPECT_EQ(editor.MacroNames(), std::vector<std::u16string>{u"KeyEmulation3"});
}

TEST(KeyEmulationEditorTest, ReservedNamesByProfileAndButton) {
    EXPECT_EQ(KeyEmulationEditor::ReservedName(1, 0), u"KeyEmulation1");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(2, 2), u"KeyEmulation12");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(2, 3), u"KeyEmulation13");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(5, 8), u"KeyEmulation45");
}

TEST(KeyEmulationEditorTest, TypingRules) {
    struct Step {
        bool down;
        std::uint16_t code;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::u16string field;
        std::vector<MacroEvent> events;
    };
    std::vector<Step> nine;
    for (std::uint16_t code = 0x10; code < 0x19; ++code) {
        nine.push_back({true, code});
        nine.push_back({false, code});
    }
    const Case cases[] = {
        {"A B A",
         {{true, kA}, {false, kA}, {true, kB}, {false, kB}, {true, kA}, {false, kA}},
         u" A B",
         {0x1E, 0x801E, 0x30, 0x8030}},
        {"Ctrl+C",
         {{true, kCtrl}, {true, kC}, {false, kC}, {false, kCtrl}},
         u" LCtrl",
         {0x1D, 0x802E}},
        // Ctrl let go before C: C's release must not become a press.
        {"Ctrl+C, Ctrl first",
         {{true, kCtrl}, {true, kC}, {false, kCtrl}, {false, kC}},
         u" LCtrl",
         {0x1D, 0x801D}},
        {"nine keys",
         nine,
         u" Q W E R T Y U I",
         {0x10, 0x8010, 0x11, 0x8011, 0x12, 0x8012, 0x13, 0x8013, 0x14, 0x8014, 0x15, 0x8015, 0x16,
          0x8016, 0x17, 0x8017}},
        {"number-pad Enter", {{true, kPadEnter}, {false, kPadEnter}}, u" Enter", {0x11C, 0x811C}},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        MacroLibrary library(folder.Path());
        KeyEmulationEditor dialog(library, 2, 2);
        ASSERT_TRUE(dialog.Open()) << c.name;
        for (const Step& s : c.steps) {
            s.down ? dialog.OnScanKeyDown(s.code) : dialog.OnScanKeyUp(Up(s.code));
        }
        EXPECT_EQ(dialog.KeyField(), c.field) << c.name;
        ASSERT_TRUE(dialog.Ok()) << c.name;
        MacroEntry stored;
        ASSERT_TRUE(ReadMacroFile(folder.Path() / "KeyEmulation12.rma", stored)) << c.name;
        EXPECT_EQ(std::vector<MacroEvent>(stored.events.begin(),
                                          stored.events.begin() + stored.eventCount),
                  c.events)
            << c.name;
    }
}

TEST(KeyEmulationEditorTest, OpenCreatesTheFileAndCancelKeepsIt) {
    test::TempFolder folder;
    MacroLibrary library(folder.Path());
    {
        KeyEmulationEditor dialog(library, 1, 4);
        ASSERT_TRUE(dialog.Open());
        ASSERT_TRUE(dialog.OnScanKeyDown(kA));
        ASSERT_TRUE(dialog.OnScanKeyUp(Up(kA)));
        ASSERT_TRUE(dialog.Ok());
    }
    const auto saved = test::ReadBytes(folder.Path() / "KeyEmulation5.rma");
    KeyEmulationEditor again(library, 1, 4);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.KeyField(), u" A");
    again.Clear();
    again.OnScanKeyDown(kB);
    again.OnScanKeyUp(Up(kB));
    again.Ok();  // writes B
    KeyEmulationEditor third(library, 1, 4);
    ASSERT_TRUE(third.Open());
    third.OnScanKeyDown(kC);
    third.Cancel();
    EXPECT_NE(test::ReadBytes(folder.Path() / "KeyEmulation5.rma"), saved);
    EXPECT_EQ(library.FindEntry(u"KeyEmulation5"), 0);
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"KeyEmulation5.rma"});
}

TEST(MacroTimelineTest, BarsAndBack) {
    MacroData macro;
    const MacroEvent events[] = {0x1E, 0x30, 0x801E, 0x0200, 0x8200, 0x8030, 0x2E, 0x802E};
    const TimeOffset offsets[] = {0, 100, 250, 300, 310, 400, 500, 500};
    for (std::size_t i = 0; i < std::size(events); ++i) {
        macro.events[i] = events[i];
        macro.offsets[i] = offsets[i];
    }
    macro.eventCount = static_cast<std::uint16_t>(std::size(events));
    const auto bars = MacroToBars(macro);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0], (TimelineBar{u"A", 0, 250, 0x1E}));
    EXPECT_EQ(bars[1], (TimelineBar{u"B", 100, 400, 0x30}));
    EXPECT_EQ(bars[2], (TimelineBar{u"Left Button Down", 300, 310, 0}));
    EXPECT_EQ(bars[3], (TimelineBar{u"Left Button Up", 310, 320, 0}));
    EXPECT_EQ(bars[4], (TimelineBar{u"C", 500, 510, 0x2E}));  // release not later: start + 10
    // Dragging B later reorders the events by time.
    auto moved = bars;
    moved[1].start = 600;
    moved[1].end = 700;
    const MacroData rebuilt = BarsToMacro(moved);
    const MacroEvent expected[] = {0x1E, 0x801E, 0x0200, 0x8200, 0x2E, 0x802E, 0x30, 0x8030};
    ASSERT_EQ(rebuilt.eventCount, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(rebuilt.events[i], expected[i]) << i;
    }
    EXPECT_EQ(rebuilt.offsets[6], 600);
    EXPECT_EQ(rebuilt.offsets[7], 700);
}

}  // namespace
}  // namespace zul
