// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/BackupDocument.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/ProfileSettingKeys.h"
#include "config/SettingsConversions.h"
#include "device/Commands.h"
#include "device/Cp1252.h"
#include "device/UiText.h"

namespace zul::cli {

namespace {

using Json = nlohmann::ordered_json;

// A document is read only if its "format" is exactly this string.
constexpr char kFormat[] = "zul-profile-backup";
// Reading accepts only this exact number. Any other version, lower ones included, is refused with
// the "newer program" message.
constexpr int kVersion = 1;

// What is wrong with the document, said by `say`: `text` is marked with
// ZUL_TEXT("core", ...), its %1, %2, ... take `args`.
[[noreturn]] void Refuse(SayText say, const char* text, std::vector<std::string> args = {}) {
    // The said text is thrown as a std::runtime_error. BackupFromJson catches it and, inside a
    // profile, puts the profile number in front.
    throw std::runtime_error(say({text, std::move(args)}));
}

// nlohmann's own words for a missing key or a value of the wrong kind: the
// kind said by `say`, its detail kept.
std::string JsonProblem(const nlohmann::json::exception& e, SayText say) {
    const std::string what = e.what();
    // A parse error means the text is not JSON at all. Every other json exception is treated as a
    // missing key or a wrong kind.
    if (dynamic_cast<const nlohmann::json::parse_error*>(&e) != nullptr) {
        return say({ZUL_TEXT("core", "it is not JSON (%1)"), {what}});
    }
    const auto open = what.find(" key '");
    // Id 403 is nlohmann's "key not found" error. For a message ending in "key 'name' not found",
    // `from` skips the 6 characters of " key '" and the length drops the 11 of "' not found",
    // which leaves "name".
    if (e.id == 403 && open != std::string::npos && what.ends_with("' not found")) {
        const std::size_t from = open + 6;
        return say({ZUL_TEXT("core", "the key \"%1\" is missing"),
                    {what.substr(from, what.size() - from - 11)}});
    }
    return say({ZUL_TEXT("core", "a value is not of the kind it must be (%1)"), {what}});
}

// For example, event 0x1E at offset 100 gives "0x001E@100": at least four uppercase hex digits,
// then the offset in decimal.
std::string EventText(MacroEvent event, TimeOffset offset) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%04X@%u", unsigned{event}, unsigned{offset});
    return text;
}

// This reverses EventText. It takes hex digits from after "0x" up to the first '@', then decimal
// digits to the end; both parts must be used up completely and each must be at most 0xFFFF.
// `event` and `offset` are written only on success.
bool ParseEvent(const std::string& text, MacroEvent& event, TimeOffset& offset) {
    const auto at = text.find('@');
    if (at == std::string::npos || !text.starts_with("0x")) {
        return false;
    }
    unsigned word = 0;
    unsigned ms = 0;
    const char* wordEnd = text.data() + at;
    const auto [p1, e1] = std::from_chars(text.data() + 2, wordEnd, word, 16);
    const auto [p2, e2] = std::from_chars(wordEnd + 1, text.data() + text.size(), ms);
    // p1 != wordEnd catches junk before the '@', and p2 != end catches junk or a second '@' after
    // it. Empty digit runs such as "0x@5" fail inside from_chars.
    if (e1 != std::errc() || p1 != wordEnd || e2 != std::errc() ||
        p2 != text.data() + text.size() || word > 0xFFFF || ms > 0xFFFF) {
        return false;
    }
    event = static_cast<MacroEvent>(word);
    offset = static_cast<TimeOffset>(ms);
    return true;
}

Json SlotToJson(std::size_t index, const ButtonSlot& slot) {
    Json out;
    out["slot"] = index;
    out["code"] = slot.functionCode;
    // Only a slot with code 0 carries a macro object. Slots with other codes are written as just
    // their number and code.
    if (slot.functionCode == 0) {
        Json macro;
        macro["name"] = Utf16ToUtf8(FieldText(slot.macroName));
        macro["set"] = Utf16ToUtf8(FieldText(slot.setName));
        macro["releaseMarker"] = slot.releaseMarker;
        Json events = Json::array();
        // The count is also capped at kMaxMacroEvents, so a stored count larger than the arrays is
        // never read past their end.
        for (std::size_t i = 0; i < slot.eventCount && i < kMaxMacroEvents; ++i) {
            events.push_back(EventText(slot.events[i], slot.offsets[i]));
        }
        macro["events"] = events;
        out["macro"] = macro;
    }
    return out;
}

// Profiles are numbered from 1 in the file. Several keys differ from the field names
// (reportRateHz, glidelineByte, steadixByte), and ProfileFromJson reads them back under the same
// keys.
Json ProfileToJson(std::size_t index, const ProfileRecord& record) {
    const SettingsBlock& s = record.settings;
    const ButtonBlock& b = record.buttons;
    Json out;
    out["profile"] = index + 1;
    out["named"] = record.hasName != 0;
    out["name"] = Utf16ToUtf8(FieldText(record.name));
    out["enhancePointerPrecision"] = s.enhancePointerPrecision;
    out["fixedA"] = s.fixedA;
    out["fixedB"] = s.fixedB;
    out["reportRateHz"] = s.reportRate;
    out["accelerationEnabled"] = s.accelerationEnabled;
    out["accelerationPercent"] = s.accelerationPercent;
    out["pointerNotch"] = s.pointerNotch;
    out["glidelineByte"] = s.angleSnapping;
    out["steadixByte"] = s.jitterCorrection;
    out["lcdBrightness"] = s.lcdBrightness;
    out["lcdContrast"] = s.lcdContrast;
    out["leftHanded"] = b.leftHanded;
    out["fixedD"] = b.fixedD;
    out["fixedE"] = b.fixedE;
    out["cpiLevelCount"] = b.cpiLevelCount;
    out["cpiLevels"] = b.cpiLevels;
    out["wheelLines"] = b.wheelLines;
    out["doubleClickLevel"] = b.doubleClickLevel;
    Json slots = Json::array();
    for (std::size_t i = 0; i < kButtonSlotCount; ++i) {
        slots.push_back(SlotToJson(i, b.slots[i]));
    }
    out["buttons"] = slots;
    return out;
}

// Reads an unsigned value of at most `maximum`; throws with the key's name.
template <typename T>
T Number(const Json& object, const char* key, unsigned maximum, SayText say) {
    // at() throws for a missing key, which JsonProblem reports as "the key ... is missing".
    // Negative numbers and fractions are refused because they are not unsigned numbers.
    const Json& value = object.at(key);
    if (!value.is_number_unsigned() || value.get<unsigned long long>() > maximum) {
        Refuse(say, ZUL_TEXT("core", "\"%1\" must be a whole number from %2 to %3"),
               {key, "0", std::to_string(maximum)});
    }
    return static_cast<T>(value.get<unsigned long long>());
}

// A value `set` could have written: within `range`, or one of `extra`.
template <typename T>
T Setting(const Json& object, const char* key, SayText say, ControlRange range,
          std::initializer_list<unsigned> extra = {}) {
    // The values listed in `extra` are accepted even outside `range`, as pointerNotch does with 0.
    // A braced pair such as {0, 1} passed as `range` gives minimum 0 and maximum 1.
    const Json& value = object.at(key);
    const bool whole = value.is_number_unsigned();
    const unsigned long long number = whole ? value.get<unsigned long long>() : 0;
    const bool listed = std::find(extra.begin(), extra.end(), number) != extra.end();
    if (!whole || (!listed && (number < static_cast<unsigned long long>(range.minimum) ||
                               number > static_cast<unsigned long long>(range.maximum)))) {
        const std::string low = std::to_string(range.minimum);
        const std::string high = std::to_string(range.maximum);
        if (extra.size() == 0) {
            Refuse(say, ZUL_TEXT("core", "\"%1\" must be a whole number from %2 to %3"),
                   {key, low, high});
        }
        // Only the first value in `extra` is named in the message. Every call here passes at most
        // one.
        Refuse(say, ZUL_TEXT("core", "\"%1\" must be a whole number from %2 to %3 or %4"),
               {key, low, high, std::to_string(*extra.begin())});
    }
    return static_cast<T>(number);
}

// A Glideline or Steadix byte: 100 + 5 x level, level 0..10.
std::uint8_t LevelByte(const Json& object, const char* key, SayText say) {
    // For example, 100 is level 0, 125 is level 5 and 150 is level 10. A value like 103 lies
    // inside the range but fails the test for a multiple of 5.
    const auto byte = Setting<std::uint8_t>(object, key, say, {100, 150});
    if (byte % 5 != 0) {
        Refuse(say, ZUL_TEXT("core", "\"%1\" must be 100 + 5 x a level from 0 to 10"), {key});
    }
    return byte;
}

void SlotFromJson(const Json& in, ButtonSlot& slot, SayText say) {
    slot.functionCode = Number<std::uint16_t>(in, "code", 0xFFFF, say);
    // A slot with a non-zero code, or a code-0 slot without "macro", keeps its other fields as the
    // fresh record made them.
    if (slot.functionCode != 0 || !in.contains("macro")) {
        return;
    }
    const Json& macro = in.at("macro");
    const std::u16string name = Utf8ToUtf16(macro.at("name").get<std::string>());
    const std::u16string set = Utf8ToUtf16(macro.at("set").get<std::string>());
    // The check uses UTF-16 units and `>=`, so a name that fills the whole field is refused.
    if (name.size() >= kSlotNameUnits || set.size() >= kSetNameUnits) {
        Refuse(say, ZUL_TEXT("core", "a macro name holds at most 99 characters, a set name 159"));
    }
    SetFieldText(slot.macroName, name);
    SetFieldText(slot.setName, set);
    // The release marker must be 0 or 1.
    slot.releaseMarker = Number<std::uint8_t>(macro, "releaseMarker", 1, say);
    const Json& events = macro.at("events");
    if (!events.is_array() || events.size() > kMaxMacroEvents) {
        Refuse(say, ZUL_TEXT("core", "a macro holds at most 200 events"));
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        // An element that is not a string makes get throw a type_error, which is reported as a
        // wrong kind. Events are parsed straight into the slot, and the count is set only after
        // all of them have passed.
        if (!ParseEvent(events[i].get<std::string>(), slot.events[i], slot.offsets[i])) {
            Refuse(say, ZUL_TEXT("core", "an event must read like 0x001E@100"));
        }
    }
    slot.eventCount = static_cast<std::uint16_t>(events.size());
}

void ProfileFromJson(const Json& in, ProfileRecord& record, SayText say) {
    const std::u16string name = Utf8ToUtf16(in.at("name").get<std::string>());
    if (const UiText problem = ProfileNameProblemText(name, true); !problem.empty()) {
        throw std::runtime_error(say(problem));
    }
    SetFieldText(record.name, name);
    // "named" must be a JSON boolean; anything else throws a type_error.
    record.hasName = in.at("named").get<bool>() ? 1 : 0;
    // Every setting is checked as `set` checks it; the fixed values and the
    // unused CPI levels are the mouse's own and are written back as they are.
    SettingsBlock& s = record.settings;
    ButtonBlock& b = record.buttons;
    s.enhancePointerPrecision = Setting<std::uint8_t>(in, "enhancePointerPrecision", say, {0, 1});
    s.fixedA = Number<std::uint8_t>(in, "fixedA", 255, say);
    s.fixedB = Number<std::uint8_t>(in, "fixedB", 255, say);
    s.reportRate = Setting<std::uint16_t>(in, "reportRateHz", say, kReportRateRange);
    s.accelerationEnabled = Setting<std::uint8_t>(in, "accelerationEnabled", say, {0, 1});
    s.accelerationPercent =
        Setting<std::uint8_t>(in, "accelerationPercent", say, kAccelerationRange);
    // 0: no notch stored; the desktop's speed is shown.
    s.pointerNotch = Setting<std::uint8_t>(in, "pointerNotch", say, kNotchRange, {0});
    s.angleSnapping = LevelByte(in, "glidelineByte", say);
    s.jitterCorrection = LevelByte(in, "steadixByte", say);
    s.lcdBrightness = Setting<std::uint8_t>(in, "lcdBrightness", say, kBrightnessRange);
    s.lcdContrast = Setting<std::uint8_t>(in, "lcdContrast", say, kContrastRange);
    b.leftHanded = Setting<std::uint8_t>(in, "leftHanded", say, {0, 1});
    b.fixedD = Number<std::uint8_t>(in, "fixedD", 255, say);
    b.fixedE = Number<std::uint16_t>(in, "fixedE", 0xFFFF, say);
    // Minimum and maximum are both kCpiLevelsUsed, so the count must equal it exactly.
    b.cpiLevelCount =
        Setting<std::uint8_t>(in, "cpiLevelCount", say, {kCpiLevelsUsed, kCpiLevelsUsed});
    const Json& levels = in.at("cpiLevels");
    if (!levels.is_array() || levels.size() != kCpiLevelCount) {
        Refuse(say, ZUL_TEXT("core", "\"cpiLevels\" must hold 7 numbers"));
    }
    for (std::size_t i = 0; i < kCpiLevelCount; ++i) {
        // The used levels must lie in kCpiRange. The unused ones may hold any 16-bit value, since
        // they are written back as they were read.
        const unsigned long long low = i < kCpiLevelsUsed ? kCpiRange.minimum : 0;
        const unsigned long long high = i < kCpiLevelsUsed ? kCpiRange.maximum : 0xFFFF;
        if (!levels[i].is_number_unsigned() || levels[i].get<unsigned long long>() < low ||
            levels[i].get<unsigned long long>() > high) {
            Refuse(say, ZUL_TEXT("core", "CPI level %1 must be a whole number from %2 to %3"),
                   {std::to_string(i + 1), std::to_string(low), std::to_string(high)});
        }
        b.cpiLevels[i] = levels[i].get<std::uint16_t>();
    }
    // 255: one page at a time.
    b.wheelLines = Setting<std::uint8_t>(in, "wheelLines", say, kWheelLinesRange, {kWheelOnePage});
    b.doubleClickLevel = Setting<std::uint8_t>(in, "doubleClickLevel", say, kDoubleClickRange);
    const Json& slots = in.at("buttons");
    if (!slots.is_array() || slots.size() != kButtonSlotCount) {
        Refuse(say, ZUL_TEXT("core", "\"buttons\" must hold the 13 button slots"));
    }
    for (std::size_t i = 0; i < kButtonSlotCount; ++i) {
        SlotFromJson(slots[i], b.slots[i], say);
        // codeCopies is updated only for non-zero codes. A macro slot keeps whatever the fresh
        // record holds there.
        if (b.slots[i].functionCode != 0) {
            record.codeCopies[i] = b.slots[i].functionCode;
        }
    }
}

}  // namespace

// activeProfile is stored 1-based. ordered_json keeps the keys in the order they are set, dump(2)
// indents by two spaces, and the text ends with a newline.
std::string BackupToJson(const DeviceProfileSet& set) {
    Json root;
    root["format"] = kFormat;
    root["version"] = kVersion;
    root["activeProfile"] = set.activeProfile + 1;
    Json profiles = Json::array();
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        profiles.push_back(ProfileToJson(p, set.profiles[p]));
    }
    root["profiles"] = profiles;
    return root.dump(2) + "\n";
}

// Everything is read into a separate set, and `set` is assigned only once the whole document has
// passed, so any failure leaves the caller's set untouched.
bool BackupFromJson(const std::string& text, DeviceProfileSet& set, std::string& error,
                    SayText say) {
    try {
        const Json root = Json::parse(text);
        // The check for an object comes first, so value() is never called on an array or a scalar.
        // A missing "format" key is refused too.
        if (!root.is_object() || root.value("format", "") != kFormat) {
            error =
                say({ZUL_TEXT("core", "it does not say \"format\": \"zul-profile-backup\""), {}});
            return false;
        }
        // A missing "version" makes at() throw, and the outer handler reports it as a missing key.
        if (!root.at("version").is_number_unsigned() ||
            root.at("version").get<unsigned long long>() != kVersion) {
            error = say({ZUL_TEXT("core", "it was written by a newer program (version %1)"),
                         {root.at("version").dump()}});
            return false;
        }
        auto read = std::make_unique<DeviceProfileSet>();
        // A bad activeProfile throws a runtime_error that is caught at the end, so its message has
        // no profile number in front.
        const int active =
            Setting<int>(root, "activeProfile", say, {1, static_cast<int>(kProfileCount)});
        read->activeProfile = active - 1;
        const Json& profiles = root.at("profiles");
        if (!profiles.is_array() || profiles.size() != kProfileCount) {
            error = say({ZUL_TEXT("core", "\"profiles\" must hold five profiles"), {}});
            return false;
        }
        for (std::size_t p = 0; p < kProfileCount; ++p) {
            try {
                // Errors inside a profile get its number in front, for example "profile 3: the key
                // "name" is missing".
                ProfileFromJson(profiles[p], read->profiles[p], say);
            } catch (const nlohmann::json::exception& e) {
                error = say({ZUL_TEXT("core", "profile %1: %2"),
                             {std::to_string(p + 1), JsonProblem(e, say)}});
                return false;
            } catch (const std::exception& e) {
                error =
                    say({ZUL_TEXT("core", "profile %1: %2"), {std::to_string(p + 1), e.what()}});
                return false;
            }
        }
        set = *read;
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = JsonProblem(e, say);
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace zul::cli
