// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/StateLockWait.h"

#include <QTimer>
#include <cstdio>

#include "app/shell/Diagnostics.h"
#include "app/wait/SkinSetup.h"
#include "i18n/Translations.h"
#include "platform/FileLock.h"
#include "skin/SkinMessageBox.h"
#include "skin/SkinResourceIds.h"

namespace zul::app {

namespace {

// The box's result codes: kQuit is also the Quit button's code, and kLockTaken ends the box when
// the lock is taken or a try fails for another reason.
constexpr int kLockTaken = 1;
constexpr int kQuit = 2;

}  // namespace

QString StateLockWaitText(const QString& stateFile) {
    return i18n::Tr("Program",
                    "Another program is using the virtual mouse's state file\n%1\n"
                    "The start goes on when it ends.")
        .arg(stateFile);
}

std::unique_ptr<platform::FileLock> WaitForStateLock(const std::filesystem::path& stateFile,
                                                     std::string& error, bool& quit,
                                                     const std::function<bool()>& stop) {
    quit = false;
    error.clear();
    bool busy = false;
    std::unique_ptr<platform::FileLock> lock =
        platform::FileLock::TryAcquire(stateFile, busy, error);
    // No box when the first try takes the lock, or when it fails for a reason other than another
    // program holding the lock.
    if (lock || !busy) {
        return lock;
    }
    SayOnStderr(
        i18n::Tr("Program", "waiting for another program that uses the same state file (%1)")
            .arg(QString::fromStdString(stateFile.string())));
    skin::SkinMessageBox box;
    box.SetBackground(skin::res::kMessageBoxBackground);
    box.SetImages(StandardMessageBoxImages());
    box.SetCloseImagesCompressed(false);
    box.SetCaption(i18n::Tr("Program", kStateLockCaption));
    box.SetText(StateLockWaitText(QString::fromStdString(stateFile.string())));
    // Three lines between the caption and the line above the button.
    box.SetTextMargins(32, 48);
    // The background is 358 wide and the button 49: centred.
    box.AddButton(i18n::Tr("Program", "Quit"), 154, kQuit, 30);
    QTimer poll;
    // The lambda takes lock, busy and error by reference; they outlive it because box.exec blocks
    // until the box ends. Each tick asks `stop` first, then tries the lock again.
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (stop && stop()) {
            box.done(kQuit);
            return;
        }
        lock = platform::FileLock::TryAcquire(stateFile, busy, error);
        if (lock || !busy) {
            box.done(kLockTaken);
        }
    });
    poll.start(kStateLockPollMs);
    box.exec();
    poll.stop();
    // A null lock with an empty error means the box ended without a lock and without a reason from
    // the lock, such as through Quit or `stop`. Only this case sets `quit`.
    if (!lock && error.empty()) {
        quit = true;
        error = "stopped waiting for " + stateFile.string();
    }
    return lock;
}

}  // namespace zul::app
