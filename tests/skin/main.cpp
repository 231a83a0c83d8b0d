// SPDX-License-Identifier: GPL-2.0-or-later
// The skin tests run on Qt's offscreen platform, one QtTest class per group.
#include <QApplication>

namespace zul::skin::test {
int RunButtonTests(int argc, char** argv);
int RunValueTests(int argc, char** argv);
int RunListTests(int argc, char** argv);
int RunMessageBoxTests(int argc, char** argv);
int RunCompareTests(int argc, char** argv);
int RunDeliveryTests(int argc, char** argv);
int RunSkinContentTests(int argc, char** argv);
int RunControlTests(int argc, char** argv);
}  // namespace zul::skin::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace zul::skin::test;
    int failures = 0;
    for (auto* run : {RunButtonTests, RunValueTests, RunListTests, RunMessageBoxTests,
                      RunCompareTests, RunDeliveryTests, RunSkinContentTests, RunControlTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
