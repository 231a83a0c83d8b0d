// SPDX-License-Identifier: GPL-2.0-or-later
// Profile files (".pro"): one profile as the window shows it, in 44 archive
// elements. A file is read whole and taken only when every element is there.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ProfileSettings.h"
#include "device/UiText.h"

namespace zul {

inline constexpr std::u16string_view kProFileExtension = u".pro";
inline constexpr std::u16string_view kProFileDefaultName = u"ZULprofile";
inline constexpr std::u16string_view kProFileFilter = u"DUV Files (*.pro)|*.pro||";
inline constexpr char kInvalidProFileMessage[] =
    ZUL_TEXT("core", "This file is not a valid profile file.");
// Real files are a few hundred bytes.
inline constexpr std::size_t kMaxProFileBytes = 1 << 20;

struct ProFileButton {
    std::u16string macroName;  // last macro assigned from the popup menu; may be empty
    std::int32_t item = 13;    // function item 0..12, 13 = none
    bool operator==(const ProFileButton&) const = default;
};

struct ProFileContents {
    std::u16string name;
    CurrentSettings settings;  // its name field is not part of the file
    std::array<ProFileButton, kScreenButtonCount> buttons;
    bool operator==(const ProFileContents&) const = default;
};

std::vector<std::uint8_t> SerializeProFile(const ProFileContents& contents);

struct ProFileResult {
    bool ok = false;
    // The reason, when not ok: a text to translate, or the reader's own
    // words (which have no translation) as its one value.
    UiText error;
};
// Fills `out` only when the whole layout could be read and every element can
// be a profile's: flags 0 or 1, numbers within the mouse's fields (0..255, or
// 0..65535 for CPI and report rate), items 0..13, texts without control
// characters. `error` names the first element that is not.
ProFileResult ParseProFile(const std::uint8_t* data, std::size_t size, ProFileContents& out);

// Files: the write replaces the file only once it is complete; the read
// leaves `out` alone unless the file is a valid profile file.
ProFileResult WriteProFile(const std::filesystem::path& path, const ProFileContents& contents);
ProFileResult ReadProFile(const std::filesystem::path& path, ProFileContents& out);

}  // namespace zul
