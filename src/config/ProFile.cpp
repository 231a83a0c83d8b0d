// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/ProFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "config/Archive.h"
#include "device/FileStore.h"

namespace zul {

namespace {

// Elements 2..17 in file order. The one-page flag comes last although it
// belongs with the wheel lines.
constexpr std::int32_t ProfileSettings::*kIntElements[] = {
    &ProfileSettings::leftHanded,
    &ProfileSettings::wheelLines,
    &ProfileSettings::doubleClickLevel,
    &ProfileSettings::pointerNotch,
    &ProfileSettings::enhancePointerPrecision,
    &ProfileSettings::cpi1,
    &ProfileSettings::cpi2,
    &ProfileSettings::reportRate,
    &ProfileSettings::lcdBrightness,
    &ProfileSettings::lcdContrast,
    &ProfileSettings::acceleration,
    &ProfileSettings::angleSnappingLevel,
    &ProfileSettings::jitterCorrectionLevel,
    &ProfileSettings::accelerationEnabled,
    &ProfileSettings::jitterCorrectionDisabled,
    &ProfileSettings::wheelOnePage,
};

// What each of elements 2..17 may hold for the file to be a profile file at
// all. The controls clamp a value to their own ranges when shown, so a value
// a little outside is kept; a flag that is neither 0 nor 1, a negative value
// or one beyond the mouse's fields (a byte, a 16-bit word for CPI and rate) is
// something no profile ever held: another kind of file.
struct ElementRule {
    const char* what;
    std::int32_t maximum;
};
constexpr ElementRule kElementRules[] = {
    {"left-handed", 1},
    {"wheel lines", 255},
    {"double-click level", 255},
    {"pointer notch", 255},
    {"enhance pointer precision", 1},
    {"CPI 1", 65535},
    {"CPI 2", 65535},
    {"report rate", 65535},
    {"LCD brightness", 255},
    {"LCD contrast", 255},
    {"hardware acceleration", 255},
    {"angle snapping level", 255},
    {"jitter correction level", 255},
    {"hardware acceleration enabled", 1},
    {"jitter correction disabled", 1},
    {"wheel one page", 1},
};
static_assert(std::size(kElementRules) == std::size(kIntElements));

bool HoldsControlCharacter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
}

// The reason the contents cannot be a profile, naming the element; empty when they can.
std::string ElementOutOfRange(const ProFileContents& read) {
    if (HoldsControlCharacter(read.name)) {
        return "element 1 (the name) holds control characters";
    }
    for (std::size_t i = 0; i < std::size(kIntElements); ++i) {
        const std::int32_t value = read.settings.*kIntElements[i];
        if (value < 0 || value > kElementRules[i].maximum) {
            return "element " + std::to_string(i + 2) + " (" + kElementRules[i].what + ") is " +
                   std::to_string(value) + ", outside 0.." +
                   std::to_string(kElementRules[i].maximum);
        }
    }
    for (std::size_t b = 0; b < kScreenButtonCount; ++b) {
        if (HoldsControlCharacter(read.settings.buttonTexts[b])) {
            return "element " + std::to_string(18 + b) + " (the text of Button " +
                   std::to_string(b + 1) + ") holds control characters";
        }
        const ProFileButton& button = read.buttons[b];
        if (HoldsControlCharacter(button.macroName)) {
            return "element " + std::to_string(27 + 2 * b) + " (the last macro of Button " +
                   std::to_string(b + 1) + ") holds control characters";
        }
        if (button.item < 0 || button.item > 13) {
            return "element " + std::to_string(28 + 2 * b) + " (the function item of Button " +
                   std::to_string(b + 1) + ") is " + std::to_string(button.item) +
                   ", outside 0..13";
        }
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> SerializeProFile(const ProFileContents& contents) {
    ArchiveWriter out;
    out.PutText(contents.name);
    for (const auto field : kIntElements) {
        out.PutInt32(contents.settings.*field);
    }
    for (const auto& text : contents.settings.buttonTexts) {
        out.PutText(text);
    }
    for (const auto& button : contents.buttons) {
        out.PutText(button.macroName);
        out.PutInt32(button.item);
    }
    return out.Bytes();
}

ProFileResult ParseProFile(const std::uint8_t* data, std::size_t size, ProFileContents& out) {
    ArchiveReader in(data, size);
    ProFileContents read;
    in.GetText(read.name);
    for (const auto field : kIntElements) {
        in.GetInt32(read.settings.*field);
    }
    for (auto& text : read.settings.buttonTexts) {
        in.GetText(text);
    }
    for (auto& button : read.buttons) {
        in.GetText(button.macroName);
        in.GetInt32(button.item);
    }
    if (in.Failed()) {
        return {false, {"%1", {in.Error()}}};
    }
    if (std::string reason = ElementOutOfRange(read); !reason.empty()) {
        return {false, {"%1", {std::move(reason)}}};
    }
    out = std::move(read);
    return {true, {}};
}

ProFileResult WriteProFile(const std::filesystem::path& path, const ProFileContents& contents) {
    const std::vector<std::uint8_t> bytes = SerializeProFile(contents);
    UiText error;
    if (!ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     error)) {
        return {false, error};
    }
    return {true, {}};
}

ProFileResult ReadProFile(const std::filesystem::path& path, ProFileContents& out) {
    std::string bytes;
    if (const FileRead read = ReadWholeFile(path, kMaxProFileBytes, bytes); read != FileRead::kOk) {
        return {false,
                {ZUL_TEXT("core", "the file %1"), {DescribeFileRead(read, kMaxProFileBytes)}}};
    }
    return ParseProFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
}

}  // namespace zul
