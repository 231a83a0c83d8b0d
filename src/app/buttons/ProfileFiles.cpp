// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/buttons/ProfileFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <vector>

#include "app/main/Section.h"
#include "config/ProFile.h"
#include "config/ProfileEditor.h"
#include "device/FileStore.h"
#include "i18n/Translations.h"

namespace zul::app {

namespace {

// A function-local static that starts as the desktop dialog. SaveProfileFile and LoadProfileFile
// ask for paths only through it.
FileDialogRunner& Runner() {
    static FileDialogRunner runner = RunProfileFileDialog;
    return runner;
}

// A reason shown on a line of its own is a sentence: it starts with a capital.
QString AsSentence(QString reason) {
    // The guard keeps an empty reason from being indexed at position 0.
    if (!reason.isEmpty()) {
        reason[0] = reason[0].toUpper();
    }
    return reason;
}

// Lasts for the whole process and starts empty. Remembered sets it and ForgetProfileFileFolder
// clears it.
QString& LastFolder() {
    static QString folder;
    return folder;
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The dialog's answer: its folder is where the next dialog opens.
QString Remembered(const QString& path) {
    // A cancelled dialog (empty path) keeps the previous folder. absolutePath gives the file's
    // folder, so "/home/u/p/a.pro" leaves "/home/u/p".
    if (!path.isEmpty()) {
        LastFolder() = QFileInfo(path).absolutePath();
    }
    return path;
}

}  // namespace

QString ProfileFileFolder() {
    // Checked on every call, so a remembered folder deleted since falls through to documents, then
    // home.
    if (IsFolder(LastFolder())) {
        return LastFolder();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

void ForgetProfileFileFolder() {
    LastFolder().clear();
}

void SetFileDialogRunner(FileDialogRunner runner) {
    // An empty function resets the runner to the desktop dialog, so Runner() never holds an empty
    // std::function, which would throw when called.
    Runner() = runner ? std::move(runner) : FileDialogRunner(RunProfileFileDialog);
}

void ConfigureProfileFileDialog(QFileDialog& dialog, bool save) {
    dialog.setDirectory(ProfileFileFolder());
    dialog.setNameFilter(QStringLiteral("DUV Files (*.pro)"));
    dialog.setDefaultSuffix(QStringLiteral("pro"));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Only saving proposes a name. Opening accepts only a file that exists.
        dialog.selectFile(QStringLiteral("ZULprofile"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
}

QString RunProfileFileDialog(QWidget* parent, bool save) {
    QFileDialog dialog(parent);
    ConfigureProfileFileDialog(dialog, save);
    // A rejected dialog and an empty selection both give empty text, which the callers treat as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

FileOutcome SaveProfileTo(SectionHost& host, const QString& path) {
    // The editor is serialized before writing. On failure, the message carries the translated
    // error from WriteProFile.
    const ProFileContents contents = host.Editor().SaveToProFile();
    const ProFileResult result = WriteProFile(std::filesystem::path(path.toStdString()), contents);
    if (!result.ok) {
        host.ShowMessage(i18n::Tr("ProfileFiles", "SAVE"),
                         i18n::Tr("ProfileFiles", "The profile file could not be saved: %1.")
                             .arg(i18n::Tr(result.error)));
        return FileOutcome::kFailed;
    }
    return FileOutcome::kDone;
}

FileOutcome LoadProfileFrom(SectionHost& host, const QString& path) {
    // Read as every file is: a FIFO or a device at the name is refused, not waited on.
    std::string bytes;
    const FileRead read = ReadWholeFile(path.toStdString(), kMaxProFileBytes, bytes);
    // errno is taken right after the read, before any other call can change it. It is used only
    // for kCannotOpen.
    const int openError = errno;
    // A file over kMaxProFileBytes is reported as an invalid profile file, not as a file that
    // could not be opened.
    if (read == FileRead::kTooLarge) {
        host.ShowMessage(
            i18n::Tr("ProfileFiles", "LOAD"),
            i18n::Tr("ProfileFiles", "This file is not a valid profile file.\n%1.")
                .arg(i18n::Tr("ProfileFiles", "The file is far larger than any profile file")));
        return FileOutcome::kFailed;
    }
    if (read != FileRead::kOk) {
        // When the file cannot be opened, the system's text for errno is shown. Any other read
        // failure shows the read's own text, given the same byte limit.
        const QString reason = read == FileRead::kCannotOpen
                                   ? QString::fromLocal8Bit(std::strerror(openError))
                                   : i18n::Tr("ProfileFiles", "the file %1")
                                         .arg(i18n::Tr(FileReadText(read, kMaxProFileBytes)));
        host.ShowMessage(i18n::Tr("ProfileFiles", "LOAD"),
                         i18n::Tr("ProfileFiles", "The file could not be opened: %1.").arg(reason));
        return FileOutcome::kFailed;
    }
    ProFileContents contents;
    // Parsing fills a local object. The editor is touched only after the whole file has parsed.
    const ProFileResult result = ParseProFile(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size()), contents);
    if (!result.ok) {
        host.ShowMessage(i18n::Tr("ProfileFiles", "LOAD"),
                         QStringLiteral("%1\n%2.").arg(i18n::Tr("core", kInvalidProFileMessage),
                                                       AsSentence(i18n::Tr(result.error))));
        return FileOutcome::kFailed;
    }
    host.Editor().LoadFromProFile(contents);
    return FileOutcome::kDone;
}

FileOutcome SaveProfileFile(SectionHost& host) {
    // Remembered runs before the write, so the folder is kept even when saving then fails.
    const QString path = Remembered(Runner()(host.Window(), true));
    return path.isEmpty() ? FileOutcome::kCancelled : SaveProfileTo(host, path);
}

FileOutcome LoadProfileFile(SectionHost& host) {
    const QString path = Remembered(Runner()(host.Window(), false));
    return path.isEmpty() ? FileOutcome::kCancelled : LoadProfileFrom(host, path);
}

}  // namespace zul::app
