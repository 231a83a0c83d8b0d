// SPDX-License-Identifier: GPL-2.0-or-later
// Every setting `zulctl set` takes, described once: its key, its label, its
// values, and how it is read from and written to the profile being edited.
// The parser, both dumps, `pro show`, the help, the shell completions and the
// manual page's table are all made from this table (docs/architecture.md,
// "Adding a setting").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ProFile.h"
#include "config/ProfileEditor.h"
#include "device/UiText.h"

namespace zul::cli {

enum class SettingKind {
    kNumber,  // a slider of the window: a whole number within the slider's range
    kSwitch,  // a check box: on or off
    kHand,    // left or right
    kButton,  // button1..button9: a function of the popup menu, or macro:NAME
    kName,    // the profile's name
    kActive,  // the profile the mouse uses, 1..5: not a setting of one profile
};

// Where `pro show` lists a setting: the file's name and hand head it, the
// buttons with their items close it.
enum class ProShowPlace { kHead, kBody, kTail };
// Where the help lists a key: a switch that comes before its slider in the
// dumps is named after it, and the profile's name with the active profile last.
enum class HelpPlace { kInOrder, kAfterNext, kLast };

// One setting's value: a whole number or a text (as `set` takes it and
// `dump --json` gives it), and what the text views show of it.
// How a text with values is said: in English (the default), or translated
// by the caller that has the translations (zulctl).
using SayText = std::string (*)(const UiText& text);
std::string EnglishText(const UiText& text);

struct SettingValue {
    bool isNumber = false;
    long long number = 0;
    std::string text;
    std::string shown;  // in English
    UiText said;        // when not empty: what the text views show, as a text to translate
    std::string Text() const { return isNumber ? std::to_string(number) : text; }
    std::string Shown(SayText say) const { return said.empty() ? shown : say(said); }
};

struct ProfileSetting;

// One profile's values, in the order of the table.
struct ProfileValues {
    struct Entry {
        const ProfileSetting* setting;
        int instance;  // 0..8 for the buttons, else 0
        std::string key;
        SettingValue value;
    };
    std::vector<Entry> entries;
    SayText say = EnglishText;  // how the text views say what they show
    // The value of `key`, which must be one the profile has.
    const SettingValue& operator[](std::string_view key) const;
};

// A line of a text view: from the profile's values and this setting's own.
using LineText = std::string (*)(const ProfileValues& values, const SettingValue& own);

struct ProfileSetting {
    std::string_view key = {};    // what `set` takes; with `count`, numbered from 1 ("button4")
    int count = 1;                // how many keys the row stands for
    std::string_view label = {};  // how the dumps and the manual name it; numbered with `count`
    SettingKind kind = SettingKind::kNumber;
    Slider slider = Slider::kCpi1;            // kNumber: its slider, whose range is the key's
    std::string_view subject = {};            // kNumber: how an error names it
    std::string_view locked = {};             // kNumber: why its slider may be disabled
    std::string_view shownAs = "%1";          // kNumber: how the text views show the number %1
    bool (ProfileEditor::*get)() const = {};  // kSwitch: the check box in the model
    void (ProfileEditor::*set)(bool) = {};
    std::int32_t ProfileSettings::*inFile = {};  // kNumber, kSwitch, kHand: in a .pro file
    // What a `set` of the key copies from the edited record into the one written.
    void (*keep)(const ProfileRecord& edited, ProfileRecord& out) = nullptr;
    bool keepsButtons = false;  // ... or the button slots and the hand
    int applyStage = 1;         // changes apply by stage: switches that lock a slider first
    // Readers that replace the kind's own (the name, the buttons, special shows).
    SettingValue (*fromEditor)(const ProfileEditor&, const ProfileRecord&, int instance) = nullptr;
    SettingValue (*fromFile)(const ProFileContents&, int instance) = nullptr;
    // The line in `dump` and in `pro show`: none, the value as shown, or a text
    // of its own.
    bool inDump = true;
    LineText dumpLine = nullptr;
    bool inProShow = true;
    LineText proShowLine = nullptr;
    ProShowPlace proShowPlace = ProShowPlace::kBody;
    HelpPlace helpPlace = HelpPlace::kInOrder;
};

std::span<const ProfileSetting> ProfileSettingsTable();

// The row and instance of a key `set` takes, or nothing.
struct FoundSetting {
    const ProfileSetting* setting = nullptr;
    int instance = 0;
};
std::optional<FoundSetting> FindSetting(std::string_view key);

// Every key `set` takes, in the table's order ("button1".."button9" each).
std::vector<std::string> SettingKeys();
// The key and label of one instance ("button4", "Button 4").
std::string KeyOf(const ProfileSetting& setting, int instance);
std::string LabelOf(const ProfileSetting& setting, int instance);
// The values a key takes, as the help names them ("100..5001", "on|off"):
// as a text to translate, and in English.
UiText ValuesHelpText(const ProfileSetting& setting);
std::string ValuesHelp(const ProfileSetting& setting);
// The values the shell completions offer after "KEY=": every value of a
// short range, the usual report rates, the switches' and hands' words, the
// button functions and "macro:" (the library's names are added by the shell).
std::vector<std::string> CompletionValues(const ProfileSetting& setting);
// The rows in the order the help and the manual list them.
std::vector<const ProfileSetting*> HelpOrder();

// A profile's values: in the model (with its record), or in a .pro file.
// The text views say what they show with `say`.
ProfileValues ValuesOf(const ProfileEditor& editor, const ProfileRecord& record,
                       SayText say = EnglishText);
ProfileValues ValuesOf(const ProFileContents& contents, SayText say = EnglishText);

// The text views' lines, label and value, in their order.
struct ShownLine {
    std::string label;
    std::string text;
};
std::vector<ShownLine> DumpLines(const ProfileValues& values);
std::vector<ShownLine> ProShowLines(const ProfileValues& values);

}  // namespace zul::cli
