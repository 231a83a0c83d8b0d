// SPDX-License-Identifier: GPL-2.0-or-later
// The window tests run under a QApplication on the platform the environment names.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
