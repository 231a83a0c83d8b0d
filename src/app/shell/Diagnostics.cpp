// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/Diagnostics.h"

#include <cstdio>

namespace zul::app {

void SayOnStderr(const QString& text) {
    const QByteArray line = QStringLiteral("zul-config: %1\n").arg(text).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace zul::app
