// SPDX-License-Identifier: GPL-2.0-or-later
// What zul-config says on its standard error, in the user's language.
#pragma once

#include <QString>

namespace zul::app {

// Writes "zul-config: `text`" and a line end to the standard error.
void SayOnStderr(const QString& text);

// Whether a person reads the standard error: false when the program was
// started from a desktop menu (the journal or a file takes it) or by a script.
bool StderrIsTerminal();

// A failure that ends or spoils the start, said on the standard error and,
// when no terminal shows it (StderrIsTerminal), in a skinned box too, so that
// a start from the desktop's menu does not end without a word. `boxes`
// false: standard error only (benchmark runs, which no one watches); nor is
// a box shown on Qt's offscreen platform, which no one sees.
void SayStartFailure(const QString& text, bool boxes = true);
// Only the box of SayStartFailure, for a failure already said on the
// standard error in its fixed words.
void ShowStartFailureBox(const QString& text, bool boxes = true);

}  // namespace zul::app
