// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/SettingsTable.h"

#include <charconv>

#include "config/ButtonRules.h"
#include "device/Cp1252.h"
#include "device/UiText.h"
#include "macro/MacroModel.h"

namespace zul::cli {

namespace {

using Kind = SettingKind;

// Yields the two words that the switch settings show and that their completions offer.
std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// `shownAs` is a literal of the table ("%1 Hz", a marked "notch %1").
SettingValue Whole(long long number, std::string_view shownAs = "%1") {
    // The number is kept both as a number and as the single argument of the table's literal. With
    // shownAs "%1 Hz" and 500, the said text carries "500" for %1, and shown is that text filled
    // in.
    SettingValue value{.isNumber = true, .number = number, .text = {}, .shown = {}, .said = {}};
    value.said = {shownAs.data(), {std::to_string(number)}};
    value.shown = value.said.Filled();
    return value;
}

// For word values, the text read back and the text shown start out identical; said is left empty,
// so callers that want another display overwrite shown or said afterwards.
SettingValue Words(std::string text) {
    return {.isNumber = false, .number = 0, .text = text, .shown = text, .said = {}};
}

// The macro and none sentinels are checked before the function lookup. Any other item with no
// function text is reported by number, so an item of 99 reads "unknown (99)".
std::string ItemText(std::int32_t item) {
    if (item == kItemMacro) {
        return "macro";
    }
    if (item == kItemNone) {
        return "none";
    }
    const std::u16string_view text = FunctionItemText(item);
    return text.empty() ? "unknown (" + std::to_string(item) + ")" : Utf16ToUtf8(text);
}

// A key that was not collected reads as the shared empty value from operator[], so it counts as
// off rather than failing.
bool On(const ProfileValues& values, std::string_view key) {
    return values[key].text == "on";
}

// A button as `set` takes it back: its function, or macro:NAME ("macro:"
// for a macro whose name the mouse does not give back).
SettingValue ButtonInEditor(const ProfileEditor& editor, const ProfileRecord&, int button) {
    // The record is not used here. The value's text is the button's shown text, and shown keeps
    // that text even when text is rewritten below.
    const ButtonControl& control = editor.Button(button);
    SettingValue value = Words(Utf16ToUtf8(control.text));
    if (control.item == kItemMacro) {
        // When the control only shows the generic macro caption, the name cannot be known, so the
        // value is "macro:" with nothing after it.
        value.text = "macro:" + (control.text == kMacroAssignedText ? std::string() : value.text);
    }
    return value;
}

// A .pro file's button shows its item and the last macro it was given.
SettingValue ButtonInFile(const ProFileContents& contents, int button) {
    // In a .pro file, the button's caption (its shown text) is kept apart from the function or
    // macro that `set` would take back.
    const auto b = static_cast<std::size_t>(button);
    const ProFileButton& entry = contents.buttons[b];
    const std::string text = Utf16ToUtf8(contents.settings.buttonTexts[b]);
    SettingValue value = Words(text);
    // Macro items give macro:NAME and items inside the popup range give their function text. Any
    // other item keeps the caption as its text.
    if (entry.item == kItemMacro) {
        value.text = "macro:" + Utf16ToUtf8(entry.macroName);
    } else if (entry.item >= 0 && entry.item < kPopupItemCount) {
        value.text = Utf16ToUtf8(FunctionItemText(entry.item));
    }
    // The said form adds the item to the caption, plus the last macro's name whenever the file
    // holds one; shown is then refilled from it.
    value.said = entry.macroName.empty()
                     ? UiText{ZUL_TEXT("core", "%1 (item: %2)"), {text, ItemText(entry.item)}}
                     : UiText{ZUL_TEXT("core", "%1 (item: %2, last macro: %3)"),
                              {text, ItemText(entry.item), Utf16ToUtf8(entry.macroName)}};
    value.shown = value.said.Filled();
    return value;
}

// An acceleration whose own text is 40, with accel-enabled reading "on", gives "40 % (on)"; the
// switch is folded into this line because accel-enabled itself is left out of the dump and the
// .pro show.
std::string AccelerationLine(const ProfileValues& values, const SettingValue& own) {
    return own.Text() + " % (" + values["accel-enabled"].text + ")";
}

// Both acceleration fields are copied together and are shared by "accel" and "accel-enabled", so
// naming either key writes back the percent and the switch as edited.
void KeepAcceleration(const ProfileRecord& edited, ProfileRecord& out) {
    out.settings.accelerationPercent = edited.settings.accelerationPercent;
    out.settings.accelerationEnabled = edited.settings.accelerationEnabled;
}

// Shared by "steadix" and "steadix-disabled": naming either key copies the whole jitter-correction
// field from the edited record.
void KeepJitter(const ProfileRecord& edited, ProfileRecord& out) {
    out.settings.jitterCorrection = edited.settings.jitterCorrection;
}

// Shared by "wheel" and "one-page", because both are written through the same wheelLines field.
void KeepWheel(const ProfileRecord& edited, ProfileRecord& out) {
    out.buttons.wheelLines = edited.buttons.wheelLines;
}

// The level index is fixed at compile time. The level count is copied along with the level, so
// both CPI keys carry the edited count.
template <std::size_t level>
void KeepCpi(const ProfileRecord& edited, ProfileRecord& out) {
    out.buttons.cpiLevels[level] = edited.buttons.cpiLevels[level];
    out.buttons.cpiLevelCount = edited.buttons.cpiLevelCount;
}

// In the order of the dumps. Switches that lock a slider (the slider takes
// only 0 while they hold it) apply before every other change; one-page after
// the wheel, since moving the wheel slider unchecks it.
const ProfileSetting kTable[] = {
    {.key = "name",
     .label = ZUL_TEXT("core", "Name"),
     .kind = Kind::kName,
     .keep =
         [](const ProfileRecord& edited, ProfileRecord& out) {
             // The name and its presence flag are always copied together, so a written name never
             // disagrees with hasName.
             out.name = edited.name;
             out.hasName = edited.hasName;
         },
     .fromEditor =
         [](const ProfileEditor&, const ProfileRecord& record, int) {
             // A record without a name reads as an empty name rather than as whatever text the
             // name field holds.
             return Words(record.hasName != 0 ? Utf16ToUtf8(FieldText(record.name))
                                              : std::string());
         },
     .fromFile = [](const ProFileContents& contents,
                    int) { return Words(Utf16ToUtf8(contents.name)); },
     .inDump = false,  // the dump heads each profile with its caption
     .proShowPlace = ProShowPlace::kHead,
     .helpPlace = HelpPlace::kLast},
    {.key = "cpi1",
     .label = ZUL_TEXT("core", "CPI 1"),
     .slider = Slider::kCpi1,
     .subject = ZUL_TEXT("core", "CPI 1"),
     .inFile = &ProfileSettings::cpi1,
     .keep = KeepCpi<0>},
    {.key = "cpi2",
     .label = ZUL_TEXT("core", "CPI 2"),
     .slider = Slider::kCpi2,
     .subject = ZUL_TEXT("core", "CPI 2"),
     .inFile = &ProfileSettings::cpi2,
     .keep = KeepCpi<1>},
    {.key = "rate",
     .label = ZUL_TEXT("core", "Report rate"),
     .slider = Slider::kReportRate,
     .subject = ZUL_TEXT("core", "the report rate (Hz)"),
     .shownAs = "%1 Hz",
     .inFile = &ProfileSettings::reportRate,
     .keep = [](const ProfileRecord& edited,
                ProfileRecord& out) { out.settings.reportRate = edited.settings.reportRate; }},
    {.key = "brightness",
     .label = ZUL_TEXT("core", "LCD brightness"),
     .slider = Slider::kBrightness,
     .subject = ZUL_TEXT("core", "the LCD brightness"),
     .inFile = &ProfileSettings::lcdBrightness,
     .keep =
         [](const ProfileRecord& edited, ProfileRecord& out) {
             out.settings.lcdBrightness = edited.settings.lcdBrightness;
         }},
    {.key = "contrast",
     .label = ZUL_TEXT("core", "LCD contrast"),
     .slider = Slider::kContrast,
     .subject = ZUL_TEXT("core", "the LCD contrast"),
     .inFile = &ProfileSettings::lcdContrast,
     .keep = [](const ProfileRecord& edited,
                ProfileRecord& out) { out.settings.lcdContrast = edited.settings.lcdContrast; }},
    {.key = "accel-enabled",
     .label = ZUL_TEXT("core", "Hardware acceleration switched on"),
     .kind = Kind::kSwitch,
     .get = &ProfileEditor::AccelerationEnabled,
     .set = &ProfileEditor::SetAccelerationEnabled,
     .inFile = &ProfileSettings::accelerationEnabled,
     .keep = KeepAcceleration,
     .applyStage = 0,
     .inDump = false,  // on the acceleration's line
     .inProShow = false,
     .helpPlace = HelpPlace::kAfterNext},
    {.key = "accel",
     .label = ZUL_TEXT("core", "Hardware acceleration"),
     .slider = Slider::kAcceleration,
     .subject = ZUL_TEXT("core", "the hardware acceleration (%)"),
     .locked = ZUL_TEXT("core", "hardware acceleration is off; add accel-enabled=on."),
     .inFile = &ProfileSettings::acceleration,
     .keep = KeepAcceleration,
     .dumpLine = AccelerationLine,
     .proShowLine = AccelerationLine},
    {.key = "glideline",
     .label = ZUL_TEXT("core", "Glideline level"),
     .slider = Slider::kAngleSnapping,
     .subject = ZUL_TEXT("core", "the Glideline level"),
     .inFile = &ProfileSettings::angleSnappingLevel,
     .keep =
         [](const ProfileRecord& edited, ProfileRecord& out) {
             out.settings.angleSnapping = edited.settings.angleSnapping;
         }},
    {.key = "steadix-disabled",
     .label = ZUL_TEXT("core", "Steadix switched off"),
     .kind = Kind::kSwitch,
     .get = &ProfileEditor::JitterDisabled,
     .set = &ProfileEditor::SetJitterDisabled,
     .inFile = &ProfileSettings::jitterCorrectionDisabled,
     .keep = KeepJitter,
     .applyStage = 0,
     .inDump = false,
     .inProShow = false,  // on the Steadix line
     .helpPlace = HelpPlace::kAfterNext},
    {.key = "steadix",
     .label = ZUL_TEXT("core", "Steadix level"),
     .slider = Slider::kJitterCorrection,
     .subject = ZUL_TEXT("core", "the Steadix level"),
     .locked = ZUL_TEXT("core", "Steadix is disabled; add steadix-disabled=off."),
     .inFile = &ProfileSettings::jitterCorrectionLevel,
     .keep = KeepJitter,
     .proShowLine =
         [](const ProfileValues& values, const SettingValue& own) {
             // When Steadix is disabled, the level is still shown, with "(disabled)" added in the
             // chosen language.
             return On(values, "steadix-disabled")
                        ? values.say({ZUL_TEXT("core", "%1 (disabled)"), {own.Text()}})
                        : own.Text();
         }},
    {.key = "handed",
     .label = ZUL_TEXT("core", "Handedness"),
     .kind = Kind::kHand,
     .inFile = &ProfileSettings::leftHanded,
     .keepsButtons = true,
     .applyStage = 0,
     .proShowPlace = ProShowPlace::kHead},
    {.key = "button",
     .count = static_cast<int>(kScreenButtonCount),
     .label = ZUL_TEXT("core", "Button"),
     .kind = Kind::kButton,
     .keepsButtons = true,
     .fromEditor = ButtonInEditor,
     .fromFile = ButtonInFile,
     .proShowPlace = ProShowPlace::kTail},
    {.key = "wheel",
     .label = ZUL_TEXT("core", "Wheel"),
     .slider = Slider::kWheelLines,
     .subject = ZUL_TEXT("core", "the wheel lines"),
     .inFile = &ProfileSettings::wheelLines,
     .keep = KeepWheel,
     .dumpLine =
         [](const ProfileValues& values, const SettingValue& own) {
             // In the dump, one-page replaces the line count entirely. The .pro show below keeps
             // the count and adds "one page".
             return On(values, "one-page")
                        ? values.say({ZUL_TEXT("core", "one page"), {}})
                        : values.say({ZUL_TEXT("core", "%1 lines"), {own.Text()}});
         },
     .proShowLine =
         [](const ProfileValues& values, const SettingValue& own) {
             return On(values, "one-page")
                        ? values.say({ZUL_TEXT("core", "%1 lines, one page"), {own.Text()}})
                        : values.say({ZUL_TEXT("core", "%1 lines"), {own.Text()}});
         }},
    {.key = "one-page",
     .label = ZUL_TEXT("core", "The wheel scrolls one page at a time"),
     .kind = Kind::kSwitch,
     .get = &ProfileEditor::OnePage,
     .set = &ProfileEditor::SetOnePage,
     .inFile = &ProfileSettings::wheelOnePage,
     .keep = KeepWheel,
     .applyStage = 2,
     // The mouse's "one page" (255) shows as such, whatever the desktop does now.
     .fromEditor =
         [](const ProfileEditor& editor, const ProfileRecord& record, int) {
             // The mouse's own one-page marker in wheelLines counts as on even if the editor's
             // flag is off.
             return Words(OnOff(editor.OnePage() || record.buttons.wheelLines == kWheelOnePage));
         },
     .inDump = false,  // on the wheel's line
     .inProShow = false},
    {.key = "double-click",
     .label = ZUL_TEXT("core", "Double-click speed"),
     .slider = Slider::kDoubleClick,
     .subject = ZUL_TEXT("core", "the double-click speed"),
     .inFile = &ProfileSettings::doubleClickLevel,
     .keep =
         [](const ProfileRecord& edited, ProfileRecord& out) {
             out.buttons.doubleClickLevel = edited.buttons.doubleClickLevel;
         }},
    {.key = "pointer",
     .label = ZUL_TEXT("core", "Pointer speed"),
     .slider = Slider::kPointer,
     .subject = ZUL_TEXT("core", "the pointer speed notch"),
     .shownAs = ZUL_TEXT("core", "notch %1"),
     .inFile = &ProfileSettings::pointerNotch,
     .keep = [](const ProfileRecord& edited,
                ProfileRecord& out) { out.settings.pointerNotch = edited.settings.pointerNotch; }},
    {.key = "precision",
     .label = ZUL_TEXT("core", "Enhance pointer precision"),
     .kind = Kind::kSwitch,
     .get = &ProfileEditor::EnhancePrecision,
     .set = &ProfileEditor::SetEnhancePrecision,
     .inFile = &ProfileSettings::enhancePointerPrecision,
     .keep =
         [](const ProfileRecord& edited, ProfileRecord& out) {
             out.settings.enhancePointerPrecision = edited.settings.enhancePointerPrecision;
         }},
    {.key = "active",
     .label = ZUL_TEXT("core", "The profile the mouse uses"),
     .kind = Kind::kActive,
     .inDump = false,
     .inProShow = false,
     .helpPlace = HelpPlace::kLast},
};

// A setting's own reader comes first. Otherwise the value follows the kind: sliders read the
// stored slider value, switches call the editor getter named in the table, and any other kind
// without its own reader gets an empty value.
SettingValue FromEditor(const ProfileSetting& setting, const ProfileEditor& editor,
                        const ProfileRecord& record, int instance) {
    if (setting.fromEditor != nullptr) {
        return setting.fromEditor(editor, record, instance);
    }
    switch (setting.kind) {
        case Kind::kNumber:
            return Whole(editor.StoredSliderValue(setting.slider), setting.shownAs);
        case Kind::kSwitch:
            return Words(OnOff((editor.*setting.get)()));
        case Kind::kHand:
            return Words(editor.LeftHanded() ? "left" : "right");
        default:
            return {};
    }
}

// The stored field is read through the table's member pointer before the kind is chosen; settings
// with their own file reader never reach it.
SettingValue FromFile(const ProfileSetting& setting, const ProFileContents& contents,
                      int instance) {
    if (setting.fromFile != nullptr) {
        return setting.fromFile(contents, instance);
    }
    const std::int32_t stored = contents.settings.*setting.inFile;
    switch (setting.kind) {
        case Kind::kNumber:
            return Whole(stored, setting.shownAs);
        case Kind::kSwitch:
            return Words(OnOff(stored != 0));
        case Kind::kHand:
            return Words(stored != 0 ? "left" : "right");
        default:
            return {};
    }
}

// The settings of one profile (not "active", which belongs to the mouse).
bool OfProfile(const ProfileSetting& setting) {
    // Collect uses this to leave "active" out, so ProfileValues never holds an entry for it.
    return setting.kind != Kind::kActive;
}

template <typename Read>
ProfileValues Collect(Read read) {
    ProfileValues values;
    for (const ProfileSetting& setting : kTable) {
        if (!OfProfile(setting)) {
            continue;
        }
        for (int instance = 0; instance < setting.count; ++instance) {
            values.entries.push_back(
                {&setting, instance, KeyOf(setting, instance), read(setting, instance)});
        }
    }
    return values;
}

// A setting's own line function wins; otherwise the value's shown text is given in the language of
// `say`.
std::string LineOf(const ProfileValues::Entry& entry, const ProfileValues& values, LineText text) {
    return text != nullptr ? text(values, entry.value) : entry.value.Shown(values.say);
}

}  // namespace

// A linear search that returns the first entry with the key. An unknown key returns one shared,
// empty, static value, so callers must not tell "absent" from "empty" by this.
const SettingValue& ProfileValues::operator[](std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    static const SettingValue kNone;
    return kNone;
}

// A view over the static table, valid for the life of the program.
std::span<const ProfileSetting> ProfileSettingsTable() {
    return kTable;
}

std::optional<FoundSetting> FindSetting(std::string_view key) {
    for (const ProfileSetting& setting : kTable) {
        // Single-instance keys must match exactly, so "steadix" never matches "steadix-disabled"
        // by its prefix.
        if (setting.count == 1) {
            if (key == setting.key) {
                return FoundSetting{&setting, 0};
            }
            continue;
        }
        // "button4": the number as it is written, 1..count, no leading zero.
        if (!key.starts_with(setting.key)) {
            continue;
        }
        const std::string_view digits = key.substr(setting.key.size());
        int number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // "button4" gives instance 3. "button", "button0", "button04", "button4x" and any number
        // above count are all refused, and the search moves on to later table entries.
        if (!digits.empty() && digits[0] != '0' && error == std::errc() &&
            end == digits.data() + digits.size() && number >= 1 && number <= setting.count) {
            return FoundSetting{&setting, number - 1};
        }
    }
    return std::nullopt;
}

// Instances are zero-based inside, one-based in keys: instance 0 of "button" is "button1", while
// single settings keep the bare key.
std::string KeyOf(const ProfileSetting& setting, int instance) {
    std::string key(setting.key);
    return setting.count > 1 ? key + std::to_string(instance + 1) : key;
}

// Same numbering as KeyOf, with a space: "Button 1".
std::string LabelOf(const ProfileSetting& setting, int instance) {
    std::string label(setting.label);
    return setting.count > 1 ? label + " " + std::to_string(instance + 1) : label;
}

// Every key in table order, each numbered instance included, and "active" as well.
std::vector<std::string> SettingKeys() {
    std::vector<std::string> keys;
    for (const ProfileSetting& setting : kTable) {
        for (int instance = 0; instance < setting.count; ++instance) {
            keys.push_back(KeyOf(setting, instance));
        }
    }
    return keys;
}

UiText ValuesHelpText(const ProfileSetting& setting) {
    // Ranges and the words `set` takes are no text to translate.
    switch (setting.kind) {
        // Slider ranges come from the slider's own limits, so the help cannot drift from what the
        // editor accepts.
        case Kind::kNumber: {
            const ControlRange range = RangeOf(setting.slider);
            return {"%1..%2", {std::to_string(range.minimum), std::to_string(range.maximum)}};
        }
        case Kind::kSwitch:
            return {"on|off", {}};
        case Kind::kHand:
            return {"left|right", {}};
        case Kind::kButton:
            return {ZUL_TEXT("core", "a function such as \"Right Click\", or macro:NAME"), {}};
        case Kind::kName:
            return {ZUL_TEXT("core", "up to %1 characters"), {std::to_string(kTypedNameLength)}};
        // Profiles are numbered from 1 for the user, up to kProfileCount.
        case Kind::kActive:
            return {"%1..%2", {"1", std::to_string(kProfileCount)}};
    }
    // Reached only for a kind value outside the switch's cases.
    return {};
}

std::string ValuesHelp(const ProfileSetting& setting) {
    return ValuesHelpText(setting).Filled();
}

std::vector<std::string> CompletionValues(const ProfileSetting& setting) {
    // Longer ranges (CPI, acceleration) are typed, not chosen from a list.
    constexpr int kMostListed = 41;
    std::vector<std::string> values;
    switch (setting.kind) {
        case Kind::kNumber: {
            if (setting.slider == Slider::kReportRate) {
                // Any rate in the range is taken; these are the usual ones.
                return {"125", "250", "500", "1000"};
            }
            const ControlRange range = RangeOf(setting.slider);
            if (range.maximum - range.minimum < kMostListed) {
                for (int value = range.minimum; value <= range.maximum; ++value) {
                    values.push_back(std::to_string(value));
                }
            }
            return values;
        }
        case Kind::kSwitch:
            return {"on", "off"};
        case Kind::kHand:
            return {"left", "right"};
        case Kind::kButton:
            // Every popup function in item order, then the bare "macro:" prefix for the user to
            // complete with a name.
            for (int item = 0; item < kPopupItemCount; ++item) {
                values.push_back(Utf16ToUtf8(FunctionItemText(item)));
            }
            values.emplace_back("macro:");
            return values;
        case Kind::kName:
            return values;
        case Kind::kActive:
            for (int profile = 1; profile <= static_cast<int>(kProfileCount); ++profile) {
                values.push_back(std::to_string(profile));
            }
            return values;
    }
    return values;
}

// Settings marked kLast are moved to the end in table order, which puts name before active. A
// kAfterNext setting is held until the next ordinary setting is placed and then follows it, so the
// order reads "accel, accel-enabled" and "steadix, steadix-disabled". Only one setting is held at
// a time.
std::vector<const ProfileSetting*> HelpOrder() {
    std::vector<const ProfileSetting*> order;
    std::vector<const ProfileSetting*> last;
    const ProfileSetting* held = nullptr;
    for (const ProfileSetting& setting : kTable) {
        if (setting.helpPlace == HelpPlace::kLast) {
            last.push_back(&setting);
            continue;
        }
        if (setting.helpPlace == HelpPlace::kAfterNext) {
            held = &setting;
            continue;
        }
        order.push_back(&setting);
        if (held != nullptr) {
            order.push_back(held);
            held = nullptr;
        }
    }
    // A held setting with no ordinary setting after it still goes in before the kLast ones.
    if (held != nullptr) {
        order.push_back(held);
    }
    order.insert(order.end(), last.begin(), last.end());
    return order;
}

// The default `say`: the text filled in as written, with no translation.
std::string EnglishText(const UiText& text) {
    return text.Filled();
}

ProfileValues ValuesOf(const ProfileEditor& editor, const ProfileRecord& record, SayText say) {
    ProfileValues values = Collect([&](const ProfileSetting& setting, int instance) {
        return FromEditor(setting, editor, record, instance);
    });
    values.say = say;
    return values;
}

ProfileValues ValuesOf(const ProFileContents& contents, SayText say) {
    ProfileValues values = Collect([&](const ProfileSetting& setting, int instance) {
        return FromFile(setting, contents, instance);
    });
    values.say = say;
    return values;
}

// Entries in table order, skipping settings whose value is shown inside another setting's line,
// such as the switches on the acceleration and wheel lines.
std::vector<ShownLine> DumpLines(const ProfileValues& values) {
    std::vector<ShownLine> lines;
    for (const ProfileValues::Entry& entry : values.entries) {
        if (entry.setting->inDump) {
            lines.push_back({LabelOf(*entry.setting, entry.instance),
                             LineOf(entry, values, entry.setting->dumpLine)});
        }
    }
    return lines;
}

// Three passes over the same entries give head, body and tail groups, each in table order, so name
// and handedness lead and the buttons close the list.
std::vector<ShownLine> ProShowLines(const ProfileValues& values) {
    std::vector<ShownLine> lines;
    for (const ProShowPlace place :
         {ProShowPlace::kHead, ProShowPlace::kBody, ProShowPlace::kTail}) {
        for (const ProfileValues::Entry& entry : values.entries) {
            if (entry.setting->inProShow && entry.setting->proShowPlace == place) {
                lines.push_back({LabelOf(*entry.setting, entry.instance),
                                 LineOf(entry, values, entry.setting->proShowLine)});
            }
        }
    }
    return lines;
}

}  // namespace zul::cli
