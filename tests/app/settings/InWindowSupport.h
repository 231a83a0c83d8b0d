// SPDX-License-Identifier: GPL-2.0-or-later
// The settings sections inside the real main window over the virtual mouse:
// finding their controls among the window's children and waiting for the
// window to be ready.
#pragma once

#include <QtTest>

#include "../main/WindowFixture.h"
#include "app/main/WindowPointerSettings.h"
#include "app/settings/WindowsSection.h"

namespace zul::app::test {

inline constexpr int kReadyMs = 10000;

using zul::test::ById;

// Builds and starts the rig's window as WindowRig::Start does, with its
// Windows settings section telling `place` as where the values go.
inline bool StartWithPlace(zul::test::WindowRig& rig, PointerPlace place) {
    auto makeSections = [place] {
        MainWindowSections parts = MakeMainWindowSections();
        for (auto& section : parts.sections) {
            if (section->Id() == kSectionWindows) {
                section = std::make_unique<WindowsSection>(place);
            }
        }
        return parts;
    };
    rig.window = std::make_unique<MainWindow>(
        MainWindowParts{rig.backend, rig.clock, rig.pointer, rig.macros, rig.transfer, rig.services,
                        rig.library, makeSections});
    if (!rig.window->OnInitDialog()) {
        return false;
    }
    rig.window->show();
    return true;
}

}  // namespace zul::app::test
