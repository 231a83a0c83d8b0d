// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/SignalEnd.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/shell/Diagnostics.h"
#include "device/ProcessFlags.h"
#include "i18n/Translations.h"
#include "platform/SignalPipe.h"
#include "skin/SkinMessageBox.h"

namespace zul::app {

std::unique_ptr<platform::SignalPipe> CatchEndSignals() {
    std::string error;
    auto pipe = platform::SignalPipe::Catch({SIGTERM, SIGINT, SIGHUP}, error);
    if (!pipe) {
        SayOnStderr(i18n::Tr("Program", "%1: a signal ends the program at once")
                        .arg(QString::fromStdString(error)));
    }
    return pipe;
}

SignalEnd::SignalEnd(QWidget& window, platform::SignalPipe& pipe) : SignalEnd(window) {
    pipe_ = &pipe;
    // A signal that came before (while the window was being built) is read at once.
    notifier_ = new QSocketNotifier(pipe_->ReadFd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalEnd::OnSignal);
}

SignalEnd::SignalEnd(QWidget& window) : window_(window) {
    retry_.setInterval(kSignalEndRetryMs);
    connect(&retry_, &QTimer::timeout, this, &SignalEnd::Step);
}

SignalEnd::~SignalEnd() = default;

void SignalEnd::OnSignal() {
    const std::string signals = pipe_->Take();
    if (signals.empty()) {
        return;
    }
    EndAsCancel(platform::SignalName(static_cast<unsigned char>(signals.back())));
}

void SignalEnd::EndAsCancel(const std::string& why) {
    if (retry_.isActive()) {
        return;
    }
    SayOnStderr(i18n::Tr("Program", "%1: closing as CANCEL does").arg(QString::fromStdString(why)));
    retry_.start();
    Step();
}

void SignalEnd::Step() {
    if (!window_.isVisible()) {
        retry_.stop();  // the main window has closed: the program ends
        return;
    }
    // A popup first, then the dialogs above the main window, top first, then
    // the main window itself (its close is CANCEL's). One a step.
    QWidget* top = QApplication::activePopupWidget();
    if (top == nullptr) {
        top = QApplication::activeModalWidget();
    }
    if (top == nullptr) {
        top = &window_;
    }
    if (top->close() || !top->isVisible()) {
        return;
    }
    // Refused: a save or a firmware upgrade runs (a rename only ends itself).
    const auto* box = dynamic_cast<const skin::SkinMessageBox*>(top);
    const bool saving = Flags().saveInProgress != 0;
    if (!saidWaiting_ && (saving || (box != nullptr && box->IsBusy()))) {
        saidWaiting_ = true;
        SayOnStderr(
            saving ? i18n::Tr("Program", "the program ends when the save to the mouse has ended")
                   : i18n::Tr("Program", "the program ends when the firmware upgrade has ended"));
    }
}

}  // namespace zul::app
