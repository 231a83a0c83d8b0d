// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ParseErrors.h"

#include <QCoreApplication>
#include <regex>
#include <vector>

#include "cli/CliContext.h"
#include "i18n/Translations.h"

namespace zul::cli {

namespace {

// The test is on the error's dynamic type, so subclasses of Kind match too.
template <typename Kind>
bool Is(const CLI::ParseError& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

// One way the parser words a complaint: its kind, the English it gives, and
// the sentence said instead, whose %1, %2, ... take the English's groups.
struct Wording {
    // This chooses which parser errors the entry can apply to.
    bool (*kind)(const CLI::ParseError&);
    // This regex must match the whole of what(), not just part of it.
    const char* english;
    // This is the source text, looked up in the "zulctl" context only when used.
    const char* text;  // QT_TRANSLATE_NOOP("zulctl", ...)
};

// The first entry whose kind and pattern both match wins, so order matters. "A subcommand is
// required" comes before "(.+) is required", which would also match that text and give a worse
// sentence.
const Wording kWordings[] = {
    {Is<CLI::RequiredError>, "A subcommand is required",
     QT_TRANSLATE_NOOP("zulctl", "a command is missing.")},
    {Is<CLI::RequiredError>, "(.+) is required", QT_TRANSLATE_NOOP("zulctl", "%1 must be given.")},
    {Is<CLI::ExtrasError>, "The following argument was not expected: (.*)",
     QT_TRANSLATE_NOOP("zulctl", "this argument is not expected here: %1.")},
    {Is<CLI::ExtrasError>, "The following arguments were not expected: (.*)",
     QT_TRANSLATE_NOOP("zulctl", "these arguments are not expected here: %1.")},
    {Is<CLI::ValidationError>, "(.+): Value (.*) not in range (\\S+) to (\\S+)",
     QT_TRANSLATE_NOOP("zulctl", "%1 must be a whole number from %3 to %4 (got '%2').")},
    {Is<CLI::ValidationError>, "(.+): File does not exist: (.*)",
     QT_TRANSLATE_NOOP("zulctl", "%1: there is no file '%2'.")},
    {Is<CLI::ValidationError>, "(.+): File is actually a directory: (.*)",
     QT_TRANSLATE_NOOP("zulctl", "%1: '%2' is a folder, not a file.")},
    {Is<CLI::ConversionError>, "Could not convert: (.+) = (.*)",
     QT_TRANSLATE_NOOP("zulctl", "%1 does not take '%2'.")},
    {Is<CLI::ConversionError>, "The value (.+) is not an allowed value for (.+)",
     QT_TRANSLATE_NOOP("zulctl", "%2 does not take '%1'.")},
    {Is<CLI::ConversionError>, "(.+): too many inputs for a flag",
     QT_TRANSLATE_NOOP("zulctl", "%1 is a switch and takes no value.")},
    {Is<CLI::ConversionError>, "(.+): Should be true/false or a number",
     QT_TRANSLATE_NOOP("zulctl", "%1 takes true, false or a number.")},
    {Is<CLI::ArgumentMismatch>, "(.+): \\d+ required .* missing",
     QT_TRANSLATE_NOOP("zulctl", "%1 needs a value.")},
    {Is<CLI::ArgumentMismatch>, "(.+): At Most (\\d+) required but received (\\d+)",
     QT_TRANSLATE_NOOP("zulctl", "%1 takes at most %2 values (got %3).")},
    {Is<CLI::ArgumentMismatch>, "(.+): At Least (\\d+) required but received (\\d+)",
     QT_TRANSLATE_NOOP("zulctl", "%1 takes at least %2 values (got %3).")},
    {Is<CLI::ArgumentMismatch>, "Expected exactly (\\d+) arguments to (.+), got (\\d+)",
     QT_TRANSLATE_NOOP("zulctl", "%2 takes exactly %1 values (got %3).")},
    {Is<CLI::ArgumentMismatch>, "Expected at least (\\d+) arguments to (.+), got (\\d+)",
     QT_TRANSLATE_NOOP("zulctl", "%2 takes at least %1 values (got %3).")},
    {Is<CLI::ArgumentMismatch>, "(.+) was given a disallowed flag override",
     QT_TRANSLATE_NOOP("zulctl", "%1 takes no value.")},
    {Is<CLI::RequiresError>, "(.+) requires (.+)", QT_TRANSLATE_NOOP("zulctl", "%1 needs %2.")},
    {Is<CLI::ExcludesError>, "(.+) excludes (.+)",
     QT_TRANSLATE_NOOP("zulctl", "%1 cannot be used together with %2.")},
};

// A complaint worded in no way above: its kind, and the parser's English.
struct Kind {
    bool (*kind)(const CLI::ParseError&);
    const char* text;
};

// These are fallbacks for a kind whose English matched no pattern above. The whole English text
// goes in as %1.
const Kind kKinds[] = {
    {Is<CLI::RequiredError>, QT_TRANSLATE_NOOP("zulctl", "something required is missing: %1.")},
    {Is<CLI::ExtrasError>, QT_TRANSLATE_NOOP("zulctl", "arguments that are not expected: %1.")},
    {Is<CLI::ValidationError>, QT_TRANSLATE_NOOP("zulctl", "a value is not allowed: %1.")},
    {Is<CLI::ConversionError>, QT_TRANSLATE_NOOP("zulctl", "a value cannot be read: %1.")},
    {Is<CLI::ArgumentMismatch>, QT_TRANSLATE_NOOP("zulctl", "a wrong number of values: %1.")},
    {Is<CLI::RequiresError>, QT_TRANSLATE_NOOP("zulctl", "an option needs another: %1.")},
    {Is<CLI::ExcludesError>, QT_TRANSLATE_NOOP("zulctl", "options that exclude each other: %1.")},
};

// The words the parser did not expect, in the order they were typed (its own
// message may list them backwards): kept by the command or, as the commands
// pass what they do not take on to the program, by a level above it.
std::string UnexpectedWords(const CLI::App& command) {
    std::string words;
    // The walk goes from the given command up through its parents. It stops at the first level
    // that holds leftover words, so words are never gathered from two levels.
    for (const CLI::App* level = &command; level != nullptr && words.empty();
         level = level->get_parent()) {
        for (const std::string& word : level->remaining()) {
            // Words are joined with single spaces in their stored order.
            words += (words.empty() ? "" : " ") + word;
        }
    }
    return words;
}

}  // namespace

std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& command) {
    const std::string english = error.what();
    for (const Wording& wording : kWordings) {
        std::smatch groups;
        // The kind is tested first, so a regex is built only for entries of this error's kind. A
        // new std::regex is compiled on each such test.
        if (!wording.kind(error) ||
            !std::regex_match(english, groups, std::regex(wording.english))) {
            continue;
        }
        // Group 0, the whole match, is dropped so group 1 fills %1. "Could not convert: --dpi =
        // abc" gives {"--dpi", "abc"}, which becomes "--dpi does not take 'abc'."
        std::vector<std::string> args(groups.begin() + 1, groups.end());
        // For unexpected arguments, the parser's own list is replaced by the typed-order words. If
        // no level holds any, the regex group is kept.
        if (Is<CLI::ExtrasError>(error)) {
            if (std::string words = UnexpectedWords(command); !words.empty()) {
                args = {words};
            }
        }
        return zul::FillText(zul::i18n::TrUtf8("zulctl", wording.text), args);
    }
    for (const Kind& kind : kKinds) {
        if (kind.kind(error)) {
            return Fill(zul::i18n::TrUtf8("zulctl", kind.text), {english});
        }
    }
    // This is reached only by an error of none of the listed kinds.
    return Fill(zul::i18n::TrUtf8("zulctl", "the command line cannot be read: %1."), {english});
}

}  // namespace zul::cli
