// SPDX-License-Identifier: GPL-2.0-or-later
// The .rma file of one macro: tag "PELLANDRIVER", version "1001", name, event
// count, events and time offsets, strings in the FF FE FF length form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "device/FileStore.h"
#include "device/UiText.h"
#include "macro/MacroModel.h"

namespace zul {

inline constexpr std::u16string_view kRmaTag = u"PELLANDRIVER";
inline constexpr std::uint32_t kRmaVersion = 1001;
inline constexpr std::string_view kRmaExtension = ".rma";

// A name becomes a file name: empty names, names with a path separator,
// "." and "..", names with a control character (NUL, newline, escape and the
// rest of C0, DEL, C1), and names whose file name (UTF-8, with ".rma") would
// not fit the 255 bytes a Linux file name holds are refused.
bool IsValidMacroName(std::u16string_view name);
inline constexpr std::size_t kMaxFileNameBytes = 255;
// A control character, which a name never holds and a terminal must not get raw.
bool IsControlCharacter(char32_t c);

enum class RmaParse {
    kRead,     // the entry now holds the file's macro
    kIgnored,  // foreign tag, newer version, count above 200 or cut short: entry unchanged
    kRefused,  // not a regular file, or a link of another user: not read, entry unchanged
};

// Reads a file's bytes into `entry`. Nothing is read past `size`. The inner
// name replaces the entry's name only when it is a valid name. `why`
// (optional) says why a file was ignored.
RmaParse ParseMacroFile(const std::uint8_t* data, std::size_t size, MacroEntry& entry,
                        UiText* why = nullptr);
std::vector<std::uint8_t> SerializeMacroFile(const MacroEntry& entry);

// False only when the file cannot be opened; an ignored file leaves the entry
// unchanged and still counts as read. `parse` (optional) tells which, and
// `why` (optional) why a file was not read or ignored.
bool ReadMacroFile(const std::filesystem::path& path, MacroEntry& entry, RmaParse* parse = nullptr,
                   UiText* why = nullptr);

// Called after the temporary file has been written and before it replaces
// the old one; returning false stands for a write that died there.
using RmaCommitHook = CommitHook;

// Replaces the file whole through ReplaceFile, so a failed write leaves the
// old file as it was; `error` (optional) says why it failed. A new file is
// the user's alone: a macro can hold recorded keystrokes.
bool WriteMacroFile(const std::filesystem::path& path, const MacroEntry& entry,
                    const RmaCommitHook& beforeCommit = {}, UiText* error = nullptr);
// The same; on failure `error` says why, with the system's words.
bool WriteMacroFile(const std::filesystem::path& path, const MacroEntry& entry, UiText& error,
                    const RmaCommitHook& beforeCommit = {});

}  // namespace zul
