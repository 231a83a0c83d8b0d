// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's sections, advice panel and profile-file commands, each
// from its own folder, put together for the window.
#pragma once

#include "app/main/Section.h"

namespace zul::app {

MainWindowSections MakeMainWindowSections();

}  // namespace zul::app
