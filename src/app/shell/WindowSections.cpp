// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/WindowSections.h"

#include "app/buttons/ButtonsSection.h"
#include "app/buttons/ProfileFiles.h"
#include "app/main/OptionsSection.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/HardwareSection.h"
#include "app/settings/WindowsSection.h"

namespace zul::app {

// The four sections go into the vector in this order. The profile-file commands are lambdas around
// the free functions, so the window calls them with its own host.
MainWindowSections MakeMainWindowSections() {
    MainWindowSections parts;
    parts.sections.push_back(std::make_unique<ButtonsSection>());
    parts.sections.push_back(std::make_unique<WindowsSection>());
    parts.sections.push_back(std::make_unique<HardwareSection>());
    parts.sections.push_back(std::make_unique<OptionsSection>());
    parts.advice = std::make_unique<AdviceContents>();
    parts.loadProfileFile = [](SectionHost& host) { LoadProfileFile(host); };
    parts.saveProfileFile = [](SectionHost& host) { SaveProfileFile(host); };
    return parts;
}

}  // namespace zul::app
