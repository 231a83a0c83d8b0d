// SPDX-License-Identifier: GPL-2.0-or-later
// Another process's windows as any X client sees them.
#pragma once

#include <QRect>
#include <optional>

namespace zul::test {

// Where another process's mapped top-level window titled `title` is on the
// screen, found through the X server (its _NET_WM_PID and name). With
// `other` set: a window of that process whose title is not `title`.
std::optional<QRect> WindowOf(qint64 pid, const char* title, bool other = false);

}  // namespace zul::test
