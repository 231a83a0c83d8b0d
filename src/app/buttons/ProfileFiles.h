// SPDX-License-Identifier: GPL-2.0-or-later
// SAVE and LOAD of profile files (".pro") in the main window: the desktop's
// file dialogs, and every failure told in the skinned message box.
#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace zul::app {

class SectionHost;

enum class FileOutcome { kCancelled, kDone, kFailed };

// Asks for a file name: an empty text cancels. Replaceable for tests.
using FileDialogRunner = std::function<QString(QWidget* parent, bool save)>;
void SetFileDialogRunner(FileDialogRunner runner);
// The desktop's dialogs: filter "DUV Files (*.pro)", default suffix ".pro",
// default name "ZULprofile", in ProfileFileFolder(); SAVE asks before it
// overwrites.
QString RunProfileFileDialog(QWidget* parent, bool save);
void ConfigureProfileFileDialog(QFileDialog& dialog, bool save);

// Where the dialogs open: the folder of the last profile file chosen in this
// session while it exists, else the user's documents folder, else home. The
// process's working directory plays no part.
QString ProfileFileFolder();
// Forgets the last folder (a new session, for tests).
void ForgetProfileFileFolder();

// The LOAD and SAVE buttons: dialog and file. The window then shows the
// editor again and clears the button's pressed look (follow-up 66 / 67).
FileOutcome SaveProfileFile(SectionHost& host);
FileOutcome LoadProfileFile(SectionHost& host);

// The same without the dialog.
FileOutcome SaveProfileTo(SectionHost& host, const QString& path);
// Nothing changes unless the whole file is a valid profile file.
FileOutcome LoadProfileFrom(SectionHost& host, const QString& path);

}  // namespace zul::app
