// SPDX-License-Identifier: GPL-2.0-or-later
// Any words as 'zulctl macro write' event words, one a line as the shell
// hands them over: a macro they make holds at most 200 events whose times
// never go back, and a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/MacroWords.h"
#include "macro/MacroModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> words;
    for (std::string word; std::getline(input, word);) {
        words.push_back(word);
    }
    auto entry = std::make_unique<zul::MacroEntry>();
    std::string error;
    if (!zul::cli::ParseMacroWords(words, *entry, error)) {
        if (error.empty()) {
            std::abort();  // a refusal always says why
        }
        return 0;
    }
    if (entry->eventCount > zul::kMaxMacroEvents) {
        std::abort();
    }
    for (std::size_t i = 1; i < entry->eventCount; ++i) {
        if (entry->offsets[i] < entry->offsets[i - 1]) {
            std::abort();
        }
    }
    return 0;
}
