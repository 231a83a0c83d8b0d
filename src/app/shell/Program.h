// zul-config put together: the mouse (real or virtual), the resource library,
// the single instance and the main window, run until the window closes.
#pragma once

#include <QStringList>

#include "app/shell/ShellOptions.h"

namespace zul::app {

// Where the device resource library is looked for: beside the program, then
// in the installed library folder.
QStringList LibraryFolders();

// Runs the program with `options`; a QApplication must exist. Returns the
// exit status.
int RunProgram(const ShellOptions& options);

}  // namespace zul::app
