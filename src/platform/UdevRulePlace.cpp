// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/UdevRulePlace.h"

#include "device/UiText.h"

#ifndef ZUL_SOURCE_UDEV_RULE
#define ZUL_SOURCE_UDEV_RULE "packaging/70-quorvane-zul.rules"
#endif

namespace zul::platform {

std::vector<std::filesystem::path> UdevRuleFolders() {
    // These are searched in this order: local rules in /etc, runtime rules in /run, then the
    // packaged folders. The first folder holding the rule wins.
    return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d",
            "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
}

std::filesystem::path FindInstalledUdevRule(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        std::error_code error;
        const std::filesystem::path rule = folder / kUdevRuleName;
        // The error_code form does not throw, so a folder that is missing or unreadable is simply
        // skipped.
        if (std::filesystem::is_regular_file(rule, error)) {
            return rule;
        }
    }
    return {};
}

std::filesystem::path SourceUdevRule() {
    // This path is relative to the working directory unless the build defines an absolute one.
    return ZUL_SOURCE_UDEV_RULE;
}

std::string UdevRuleAdvice(const std::filesystem::path& installedRule,
                           const std::filesystem::path& sourceRule,
                           std::string (*quote)(const std::string&),
                           std::string (*say)(const char* text)) {
    const auto said = [say](const char* text) {
        // Without a translator, the English sentence is used as it is.
        return say != nullptr ? say(text) : std::string(text);
    };
    if (!installedRule.empty()) {
        // The quoted path of the installed rule is filled in for %1.
        return FillText(said(ZUL_TEXT("zulctl",
                                      "The udev rule is in place (%1): unplug the "
                                      "mouse and plug it in again.\n")),
                        {quote(installedRule.string())});
    }
    // Only the leading sentence goes through say; the shell commands stay untranslated so they can
    // be pasted. The rule is copied to /etc/udev/rules.d, the first of UdevRuleFolders, so
    // FindInstalledUdevRule finds it there.
    return said(ZUL_TEXT("zulctl", "Install the udev rule, then plug the mouse in again:\n")) +
           "  sudo cp " + quote(sourceRule.string()) +
           " /etc/udev/rules.d/\n"
           "  sudo udevadm control --reload && sudo udevadm trigger\n";
}

}  // namespace zul::platform
