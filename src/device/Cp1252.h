// Text conversions of profile names: the host writes names in the system's
// ANSI code page (Windows-1252 here) and reads them back as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// UTF-16 to Windows-1252; characters the code page lacks become '?'.
// Writes at most `capacity` bytes and returns how many it wrote.
std::size_t Utf16ToCp1252(std::u16string_view text, std::uint8_t* out, std::size_t capacity);

// Windows-1252 to UTF-16.
std::u16string Cp1252ToUtf16(std::string_view bytes);

// UTF-8 to UTF-16; a malformed or cut sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// UTF-16 to UTF-8 (for printing); an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace zul
