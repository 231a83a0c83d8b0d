// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl profile activate and watch: the mouse's active profile, switched
// quickly from a script, and followed while the owner switches it on the mouse.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/CliCommands.h"
#include "cli/FirmwareGate.h"
#include "cli/ProfileSession.h"
#include "device/ActiveProfileWatch.h"
#include "device/ProfileSequences.h"
#include "i18n/Translations.h"
#include "platform/SignalPipe.h"

namespace zul::cli {

namespace {

// Turns the 1-based profile number (already limited to 1..5 by the option's check) into the
// 0-based index the mouse and the set use, and saves only after every read has passed. It returns
// the session's exit code, or kExitFailure when the connection, the firmware gate or the settings
// read fails.
int RunActivate(CliContext& context, int profile) {
    ProfileSession session(context);
    if (!context.Connect() || RefuseIfUpgradeNeeded(context)) {
        return kExitFailure;
    }
    // Only the active profile and, unless --no-desktop is given, that one profile's settings are
    // filled in. Every other field keeps the value of a freshly made set.
    auto set = std::make_unique<DeviceProfileSet>();
    set->activeProfile = profile - 1;
    // For example, profile 3 becomes index 2, which is used both for the read from the mouse and
    // for the slot in set->profiles.
    const auto index = static_cast<std::uint8_t>(profile - 1);
    // The desktop needs the profile's pointer settings, which its first block holds.
    if (!context.Options().noDesktop) {
        // A non-zero error_code means the read failed. Because the save comes after this point, a
        // failed read returns before anything is written to the mouse.
        if (const std::error_code read =
                ReadProfileSettings(context.Connection().Link(), index, set->profiles[index])) {
            PrintError(Fill(zul::i18n::TrUtf8("zulctl",
                                              "the settings of profile %1 could not be read "
                                              "(error %2); nothing was changed. Unplug the "
                                              "mouse, plug it in again and retry."),
                            {std::to_string(profile), std::to_string(ShownErrorNumber(read))}));
            return kExitFailure;
        }
    }
    // The active profile is recorded in the command's result before the save is tried, so the
    // entry is already there when the save fails.
    context.Result()["active-profile"] = profile;
    const int saved = session.SaveActiveProfile(*set);
    // On failure the success line is skipped and the session's code is passed on unchanged.
    if (saved == kExitFailure) {
        return saved;
    }
    // The translated format must keep its %d, because printf fills it with `profile`.
    std::printf(zul::i18n::TrUtf8("zulctl", "Profile %d is the mouse's active profile.\n").c_str(),
                profile);
    return saved;
}

// A line, or a JSON object with --json, for each event; the desktop follows
// the active profile with --apply.
class WatchPrinter {
  public:
    // The printer only holds references, so `context` and `session` must outlive it. RunWatch
    // keeps all three as locals of one scope.
    WatchPrinter(CliContext& context, ProfileSession& session, bool apply)
        : context_(context), session_(session), apply_(apply) {}

    // The watch calls this for every event. Both the JSON object and the text line are built each
    // time, and --json picks which one is printed.
    void operator()(WatchEvent event, int active) {
        nlohmann::ordered_json json;
        std::string line;
        switch (event) {
            case WatchEvent::kActiveProfile:
                json["event"] = "active-profile";
                json["active-profile"] = active;
                line = Fill(zul::i18n::TrUtf8("zulctl", "Active profile: %1"),
                            {std::to_string(active)});
                if (apply_) {
                    // Each time the profile changes, Apply reads that profile's settings from the
                    // mouse again before handing them to the desktop.
                    const bool applied = Apply(active);
                    // When the settings were not applied, "desktop" is written as JSON null, so
                    // the key is present whenever --apply is given.
                    json["desktop"] = applied ? nlohmann::ordered_json(session_.DesktopName(false))
                                              : nlohmann::ordered_json();
                    line +=
                        applied
                            ? Fill(zul::i18n::TrUtf8("zulctl", " (pointer settings applied to %1)"),
                                   {session_.DesktopName(true)})
                            : zul::i18n::TrUtf8("zulctl",
                                                " (its pointer settings were not applied)");
                }
                break;
            case WatchEvent::kMouseGone:
                json["event"] = "mouse-gone";
                line = zul::i18n::TrUtf8("zulctl",
                                         "The mouse went away; waiting for it to come back.");
                break;
            case WatchEvent::kMouseBack:
                json["event"] = "mouse-back";
                line = zul::i18n::TrUtf8("zulctl", "The mouse is back.");
                break;
        }
        std::printf("%s\n", context_.Options().json ? json.dump().c_str() : line.c_str());
        // Flushing after each line lets a reader that waits on a pipe see every event as it
        // happens, not when the buffer fills.
        std::fflush(stdout);  // status bars read line by line
    }

  private:
    // Whether the pointer settings of `active` reached the desktop.
    bool Apply(int active) {
        // The set is built the same way as in RunActivate. The call fails when the read returns a
        // non-zero error_code or when ApplyPointer refuses; a failed read skips ApplyPointer.
        auto set = std::make_unique<DeviceProfileSet>();
        set->activeProfile = active - 1;
        const auto index = static_cast<std::uint8_t>(active - 1);
        if (ReadProfileSettings(context_.Connection().Link(), index, set->profiles[index]) ||
            !session_.ApplyPointer(*set, active - 1)) {
            return false;
        }
        return true;
    }

    CliContext& context_;
    ProfileSession& session_;
    bool apply_;
};

int RunWatch(CliContext& context, bool apply) {
    std::string error;
    // Signals are caught before connecting, so Ctrl+C, SIGTERM and SIGHUP end the watch through
    // the loop below. If they cannot be caught, the command fails before touching the mouse.
    const auto signals = platform::SignalPipe::Catch({SIGINT, SIGTERM, SIGHUP}, error);
    if (!signals) {
        PrintError(Fill(zul::i18n::TrUtf8("zulctl", "cannot catch Ctrl+C: %1"), {error}));
        return kExitFailure;
    }
    ProfileSession session(context);
    DeviceConnection& connection = context.Connection();
    // Having no mouse is not a failure: the watch starts without one and waits for it. The command
    // fails only when a mouse was found but could not be opened, and Connect() is then called just
    // to print the reason.
    const bool connected = connection.ConnectAndLoad(false, true, 0);
    if (!connected && (connection.LastOpenDeniedAccess() || connection.LastFoundInterface())) {
        context.Connect();  // says why the mouse that is there cannot be used
        return kExitFailure;
    }
    WatchPrinter printer(context, session, apply);
    // std::ref lets the watch call this printer itself rather than a copy of it.
    ActiveProfileWatch watch(connection, connected, std::ref(printer));
    // The watch polls this predicate and ends as soon as a caught signal is taken from the pipe. A
    // watch ended this way returns kExitOk.
    watch.Run([&signals] { return !signals->Take().empty(); });
    return kExitOk;
}

}  // namespace

// The "profile" subcommand must already have been added to `app` before this runs, because
// "activate" is attached under it.
void AddActiveProfileCommands(CLI::App& app, CliContext& context, Action& action) {
    CLI::App* profile = app.get_subcommand("profile");
    auto* activate = profile->add_subcommand(
        "activate",
        zul::i18n::TrUtf8("zulctl",
                          "Make profile N the mouse's active profile, writing no profile. Its "
                          "pointer settings are then applied to the desktop; --no-desktop leaves "
                          "the desktop alone."));
    // The value lives in a shared_ptr because the parser writes into *number during parsing, after
    // this function has returned. The lambdas keep it alive by holding their own copy of the
    // pointer.
    auto number = std::make_shared<int>(1);
    activate->add_option("N", *number, zul::i18n::TrUtf8("zulctl", "Profile 1..5"))
        ->required()
        ->check(CLI::Range(1, 5));
    // The callback runs after parsing and only stores the action, which runs later. `context` is
    // captured by reference, so it must outlive `action`.
    activate->callback([&context, &action, number] {
        action = [&context, number] { return RunActivate(context, *number); };
    });

    auto* watch = app.add_subcommand(
        "watch",
        zul::i18n::TrUtf8("zulctl",
                          "Stay connected and print a line (with --json an object) each time the "
                          "mouse's active profile changes, and when the mouse goes away and comes "
                          "back; Ctrl+C ends it"));
    // The same pattern as `number`: the flag's storage must outlive this function until the action
    // reads it.
    auto apply = std::make_shared<bool>(false);
    watch->add_flag(
        "--apply", *apply,
        zul::i18n::TrUtf8("zulctl",
                          "Apply the pointer settings of each new active profile to the desktop"));
    watch->callback([&context, &action, apply] {
        action = [&context, apply] { return RunWatch(context, *apply); };
    });
}

}  // namespace zul::cli
