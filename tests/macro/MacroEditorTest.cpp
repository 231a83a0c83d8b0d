// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor, key emulation and timeline rules, without a window.
#include <gtest/gtest.h>

#include <functional>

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

// Scan codes of A, B, C and left Ctrl; the key field later shows 0x1D as LCtrl.
constexpr std::uint16_t kA = 0x1E, kB = 0x30, kC = 0x2E, kCtrl = 0x1D;
constexpr std::uint16_t kPadEnter = 0x11C;  // the number-pad Enter: extended 0x1C

// A press is the bare code, and a release ORs in kKeyFlagRelease, which makes 0x30 into the 0x8030
// seen in the expectations.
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

// The members are built in declaration order, so the folder exists before the library and the
// library and clock exist before the editor that is given them.
class MacroEditorTest : public ::testing::Test {
  protected:
    // Writes an empty Fire.rma, lists the folder so the library knows it, and selects Fire, which
    // must be the first entry.
    void SetUp() override {
        MacroEntry entry;
        entry.name = u"Fire";
        ASSERT_TRUE(WriteMacroFile(folder.Path() / "Fire.rma", entry));
        editor.MacroNames();  // lists the folder
        editor.SelectMacro(library.FindEntry(u"Fire"));
        ASSERT_EQ(editor.CurrentMacro(), 0);
    }
    // Reads what the library holds for the current macro, not the file on disk, so changes show
    // here before Ok.
    MacroEntry Stored() {
        MacroEntry entry;
        library.GetEntry(0, static_cast<std::size_t>(editor.CurrentMacro()), entry);
        return entry;
    }
    // With holdMs 0, the press and release fall in the same millisecond of the fake clock.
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
    // With delays, A is pressed at offset 0, B goes down and up 250 ms later at 250, and A is
    // released 120 ms after that at 370. The pause lines show those two gaps.
    const Case cases[] = {
        {false, {u"A", u"A", u"B", u"B"}, {0, 0, 0, 0}},
        // A release 0 ms after its press gets no pause line; 120 ms gets one.
        {true,
         {u"A", u"0.250 sec delay", u"B", u"B", u"0.120 sec delay", u"A"},
         {0, 250, 250, 370}},
    };
    for (const Case& c : cases) {
        // Each StartRecording replaces the previous recording, so both cases store exactly four
        // events even though the clock keeps running.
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
    // Keys are ignored while the editor is not recording.
    editor.OnScanKeyDown(Down(kA));  // not recording
    EXPECT_TRUE(editor.Lines().empty());
    ASSERT_TRUE(editor.StartRecording());
    editor.OnScanKeyDown(Down(kA));
    // Auto-repeat presses carry kKeyFlagRepeat and are dropped, so four calls leave only A's press
    // and release.
    editor.OnScanKeyDown(Down(kA) | kKeyFlagRepeat);
    editor.OnScanKeyDown(Down(kA) | kKeyFlagRepeat);
    editor.OnScanKeyUp(Up(kA));
    EXPECT_EQ(editor.Lines().size(), 2u);
    for (int i = 0; i < 99; ++i) {
        Type(kB);
    }
    // 2 events for A plus 99 × 2 for B make 200, and any key after that is refused.
    EXPECT_EQ(editor.KeyCount(), 200);
    EXPECT_FALSE(editor.OnScanKeyDown(Down(kC)));
    EXPECT_FALSE(editor.OnScanKeyUp(Up(kC)));
    editor.StopRecording();
    EXPECT_EQ(Stored().eventCount, 200);
    // The last event kept is B's release, 0x30 | 0x8000.
    EXPECT_EQ(Stored().events[199], 0x8030);
}

TEST_F(MacroEditorTest, KeepsTheKeyRecordedWhereNamesCannotTellIt) {
    ASSERT_TRUE(editor.StartRecording());
    // Both Enter keys show the same name, yet the stored events keep 0x11C for the number pad and
    // 0x1C for the main key.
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
    // Rebuilding the events from the lines after a reload still gives 0x811C, so each line keeps
    // its code and not only its name.
    editor.ListToMacro();
    EXPECT_EQ(Stored().events[1], 0x811C);
}

TEST_F(MacroEditorTest, ContextMenuInsertsMouseEventsAndDelays) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    Type(kB);
    editor.StopRecording();
    // The command id is taken as it stands from the editor's menu.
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
    // Four typed events plus two wheel pairs make 8.
    EXPECT_EQ(editor.KeyCount(), 8);
    // A pause inserted at row 1 defaults to 500 ms and is stored as the offset of event 1 onward,
    // since a pause line is not an event.
    ASSERT_TRUE(editor.RunContextCommand(kCmdInsertDelay, 1));
    EXPECT_EQ(editor.Lines()[1].text, u"0.500 sec delay");
    const MacroEntry stored = Stored();
    ASSERT_EQ(stored.eventCount, 8);
    // The wheel pair inserted at rows 3 and 4 is stored as events 3 and 4, because the pause line
    // does not count.
    EXPECT_EQ(stored.events[3], 0x0400);
    EXPECT_EQ(stored.events[4], 0x8400);
    EXPECT_EQ(stored.offsets[1], 500);
    // Delete removes the line; "Edit" is only for pause lines.
    EXPECT_FALSE(editor.RunContextCommand(kCmdEditLine, 0));
    EXPECT_TRUE(editor.RunContextCommand(kCmdEditLine, 1));
    ASSERT_TRUE(editor.RunContextCommand(kCmdDeleteLine, 1));
    // Deleting the pause line takes its 500 ms back out of the offsets.
    EXPECT_EQ(Stored().offsets[1], 0);
}

TEST_F(MacroEditorTest, StartRecordAfterTheLastRowKeepsTheEarlierLines) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    // Recording after row 1, A's release line, adds the new keys instead of replacing the list.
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
    // The new keys go before row 0, so C's press and release now come first.
    EXPECT_EQ(editor.Lines()[1].type, ItemType::kKeyRelease);
    EXPECT_EQ(Stored().eventCount, 6);
}

TEST_F(MacroEditorTest, APauseEditedInPlaceReachesTheSavedFile) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    ASSERT_TRUE(editor.RunContextCommand(kCmdInsertDelay, 1));
    // The replaced line goes straight into the library, and Ok writes it to Fire.rma.
    editor.ReplaceLine(1, {ItemType::kPause, PauseText(1234), 0});
    ASSERT_TRUE(editor.Ok());
    MacroEntry onDisk;
    ASSERT_TRUE(ReadMacroFile(folder.Path() / "Fire.rma", onDisk));
    ASSERT_EQ(onDisk.eventCount, 2);
    EXPECT_EQ(onDisk.offsets[1], 1234);
}

// Changes made after the last Ok, the new recording and the new macro Jump, are all undone by
// Cancel.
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
    // Jump.rma must be gone too, not only its entry.
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Fire.rma"});
    EXPECT_EQ(library.FindEntry(u"Jump"), -1);
    MacroEntry fire;
    ASSERT_TRUE(library.GetEntry(0, 0, fire));
    EXPECT_EQ(fire.eventCount, 2);
}

TEST_F(MacroEditorTest, NewDeleteAndRenameFollowTheNameRules) {
    // An existing name, a name with a slash and the empty name are refused; KeyEmulation3 is
    // accepted and becomes the current macro at index 1.
    EXPECT_EQ(editor.NewMacro(u"Fire"), NewMacroResult::kNameTaken);
    EXPECT_EQ(editor.NewMacro(u"a/b"), NewMacroResult::kNameInvalid);
    EXPECT_EQ(editor.NewMacro(u""), NewMacroResult::kNameInvalid);
    ASSERT_EQ(editor.NewMacro(u"KeyEmulation3"), NewMacroResult::kAdded);
    EXPECT_EQ(editor.CurrentMacro(), 1);
    ASSERT_TRUE(editor.Ok());
    // Deleting KeyEmulation3 is expected to fail, and its file stays.
    EXPECT_FALSE(editor.DeleteMacro(1));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "KeyEmulation3.rma"));
    ASSERT_TRUE(editor.RenameMacro(0, 0, u"Blaze"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Blaze.rma"));
    EXPECT_TRUE(editor.DeleteMacro(0));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Blaze.rma"));
    // After deleting Blaze at index 0, KeyEmulation3 moves up to index 0 and stays current.
    EXPECT_EQ(editor.CurrentMacro(), 0);  // the line that moved into its place
    EXPECT_EQ(editor.MacroNames(), std::vector<std::u16string>{u"KeyEmulation3"});
}

TEST_F(MacroEditorTest, NamesLongerThanAButtonKeepsAreRefusedWhenTyped) {
    const std::u16string longest(99, u'n');
    const std::u16string tooLong(100, u'n');
    EXPECT_EQ(editor.NewMacro(tooLong), NewMacroResult::kNameTooLong);
    // Each emoji is a surrogate pair, so 50 of them make 100 UTF-16 units, one over the 99.
    std::u16string emoji;  // 50 characters, each two units of the slot's 99
    for (int i = 0; i < 50; ++i) {
        emoji += u"\U0001F525";
    }
    EXPECT_EQ(editor.NewMacro(emoji), NewMacroResult::kNameTooLong);
    ASSERT_EQ(editor.NewMacro(longest), NewMacroResult::kAdded);
    ASSERT_TRUE(editor.Ok());
    // A rename to a longer name moves nothing and keeps the file.
    EXPECT_FALSE(editor.RenameMacro(1, 0, tooLong));
    EXPECT_EQ(editor.MacroNames(), (std::vector<std::u16string>{u"Fire", longest}));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Fire.rma"));
    EXPECT_FALSE(library.Dirty());
}

// No pause ever makes the macro longer than 65,535 ms: a pause is cut to
// what is left when it is entered, so the list shows what the entry stores.
TEST_F(MacroEditorTest, PausesStopAtTheLongestMacroAndTheListShowsWhatIsStored) {
    struct Case {
        const char* what;
        std::function<void(MacroEditor&, FakeClock&)> steps;
        std::vector<std::u16string> shown;
    };
    // Records A held for holdMs with delays on. A nonzero hold gives the pause line at row 1 that
    // some cases replace.
    auto recordA = [](MacroEditor& e, FakeClock& clock, std::uint64_t holdMs) {
        e.SetRecordDelay(true);
        e.StartRecording();
        e.OnScanKeyDown(Down(kA));
        clock.Advance(holdMs);
        e.OnScanKeyUp(Up(kA));
        e.StopRecording();
    };
    // The cases run in turn on the same editor, and each new recording replaces the last. In the
    // second case, A held 60000 ms leaves 65535 − 60000 = 5535 ms, so the 10000 ms wait before B
    // is cut to 5.535. In the fourth, 65335 ms leaves 200 ms, so the default 500 ms insert shrinks
    // to 0.200.
    const Case cases[] = {
        {"a pause typed beyond the longest macro",
         [&](MacroEditor& e, FakeClock& clock) {
             recordA(e, clock, 10);
             e.ReplaceLine(1, {ItemType::kPause, u"99.999 sec delay", 0});
         },
         {u"A", u"65.535 sec delay", u"A"}},
        {"a later pause gets what is left",
         [&](MacroEditor& e, FakeClock& clock) {
             recordA(e, clock, 60000);
             e.StartRecording();  // replaces: record again with a long wait between keys
             e.OnScanKeyDown(Down(kA));
             clock.Advance(60000);
             e.OnScanKeyUp(Up(kA));
             clock.Advance(10000);
             e.OnScanKeyDown(Down(kB));
             e.OnScanKeyUp(Up(kB));
             e.StopRecording();
         },
         {u"A", u"60.000 sec delay", u"A", u"5.535 sec delay", u"B", u"B"}},
        {"a pause inserted into a macro that is full",
         [&](MacroEditor& e, FakeClock& clock) {
             recordA(e, clock, 65535);
             e.RunContextCommand(kCmdInsertDelay, 1);
         },
         {u"A", u"65.535 sec delay", u"A"}},
        {"a pause inserted where 0.2 s are left",
         [&](MacroEditor& e, FakeClock& clock) {
             recordA(e, clock, 65335);
             e.RunContextCommand(kCmdInsertDelay, 1);
         },
         {u"A", u"0.200 sec delay", u"65.335 sec delay", u"A"}},
        {"a recorded pause beyond the longest macro",
         [&](MacroEditor& e, FakeClock& clock) { recordA(e, clock, 70000); },
         {u"A", u"65.535 sec delay", u"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.steps(editor, clock);
        EXPECT_EQ(Texts(editor.Lines()), c.shown);
        const MacroEntry stored = Stored();
        std::vector<std::u16string> storedTexts;
        for (const auto& item : MacroToList(stored.events, stored.offsets, stored.eventCount)) {
            storedTexts.push_back(item.text);
        }
        // Two pause lines in a row are stored as one: compare the totals too.
        std::vector<std::u16string> merged;
        // Sums the milliseconds of adjacent pause lines and writes them out as one line before the
        // next key. For the 0.2 s case, 200 + 65335 = 65535 is stored as one 65.535 sec delay
        // line. Every case ends with a key line, so no pause is left pending.
        std::uint32_t pending = 0;
        for (const auto& text : c.shown) {
            if (text.ends_with(u"sec delay")) {
                pending += PauseTextToMs(text);
                continue;
            }
            if (pending > 0) {
                merged.push_back(PauseText(pending));
                pending = 0;
            }
            merged.push_back(text);
        }
        EXPECT_EQ(storedTexts, merged);
    }
}

TEST_F(MacroEditorTest, SaysWhenAPauseWasCutOrRefused) {
    ASSERT_TRUE(editor.StartRecording());
    Type(kA);
    editor.StopRecording();
    // TakePauseLimit reports whether the last pause was cut or refused and then resets, so a
    // second call gives kNone.
    EXPECT_EQ(editor.TakePauseLimit(), PauseLimit::kNone);
    ASSERT_TRUE(editor.RunContextCommand(kCmdInsertDelay, 1));
    EXPECT_EQ(editor.TakePauseLimit(), PauseLimit::kNone);
    // With A released in the same millisecond, the whole 65535 ms are free, so 70 s is cut to that
    // and no room is left.
    editor.ReplaceLine(1, {ItemType::kPause, u"70.000 sec delay", 0});
    EXPECT_EQ(editor.PauseRoom(), 0u);
    EXPECT_EQ(editor.TakePauseLimit(), PauseLimit::kCut);
    EXPECT_EQ(editor.TakePauseLimit(), PauseLimit::kNone);
    // Inserting into a full macro is refused, not cut to zero.
    EXPECT_FALSE(editor.RunContextCommand(kCmdInsertDelay, 1));
    EXPECT_EQ(editor.TakePauseLimit(), PauseLimit::kRefused);
    // With row 1 given, the expected room is the whole maximum; row 1 holds the only pause.
    EXPECT_EQ(editor.PauseRoom(1), kMaxMacroDurationMs);
}

// The four cases fit the number (profile − 1) × 9 + button + 1: for example, profile 2 and button
// 2 give 9 + 2 + 1 = 12, and profile 5 and button 8 give 45, the last KeyEmulation name.
TEST(KeyEmulationEditorTest, ReservedNamesByProfileAndButton) {
    EXPECT_EQ(KeyEmulationEditor::ReservedName(1, 0), u"KeyEmulation1");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(2, 2), u"KeyEmulation12");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(2, 3), u"KeyEmulation13");
    EXPECT_EQ(KeyEmulationEditor::ReservedName(5, 8), u"KeyEmulation45");
}

// Each typed key is pressed and released in turn; only Ctrl, Shift, Alt and
// Win (either side) are held, from where they were typed to the end, and
// let go last first. The button shows the keys with the modifiers held for
// each.
TEST(KeyEmulationEditorTest, KeysPlayInTurnAndModifiersAreHeldAroundTheKeysAfterThem) {
    struct Step {
        bool down;
        std::uint16_t code;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::u16string field;
        std::vector<MacroEvent> events;
        std::u16string shown;
    };
    constexpr std::uint16_t kShift = 0x2A, k2 = 0x03, kRAlt = 0x138, kE = 0x12, kLWin = 0x15B,
                            kRShift = 0x36, kD = 0x20;
    // Nine keys, 0x10 to 0x18, each pressed and released, so that one more than the eight kept is
    // typed.
    std::vector<Step> nine;
    for (std::uint16_t code = 0x10; code < 0x19; ++code) {
        nine.push_back({true, code});
        nine.push_back({false, code});
    }
    // In the key field, each key is its table name after a space, such as Rshift or @2. The shown
    // text joins the modifiers held with '+' and the keys with ", ", and names right Shift as
    // RShift. In the right-hand case, RAlt stays held after E, so Win and RShift are added on top
    // of it and the three are let go in reverse order: 0x8036, 0x815B, 0x8138.
    const Case cases[] = {
        {"A B A",
         {{true, kA}, {false, kA}, {true, kB}, {false, kB}, {true, kA}, {false, kA}},
         u" A B",
         {0x1E, 0x801E, 0x30, 0x8030},
         u"A, B"},
        {"Ctrl+C",
         {{true, kCtrl}, {true, kC}, {false, kC}, {false, kCtrl}},
         u" LCtrl C",
         {0x1D, 0x2E, 0x802E, 0x801D},
         u"Ctrl+C"},
        {"Ctrl+C, Ctrl let go first",
         {{true, kCtrl}, {true, kC}, {false, kCtrl}, {false, kC}},
         u" LCtrl C",
         {0x1D, 0x2E, 0x802E, 0x801D},
         u"Ctrl+C"},
        {"Ctrl, then A and B typed one after the other",
         {{true, kCtrl}, {false, kCtrl}, {true, kA}, {false, kA}, {true, kB}, {false, kB}},
         u" LCtrl A B",
         {0x1D, 0x1E, 0x801E, 0x30, 0x8030, 0x801D},
         u"Ctrl+A, Ctrl+B"},
        {"Shift+2",
         {{true, kShift}, {true, k2}, {false, k2}, {false, kShift}},
         u" LShift @2",
         {0x2A, 0x03, 0x8003, 0x802A},
         u"Shift+2"},
        {"Ctrl+Shift+E, both let go last first",
         {{true, kCtrl}, {true, kShift}, {true, kE}, {false, kE}, {false, kShift}, {false, kCtrl}},
         u" LCtrl LShift E",
         {0x1D, 0x2A, 0x12, 0x8012, 0x802A, 0x801D},
         u"Ctrl+Shift+E"},
        {"A, then Ctrl+B: Ctrl is held from where it was typed",
         {{true, kA}, {false, kA}, {true, kCtrl}, {true, kB}, {false, kB}, {false, kCtrl}},
         u" A LCtrl B",
         {0x1E, 0x801E, 0x1D, 0x30, 0x8030, 0x801D},
         u"A, Ctrl+B"},
        {"a modifier typed last is pressed and let go",
         {{true, kA}, {false, kA}, {true, kCtrl}, {false, kCtrl}},
         u" A LCtrl",
         {0x1E, 0x801E, 0x1D, 0x801D},
         u"A, Ctrl"},
        {"the right-hand and extended modifiers count too",
         {{true, kRAlt},
          {true, kE},
          {false, kE},
          {false, kRAlt},
          {true, kLWin},
          {true, kRShift},
          {true, kD},
          {false, kD}},
         u" RAlt E LWin Rshift D",
         {0x138, 0x12, 0x8012, 0x15B, 0x36, 0x20, 0x8020, 0x8036, 0x815B, 0x8138},
         u"RAlt+E, RAlt+Win+RShift+D"},
        {"auto-repeat and a key released alone add nothing",
         {{false, kB}, {true, kA}, {true, kA | kKeyFlagRepeat}, {false, kA}},
         u" A",
         {0x1E, 0x801E},
         u"A"},
        // Eight keys, counted as keys: the ninth is dropped.
        {"nine keys",
         nine,
         u" Q W E R T Y U I",
         {0x10, 0x8010, 0x11, 0x8011, 0x12, 0x8012, 0x13, 0x8013, 0x14, 0x8014, 0x15, 0x8015, 0x16,
          0x8016, 0x17, 0x8017},
         u"Q, W, E, R, T, Y, U, I"},
        {"the main block's signs show as the key's own",
         {{true, kCtrl}, {true, 0x0D}, {false, 0x0D}, {true, 0x1A}, {false, 0x1A}, {true, 0x2B}},
         u" LCtrl += {[ |\\",
         {0x1D, 0x0D, 0x800D, 0x1A, 0x801A, 0x2B, 0x802B, 0x801D},
         u"Ctrl+=, Ctrl+[, Ctrl+\\"},
        {"number-pad Enter",
         {{true, kPadEnter}, {false, kPadEnter}},
         u" Enter",
         {0x11C, 0x811C},
         u"Enter"},
        {"no keys", {}, u"", {}, u""},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        MacroLibrary library(folder.Path());
        // Profile 2 and button 2 make KeyEmulation12.rma, which is read back below.
        KeyEmulationEditor dialog(library, 2, 2);
        ASSERT_TRUE(dialog.Open()) << c.name;
        for (const Step& s : c.steps) {
            // Releases in the steps are bare codes and are given the release flag here.
            s.down ? dialog.OnScanKeyDown(s.code) : dialog.OnScanKeyUp(Up(s.code));
        }
        EXPECT_EQ(dialog.KeyField(), c.field) << c.name;
        EXPECT_EQ(KeyEmulationEditor::KeysText(dialog.Keys()), c.shown) << c.name;
        ASSERT_TRUE(dialog.Ok()) << c.name;
        MacroEntry stored;
        ASSERT_TRUE(ReadMacroFile(folder.Path() / "KeyEmulation12.rma", stored)) << c.name;
        const std::vector<MacroEvent> events(stored.events.begin(),
                                             stored.events.begin() + stored.eventCount);
        EXPECT_EQ(events, c.events) << c.name;
        // What the file plays gives back the keys typed, and so the same text.
        EXPECT_EQ(KeyEmulationEditor::KeysOf(events.data(), events.size()), dialog.Keys())
            << c.name;
    }
}

// Files of either form (press and release pairs, Ctrl+C as a Ctrl press and a
// C release, or all keys held as one chord) open with their keys; OK without
// a change leaves the file as it was, byte for byte; a change stores the
// keys in turn.
TEST(KeyEmulationEditorTest, FilesOfEitherFormOpenWithTheirKeysAndAreWrittenOnlyWhenChanged) {
    struct Case {
        const char* name;
        std::vector<MacroEvent> stored;
        std::u16string field;
        std::u16string shown;
        std::vector<MacroEvent> withD;  // after typing D as well
    };
    constexpr std::uint16_t kD = 0x20;
    const Case cases[] = {
        {"pairs",
         {0x1E, 0x801E, 0x30, 0x8030},
         u" A B",
         u"A, B",
         {0x1E, 0x801E, 0x30, 0x8030, 0x20, 0x8020}},
        {"Ctrl+C as press and release",
         {0x1D, 0x802E},
         u" LCtrl C",
         u"Ctrl+C",
         {0x1D, 0x2E, 0x802E, 0x20, 0x8020, 0x801D}},
        {"an odd count",
         {0x1E, 0x801E, 0x30},
         u" A B",
         u"A, B",
         {0x1E, 0x801E, 0x30, 0x8030, 0x20, 0x8020}},
        {"a chord of two letters",
         {0x1E, 0x30, 0x8030, 0x801E},
         u" A B",
         u"A, B",
         {0x1E, 0x801E, 0x30, 0x8030, 0x20, 0x8020}},
        {"a chord with Ctrl",
         {0x1D, 0x2E, 0x802E, 0x801D},
         u" LCtrl C",
         u"Ctrl+C",
         {0x1D, 0x2E, 0x802E, 0x20, 0x8020, 0x801D}},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        MacroEntry old;
        old.name = u"KeyEmulation1";
        // Only the events are copied, and the offsets stay as MacroEntry sets them.
        std::copy(c.stored.begin(), c.stored.end(), old.events.begin());
        old.eventCount = static_cast<std::uint16_t>(c.stored.size());
        const auto file = folder.Path() / "KeyEmulation1.rma";
        ASSERT_TRUE(WriteMacroFile(file, old));
        const auto bytes = test::ReadBytes(file);
        int writes = 0;
        {
            MacroLibrary library(folder.Path());
            // The hook counts each commit and lets it go through, which shows that OK without a
            // change commits nothing.
            library.SetCommitHook([&writes](const std::filesystem::path&) {
                ++writes;
                return true;
            });
            KeyEmulationEditor dialog(library, 1, 0);
            ASSERT_TRUE(dialog.Open()) << c.name;
            EXPECT_EQ(dialog.KeyField(), c.field) << c.name;
            EXPECT_EQ(KeyEmulationEditor::KeysText(dialog.Keys()), c.shown) << c.name;
            EXPECT_FALSE(dialog.KeysChanged()) << c.name;
            ASSERT_TRUE(dialog.Ok()) << c.name;
        }
        EXPECT_EQ(writes, 0) << c.name;
        EXPECT_EQ(test::ReadBytes(file), bytes) << c.name;
        // Cleared and typed again as it was: no change either.
        {
            MacroLibrary library(folder.Path());
            KeyEmulationEditor dialog(library, 1, 0);
            ASSERT_TRUE(dialog.Open()) << c.name;
            // Feeding the keys back as presses alone is enough, since the dialog makes the
            // releases itself.
            const std::vector<MacroEvent> keys = dialog.Keys();
            dialog.Clear();
            for (const MacroEvent key : keys) {
                dialog.OnScanKeyDown(key);
            }
            ASSERT_TRUE(dialog.Ok()) << c.name;
        }
        EXPECT_EQ(test::ReadBytes(file), bytes) << c.name;
        {
            MacroLibrary library(folder.Path());
            KeyEmulationEditor dialog(library, 1, 0);
            ASSERT_TRUE(dialog.Open()) << c.name;
            ASSERT_TRUE(dialog.OnScanKeyDown(kD)) << c.name;
            EXPECT_TRUE(dialog.KeysChanged()) << c.name;
            ASSERT_TRUE(dialog.Ok()) << c.name;
        }
        // After D is added, every form is rewritten as press and release pairs, with Ctrl held
        // around both C and D.
        MacroEntry stored;
        ASSERT_TRUE(ReadMacroFile(file, stored)) << c.name;
        EXPECT_EQ(std::vector<MacroEvent>(stored.events.begin(),
                                          stored.events.begin() + stored.eventCount),
                  c.withD)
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
        // OnScanKeyUp reports false here because the dialog records no release.
        EXPECT_FALSE(dialog.OnScanKeyUp(Up(kA)));  // the macro releases its keys itself
        ASSERT_TRUE(dialog.Ok());
    }
    const auto saved = test::ReadBytes(folder.Path() / "KeyEmulation5.rma");
    KeyEmulationEditor again(library, 1, 4);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.KeyField(), u" A");
    again.Clear();
    again.OnScanKeyDown(kB);
    again.OnScanKeyUp(Up(kB));
    // The result of Ok is not checked; the file now holds B instead of A.
    again.Ok();  // writes B
    KeyEmulationEditor third(library, 1, 4);
    ASSERT_TRUE(third.Open());
    third.OnScanKeyDown(kC);
    third.Cancel();
    // Cancel drops C but does not go back to A, so the file still differs from the A bytes.
    EXPECT_NE(test::ReadBytes(folder.Path() / "KeyEmulation5.rma"), saved);
    EXPECT_EQ(library.FindEntry(u"KeyEmulation5"), 0);
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"KeyEmulation5.rma"});
}

// Events missing an offset get 0. The events must fit macro.events, and the largest case passes
// 200.
MacroData MakeMacro(const std::vector<MacroEvent>& events, const std::vector<TimeOffset>& offsets) {
    MacroData macro;
    for (std::size_t i = 0; i < events.size(); ++i) {
        macro.events[i] = events[i];
        macro.offsets[i] = i < offsets.size() ? offsets[i] : 0;
    }
    macro.eventCount = static_cast<std::uint16_t>(events.size());
    return macro;
}

// Turns the events into (event, offset) pairs, so vectors can be compared and a mismatch prints
// every pair.
std::vector<std::pair<MacroEvent, TimeOffset>> Timed(const MacroData& macro) {
    std::vector<std::pair<MacroEvent, TimeOffset>> timed;
    for (std::size_t i = 0; i < macro.eventCount; ++i) {
        timed.emplace_back(macro.events[i], macro.offsets[i]);
    }
    return timed;
}

TEST(MacroTimelineTest, BarsAndBack) {
    const MacroData macro = MakeMacro({0x1E, 0x30, 0x801E, 0x0200, 0x8200, 0x8030, 0x2E, 0x802E},
                                      {0, 100, 250, 300, 310, 400, 500, 500});
    // A bar starts at offset × 1000; a release in the same millisecond lies
    // one unit after its press.
    const auto bars = MacroToBars(macro);
    // Eight events give 5 bars: A and B pair their press and release, while each mouse event gets
    // its own bar, 10 units long.
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0], (TimelineBar{u"A", 0, 250000, 0x1E}));
    EXPECT_EQ(bars[1], (TimelineBar{u"B", 100000, 400000, 0x30}));
    EXPECT_EQ(bars[2], (TimelineBar{u"Left Button Down", 300000, 300010, 0x0200}));
    EXPECT_EQ(bars[3], (TimelineBar{u"Left Button Up", 310000, 310010, 0x8200}));
    EXPECT_EQ(bars[4], (TimelineBar{u"C", 500000, 500001, 0x2E}));
    // Dragging B later reorders the events by time.
    auto moved = bars;
    moved[1].start = 600000;
    moved[1].end = 700000;
    // B's new start of 600000 becomes offset 600, so its events sort after C's at 500.
    EXPECT_EQ(Timed(BarsToMacro(moved)),
              (std::vector<std::pair<MacroEvent, TimeOffset>>{{0x1E, 0},
                                                              {0x801E, 250},
                                                              {0x0200, 300},
                                                              {0x8200, 310},
                                                              {0x2E, 500},
                                                              {0x802E, 500},
                                                              {0x30, 600},
                                                              {0x8030, 700}}));
}

// A timeline round trip changes nothing: keys typed with no pause stay in
// their order, a key held to the end stays held, and keys and buttons the
// names cannot tell apart stay what they were.
TEST(MacroTimelineTest, ARoundTripChangesNothing) {
    struct Case {
        const char* what;
        std::vector<MacroEvent> events;
        std::vector<TimeOffset> offsets;
    };
    std::vector<MacroEvent> sameMillisecond;
    // 100 alternating A and B taps make 200 events, all at 7 ms, so their order has to survive
    // without any difference in time.
    for (int i = 0; i < 100; ++i) {
        sameMillisecond.push_back(i % 2 == 0 ? 0x1E : 0x30);
        sameMillisecond.push_back(i % 2 == 0 ? 0x801E : 0x8030);
    }
    const Case cases[] = {
        {"A B C typed with no pause", {0x1E, 0x801E, 0x30, 0x8030, 0x2E, 0x802E}, {}},
        {"Ctrl+C recorded with no pause", {0x1D, 0x2E, 0x802E, 0x801D}, {}},
        {"zero-length keys between pauses",
         {0x1E, 0x801E, 0x30, 0x8030, 0x2E, 0x802E},
         {0, 0, 120, 120, 300, 450}},
        {"a key held to the end", {0x1E, 0x30, 0x8030}, {0, 50, 80}},
        {"a release without its press", {0x801E, 0x30, 0x8030}, {0, 10, 20}},
        {"the two Enter keys crossed", {0x11C, 0x1C, 0x801C, 0x811C}, {0, 0, 5, 5}},
        {"buttons, one without a name", {0x0200, 0x8200, 0x0C00, 0x8C00}, {0, 0, 10, 10}},
        {"200 events in one millisecond", sameMillisecond, std::vector<TimeOffset>(200, 7)},
        {"the longest macro", {0x1E, 0x801E}, {0, 65535}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MacroData macro = MakeMacro(c.events, c.offsets);
        EXPECT_EQ(Timed(BarsToMacro(MacroToBars(macro))), Timed(macro));
    }
}

// The timeline hands its rebuilt macro to the editor, which shows it as
// lines and stores it back from them: nothing changes on the way.
TEST_F(MacroEditorTest, AMacroFromTheTimelineIsStoredAsItCame) {
    struct Case {
        const char* what;
        std::vector<MacroEvent> events;
        std::vector<TimeOffset> offsets;
    };
    const Case cases[] = {
        {"A B C typed with no pause", {0x1E, 0x801E, 0x30, 0x8030, 0x2E, 0x802E}, {}},
        {"the two Enter keys", {0x11C, 0x1C, 0x801C, 0x811C}, {0, 0, 5, 5}},
        {"a button without a name", {0x0200, 0x0C00, 0x8C00, 0x8200}, {0, 10, 20, 30}},
        {"a key without a name", {0x54, 0x8054}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MacroData macro = MakeMacro(c.events, c.offsets);
        // SetMacro stores straight into the library, which Stored then reads back.
        editor.SetMacro(BarsToMacro(MacroToBars(macro)));
        const MacroEntry stored = Stored();
        MacroData back;
        back.events = stored.events;
        back.offsets = stored.offsets;
        back.eventCount = stored.eventCount;
        EXPECT_EQ(Timed(back), Timed(macro));
    }
}

// Moving one bar moves its events only.
TEST(MacroTimelineTest, MovingABarMovesOnlyItsEvents) {
    const MacroData macro = MakeMacro({0x1E, 0x801E, 0x30, 0x8030, 0x2E, 0x802E}, {});
    auto bars = MacroToBars(macro);
    ASSERT_EQ(bars.size(), 3u);
    // 200000 units are 200 ms, so B's events move to 200 and sort after C's, while A and C stay at
    // 0.
    bars[1].start += 200000;
    bars[1].end += 200000;
    EXPECT_EQ(Timed(BarsToMacro(bars)),
              (std::vector<std::pair<MacroEvent, TimeOffset>>{
                  {0x1E, 0}, {0x801E, 0}, {0x2E, 0}, {0x802E, 0}, {0x30, 200}, {0x8030, 200}}));
}

}  // namespace
}  // namespace zul
