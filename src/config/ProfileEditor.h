// SPDX-License-Identifier: GPL-2.0-or-later
// What the main window's controls hold, as a plain model the window binds its
// widgets to: the sliders, check boxes and button drop-downs of the current
// profile, the five per-profile snapshots, and the profile set that reaches
// the mouse. Every conversion between them lives here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/ButtonRules.h"
#include "config/PointerSettings.h"
#include "config/ProFile.h"
#include "config/ProfileSettings.h"
#include "device/ProfileSet.h"
#include "device/UiText.h"

namespace zul {

class MacroLibrary;

enum class Slider {
    kWheelLines,
    kDoubleClick,
    kPointer,
    kAcceleration,
    kAngleSnapping,
    kJitterCorrection,
    kCpi1,
    kCpi2,
    kReportRate,
    kBrightness,
    kContrast,
};
inline constexpr std::size_t kSliderCount = 11;
ControlRange RangeOf(Slider slider);

enum class PointerValue { kPointer, kDoubleClick, kWheel };

struct ButtonControl {
    std::u16string text;       // what the drop-down shows
    int item = kItemNone;      // selected function item, 13 = none
    std::u16string macroName;  // last macro assigned from the popup menu
    bool operator==(const ButtonControl&) const = default;
};

inline constexpr std::u16string_view kProfilesCaption = u"Profiles";
inline constexpr std::size_t kTypedNameLength = 11;
// What an unnamed profile's button shows: "Profile Name 1" for index 0.
std::u16string DefaultCaption(std::size_t index);

class ProfileEditor {
  public:
    // `library` (may be null) is the macro library that buttons take macros from.
    ProfileEditor(PointerSettings& pointer, MacroLibrary* library);

    // --- Controls, as the widgets change them ---
    double SliderValue(Slider slider) const { return sliders_[Index(slider)].value; }
    int StoredSliderValue(Slider slider) const;
    bool SliderEnabled(Slider slider) const { return sliders_[Index(slider)].enabled; }
    // Keeps the value within the slider's range; moving the wheel slider
    // unchecks "One Page".
    void SetSlider(Slider slider, double value);
    bool OnePage() const { return onePage_; }
    void SetOnePage(bool on) { onePage_ = on; }
    bool EnhancePrecision() const { return enhancePrecision_; }
    void SetEnhancePrecision(bool on) { enhancePrecision_ = on; }
    bool AccelerationEnabled() const { return accelerationEnabled_; }
    // Unchecked: the acceleration slider goes to 0 and is disabled.
    void SetAccelerationEnabled(bool on);
    bool JitterDisabled() const { return jitterDisabled_; }
    // Checked: the Steadix slider goes to 0 and is disabled.
    void SetJitterDisabled(bool on);
    bool LeftHanded() const { return leftHanded_; }
    // Each on-screen button keeps its assignment in the other hand, macros
    // with their events. A macro that would land on a slot that plays none
    // (left-handed Button 3, right-handed Button 1) stays on its slot, and
    // Buttons 1 and 3 trade places instead; a notice says so.
    void SetLeftHanded(bool on);
    bool LeftHandedPictureShown() const { return leftHanded_; }

    const ButtonControl& Button(int button) const {
        return buttons_[static_cast<std::size_t>(button)];
    }
    // Items 0..9 from a button's popup menu.
    bool ChooseFunction(int button, int item);
    // Whether the button's slot in the current hand can play a macro.
    bool ButtonTakesMacros(int button) const;
    // The popup's "Assign Macro": refused for a button whose slot plays no
    // macro and for a macro the library does not offer.
    bool AssignMacro(int button, std::u16string_view macroName);

    // --- Macros renamed or deleted in the library, across all five profiles ---
    struct MacroUser {
        int profile;  // 1..5
        int button;   // 0..8
        bool operator==(const MacroUser&) const = default;
    };
    std::vector<MacroUser> MacroUsers(std::u16string_view macroName) const;
    // Every button that plays `from` plays `to`.
    void RenameMacroAssignments(std::u16string_view from, std::u16string_view to);
    // Every button that plays `macroName` goes back to its own function.
    void DropMacroAssignments(std::u16string_view macroName);
    // The macros the popup offers, in the library's order.
    std::vector<std::u16string> OfferedMacros() const;
    const ButtonAssignment& Assignment(int slot) const {
        return assignments_[static_cast<std::size_t>(slot)];
    }

    // --- Profiles ---
    int CurrentProfile() const { return current_; }  // 1..5
    int HighlightedProfile() const { return highlighted_; }
    int ActiveProfileCopy() const { return activeCopy_; }
    const std::u16string& Caption(int profile) const { return captions_[Slot(profile)]; }
    const std::u16string& ProfileNameText() const { return profileNameText_; }
    const ProfileSettings& Settings(int profile) const { return settings_[Slot(profile)]; }
    const CurrentSettings& Current() const { return currentSettings_; }
    DeviceProfileSet& Set() { return set_; }
    const DeviceProfileSet& Set() const { return set_; }

    void SaveControlsToSettings();
    void LoadSettingsToCurrent();
    // Button half first, then the sensor, LCD and pointer half.
    void UiToProfile(ProfileRecord& record);
    void ProfileToUi(const ProfileRecord& record);
    void SelectProfile(int profile);
    // After the load: shows profiles 5, 4, 3, 2, 1 and then the active one.
    void StartUpVisit();
    // A rename of the current profile. A name the mouse would not give back
    // as it is (empty, over 11 characters, characters Windows-1252 lacks) is
    // refused: the reason is returned and nothing changes.
    std::string Rename(std::u16string_view text);
    // The current profile's name as it is, to go back to after a rename.
    struct NameState {
        std::u16string caption;
        std::u16string settingsName;
        std::u16string profileNameText;
        std::array<char16_t, kProfileNameUnits> recordName{};
        std::int32_t hasName = 0;
    };
    NameState CurrentName() const;
    void RestoreName(const NameState& state);
    // APPLY's model steps: the left-click guard, the change markers and the
    // conversion of the current profile into its record.
    void PrepareApply();
    // "Button 1" becomes "Left Click" when no button shows it.
    void EnsureLeftClick();

    // --- Desktop pointer settings ---
    void ReadWindowsPointerSettings(PointerValue which);
    // Writes the profile's values to the desktop; false when one was refused.
    bool ApplyWindowsPointerSettings(const DeviceProfileSet& set, int profileIndex);
    // Why the desktop refused the last value it refused, when it can say.
    UiText PointerRefusal() const { return pointer_.Refusal(); }

    // --- Profile files ---
    ProFileContents SaveToProFile();
    void LoadFromProFile(const ProFileContents& contents);

    // What the model changed or refused on its own since the last call (the
    // left-click guard, a macro a file names that cannot be placed, ...):
    // one sentence each, for the window to show.
    std::vector<std::string> TakeNotices();
    // The same as texts to translate: each sentence marked with
    // ZUL_TEXT("core", ...), its %1, %2, ... taking `args` (numbers, names,
    // and marked texts of their own).
    using NoticeText = UiText;
    std::vector<NoticeText> TakeNoticeTexts();

  private:
    struct SliderControl {
        double value = 0;
        bool enabled = true;
    };
    static std::size_t Index(Slider slider) { return static_cast<std::size_t>(slider); }
    static std::size_t Slot(int profile) { return static_cast<std::size_t>(profile - 1); }
    ProfileRecord& CurrentRecord() { return set_.profiles[Slot(current_)]; }
    void SelectSteps(int profile);  // steps 2 to 7 of a profile switch
    void ButtonsToRecord(ProfileRecord& record);
    void SettingsToRecord(ProfileRecord& record);
    void RecordToButtons(const ProfileRecord& record);
    void RecordToSettings(const ProfileRecord& record);
    void PushSettingsToControls(const CurrentSettings& settings);
    void RestoreUnrecordedControls(const ProfileSettings& settings);
    void SelectItem(int button, int item);
    bool AssignFromLibrary(int button, std::u16string_view macroName);
    void SetRecordName(std::u16string_view name);
    void Notice(const char* text, std::vector<std::string> args = {});
    bool MacroFromLibrary(std::u16string_view macroName, CarriedMacro& out) const;
    // Takes the library's events into the assignment when it has the macro;
    // whether the assignment has events for the mouse to play.
    bool MacroPlayable(ButtonAssignment& assignment) const;
    // Why a library macro cannot go to a button (no events, a name longer
    // than the mouse keeps), or empty when it can.
    std::string MacroProblem(std::u16string_view macroName) const;

    PointerSettings& pointer_;
    MacroLibrary* library_;

    std::array<SliderControl, kSliderCount> sliders_{};
    bool onePage_ = false;
    bool enhancePrecision_ = false;
    bool accelerationEnabled_ = false;
    bool jitterDisabled_ = false;
    bool leftHanded_ = false;
    std::array<ButtonControl, kScreenButtonCount> buttons_{};
    std::array<ButtonAssignment, kButtonSlotCount> assignments_{};

    int current_ = 1;
    int highlighted_ = 1;
    int activeCopy_ = 0;
    std::array<std::u16string, kProfileCount> captions_;
    std::u16string profileNameText_{kProfilesCaption};
    std::array<ProfileSettings, kProfileCount> settings_{};
    std::array<bool, kProfileCount> settingsFilled_{};
    CurrentSettings currentSettings_;
    DeviceProfileSet set_{};
    std::vector<NoticeText> notices_;
};

}  // namespace zul
