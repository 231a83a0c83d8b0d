// SPDX-License-Identifier: GPL-2.0-or-later
// The windows above the main window when the program ends: message boxes,
// the macro editor, a file dialog, a popup menu. Each runs its own modal
// loop on the GUI thread's stack above the main window's, so the program
// cannot end while one of them is still open.
#pragma once

class QWidget;

namespace zul::app {

// Closes the popups and modal windows above `window`, top first, each as
// its close button would (an editor keeps nothing the user did not confirm).
// Stops at a window that refuses to close (a firmware upgrade under way) and
// at `window` itself. Returns how many were closed.
int CloseWindowsAbove(const QWidget& window);

}  // namespace zul::app
