// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/Cp1252.h"

#include <array>

namespace zul {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

std::uint8_t ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<std::uint8_t>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (cp >> 10));
        out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
    }
}

}  // namespace

std::size_t Utf16ToCp1252(std::u16string_view text, std::uint8_t* out, std::size_t capacity) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size() && written < capacity; ++i) {
        char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;  // a character outside the basic plane is one '?'
            c = u'?';
        }
        out[written++] = ToCp1252(c);
    }
    return written;
}

bool Cp1252Holds(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
        return false;
    }
    const auto byte = static_cast<char>(ToCp1252(c));
    return Cp1252ToUtf16(std::string_view(&byte, 1)) == std::u16string_view(&c, 1);
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b >= 0x80 && b <= 0x9F) {
            const char16_t mapped = kHighControls[b - 0x80];
            out += mapped != 0 ? mapped : static_cast<char16_t>(b);
        } else {
            out += static_cast<char16_t>(b);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) {
            out += kReplacement;  // cut in the middle of a character
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<std::uint8_t>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Characters a name written as UTF-8 by another program plausibly holds:
// Latin letters with accents, Greek, Cyrillic, and the general punctuation
// and currency signs ("€"). Any other decoding of bytes that also read as
// Windows-1252 letters and signs is more likely a Windows-1252 name.
bool LikelyNameCharacter(char32_t cp) {
    return (cp >= 0xA0 && cp <= 0x17F) || (cp >= 0x370 && cp <= 0x4FF) ||
           (cp >= 0x2010 && cp <= 0x20CF);
}

// Bytes 0x80..0xBF that Windows-1252 shows as letters likely after another
// letter ("Š", "œ", "µ", ...; not "Ÿ", so that UTF-8 "ß" is read as such): they
// form a plausible Windows-1252 word, not UTF-8.
bool Cp1252Letter(std::uint8_t b) {
    switch (b) {
        case 0x83:
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0xAA:
        case 0xB5:
        case 0xBA:
            return true;
        default:
            return false;
    }
}

// The length of the longest prefix of `bytes` that reads as a UTF-8 name
// (well-formed, and every multi-byte character a likely one), and whether it
// holds a multi-byte character.
std::size_t LikelyUtf8Prefix(std::string_view bytes, bool& multiByte) {
    multiByte = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        std::size_t extra = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
        } else {
            return i;
        }
        if (i + extra >= bytes.size()) {
            return i;  // cut short
        }
        char32_t cp = b & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80 || Cp1252Letter(next)) {
                return i;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates fall outside the likely characters.
        if (!LikelyNameCharacter(cp)) {
            return i;
        }
        multiByte = true;
        i += extra + 1;
    }
    return i;
}

}  // namespace

std::u16string StoredNameToUtf16(std::string_view bytes, bool cut) {
    bool multiByte = false;
    const std::size_t valid = LikelyUtf8Prefix(bytes, multiByte);
    if (multiByte && valid == bytes.size()) {
        return Utf8ToUtf16(bytes);
    }
    // A cut that split the last character leaves at most three bytes of it.
    if (cut && multiByte && bytes.size() - valid <= 3) {
        const auto lead = static_cast<std::uint8_t>(bytes[valid]);
        if (lead >= 0xC2 && lead <= 0xF4) {
            return Utf8ToUtf16(bytes.substr(0, valid));
        }
    }
    return Cp1252ToUtf16(bytes);
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace zul
