// SPDX-License-Identifier: GPL-2.0-or-later
// The settings table against what is made from it: `set` takes exactly its
// keys with their ranges, and the completions and the manual page the build
// writes list exactly those keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ProfileSettingKeys.h"
#include "cli/SettingsTable.h"

namespace {

using zul::cli::FindSetting;
using zul::cli::ParseSettingChange;
using zul::cli::SettingChange;
using zul::cli::SettingKeys;
using zul::cli::SettingKind;

// Parses `word` as a `set` argument and keeps only the verdict; the parsed change is thrown away,
// and the refusal text is handed back only when `error` is given.
bool Takes(const std::string& word, std::string* error = nullptr) {
    SettingChange change;
    std::string reason;
    const bool taken = ParseSettingChange(word, change, reason);
    // The reason is copied whether or not the word was taken, so an `error` reused across calls
    // always holds the latest call's text.
    if (error != nullptr) {
        *error = reason;
    }
    return taken;
}

// A multiset rather than a set, so a key listed twice in the table still counts twice when
// compared with the completions and the manual page.
std::multiset<std::string> TableKeys() {
    const std::vector<std::string> keys = SettingKeys();
    return {keys.begin(), keys.end()};
}

TEST(SettingsTable, SetTakesEveryKeyOfTheTableAndNoOther) {
    const std::multiset<std::string> keys = TableKeys();
    // Collapsing into a set drops repeats, so the sizes differ exactly when some key appears more
    // than once.
    ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size())
        << "a key is in the table twice";
    // Fixed words that resemble keys: wrong case, stray spaces, a missing index, leading zeros, a
    // sign or an index outside the single-digit pattern.
    std::vector<std::string> nearMisses = {
        "",        "CPI1",     "cpi",           "cpi3",     "button",
        "button0", "button01", "button10",      "button+1", "Button1",
        " name",   "name ",    "accel_enabled", "profile",  "activeProfile"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(FindSetting(key).has_value());
        // Known, whether or not it takes the value (the values are below).
        std::string error;
        // "=5" may be out of range for some keys, so only the absence of "unknown setting" is
        // checked, not acceptance.
        Takes(key + "=5", &error);
        EXPECT_EQ(error.find("unknown setting"), std::string::npos) << error;
        // Each key adds three derived misses; "cpi1" gives "cpi1x", "cpi" and "-cpi1".
        nearMisses.push_back(key + "x");
        nearMisses.push_back(key.substr(0, key.size() - 1));
        nearMisses.push_back("-" + key);
    }
    for (const std::string& key : nearMisses) {
        // A derived word can itself be a key (dropping a character may name another setting), and
        // it must then not be refused.
        if (keys.count(key) != 0) {
            continue;
        }
        SCOPED_TRACE(key);
        std::string error;
        EXPECT_FALSE(Takes(key + "=1", &error));
        // An rfind at position 0 tests that the error begins with this prefix, which names the
        // word and then lists the settings.
        EXPECT_EQ(error.rfind("unknown setting '" + key + "'. Settings: ", 0), 0u) << error;
    }
}

TEST(SettingsTable, NumbersAreTakenFromTheirMinimumToTheirMaximum) {
    struct Range {
        const char* key;
        long long minimum;
        long long maximum;
    };
    // For example, cpi1 must take 100 and 5001, refuse 99 and 5002, and name "100 to 5001" and
    // "(got '99')" when refusing.
    const Range ranges[] = {
        {"cpi1", 100, 5001}, {"cpi2", 100, 5001},     {"rate", 125, 1000},  {"brightness", 1, 10},
        {"contrast", 1, 40}, {"accel", 0, 100},       {"glideline", 0, 10}, {"steadix", 0, 10},
        {"wheel", 1, 20},    {"double-click", 0, 10}, {"pointer", 1, 11},   {"active", 1, 5},
    };
    std::set<std::string> numbers;
    for (const std::string& key : SettingKeys()) {
        const SettingKind kind = FindSetting(key)->setting->kind;
        // The kActive kind is range-checked like the plain numbers, so it needs its edges listed
        // here too.
        if (kind == SettingKind::kNumber || kind == SettingKind::kActive) {
            numbers.insert(key);
        }
    }
    std::set<std::string> listed;
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.key);
        listed.insert(range.key);
        const std::string key = range.key;
        std::string error;
        EXPECT_TRUE(Takes(key + "=" + std::to_string(range.minimum), &error)) << error;
        EXPECT_TRUE(Takes(key + "=" + std::to_string(range.maximum), &error)) << error;
        const std::string named =
            std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
        for (const long long beyond : {range.minimum - 1, range.maximum + 1}) {
            EXPECT_FALSE(Takes(key + "=" + std::to_string(beyond), &error)) << beyond;
            EXPECT_NE(error.find(named), std::string::npos) << error;
            EXPECT_NE(error.find("(got '" + std::to_string(beyond) + "')"), std::string::npos)
                << error;
        }
        // Malformed numbers are refused for every key: empty, not digits, a fraction, padding, an
        // explicit plus and hex.
        for (const char* word : {"", "x", "1.5", " 5", "5 ", "+5", "0x10"}) {
            EXPECT_FALSE(Takes(key + "=" + word)) << "'" << word << "'";
        }
    }
    // A number setting added to the table is added here with its edges.
    EXPECT_EQ(numbers, listed);
}

TEST(SettingsTable, WordsAreTakenAsTheirKindSays) {
    struct Case {
        SettingKind kind;
        std::vector<std::string> taken;
        std::vector<std::string> refused;
    };
    // Each kind has values that must be taken and values that must be refused; names take 11
    // characters but not 12.
    const Case cases[] = {
        {SettingKind::kSwitch,
         {"on", "off", "yes", "no", "true", "false", "1", "0"},
         {"", "ON", "On", "2", "enabled", " on"}},
        {SettingKind::kHand, {"left", "right"}, {"", "Left", "both", "l"}},
        {SettingKind::kButton,
         {"Left Click", "Middle Click", "Right Click", "IE Forward", "IE Backward", "Tilt Left",
          "Tilt Right", "Mouse Wheel Up", "Mouse Wheel Down", "Disable", "macro:", "macro:Fire"},
         {"", "left click", "Macro Assigned", "Fire", "macro"}},
        {SettingKind::kName, {"A", "12345678901", "Dritté"}, {"", "123456789012", "snow ☃"}},
    };
    for (const std::string& key : SettingKeys()) {
        const SettingKind kind = FindSetting(key)->setting->kind;
        // A kind counts as covered when the range test handles it or a row below lists it, so a
        // new kind fails here until cases are added.
        const bool covered = kind == SettingKind::kNumber || kind == SettingKind::kActive ||
                             std::any_of(std::begin(cases), std::end(cases),
                                         [kind](const Case& c) { return c.kind == kind; });
        EXPECT_TRUE(covered) << key << ": a kind of setting without its cases here";
        for (const Case& c : cases) {
            if (c.kind != kind) {
                continue;
            }
            for (const std::string& value : c.taken) {
                std::string error;
                EXPECT_TRUE(Takes(key + "=" + value, &error))
                    << key << "=" << value << ": " << error;
            }
            for (const std::string& value : c.refused) {
                EXPECT_FALSE(Takes(key + "=" + value)) << key << "=" << value;
            }
        }
    }
}

// Reads the whole file as bytes; a read error is flagged as a failure, yet whatever was read is
// still returned.
std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << path;
    return text.str();
}

// "cpi1= cpi2= ..." as keys.
std::multiset<std::string> CompletionKeys(const std::string& words) {
    std::multiset<std::string> keys;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        // The stream yields only non-empty words, so back() is defined; "cpi1=" becomes the key
        // "cpi1".
        EXPECT_EQ(word.back(), '=') << word;
        keys.insert(word.substr(0, word.size() - 1));
    }
    return keys;
}

TEST(SettingsTable, CompletionsOfferEveryKeyOfSetAndNoOther) {
    std::smatch match;
    const std::string bash = ReadAll(ZULCTL_BASH_COMPLETION);
    // The bash script lists its keys inside the double-quoted value of `local keys`.
    ASSERT_TRUE(std::regex_search(bash, match, std::regex("local keys=\"([^\"]*)\"")));
    EXPECT_EQ(CompletionKeys(match[1]), TableKeys());

    const std::string zsh = ReadAll(ZULCTL_ZSH_COMPLETION);
    // The zsh script lists them between "compadd -S '' --" and the following "&&".
    ASSERT_TRUE(std::regex_search(zsh, match, std::regex("compadd -S '' -- ([^&]*) &&")));
    EXPECT_EQ(CompletionKeys(match[1]), TableKeys());
}

TEST(SettingsTable, ManualPageDescribesEveryKeyOfSetAndNoOther) {
    const std::string page = ReadAll(ZULCTL_MAN_PAGE);
    const auto start = page.find("\n.SH SETTINGS\n");
    ASSERT_NE(start, std::string::npos);
    // With no later heading, end is npos, end - start overflows to a large count, and substr then
    // takes the rest of the page.
    const auto end = page.find("\n.SH ", start + 1);
    std::istringstream section(page.substr(start, end - start));
    std::multiset<std::string> keys;
    // Matches a range tag such as "button1\fR..\fBbutton9": the back-reference requires the same
    // prefix on both sides, and the range expands to button1 through button9.
    const std::regex numbered("([a-z]+)1\\\\fR\\.\\.\\\\fB\\1([0-9]+)");
    // Each setting is a tagged paragraph whose tag is its key.
    bool tag = false;
    for (std::string line; std::getline(section, line);) {
        // The key line is tested against the flag of the previous line before the flag is updated,
        // so ".B" counts only directly after ".TP".
        const bool keyLine = tag && line.starts_with(".B ");
        tag = line == ".TP";
        if (!keyLine) {
            continue;
        }
        // Keys are written with "\-" for their hyphens; "button1\fR..\fBbutton9".
        std::string key = std::regex_replace(line.substr(3), std::regex("\\\\-"), "-");
        std::smatch match;
        if (std::regex_match(key, match, numbered)) {
            for (int n = 1; n <= std::stoi(match[2]); ++n) {
                keys.insert(match[1].str() + std::to_string(n));
            }
        } else {
            keys.insert(key);
        }
    }
    EXPECT_EQ(keys, TableKeys());
    // Searches the whole page, not just the settings section.
    EXPECT_EQ(page.find("@ZULCTL"), std::string::npos) << "a placeholder was left";
}

}  // namespace
