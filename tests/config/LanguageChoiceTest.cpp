// SPDX-License-Identifier: GPL-2.0-or-later
// Which shipped language the environment asks for.
#include <gtest/gtest.h>

#include <array>

#include "config/LanguageChoice.h"

namespace zul::config {
namespace {

TEST(LanguageChoice, FollowsTheVariablesInTheirOrder) {
    constexpr std::array<std::string_view, 2> kShipped = {"en", "de"};
    struct Case {
        LanguageEnvironment environment;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{"de", "", "", ""}, "de"},
        // LANGUAGE counts also under the C locale.
        {{"de", "C", "", ""}, "de"},
        {{"fr:de:en", "", "", ""}, "de"},
        {{"fr:en:de", "", "", ""}, "en"},
        {{"de_AT.UTF-8", "", "", ""}, "de"},
        {{"DE@euro", "", "", ""}, "de"},
        // No shipped entry in LANGUAGE: the locale decides.
        {{"fr:it", "", "de_DE.UTF-8", ""}, "de"},
        {{"::", "", "", "de_CH.UTF-8"}, "de"},
        // LC_ALL before LC_MESSAGES before LANG; the first set one decides.
        {{"", "C", "de_DE.UTF-8", ""}, "en"},
        {{"", "", "de_DE.UTF-8", "en_GB.UTF-8"}, "de"},
        {{"", "", "", "POSIX"}, "en"},
        {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickLanguage(c.environment, kShipped), c.expected)
            << "LANGUAGE=" << c.environment.language << " LC_ALL=" << c.environment.lcAll
            << " LC_MESSAGES=" << c.environment.lcMessages << " LANG=" << c.environment.lang;
    }
}

}  // namespace
}  // namespace zul::config
