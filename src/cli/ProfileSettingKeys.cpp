// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ProfileSettingKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/SettingsTable.h"
#include "device/Cp1252.h"

namespace zul::cli {

namespace {

// from_chars parses base 10 with no leading spaces or '+'. The whole text must be used and must
// fit: "800" gives 800, "-3" gives -3, and "", "8x" and an overflowing number give nullopt.
std::optional<long long> ParseWhole(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Only these exact lower-case words are accepted: "On" or "TRUE" give nullopt.
std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "on" || text == "yes" || text == "true" || text == "1") {
        return true;
    }
    if (text == "off" || text == "no" || text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

constexpr std::string_view kMacroPrefix = "macro:";

// A text of the table, which marks it (and ends it) as a literal.
const char* Marked(std::string_view text) {
    // Returns the view's characters as a C string, so the view must end just before a terminating
    // nul, as table literals do; an empty view gives "".
    return text.empty() ? "" : text.data();
}

// A key not in the table sorts in stage 1.
int ApplyStage(const SettingChange& change) {
    const auto found = FindSetting(change.key);
    return found ? found->setting->applyStage : 1;
}

// Whether `value` is one the key takes; the reason when not.
bool CheckValue(const ProfileSetting& setting, const std::string& key, const std::string& value,
                std::string& error, SayText say) {
    // Only checks; nothing is changed. On failure `error` holds the translated reason.
    switch (setting.kind) {
        case SettingKind::kNumber: {
            const ControlRange range = RangeOf(setting.slider);
            const auto number = ParseWhole(value);
            // The range comes from the setting's slider, so every number key is checked against
            // its own control's minimum and maximum.
            if (!number || !range.Contains(*number)) {
                error = say({ZUL_TEXT("core", "%1 must be a whole number from %2 to %3 (got '%4')"),
                             {say({Marked(setting.subject), {}}), std::to_string(range.minimum),
                              std::to_string(range.maximum), value}});
                return false;
            }
            return true;
        }
        case SettingKind::kSwitch:
            if (!ParseSwitch(value)) {
                error = say({ZUL_TEXT("core", "%1 must be on or off (got '%2')"), {key, value}});
                return false;
            }
            return true;
        case SettingKind::kHand:
            if (value != "left" && value != "right") {
                error =
                    say({ZUL_TEXT("core", "%1 must be left or right (got '%2')"), {key, value}});
                return false;
            }
            return true;
        case SettingKind::kName: {
            const UiText problem = ProfileNameProblemText(Utf8ToUtf16(value), false);
            // `error` is cleared when the name is fine, so a stale reason never survives a later
            // success.
            error = problem.empty() ? std::string() : say(problem);
            return problem.empty();
        }
        case SettingKind::kActive: {
            const auto number = ParseWhole(value);
            // Profiles are counted from 1 here: "0" and anything above kProfileCount are refused.
            if (!number || *number < 1 || *number > static_cast<long long>(kProfileCount)) {
                error = say({ZUL_TEXT("core", "%1 must be a profile from 1 to %2 (got '%3')"),
                             {key, std::to_string(kProfileCount), value}});
                return false;
            }
            return true;
        }
        case SettingKind::kButton: {
            if (value.starts_with(kMacroPrefix)) {
                // Whether the button can play it depends on the hand: decided
                // when the change is applied.
                return true;
            }
            // A name that FunctionItemByText does not find, or that maps outside the popup's
            // items, is refused.
            const int item = FunctionItemByText(Utf8ToUtf16(value));
            if (item < 0 || item >= kPopupItemCount) {
                // The functions' names are the words `set` takes.
                error = say({ZUL_TEXT("core", "'%1' is no button function; use one of %2"),
                             {value,
                              "Left Click, Middle Click, Right Click, IE Forward, IE Backward, "
                              "Tilt Left, Tilt Right, Mouse Wheel Up, Mouse Wheel Down, Disable, "
                              "macro:NAME"}});
                return false;
            }
            return true;
        }
    }
    // Reached only for a kind missing from the switch; such a value is refused.
    return false;
}

// A value without the macro prefix is taken to have been checked already by CheckValue.
bool AssignButton(ProfileEditor& editor, int button, const std::string& value, std::string& error,
                  SayText say) {
    if (!value.starts_with(kMacroPrefix)) {
        editor.ChooseFunction(button, FunctionItemByText(Utf8ToUtf16(value)));
        return true;
    }
    const std::u16string name = Utf8ToUtf16(value.substr(kMacroPrefix.size()));
    // The macro the button already plays (as a dump shows it) stays,
    // whether or not the library has it.
    const ButtonControl& shown = editor.Button(button);
    // The match is exact: "macro:NAME" keeps the macro named NAME, and a bare "macro:" keeps a
    // macro shown only as kMacroAssignedText.
    if (shown.item == kItemMacro &&
        (shown.text == name || (name.empty() && shown.text == kMacroAssignedText))) {
        return true;
    }
    // Tested with the hand the editor has at this point; ApplySettingChanges runs the changes in
    // applyStage order, so a hand change in an earlier stage counts here.
    if (!editor.ButtonTakesMacros(button)) {
        error = say({editor.LeftHanded()
                         ? ZUL_TEXT("core", "Button %1 cannot play a macro in left-handed mode")
                         : ZUL_TEXT("core", "Button %1 cannot play a macro in right-handed mode"),
                     {std::to_string(button + 1)}});
        return false;
    }
    // A false result is reported as a macro the library lacks.
    if (!editor.AssignMacro(button, name)) {
        error =
            say({ZUL_TEXT("core", "the macro library has no macro '%1' (see 'zulctl macro list')."),
                 {Utf16ToUtf8(name)}});
        return false;
    }
    return true;
}

}  // namespace

// Values are shown once, after the last of a run of neighbouring keys whose ValuesHelp text is
// equal. A key with count 3 is listed as KeyOf(0)..KeyOf(2).
std::string SettingKeysHelp(SayText say) {
    // Keys next to each other that take the same values share them:
    // "cpi1, cpi2 (100..5001)".
    const std::vector<const ProfileSetting*> order = HelpOrder();
    std::string list;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ProfileSetting& setting = *order[i];
        list += setting.count > 1 ? KeyOf(setting, 0) + ".." + KeyOf(setting, setting.count - 1)
                                  : std::string(setting.key);
        const std::string values = ValuesHelp(setting);
        // The untranslated ValuesHelp strings are compared, while the translated ValuesHelpText is
        // what gets printed.
        if (i + 1 < order.size() && ValuesHelp(*order[i + 1]) == values) {
            list += ", ";
            continue;
        }
        list += " (" + say(ValuesHelpText(setting)) + ")";
        if (i + 1 < order.size()) {
            list += ", ";
        }
    }
    return say({ZUL_TEXT("core", "Settings: %1"), {list}});
}

bool ParseSettingChange(const std::string& text, SettingChange& change, std::string& error,
                        SayText say) {
    // The text is split at the first '=', so "name=a=b" gives key "name" and value "a=b", and
    // "cpi1=" gives an empty value for CheckValue to judge.
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
        error = say({ZUL_TEXT("core", "'%1' is not KEY=VALUE, for example cpi1=800"), {text}});
        return false;
    }
    // Filled in before the lookup, so the caller has the key even when the change is refused.
    change = {text.substr(0, equals), text.substr(equals + 1)};
    const auto found = FindSetting(change.key);
    if (!found) {
        error =
            say({ZUL_TEXT("core", "unknown setting '%1'. %2"), {change.key, SettingKeysHelp(say)}});
        return false;
    }
    return CheckValue(*found->setting, change.key, change.value, error, say);
}

// Expects changes already accepted by ParseSettingChange: parsed numbers and switches are
// dereferenced without a check. It stops at the first refusal, leaving earlier changes in the
// editor.
bool ApplySettingChanges(ProfileEditor& editor, const std::vector<SettingChange>& changes,
                         int& active, std::string& error, SayText say) {
    // stable_sort keeps command-line order within a stage, so of two changes to one key the later
    // one wins.
    std::vector<SettingChange> ordered = changes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SettingChange& a, const SettingChange& b) {
                         return ApplyStage(a) < ApplyStage(b);
                     });
    for (const SettingChange& change : ordered) {
        const auto found = FindSetting(change.key);
        if (!found) {
            continue;
        }
        const ProfileSetting& setting = *found->setting;
        const std::string& value = change.value;
        switch (setting.kind) {
            case SettingKind::kNumber: {
                const long long number = *ParseWhole(value);
                // A disabled slider still takes 0; any other number is refused, naming the setting
                // and what locks it.
                if (!editor.SliderEnabled(setting.slider) && number != 0) {
                    error = say(
                        {ZUL_TEXT("core", "%1 cannot be set while %2"),
                         {say({Marked(setting.subject), {}}), say({Marked(setting.locked), {}})}});
                    return false;
                }
                editor.SetSlider(setting.slider, static_cast<double>(number));
                break;
            }
            case SettingKind::kSwitch:
                (editor.*setting.set)(*ParseSwitch(value));
                break;
            case SettingKind::kHand:
                editor.SetLeftHanded(value == "left");
                break;
            case SettingKind::kName:
                if (const UiText problem = ProfileNameProblemText(Utf8ToUtf16(value), false);
                    !problem.empty()) {
                    error = say(problem);
                    return false;
                }
                editor.Rename(Utf8ToUtf16(value));  // refuses only what is refused above
                break;
            case SettingKind::kActive:
                // Not applied to the editor; returned 0-based through `active`, so "3" gives 2.
                active = static_cast<int>(*ParseWhole(value)) - 1;
                break;
            case SettingKind::kButton:
                if (!AssignButton(editor, found->instance, value, error, say)) {
                    return false;
                }
                break;
        }
    }
    return true;
}

// Starts from the record as loaded and copies from the edited one only the parts that the changed
// keys' keep functions move. Unknown keys are skipped.
ProfileRecord RecordToWrite(const std::vector<SettingChange>& changes, const ProfileRecord& loaded,
                            const ProfileRecord& edited, bool buttonsChanged) {
    ProfileRecord out = loaded;
    for (const SettingChange& change : changes) {
        const auto found = FindSetting(change.key);
        if (!found) {
            continue;
        }
        if (found->setting->keep != nullptr) {
            found->setting->keep(edited, out);
        }
        // Turns true if any changed key touches the buttons, or if the caller already passed true.
        buttonsChanged = buttonsChanged || found->setting->keepsButtons;
    }
    if (buttonsChanged) {
        // The hand, the slots and codeCopies are copied together from the edited record.
        out.buttons.leftHanded = edited.buttons.leftHanded;
        out.buttons.slots = edited.buttons.slots;
        out.codeCopies = edited.codeCopies;
    }
    return out;
}

}  // namespace zul::cli
