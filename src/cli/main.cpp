// zulctl: the command-line tool for the Quorvane Zul.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliContext.h"
#include "platform/DiskSync.h"
#include "device/BuildConfig.h"

using namespace zul::cli;

int main(int argc, char** argv) {
    zul::platform::InstallDiskSync();
    CLI::App app{"zulctl: configure the Quorvane Zul mouse from the command line", "zulctl"};
    app.require_subcommand(1);
    app.set_version_flag("--version", "zulctl " + std::to_string(zul::config::kSoftwareMajor) +
                                          "." + std::to_string(zul::config::kSoftwareMinor) + "." +
                                          std::to_string(zul::config::kSoftwarePatch));
    // Global options are also taken after the command: `zulctl info --json`.
    app.fallthrough();

    CliOptions options;
    std::string simulateFile;
    // --simulate alone starts the virtual mouse from its defaults;
    // --simulate=FILE keeps its state in FILE between runs.
    auto* simulate = app.add_option("--simulate", simulateFile,
                                    "Use the built-in virtual mouse (state kept in FILE if given)")
                         ->expected(0, 1)
                         ->type_name("FILE");
    app.add_flag("--trace", options.trace, "Write every feature report to standard error");
    app.add_flag("--json", options.json, "Print data as JSON");
    app.add_flag("--no-desktop", options.noDesktop,
                 "Do not apply the active profile's pointer settings to the desktop");

    CliContext context;
    Action action;
    AddDeviceCommands(app, context, action);
    AddMacroCommands(app, context, action);
    AddFirmwareCommands(app, context, action);
    AddProfileCommands(app, context, action);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }

    options.simulate = simulate->count() > 0;
    options.simulateFile = simulateFile;
    context.Configure(options);
    if (!context.Init()) {
        return kExitFailure;
    }
    return action ? context.Finish(action()) : kExitUsage;
}
