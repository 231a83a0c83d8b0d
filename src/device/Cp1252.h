// SPDX-License-Identifier: GPL-2.0-or-later
// Text conversions of profile names: the host writes names in Windows-1252
// and reads them back in the same code page; names another program stored as
// UTF-8 are recognised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// UTF-16 to Windows-1252; characters the code page lacks become '?'.
// Writes at most `capacity` bytes and returns how many it wrote.
std::size_t Utf16ToCp1252(std::u16string_view text, std::uint8_t* out, std::size_t capacity);

// Whether Windows-1252 holds the character (a surrogate never).
bool Cp1252Holds(char16_t c);

// Windows-1252 to UTF-16.
std::u16string Cp1252ToUtf16(std::string_view bytes);

// The name a mouse stores, as text: Windows-1252, unless the bytes read as a
// UTF-8 name another program stored: well-formed, with at least one
// multi-byte character, each of them an accented Latin letter, a Greek or
// Cyrillic letter or a punctuation or currency sign, and none of them bytes
// that Windows-1252 shows as a letter and a letter ("ßœ" stays "ßœ"). `cut`
// says that the bytes were cut from a longer name, so that a multi-byte
// character cut in two at the end is dropped.
std::u16string StoredNameToUtf16(std::string_view bytes, bool cut);

// UTF-8 to UTF-16; a malformed or cut sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// UTF-16 to UTF-8 (for printing); an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace zul
