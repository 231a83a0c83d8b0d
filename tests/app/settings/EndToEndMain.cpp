// SPDX-License-Identifier: GPL-2.0-or-later
// The settings sections end to end against the virtual mouse and zulctl, on
// a stand-in window and inside the real main window.
#include <QApplication>

#include "support/PrivateHome.h"

namespace zul::app::test {
int RunEndToEndTests(int argc, char** argv);
int RunInWindowTests(int argc, char** argv);
}  // namespace zul::app::test

int main(int argc, char** argv) {
    // The user's folders, the program's pointer-settings file among them,
    // are private to the run; zulctl runs in the same environment.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    const int failures =
        zul::app::test::RunEndToEndTests(argc, argv) + zul::app::test::RunInWindowTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
