// SPDX-License-Identifier: GPL-2.0-or-later
// The command-line parser's complaints in the program's language. The parser
// words them in English; zulctl says each kind in a sentence of its own and
// keeps what the parser names (an option, a value) as it was typed.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zul::cli {

// What was wrong with the command line, as one sentence. `command` is the
// command that was given (whose unexpected words are taken in their order).
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& command);

}  // namespace zul::cli
