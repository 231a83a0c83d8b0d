// SPDX-License-Identifier: GPL-2.0-or-later
// Which of the shipped languages the program speaks: the one the user chose
// in the Options section, else the first the environment asks for.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zul::config {

// The language variables, as the environment has them (empty when unset).
struct LanguageEnvironment {
    std::string language;    // LANGUAGE: a priority list, "de:fr:en"
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// The language for messages: LANGUAGE's entries in turn, then the first set
// of LC_ALL, LC_MESSAGES and LANG. An entry names a language by its code
// ("de", "de_AT.UTF-8", "de@euro"); the first whose code is shipped wins,
// "C" and "POSIX" and "en" stop the search with English. LANGUAGE is read
// also when the locale is "C", so that `LANGUAGE=de zulctl` works alone.
// Returns "en" when nothing matches.
std::string PickLanguage(const LanguageEnvironment& environment,
                         std::span<const std::string_view> shipped);

// The language code of a locale name: "de_AT.UTF-8" -> "de"; "" for "C".
std::string LanguageCode(std::string_view locale);

}  // namespace zul::config
