// SPDX-License-Identifier: GPL-2.0-or-later
// The Button assignments section, the macro editor and the key emulation
// dialog on Qt's offscreen platform, one QtTest class per group.
#include <QApplication>

namespace zul::app::test {
int RunEditorTests(int argc, char** argv);
int RunSectionTests(int argc, char** argv);
}  // namespace zul::app::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace zul::app::test;
    int failures = 0;
    for (auto* run : {RunEditorTests, RunSectionTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
