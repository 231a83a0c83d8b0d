// SPDX-License-Identifier: GPL-2.0-or-later
// The virtual mouse's state file is the program's alone while it runs. When
// another program holds it, the program says so in a skinned message box
// (and on standard error, for a terminal) and starts once it is free.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zul::platform {
class FileLock;
}

namespace zul::app {

inline constexpr const char* kStateLockCaption = QT_TRANSLATE_NOOP("Program", "Virtual mouse");
// How often the waiting box tries the lock again.
inline constexpr int kStateLockPollMs = 100;

// The text of the waiting box for `stateFile`.
QString StateLockWaitText(const QString& stateFile);

// Takes the lock of `stateFile` (platform::FileLock), waiting behind the box
// while another program holds it. Null with `error` set when the lock cannot
// be taken, or when the user quit waiting or `stop` (asked while waiting)
// said to (`quit` set then).
std::unique_ptr<platform::FileLock> WaitForStateLock(const std::filesystem::path& stateFile,
                                                     std::string& error, bool& quit,
                                                     const std::function<bool()>& stop = {});

}  // namespace zul::app
