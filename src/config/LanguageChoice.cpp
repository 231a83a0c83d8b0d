// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace zul::config {

// Cuts the name at the first '_', '.' or '@' and lowercases it, so "de_AT.UTF-8" gives "de" and
// "de@euro" gives "de". A name without any of those is kept whole. Each char goes through unsigned
// char, so bytes above 127 reach tolower as non-negative values. "C.UTF-8" becomes "c" and then
// empty.
std::string LanguageCode(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") {
        return {};
    }
    return code;
}

namespace {

// The shipped language of one entry; "en" for the C locale; empty when the
// entry asks for a language that is not shipped.
std::string Match(std::string_view entry, std::span<const std::string_view> shipped) {
    const std::string code = LanguageCode(entry);
    // An empty code means the C or POSIX locale, or an entry such as "_AT" that names no language.
    // Like "en", it ends in English without looking at the shipped list.
    if (code.empty() || code == "en") {
        return "en";
    }
    const bool found = std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    return found ? code : std::string();
}

}  // namespace

std::string PickLanguage(const LanguageEnvironment& environment,
                         std::span<const std::string_view> shipped) {
    std::string_view list = environment.language;
    // Splits LANGUAGE at colons. Empty entries, as in "de::fr", and entries that are not shipped
    // are skipped, so "xx:fr" picks "fr" when "fr" is shipped.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry.empty()) {
            continue;
        }
        std::string match = Match(entry, shipped);
        if (!match.empty()) {
            return match;
        }
    }
    // Only the first non-empty variable counts. LC_ALL=xx with LANG=de still gives "en", because
    // an unshipped code here falls back to English and is not passed on to the next variable.
    for (const std::string* locale :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!locale->empty()) {
            std::string match = Match(*locale, shipped);
            return match.empty() ? "en" : match;
        }
    }
    return "en";
}

}  // namespace zul::config
