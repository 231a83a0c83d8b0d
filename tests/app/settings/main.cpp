// SPDX-License-Identifier: GPL-2.0-or-later
// The settings sections' tests, one QtTest class per section, on Qt's
// offscreen platform.
#include <QApplication>

#include "support/PrivateHome.h"

namespace zul::app::test {
int RunHardwareSectionTests(int argc, char** argv);
int RunWindowsSectionTests(int argc, char** argv);
int RunAdviceContentsTests(int argc, char** argv);
}  // namespace zul::app::test

int main(int argc, char** argv) {
    // The program's pointer-settings file goes to a private config folder.
    const zul::test::PrivateHome home;
    QApplication app(argc, argv);
    using namespace zul::app::test;
    int failures = 0;
    for (auto* run : {RunHardwareSectionTests, RunWindowsSectionTests, RunAdviceContentsTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
