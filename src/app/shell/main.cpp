// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config: the configuration program of the Quorvane Zul mouse.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/Program.h"
#include "app/shell/ShellOptions.h"
#include "device/BuildConfig.h"
#include "i18n/Translations.h"
#include "platform/PointerSettingsFile.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinImages.h"

namespace {

// The language chosen in the window before, else the environment's.
void UseStartLanguage() {
    const std::string chosen =
        zul::platform::ReadProgramLanguage(zul::platform::DefaultPointerSettingsFile());
    if (chosen.empty() || !zul::i18n::UseLanguage(chosen)) {
        zul::i18n::UseLanguage(zul::i18n::EnvironmentLanguage());
    }
}

// What `say` words, in the program's language, without a window.
std::string InStartLanguage(int argc, char** argv, const std::function<std::string()>& say) {
    const QCoreApplication core(argc, argv);
    UseStartLanguage();
    return say();
}

std::string Usage() {
    return zul::i18n::TrUtf8("Program", zul::app::ShellUsage().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zul::app::ShellParse parse = zul::app::ParseShellOptions(args);
    if (!parse.error.empty()) {
        const std::string text = InStartLanguage(argc, argv, [&] {
            return "zul-config: " + zul::i18n::TrUtf8(parse.error) + "\n" + Usage();
        });
        std::fputs(text.c_str(), stderr);
        return 2;
    }
    if (parse.options.help) {
        std::fputs(InStartLanguage(argc, argv, Usage).c_str(), stdout);
        return 0;
    }
    if (parse.options.version) {
        std::printf("zul-config %d.%d.%d\n", zul::config::kSoftwareMajor,
                    zul::config::kSoftwareMinor, zul::config::kSoftwarePatch);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane Zul"));
    // The desktop matches the windows to the launcher entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(ZUL_APP_ID));
    QApplication::setWindowIcon(zul::skin::ProgramIcon());
    UseStartLanguage();
    // Screen readers learn each skinned control's role, name and value.
    zul::skin::InstallAccessibility();
    return zul::app::RunProgram(parse.options, start);
}
