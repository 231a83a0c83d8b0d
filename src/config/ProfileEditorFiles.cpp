// SPDX-License-Identifier: GPL-2.0-or-later
// Macros on buttons from the library, and the window's SAVE and LOAD of
// profile files.
#include <algorithm>

#include "config/ProfileEditor.h"
#include "config/ProfileNames.h"
#include "device/Cp1252.h"
#include "device/UiText.h"
#include "macro/MacroLibrary.h"

namespace zul {

// Lists the entries of library set 0 whose names pass MacroOffered, in the library's index order.
// With no library the list is empty, so the popup offers nothing.
std::vector<std::u16string> ProfileEditor::OfferedMacros() const {
    std::vector<std::u16string> names;
    if (library_ == nullptr) {
        return names;
    }
    const std::size_t count = library_->EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        if (library_->GetEntry(0, i, entry) && MacroOffered(entry.name)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

// Looks the macro up by name and copies its event count, events and offsets into `out`. It returns
// false when there is no library, when set 0 is empty, or when the name is not found or its entry
// cannot be read.
bool ProfileEditor::MacroFromLibrary(std::u16string_view macroName, CarriedMacro& out) const {
    if (library_ == nullptr || library_->EntryCount(0) == 0) {
        return false;
    }
    const int index = library_->FindEntry(macroName);
    MacroEntry entry;
    if (index < 0 || !library_->GetEntry(0, static_cast<std::size_t>(index), entry)) {
        return false;
    }
    // The count is capped at kMaxMacroEvents. The events and offsets are copied as the entry holds
    // them.
    out.eventCount = std::min<std::uint16_t>(entry.eventCount, kMaxMacroEvents);
    out.events = entry.events;
    out.offsets = entry.offsets;
    return true;
}

// Both the popup's Assign Macro and the profile-file load use this. It fills the assignment of the
// slot the button maps to in the current hand, then points the drop-down at the macro. It returns
// false, with nothing changed, when the name is not offered or the library lacks it.
bool ProfileEditor::AssignFromLibrary(int button, std::u16string_view macroName) {
    CarriedMacro macro;
    if (!MacroOffered(macroName) || !MacroFromLibrary(macroName, macro)) {
        return false;
    }
    const std::size_t slot = static_cast<std::size_t>(SlotOfButton(button, leftHanded_));
    // The library's set name is stored with the assignment. MacroPlayable refreshes the events
    // from the library only while that set name still matches the library's.
    assignments_[slot] = {kCodeMacro, std::u16string(macroName), library_->SetName(), 0, macro};
    ButtonControl& control = buttons_[static_cast<std::size_t>(button)];
    control.item = kItemMacro;
    control.text = std::u16string(macroName);
    control.macroName = std::u16string(macroName);
    return true;
}

// The range check comes first, so a button index outside the on-screen buttons is refused before
// the hand-dependent rule is asked.
bool ProfileEditor::ButtonTakesMacros(int button) const {
    return button >= 0 && button < static_cast<int>(kScreenButtonCount) &&
           zul::ButtonTakesMacros(button, leftHanded_);
}

// The result is empty both when the macro can be given and when the library lacks it;
// AssignFromLibrary refuses the second case. The name is checked before the events, so a
// 120-character macro with no events reports only its name.
std::string ProfileEditor::MacroProblem(std::u16string_view macroName) const {
    CarriedMacro macro;
    if (!MacroFromLibrary(macroName, macro)) {
        return {};
    }
    if (macroName.size() > kSlotNameUnits - 1) {
        return ZUL_TEXT("core",
                        "its name is longer than the 99 characters the mouse keeps; "
                        "rename it in the Macro Manager first");
    }
    if (macro.eventCount == 0) {
        return ZUL_TEXT("core",
                        "it holds no events yet, and the mouse keeps no macro without "
                        "them; record it in the Macro Manager first");
    }
    return {};
}

// Checks run in this order: the slot rule, then the macro's problem, then the assignment. A
// refusal by the slot rule returns false without a notice.
bool ProfileEditor::AssignMacro(int button, std::u16string_view macroName) {
    if (!ButtonTakesMacros(button)) {
        return false;
    }
    if (const std::string problem = MacroProblem(macroName); !problem.empty()) {
        // Buttons are reported 1-based: index 2 is shown as Button 3.
        Notice(ZUL_TEXT("core", "The macro \"%1\" was not given to Button %2: %3."),
               {Utf16ToUtf8(macroName), std::to_string(button + 1), problem});
        return false;
    }
    return AssignFromLibrary(button, macroName);
}

// For the current profile, the search looks at the live controls and assignments, since its record
// changes only at the next conversion. The other profiles are searched in their records, each with
// the hand its own block stores. Results run from profile 1 to 5, in button order within each.
std::vector<ProfileEditor::MacroUser> ProfileEditor::MacroUsers(
    std::u16string_view macroName) const {
    std::vector<MacroUser> users;
    for (int p = 1; p <= static_cast<int>(kProfileCount); ++p) {
        if (p == current_) {
            for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
                const auto slot = static_cast<std::size_t>(SlotOfButton(b, leftHanded_));
                // A button counts only while its drop-down shows a macro. A macro name left in the
                // assignment behind another function is not a use.
                if (buttons_[static_cast<std::size_t>(b)].item == kItemMacro &&
                    assignments_[slot].macroName == macroName) {
                    users.push_back({p, b});
                }
            }
            continue;
        }
        const ButtonBlock& block = set_.profiles[Slot(p)].buttons;
        for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
            const ButtonSlot& slot =
                block.slots[static_cast<std::size_t>(SlotOfButton(b, block.leftHanded != 0))];
            // Matches the name as it is stored in the record's field.
            if (slot.functionCode == kCodeMacro && FieldText(slot.macroName) == macroName) {
                users.push_back({p, b});
            }
        }
    }
    return users;
}

// Renames each use that MacroUsers finds. For the current profile, both the assignment and the
// drop-down text change. For other profiles, the record's slot changes.
void ProfileEditor::RenameMacroAssignments(std::u16string_view from, std::u16string_view to) {
    for (const MacroUser& user : MacroUsers(from)) {
        if (user.profile == current_) {
            const auto slot = static_cast<std::size_t>(SlotOfButton(user.button, leftHanded_));
            assignments_[slot].macroName = std::u16string(to);
            buttons_[static_cast<std::size_t>(user.button)].text = std::u16string(to);
        } else {
            ButtonBlock& block = set_.profiles[Slot(user.profile)].buttons;
            SetFieldText(block
                             .slots[static_cast<std::size_t>(
                                 SlotOfButton(user.button, block.leftHanded != 0))]
                             .macroName,
                         to);
        }
    }
    // The name a button last had travels in profile files: it follows too.
    for (ButtonControl& control : buttons_) {
        // Renames the name even on buttons that no longer play the macro.
        if (control.macroName == from) {
            control.macroName = std::u16string(to);
        }
    }
    // The button texts of all five profile snapshots follow the rename as well.
    for (ProfileSettings& settings : settings_) {
        for (std::u16string& text : settings.buttonTexts) {
            if (text == from) {
                text = std::u16string(to);
            }
        }
    }
}

// Each use goes back to its button's default item. In another profile's record, the default code
// is written to both the slot and codeCopies, and the event count is set to 0, so the record no
// longer holds a macro there.
void ProfileEditor::DropMacroAssignments(std::u16string_view macroName) {
    for (const MacroUser& user : MacroUsers(macroName)) {
        const int item = DefaultItemOfButton(user.button);
        if (user.profile == current_) {
            SelectItem(user.button, item);
            assignments_[static_cast<std::size_t>(SlotOfButton(user.button, leftHanded_))]
                .macro = {};
            continue;
        }
        ProfileRecord& record = set_.profiles[Slot(user.profile)];
        const auto slot =
            static_cast<std::size_t>(SlotOfButton(user.button, record.buttons.leftHanded != 0));
        record.buttons.slots[slot].functionCode = CodeOfItem(item);
        record.buttons.slots[slot].eventCount = 0;
        record.codeCopies[slot] = CodeOfItem(item);
    }
    // Clears the last-assigned name, so a later SAVE does not write the deleted macro into a file.
    for (ButtonControl& control : buttons_) {
        if (control.macroName == macroName) {
            control.macroName.clear();
        }
    }
}

// Syncs the controls into the snapshot and the current settings first, so the file holds what the
// window shows. Afterwards the name text shows the saved profile's caption.
ProFileContents ProfileEditor::SaveToProFile() {
    SaveControlsToSettings();
    LoadSettingsToCurrent();
    ProFileContents contents;
    contents.name = captions_[Slot(current_)];
    contents.settings = currentSettings_;
    contents.settings.name.clear();  // the name travels as the first element
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        // Each button stores its last macro name beside its item, so a LOAD can look that macro up
        // again by name.
        contents.buttons[b] = {buttons_[b].macroName, buttons_[b].item};
    }
    profileNameText_ = contents.name;
    return contents;
}

// Goes through the setters so each control's rules apply: SetSlider clamps each value, and the
// handed mode is set before anything else.
void ProfileEditor::PushSettingsToControls(const CurrentSettings& s) {
    SetLeftHanded(s.leftHanded != 0);
    enhancePrecision_ = s.enhancePointerPrecision != 0;
    SetSlider(Slider::kWheelLines, s.wheelLines);
    SetSlider(Slider::kDoubleClick, s.doubleClickLevel);
    SetSlider(Slider::kPointer, s.pointerNotch);
    SetSlider(Slider::kCpi1, s.cpi1);
    SetSlider(Slider::kCpi2, s.cpi2);
    SetSlider(Slider::kReportRate, s.reportRate);
    SetSlider(Slider::kBrightness, s.lcdBrightness);
    SetSlider(Slider::kContrast, s.lcdContrast);
    SetSlider(Slider::kAcceleration, s.acceleration);
    SetSlider(Slider::kAngleSnapping, s.angleSnappingLevel);
    SetSlider(Slider::kJitterCorrection, s.jitterCorrectionLevel);
    // The switches run their full rules, which may zero their sliders.
    SetAccelerationEnabled(s.accelerationEnabled != 0);
    SetJitterDisabled(s.jitterCorrectionDisabled != 0);
    onePage_ = s.wheelOnePage != 0;
}

// The current profile keeps its name unless a file name passes the checks further down.
void ProfileEditor::LoadFromProFile(const ProFileContents& contents) {
    const std::u16string keptName = currentSettings_.name;
    currentSettings_ = contents.settings;
    currentSettings_.name = keptName;
    PushSettingsToControls(currentSettings_);
    for (int b = 0; b < static_cast<int>(kScreenButtonCount); ++b) {
        const ProFileButton& button = contents.buttons[static_cast<std::size_t>(b)];
        buttons_[static_cast<std::size_t>(b)].macroName = button.macroName;
        // "Disable" is restored like the other functions; only a macro is
        // looked up by the name the button last had.
        if (button.item >= 0 && button.item <= kItemDisable) {
            SelectItem(b, button.item);
            continue;
        }
        if (button.macroName.empty()) {
            continue;
        }
        // %1 the button, %2 the macro, %3 what the button keeps.
        std::vector<std::string> args = {std::to_string(b + 1), Utf16ToUtf8(button.macroName),
                                         Utf16ToUtf8(buttons_[static_cast<std::size_t>(b)].text)};
        // There are three refusals, tried in order. Each leaves the button showing what it showed
        // before; only its last macro name has already taken the file's value.
        if (!ButtonTakesMacros(b)) {
            Notice(leftHanded_ ? ZUL_TEXT("core",
                                          "The file gives Button %1 the macro \"%2\", but in "
                                          "left-handed mode that button cannot play a macro. "
                                          "Button %1 keeps \"%3\".")
                               : ZUL_TEXT("core",
                                          "The file gives Button %1 the macro \"%2\", but in "
                                          "right-handed mode that button cannot play a macro. "
                                          "Button %1 keeps \"%3\"."),
                   std::move(args));
        } else if (const std::string problem = MacroProblem(button.macroName); !problem.empty()) {
            // %4 is appended only for this message, after the three shared arguments.
            args.push_back(problem);
            Notice(ZUL_TEXT("core",
                            "The file gives Button %1 the macro \"%2\", but %4. Button "
                            "%1 keeps \"%3\"."),
                   std::move(args));
        } else if (!AssignFromLibrary(b, button.macroName)) {
            Notice(ZUL_TEXT("core",
                            "The file gives Button %1 the macro \"%2\", which the macro "
                            "library does not hold (or does not offer). Button %1 keeps "
                            "\"%3\"."),
                   std::move(args));
        }
    }
    // The Steadix switch has no control on the window: a file that turns it
    // on would lock the slider with no way back, so it is left off.
    if (jitterDisabled_) {
        SetJitterDisabled(false);
        currentSettings_.jitterCorrectionDisabled = 0;
        Notice(ZUL_TEXT("core",
                        "The file switches Quorvane Steadix off, which this window does "
                        "not offer; Steadix is left at level %1 and its slider stays "
                        "free."),
               {std::to_string(StoredSliderValue(Slider::kJitterCorrection))});
    }
    // "Profiles" and the "Profile Name N" an unnamed profile shows stand for
    // no name: the profile keeps its own.
    bool placeholder = contents.name == kProfilesCaption || contents.name.empty();
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        placeholder = placeholder || contents.name == DefaultCaption(p);
    }
    if (!placeholder) {
        std::u16string name = contents.name;
        // The name is cut before it is checked: a 14-character name keeps its first 11, and those
        // are checked. The notice quotes the original name in full.
        if (name.size() > kTypedNameLength) {
            name.resize(kTypedNameLength);
            Notice(ZUL_TEXT("core",
                            "The file's profile name \"%1\" is cut to its first 11 "
                            "characters, all the mouse gives back."),
                   {Utf16ToUtf8(contents.name)});
        }
        if (const UiText problem = ProfileNameProblemText(name, false); !problem.empty()) {
            // The one reason with a value of its own is worded whole, so that
            // it is translated whole.
            if (problem.args.empty()) {
                Notice(ZUL_TEXT("core", "The file's profile name \"%1\" was not taken: %2."),
                       {Utf16ToUtf8(contents.name), problem.text});
            } else {
                Notice(ZUL_TEXT("core",
                                "The file's profile name \"%1\" was not taken: the mouse keeps "
                                "names in Windows-1252, which has no '%2'."),
                       {Utf16ToUtf8(contents.name), problem.args.front()});
            }
        } else {
            // A taken name goes to the caption, the snapshot, the current settings, the name text
            // and the profile record.
            captions_[Slot(current_)] = name;
            settings_[Slot(current_)].name = name;
            currentSettings_.name = name;
            profileNameText_ = name;
            SetRecordName(name);
        }
    }
}

}  // namespace zul
