// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/Diagnostics.h"

#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "app/main/WindowServices.h"
#include "device/BuildConfig.h"

namespace zul::app {

void SayOnStderr(const QString& text) {
    // Encoded in the local 8-bit encoding for the terminal. Written with fwrite as bytes, so a %
    // in the text is not read as a format.
    const QByteArray line = QStringLiteral("zul-config: %1\n").arg(text).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

bool StderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void ShowStartFailureBox(const QString& text, bool boxes) {
    // The box needs the GUI, and a screen someone looks at (not Qt's
    // offscreen platform of scripted runs).
    const QString platform = QGuiApplication::platformName();
    // No box when boxes is false or a terminal shows stderr. Nor is one shown without a
    // QApplication (widgets need one) or on the offscreen or minimal platforms.
    if (!boxes || StderrIsTerminal() ||
        qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
        platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return;
    }
    // The product name is copied with its size, not read up to a terminating zero.
    const QString product = QString::fromLatin1(config::kProductName.data(),
                                                static_cast<int>(config::kProductName.size()));
    WindowServices().ShowMessage(nullptr, nullptr, product, text);
}

void SayStartFailure(const QString& text, bool boxes) {
    // Standard error always comes first; the box is added only under ShowStartFailureBox's
    // conditions.
    SayOnStderr(text);
    ShowStartFailureBox(text, boxes);
}

}  // namespace zul::app
