// SPDX-License-Identifier: GPL-2.0-or-later
// The window's model without a window: conversions between the controls and
// the profile record, profile switching, button rules and pointer settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ProfileTestSupport.h"
#include "config/ButtonRules.h"
#include "config/ProfileCompare.h"
#include "config/ProfileEditor.h"
#include "config/UnappliedChanges.h"
#include "device/Cp1252.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"
#include "macro/TempFolder.h"

namespace zul {
namespace {

// The default mouse's record with a few values changed per case.
std::unique_ptr<ProfileRecord> DefaultRecord() {
    // Each case gets its own fresh copy of this default and changes only what it tests.
    auto record = std::make_unique<ProfileRecord>();
    record->settings = {1, 100, 100, 0, 1000, 0, 0, 6, 100, 100, 5, 20};
    record->buttons.fixedD = 100;
    record->buttons.cpiLevelCount = 2;
    record->buttons.cpiLevels[0] = 800;
    record->buttons.cpiLevels[1] = 1600;
    record->buttons.wheelLines = 3;
    record->buttons.doubleClickLevel = 5;
    // Read through the button-code test's table, the 13 slots hold Left Click, Middle Click, Right
    // Click, IE Forward, IE Backward, Tilt Left, Tilt Right, Basic Macro, three times Disable,
    // Mouse Wheel Up and Mouse Wheel Down.
    static constexpr std::uint16_t kCodes[13] = {9, 6, 10, 4, 5, 2, 3, 7, 13, 13, 13, 11, 12};
    for (std::size_t s = 0; s < kButtonSlotCount; ++s) {
        record->buttons.slots[s].functionCode = kCodes[s];
    }
    return record;
}

class Editor : public ::testing::Test {
  protected:
    // pointer holds the desktop's pointer settings in memory. The tests set and read its speed,
    // wheel lines and double-click time, and the editor is built over it with no macro library.
    MemoryPointerSettings pointer;
    std::unique_ptr<ProfileEditor> editor = std::make_unique<ProfileEditor>(pointer, nullptr);
};

// Each case changes one record value, shows it, then writes it back. The value shown and the value
// written differ where the window clamps, snaps or falls back on a desktop setting.
TEST_F(Editor, RecordValuesShowAndComeBackAsTheTablesSay) {
    struct Case {
        const char* what;
        void (*change)(ProfileRecord&);
        Slider slider;
        double shown;
        int written;  // the record's value after UiToProfile
        // written_of picks out the record field that the case checks after UiToProfile.
        int (*written_of)(const ProfileRecord&);
    };
    // Glideline and Steadix are stored as 100 + 5 * level: 150 gives (150 - 100) / 5 = 10 and 130
    // gives 6. 102 rounds down to level 0 and is written back as 100, and values below 100 show 0.
    // CPI is clamped to 100..5001 both ways.
    const Case cases[] = {
        {"CPI 50 shows 100", [](ProfileRecord& r) { r.buttons.cpiLevels[0] = 50; }, Slider::kCpi1,
         100, 100, [](const ProfileRecord& r) { return int{r.buttons.cpiLevels[0]}; }},
        {"CPI 6000 shows 5001", [](ProfileRecord& r) { r.buttons.cpiLevels[1] = 6000; },
         Slider::kCpi2, 5001, 5001,
         [](const ProfileRecord& r) { return int{r.buttons.cpiLevels[1]}; }},
        {"Glideline 100 shows 0", [](ProfileRecord& r) { r.settings.angleSnapping = 100; },
         Slider::kAngleSnapping, 0, 100,
         [](const ProfileRecord& r) { return int{r.settings.angleSnapping}; }},
        {"Glideline 150 shows 10", [](ProfileRecord& r) { r.settings.angleSnapping = 150; },
         Slider::kAngleSnapping, 10, 150,
         [](const ProfileRecord& r) { return int{r.settings.angleSnapping}; }},
        {"Glideline 102 shows 0 and snaps to 100",
         [](ProfileRecord& r) { r.settings.angleSnapping = 102; }, Slider::kAngleSnapping, 0, 100,
         [](const ProfileRecord& r) { return int{r.settings.angleSnapping}; }},
        {"Steadix 130 shows 6", [](ProfileRecord& r) { r.settings.jitterCorrection = 130; },
         Slider::kJitterCorrection, 6, 130,
         [](const ProfileRecord& r) { return int{r.settings.jitterCorrection}; }},
        {"Steadix below 100 shows 0", [](ProfileRecord& r) { r.settings.jitterCorrection = 7; },
         Slider::kJitterCorrection, 0, 100,
         [](const ProfileRecord& r) { return int{r.settings.jitterCorrection}; }},
        {"report rate 960 stays", [](ProfileRecord& r) { r.settings.reportRate = 960; },
         Slider::kReportRate, 960, 960,
         [](const ProfileRecord& r) { return int{r.settings.reportRate}; }},
        {"wheel 255 is One Page, the slider at the desktop's 7 lines, and stays 255",
         [](ProfileRecord& r) { r.buttons.wheelLines = 255; }, Slider::kWheelLines, 7, 255,
         [](const ProfileRecord& r) { return int{r.buttons.wheelLines}; }},
        {"wheel 21 shows the desktop's lines", [](ProfileRecord& r) { r.buttons.wheelLines = 21; },
         Slider::kWheelLines, 7, 7,
         [](const ProfileRecord& r) { return int{r.buttons.wheelLines}; }},
        {"wheel 0 shows the desktop's lines", [](ProfileRecord& r) { r.buttons.wheelLines = 0; },
         Slider::kWheelLines, 7, 7,
         [](const ProfileRecord& r) { return int{r.buttons.wheelLines}; }},
        {"double-click 0 follows the desktop's 620 ms and is written back as its level 4",
         [](ProfileRecord& r) { r.buttons.doubleClickLevel = 0; }, Slider::kDoubleClick, 4, 4,
         [](const ProfileRecord& r) { return int{r.buttons.doubleClickLevel}; }},
        {"double-click 11 follows the desktop's 620 ms",
         [](ProfileRecord& r) { r.buttons.doubleClickLevel = 11; }, Slider::kDoubleClick, 4, 4,
         [](const ProfileRecord& r) { return int{r.buttons.doubleClickLevel}; }},
        {"notch 0 follows the desktop's speed 14",
         [](ProfileRecord& r) { r.settings.pointerNotch = 0; }, Slider::kPointer, 8, 8,
         [](const ProfileRecord& r) { return int{r.settings.pointerNotch}; }},
    };
    // These are the desktop values the fallbacks use: 7 wheel lines, 620 ms, which is level 4
    // since 900 - 70 * 4 = 620, and speed 14, which is notch 8.
    pointer.wheelLines = 7;
    pointer.doubleClickMs = 620;
    pointer.speed = 14;
    // The editor is shared across cases, but each case starts from a fresh default record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = DefaultRecord();
        c.change(*record);
        editor->ProfileToUi(*record);
        EXPECT_EQ(editor->SliderValue(c.slider), c.shown);
        editor->UiToProfile(*record);
        EXPECT_EQ(c.written_of(*record), c.written);
    }
}

TEST_F(Editor, SliderValuesAreTruncatedAndTheConstantsWritten) {
    // fixedA and fixedE start away from the values UiToProfile must force, and CPI level 5 holds a
    // value it must keep.
    auto record = DefaultRecord();
    record->settings.fixedA = 3;
    record->buttons.fixedE = 9;
    record->buttons.cpiLevels[4] = 777;
    // Slider values are truncated, not rounded: 900.6 becomes 900, 40.99 becomes 40, and Glideline
    // 7.9 becomes level 7, stored as 100 + 5 * 7 = 135.
    editor->SetSlider(Slider::kCpi1, 900.6);
    editor->SetSlider(Slider::kCpi2, 5001.0);
    editor->SetAccelerationEnabled(true);
    editor->SetSlider(Slider::kAcceleration, 40.99);
    editor->SetSlider(Slider::kAngleSnapping, 7.9);
    // 50 is below the report-rate slider's range, which starts at 125, so 125 is written.
    editor->SetSlider(Slider::kReportRate, 50);  // the slider keeps its own range
    editor->UiToProfile(*record);
    EXPECT_EQ(record->buttons.cpiLevels[0], 900);
    EXPECT_EQ(record->buttons.cpiLevels[1], 5001);
    EXPECT_EQ(record->buttons.cpiLevels[4], 777);  // the other five are left alone
    EXPECT_EQ(record->settings.accelerationPercent, 40);
    EXPECT_EQ(record->settings.angleSnapping, 135);
    EXPECT_EQ(record->settings.reportRate, 125);
    EXPECT_EQ(record->settings.fixedA, 100);
    EXPECT_EQ(record->settings.fixedB, 100);
    EXPECT_EQ(record->buttons.fixedD, 100);
    EXPECT_EQ(record->buttons.fixedE, 0);
    EXPECT_EQ(record->buttons.cpiLevelCount, 2);
}

// Switching acceleration off zeroes and locks its slider. Switching it on again only unlocks it,
// so the earlier 40 is lost.
TEST_F(Editor, SwitchesZeroAndLockTheirSliders) {
    editor->SetAccelerationEnabled(true);
    editor->SetSlider(Slider::kAcceleration, 40);
    editor->SetAccelerationEnabled(false);
    EXPECT_EQ(editor->SliderValue(Slider::kAcceleration), 0);
    EXPECT_FALSE(editor->SliderEnabled(Slider::kAcceleration));
    editor->SetAccelerationEnabled(true);
    EXPECT_EQ(editor->SliderValue(Slider::kAcceleration), 0);
    EXPECT_TRUE(editor->SliderEnabled(Slider::kAcceleration));

    editor->SetSlider(Slider::kJitterCorrection, 8);
    // With Steadix off, the stored value is 100, the level-0 value, whatever the slider held.
    editor->SetJitterDisabled(true);
    auto record = DefaultRecord();
    editor->UiToProfile(*record);
    EXPECT_EQ(record->settings.jitterCorrection, 100);
    EXPECT_FALSE(editor->SliderEnabled(Slider::kJitterCorrection));
}

TEST_F(Editor, ButtonCodesShowAsTheReadTableSays) {
    const std::pair<std::uint16_t, const char16_t*> cases[] = {
        {1, u"Disable"},      {2, u"Tilt Left"},       {3, u"Tilt Right"},
        {4, u"IE Forward"},   {5, u"IE Backward"},     {6, u"Middle Click"},
        {7, u"Basic Macro"},  {8, u"Advanced Macro"},  {9, u"Left Click"},
        {10, u"Right Click"}, {11, u"Mouse Wheel Up"}, {12, u"Mouse Wheel Down"},
        {13, u"Disable"},     {0, u"Macro Assigned"},  {200, u"Disable"},
    };
    // What goes back: items 0..9 their own code, anything else 13, a macro 0.
    const std::uint16_t written[] = {13, 2, 3, 4, 5, 6, 13, 13, 9, 10, 11, 12, 13, 0, 13};
    // Each case sets slot 3, which reads as Button 4 in right-handed mode. Unknown codes such as
    // 200 show and write back as Disable, and a macro (code 0) keeps 0.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        auto record = DefaultRecord();
        record->buttons.slots[3].functionCode = cases[i].first;
        editor->ProfileToUi(*record);
        EXPECT_EQ(editor->Button(3).text, cases[i].second);
        editor->UiToProfile(*record);
        EXPECT_EQ(record->buttons.slots[3].functionCode, written[i]);
    }
}

// Switching hands moves each button's function to another slot while the button keeps showing it.
// Left-handed, Button 1 is slot 2, Button 3 is slot 0 and Button 4 is slot 5.
TEST_F(Editor, LeftHandedModeMapsButtonsToOtherSlots) {
    auto record = DefaultRecord();
    record->buttons.slots[8].functionCode = 0x0155;  // no control: left as read
    editor->ProfileToUi(*record);
    editor->SetLeftHanded(true);
    // Each button keeps what it shows.
    EXPECT_EQ(editor->Button(0).text, u"Left Click");
    editor->ChooseFunction(0, 2);  // Button 1: Right Click
    editor->ChooseFunction(2, 0);  // Button 3: Left Click
    editor->ChooseFunction(3, 7);  // Button 4: Mouse Wheel Up
    editor->UiToProfile(*record);
    EXPECT_EQ(record->buttons.leftHanded, 1);
    EXPECT_EQ(record->buttons.slots[2].functionCode, 10);
    EXPECT_EQ(record->buttons.slots[0].functionCode, 9);
    EXPECT_EQ(record->buttons.slots[5].functionCode, 11);
    // The test expects slot 7 to keep its read code 7 through the write as well.
    EXPECT_EQ(record->buttons.slots[7].functionCode, 7);
    EXPECT_EQ(record->buttons.slots[8].functionCode, 0x0155);
    // codeCopies follows the slot codes, so index 2 repeats slot 2's Right Click code.
    EXPECT_EQ(record->codeCopies[2], 10);

    // Read back in a fresh model: the record's handedness decides the mapping.
    ProfileEditor other(pointer, nullptr);
    // A fresh editor takes the handedness from the record before mapping slots, so it shows Button
    // 1 as Right Click.
    other.ProfileToUi(*record);
    EXPECT_TRUE(other.LeftHanded());
    EXPECT_EQ(other.Button(0).text, u"Right Click");
    EXPECT_EQ(other.Button(3).text, u"Mouse Wheel Up");
}

// PrepareApply makes sure some button has Left Click. With none left, Button 1 is set back to Left
// Click and slot 0 gets code 9. Item 9 on Button 4 writes 13, and both the set and the profile get
// kChangedMarker.
TEST_F(Editor, ApplyKeepsALeftClickAndMarksTheRecord) {
    editor->Set().profiles[0] = *DefaultRecord();
    editor->StartUpVisit();
    editor->ChooseFunction(0, 2);
    editor->ChooseFunction(3, 9);
    editor->PrepareApply();
    EXPECT_EQ(editor->Button(0).text, u"Left Click");
    EXPECT_EQ(editor->Set().profiles[0].buttons.slots[0].functionCode, 9);
    EXPECT_EQ(editor->Set().profiles[0].buttons.slots[3].functionCode, 13);
    EXPECT_EQ(editor->Set().changeMarker, kChangedMarker);
    EXPECT_EQ(editor->Set().profiles[0].changeMarker, kChangedMarker);

    // A left click on another button is enough.
    editor->ChooseFunction(0, 1);
    editor->ChooseFunction(4, 0);
    editor->PrepareApply();
    EXPECT_EQ(editor->Button(0).text, u"Middle Click");
}

// Every profile starts from the default record. activeProfile 1 is the second profile, which
// CurrentProfile counts from 1 as profile 2.
TEST_F(Editor, SwitchingProfilesRestoresEverythingAsLeft) {
    for (auto& record : editor->Set().profiles) {
        record = *DefaultRecord();
    }
    editor->Set().activeProfile = 1;
    editor->StartUpVisit();
    ASSERT_EQ(editor->CurrentProfile(), 2);
    editor->SetSlider(Slider::kCpi1, 2400);
    editor->SetSlider(Slider::kWheelLines, 12);
    editor->SetOnePage(true);
    editor->SetJitterDisabled(true);
    editor->SetAccelerationEnabled(true);
    editor->SetSlider(Slider::kAcceleration, 55);
    editor->SetEnhancePrecision(false);
    editor->SetLeftHanded(true);
    editor->ChooseFunction(4, 8);
    editor->SetSlider(Slider::kDoubleClick, 9);
    const ButtonControl button4 = editor->Button(4);

    // Profile 4 shows its own record values and none of profile 2's unapplied edits.
    editor->SelectProfile(4);
    EXPECT_EQ(editor->SliderValue(Slider::kCpi1), 800);
    EXPECT_FALSE(editor->OnePage());
    EXPECT_FALSE(editor->LeftHanded());
    // Selecting profile 2 again restores every control as it was left, including Button 5's whole
    // control state. Selecting never changes which profile is active, and Settings(2) holds the
    // edited snapshot.
    editor->SelectProfile(2);

    EXPECT_EQ(editor->SliderValue(Slider::kCpi1), 2400);
    EXPECT_EQ(editor->SliderValue(Slider::kWheelLines), 12);
    EXPECT_TRUE(editor->OnePage());
    EXPECT_TRUE(editor->JitterDisabled());
    EXPECT_FALSE(editor->SliderEnabled(Slider::kJitterCorrection));
    EXPECT_TRUE(editor->AccelerationEnabled());
    EXPECT_EQ(editor->SliderValue(Slider::kAcceleration), 55);
    EXPECT_FALSE(editor->EnhancePrecision());
    EXPECT_TRUE(editor->LeftHanded());
    EXPECT_EQ(editor->Button(4), button4);
    EXPECT_EQ(editor->SliderValue(Slider::kDoubleClick), 9);
    EXPECT_EQ(editor->Set().activeProfile, 1);
    EXPECT_EQ(editor->Settings(2).cpi1, 2400);
}

TEST_F(Editor, StartUpVisitShowsTheActiveProfileAndNames) {
    // As the checks show, the filled set makes profile 4 current and gives each profile CPI 1 of
    // 400 + 100 * (p - 1), so 700 is shown.
    test::FillDistinctSet(editor->Set());
    editor->StartUpVisit();
    EXPECT_EQ(editor->CurrentProfile(), 4);
    EXPECT_EQ(editor->ActiveProfileCopy(), 3);
    EXPECT_EQ(editor->Caption(1), u"Alpha");
    EXPECT_EQ(editor->Caption(5), u"Profile Name 5");
    EXPECT_EQ(editor->SliderValue(Slider::kCpi1), 700);
    // Every snapshot was filled on the way.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(editor->Settings(p).cpi1, 400 + 100 * (p - 1)) << p;
    }
}

// Closing asks about the profiles whose changes the mouse does not have:
// those changed, not those only looked at, even where the mouse holds values
// the window shows otherwise (a CPI below the range, other constants).
TEST_F(Editor, UnappliedChangesNameTheProfilesChanged) {
    // Take records the state the mouse has, and Profiles lists the profiles whose values now
    // differ from it. The comparison is by value, so a change taken back does not count.
    struct Case {
        const char* what;
        void (*change)(ProfileEditor&);
        std::vector<int> profiles;
    };
    const Case cases[] = {
        {"nothing", [](ProfileEditor&) {}, {}},
        {"every profile looked at",
         [](ProfileEditor& e) {
             for (int p : {1, 2, 3, 5, 4}) {
                 e.SelectProfile(p);
             }
         },
         {}},
        {"another profile made current", [](ProfileEditor& e) { e.SelectProfile(2); }, {}},
        {"CPI 1 of the profile shown",
         [](ProfileEditor& e) { e.SetSlider(Slider::kCpi1, 1234); },
         {4}},
        {"a rename", [](ProfileEditor& e) { (void)e.Rename(u"Sniper"); }, {4}},
        {"profile 2 changed, then profile 4 shown again",
         [](ProfileEditor& e) {
             e.SelectProfile(2);
             e.SetSlider(Slider::kReportRate, 960);
             e.SelectProfile(4);
         },
         {2}},
        {"profiles 1 and 5 changed",
         [](ProfileEditor& e) {
             e.SelectProfile(5);
             e.SetEnhancePrecision(!e.EnhancePrecision());
             e.SelectProfile(1);
             (void)e.ChooseFunction(4, 9);
         },
         {1, 5}},
        {"a change taken back",
         [](ProfileEditor& e) {
             const double before = e.SliderValue(Slider::kContrast);
             e.SetSlider(Slider::kContrast, before + 3);
             e.SetSlider(Slider::kContrast, before);
         },
         {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh editor, because cases leave their changes behind.
        auto e = std::make_unique<ProfileEditor>(pointer, nullptr);
        test::FillDistinctSet(e->Set());
        // Values the window shows otherwise than the mouse holds them.
        e->Set().profiles[1].buttons.cpiLevels[1] = 60;
        e->Set().profiles[2].settings.fixedA = 7;
        e->Set().profiles[4].settings.pointerNotch = 0;
        e->StartUpVisit();
        UnappliedChanges unapplied;
        // Known stays false until the first Take.
        EXPECT_FALSE(unapplied.Known());
        unapplied.Take(*e);
        ASSERT_TRUE(unapplied.Known());
        c.change(*e);
        EXPECT_EQ(unapplied.Profiles(*e), c.profiles) << c.what;
        // Once the mouse has them, nothing is left.
        unapplied.Take(*e);
        EXPECT_EQ(unapplied.Profiles(*e), std::vector<int>{}) << c.what;
    }
}

// The comparison leaves the window's editor as it was: the profile shown,
// the values, and no notice of the left-click guard that APPLY would say.
TEST_F(Editor, UnappliedChangesLeaveTheEditorAlone) {
    test::FillDistinctSet(editor->Set());
    editor->StartUpVisit();
    // Every button gets item 9, so no Left Click remains and APPLY's guard would have work to do.
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        ASSERT_TRUE(editor->ChooseFunction(b, 9));  // no "Left Click" anywhere
    }
    editor->SetSlider(Slider::kCpi2, 2222);
    const DeviceProfileSet before = editor->Set();
    UnappliedChanges unapplied;
    // Take and Profiles must not run that guard on the editor: the button keeps item 9, no notice
    // is queued and the set is unchanged.
    unapplied.Take(*editor);
    EXPECT_EQ(unapplied.Profiles(*editor), std::vector<int>{});
    EXPECT_EQ(editor->CurrentProfile(), 4);
    EXPECT_EQ(editor->SliderValue(Slider::kCpi2), 2222);
    EXPECT_EQ(editor->Button(0).item, 9);
    EXPECT_TRUE(editor->TakeNotices().empty());
    EXPECT_TRUE(ProfileSetDifferenceList(before, editor->Set()).empty());
    EXPECT_EQ(before.activeProfile, editor->Set().activeProfile);
    // The set APPLY would send has the guard's "Left Click" and the CPI.
    const DeviceProfileSet pending = UnappliedChanges::Pending(*editor);
    // Pending builds the set APPLY would send without touching the editor. profiles[3] is profile
    // 4, with the guard's Left Click (code 9) in slot 0.
    EXPECT_EQ(pending.profiles[3].buttons.cpiLevels[1], 2222);
    EXPECT_EQ(pending.profiles[3].buttons.slots[0].functionCode, 9);
}

TEST_F(Editor, RenamesTheMouseWouldNotGiveBackAreRefusedAndChangeNothing) {
    test::FillDistinctSet(editor->Set());
    editor->StartUpVisit();  // profile 4, "Delta"
    // A name is taken only if it is not empty, has at most 11 characters, has each character in
    // Windows-1252 and has none that is a control character.
    struct Case {
        const char16_t* name;
        const char* reason;  // empty: taken
    };
    const Case cases[] = {
        {u"Café €", ""},
        {u"Elevenchars", ""},
        {u"", "must not be empty"},
        {u"Twelve chars", "at most 11"},
        {u"Ω", "no 'Ω'"},
        {u"Go 😀", "no '😀'"},
        {u"Tab\there", "control characters"},
    };
    // The cases run in order on one profile. After the second case the name is "Elevenchars",
    // which the end of the test relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        const std::u16string before = editor->Caption(4);
        const std::array<char16_t, kProfileNameUnits> stored = editor->Set().profiles[3].name;
        // On refusal the message names the reason or the character, and neither the caption nor
        // the stored field changes.
        const std::string problem = editor->Rename(c.name);
        if (c.reason[0] == 0) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(editor->Caption(4), c.name);
            EXPECT_EQ(std::u16string(FieldText(editor->Set().profiles[3].name)), c.name);
        } else {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
            EXPECT_EQ(editor->Caption(4), before);
            EXPECT_EQ(editor->Set().profiles[3].name, stored);
        }
    }
    // A rename given up goes back to the name as it was.
    const ProfileEditor::NameState old = editor->CurrentName();
    // NameState covers both the caption and the stored field, so RestoreName undoes a rename in
    // both.
    ASSERT_EQ(editor->Rename(u"Other"), "");
    editor->RestoreName(old);
    EXPECT_EQ(editor->Caption(4), u"Elevenchars");
    EXPECT_EQ(std::u16string(FieldText(editor->Set().profiles[3].name)), u"Elevenchars");
}

// Wheel 255 turns One Page on and is written back as 255. Double-click 0 takes the desktop's 620
// ms as level 4, which is then stored.
TEST_F(Editor, OnePageSurvivesAVisitAndDoubleClickZeroTakesTheDesktopsLevel) {
    pointer.wheelLines = 7;
    pointer.doubleClickMs = 620;
    auto record = DefaultRecord();
    record->buttons.wheelLines = 255;
    record->buttons.doubleClickLevel = 0;
    editor->ProfileToUi(*record);
    EXPECT_TRUE(editor->OnePage());
    EXPECT_EQ(editor->StoredSliderValue(Slider::kDoubleClick), 4);
    editor->UiToProfile(*record);
    EXPECT_EQ(record->buttons.wheelLines, 255);
    EXPECT_EQ(record->buttons.doubleClickLevel, 4);
}

// A stored 0 is no level: the first APPLY gives the desktop back its own
// level (620 ms is level 4, 620 ms again), not the slowest 900 ms.
TEST_F(Editor, TheFirstApplyOfDoubleClickZeroKeepsTheDesktopsSpeed) {
    // UiToProfile stores level 4 for the 0, so applying writes 900 - 70 * 4 = 620 ms, the
    // desktop's own value.
    pointer.doubleClickMs = 620;
    auto set = std::make_unique<DeviceProfileSet>();
    set->activeProfile = 0;
    set->profiles[0] = *DefaultRecord();
    set->profiles[0].buttons.doubleClickLevel = 0;
    editor->ProfileToUi(set->profiles[0]);
    editor->UiToProfile(set->profiles[0]);
    EXPECT_TRUE(editor->ApplyWindowsPointerSettings(*set, 0));
    EXPECT_EQ(pointer.doubleClickMs, 620);
}

TEST_F(Editor, PointerSettingsReadAsTheMappingsSay) {
    struct Case {
        int speed, notch;
    };
    // The desktop speed maps to notches as 1 to 1, 2 to 2, 10 and 11 to 6, and 20 to 11.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{10, 6}, Case{11, 6}, Case{20, 11}}) {
        pointer.speed = c.speed;
        editor->ReadWindowsPointerSettings(PointerValue::kPointer);
        EXPECT_EQ(editor->SliderValue(Slider::kPointer), c.notch) << c.speed;
    }
    struct Time {
        int ms;
        double level;
    };
    // The slider starts at 3, so times below 200 ms, which have no level, visibly leave it there.
    editor->SetSlider(Slider::kDoubleClick, 3);
    // From 200 to 900 ms a time maps to a level as 900 - 70 * level, rounded up: 899 gives 1, 550
    // gives 5 and 549 gives 6.
    for (const Time t : {Time{150, 3}, Time{199, 3}, Time{200, 10}, Time{900, 0}, Time{899, 1},
                         Time{550, 5}, Time{549, 6}}) {
        pointer.doubleClickMs = t.ms;
        editor->ReadWindowsPointerSettings(PointerValue::kDoubleClick);
        EXPECT_EQ(editor->SliderValue(Slider::kDoubleClick), t.level) << t.ms;
    }
    struct Wheel {
        int lines;
        double shown;
        bool onePage;
    };
    for (const Wheel w :
         {Wheel{0, 1, false}, Wheel{-1, 1, true}, Wheel{99, 20, false}, Wheel{12, 12, false}}) {
        pointer.wheelLines = w.lines;
        editor->ReadWindowsPointerSettings(PointerValue::kWheel);
        EXPECT_EQ(editor->SliderValue(Slider::kWheelLines), w.shown) << w.lines;
        EXPECT_EQ(editor->OnePage(), w.onePage) << w.lines;
    }
}

TEST_F(Editor, ApplyingWritesTheProfilesPointerSettings) {
    struct Case {
        std::uint8_t notch, wheel, level;
        int active;
        bool precision;
        int speed, lines, ms;
        MouseParameters parameters;
    };
    // Notch 6 gives speed 10, 11 gives 20 and 1 gives 2. Wheel 255 gives -1, the one-page value,
    // and level 10 gives 200 ms, 0 gives 900 and 5 gives 550. Precision follows the editor's
    // switch even for a profile that is not active.
    const Case cases[] = {
        {6, 255, 10, 0, true, 10, -1, 200, kEnhancedPrecision},
        {11, 20, 0, 0, false, 20, 20, 900, kNoPrecision},
        {1, 1, 5, 0, false, 2, 1, 550, kNoPrecision},
        // Not the active profile: the speed stays; bytes the window never
        // writes leave the desktop's values alone.
        {6, 0, 11, 1, true, 13, 4, 480, kEnhancedPrecision},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.notch});
        // pointer is reset in each case, so a value written by one case cannot pass for the next
        // one's.
        pointer = MemoryPointerSettings{};
        pointer.speed = 13;
        pointer.wheelLines = 4;
        pointer.doubleClickMs = 480;
        auto set = std::make_unique<DeviceProfileSet>();
        set->activeProfile = c.active;
        set->profiles[0].settings.pointerNotch = c.notch;
        set->profiles[0].buttons.wheelLines = c.wheel;
        set->profiles[0].buttons.doubleClickLevel = c.level;
        editor->SetEnhancePrecision(c.precision);
        EXPECT_TRUE(editor->ApplyWindowsPointerSettings(*set, 0));
        EXPECT_EQ(pointer.speed, c.speed);
        EXPECT_EQ(pointer.wheelLines, c.lines);
        EXPECT_EQ(pointer.doubleClickMs, c.ms);
        EXPECT_EQ(pointer.parameters, c.parameters);
    }
}

// Writes three two-event macros into a temporary folder and rebuilds the editor with a library
// over it, since the base fixture's editor has none.
class EditorWithLibrary : public Editor {
  protected:
    void SetUp() override {
        for (const char16_t* name : {u"Fire", u"Key", u"Jump"}) {
            MacroEntry entry;
            entry.name = name;
            entry.eventCount = 2;
            entry.events[0] = 0x0039;
            entry.events[1] = 0x8039;
            entry.offsets[1] = 50;
            ASSERT_TRUE(WriteMacroFile(folder.Path() / (std::u16string(name) + u".rma"), entry));
        }
        editor = std::make_unique<ProfileEditor>(pointer, &library);
    }
    test::TempFolder folder;
    // library is declared after folder because it is built from folder.Path() and members are
    // built in declaration order.
    MacroLibrary library{folder.Path()};
};

TEST_F(EditorWithLibrary, MacrosGoToButtonsByName) {
    // The offered list is sorted before comparing, so its order is not part of the rule.
    auto offered = editor->OfferedMacros();
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered,
              (std::vector<std::u16string>{u"Fire", u"Jump"}));  // "Key" is in "KeyEmulation"
    EXPECT_FALSE(editor->AssignMacro(0, u"Fire"));  // right-handed Button 1 plays no macro
    EXPECT_FALSE(editor->AssignMacro(3, u"Missing"));
    ASSERT_TRUE(editor->AssignMacro(3, u"Fire"));
    EXPECT_EQ(editor->Button(3).text, u"Fire");
    auto record = DefaultRecord();
    editor->UiToProfile(*record);
    const ButtonSlot& slot = record->buttons.slots[3];
    // A placed macro is written as code 0 in the slot and in its code copy, with the library's
    // name, event count, events and offsets.
    EXPECT_EQ(slot.functionCode, 0);
    EXPECT_EQ(record->codeCopies[3], 0);
    EXPECT_EQ(std::u16string(FieldText(slot.macroName)), u"Fire");
    EXPECT_EQ(slot.eventCount, 2);
    EXPECT_EQ(slot.events[1], 0x8039);
    EXPECT_EQ(slot.offsets[1], 50);

    // "Basic Macro" left selected without a macro writes 13; a basic
    // function later keeps the macro name for profile files.
    editor->ChooseFunction(3, 1);
    EXPECT_EQ(editor->Button(3).macroName, u"Fire");
    // Code 7 in slot 4 shows as "Basic Macro"; with no macro behind it, UiToProfile writes 13.
    record->buttons.slots[4].functionCode = 7;
    editor->ProfileToUi(*record);
    EXPECT_EQ(editor->Button(4).text, u"Basic Macro");
    editor->UiToProfile(*record);
    EXPECT_EQ(record->buttons.slots[4].functionCode, 13);
}

// A record as a mouse gives it: Button 4 plays a macro the library does not
// have, Button 5 one that it has (with other events on the mouse).
std::unique_ptr<ProfileRecord> RecordWithMacros() {
    auto record = DefaultRecord();
    ButtonSlot& onlyOnMouse = record->buttons.slots[3];
    onlyOnMouse.functionCode = kCodeMacro;
    SetFieldText(onlyOnMouse.macroName, u"OnlyOnMouse");
    onlyOnMouse.eventCount = 3;
    onlyOnMouse.events = {0x001D, 0x002E, 0x802E};
    onlyOnMouse.offsets = {0, 10, 20};
    ButtonSlot& fire = record->buttons.slots[4];
    fire.functionCode = kCodeMacro;
    SetFieldText(fire.macroName, u"Fire");
    fire.eventCount = 1;
    fire.events[0] = 0x0010;
    return record;
}

// The hand is switched through every transition, including repeats. Each macro must land on the
// slot SlotOfButton gives for its button in that hand and keep its events: OnlyOnMouse keeps the
// mouse's three, and Fire takes the library's two instead of the mouse's one.
TEST_F(EditorWithLibrary, MacrosKeepTheirEventsThroughEveryHandednessChange) {
    auto record = RecordWithMacros();
    editor->ProfileToUi(*record);
    for (const bool left : {true, false, true, true, false, false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        editor->SetLeftHanded(left);
        editor->UiToProfile(*record);
        EXPECT_EQ(editor->Button(3).text, u"OnlyOnMouse");
        EXPECT_EQ(editor->Button(4).text, u"Fire");
        const ButtonSlot& four =
            record->buttons.slots[static_cast<std::size_t>(SlotOfButton(3, left))];
        EXPECT_EQ(std::u16string(FieldText(four.macroName)), u"OnlyOnMouse");
        ASSERT_EQ(four.eventCount, 3);
        EXPECT_EQ(four.events[2], 0x802E);
        EXPECT_EQ(four.offsets[2], 20);
        const ButtonSlot& five =
            record->buttons.slots[static_cast<std::size_t>(SlotOfButton(4, left))];
        EXPECT_EQ(std::u16string(FieldText(five.macroName)), u"Fire");
        ASSERT_EQ(five.eventCount, 2);  // the library's Fire
        EXPECT_EQ(five.events[1], 0x8039);
        // Shown again from the record, as after a restart.
        editor->ProfileToUi(*record);
        EXPECT_EQ(editor->Button(3).text, u"OnlyOnMouse");
    }
    // None of these switches may queue a notice.
    EXPECT_TRUE(editor->TakeNotices().empty());
}

TEST_F(EditorWithLibrary, MacrosGoWhereTheSlotCanPlayThemInEachHand) {
    // Right-handed Button 3 (slot 2) plays a macro; in left-handed mode
    // Button 3 is slot 0, which plays none.
    auto record = DefaultRecord();
    editor->ProfileToUi(*record);
    ASSERT_TRUE(editor->AssignMacro(2, u"Jump"));
    // Switching to left-handed moves the macro with its slot, since slot 2 is Button 1 in that
    // hand. Button 3 then shows slot 0's Left Click, and one notice is queued.
    editor->SetLeftHanded(true);
    EXPECT_EQ(editor->Button(0).text, u"Jump");  // on slot 2, Button 1's in this hand
    EXPECT_EQ(editor->Button(2).text, u"Left Click");
    const auto notices = editor->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Button 3 cannot play a macro"), std::string::npos) << notices[0];
    editor->UiToProfile(*record);
    EXPECT_EQ(record->buttons.slots[2].functionCode, kCodeMacro);
    EXPECT_EQ(record->buttons.slots[2].eventCount, 2);
    EXPECT_EQ(record->buttons.slots[0].functionCode, 9);  // Left Click

    // The menu follows the slot: left-handed Button 1 takes macros, Button 3 not.
    struct Case {
        int button;
        bool left, takes;
    };
    // Whether a button takes macros follows its slot: Button 1 only left-handed, Button 3 only
    // right-handed, and neither Button 8 left-handed nor Button 9 right-handed. AssignMacro agrees
    // with ButtonTakesMacros in each case.
    for (const Case c : {Case{0, true, true}, Case{2, true, false}, Case{0, false, false},
                         Case{2, false, true}, Case{7, true, false}, Case{8, false, false}}) {
        editor->SetLeftHanded(c.left);
        EXPECT_EQ(editor->ButtonTakesMacros(c.button), c.takes) << c.button << c.left;
        EXPECT_EQ(editor->AssignMacro(c.button, u"Fire"), c.takes) << c.button << c.left;
    }
}

TEST_F(EditorWithLibrary, RenamedAndDeletedMacrosFollowInEveryProfile) {
    test::FillDistinctSet(editor->Set());  // profile 2, Button 4 plays "Fire"
    editor->StartUpVisit();                // profile 4 is shown
    ASSERT_TRUE(editor->AssignMacro(4, u"Fire"));
    // MacroUsers pairs a profile number with a button index: Button 4 of profile 2 and Button 5 of
    // profile 4.
    EXPECT_EQ(editor->MacroUsers(u"Fire"), (std::vector<ProfileEditor::MacroUser>{{2, 3}, {4, 4}}));

    // The rename reaches the profile shown and the profiles not shown alike.
    editor->RenameMacroAssignments(u"Fire", u"Blaze");
    EXPECT_EQ(editor->Button(4).text, u"Blaze");
    editor->SelectProfile(2);
    EXPECT_EQ(editor->Button(3).text, u"Blaze");
    EXPECT_TRUE(editor->MacroUsers(u"Fire").empty());

    // Dropping a macro gives each of its buttons the slot's own function back, in every profile.
    editor->DropMacroAssignments(u"Blaze");
    EXPECT_EQ(editor->Button(3).text, u"IE Forward");  // Button 4's own function
    editor->SelectProfile(4);
    EXPECT_EQ(editor->Button(4).text, u"IE Backward");  // Button 5's own function
    editor->PrepareApply();
    // After PrepareApply, no slot in profiles 2 and 4 (indexes 1 and 3) plays Blaze.
    for (const int p : {1, 3}) {
        for (const ButtonSlot& slot :
             editor->Set().profiles[static_cast<std::size_t>(p)].buttons.slots) {
            EXPECT_FALSE(FieldText(slot.macroName) == u"Blaze" && slot.functionCode == kCodeMacro);
        }
    }
}

TEST_F(Editor, TheLeftClickGuardSaysWhatItDid) {
    // The default record already has Left Click, so the guard stays silent. Disabling Button 1
    // makes the guard restore Left Click and report it once.
    auto record = DefaultRecord();
    editor->ProfileToUi(*record);
    editor->PrepareApply();
    EXPECT_TRUE(editor->TakeNotices().empty());
    editor->ChooseFunction(0, kItemDisable);
    editor->PrepareApply();
    EXPECT_EQ(editor->Button(0).text, u"Left Click");
    const auto notices = editor->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Left Click"), std::string::npos);
}

}  // namespace
}  // namespace zul
