// SPDX-License-Identifier: GPL-2.0-or-later
// What zul-config says on its standard error, in the user's language.
#pragma once

#include <QString>

namespace zul::app {

// Writes "zul-config: `text`" and a line end to the standard error.
void SayOnStderr(const QString& text);

}  // namespace zul::app
