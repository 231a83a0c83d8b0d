// SPDX-License-Identifier: GPL-2.0-or-later
// The skin tests that need a real X server (run under Xvfb with the xcb
// platform): grabs, focus, keyboard delivery, popups and window placement.
#include <QApplication>

namespace zul::skin::test {
int RunDialogKeyTests(int argc, char** argv);
int RunPopupTests(int argc, char** argv);
}  // namespace zul::skin::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace zul::skin::test;
    int failures = 0;
    for (auto* run : {RunDialogKeyTests, RunPopupTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
