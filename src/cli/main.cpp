// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl: the command-line tool for the Quorvane Zul.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliContext.h"
#include "cli/ParseErrors.h"
#include "device/BuildConfig.h"
#include "i18n/Translations.h"
#include "platform/PosixFileSystem.h"

using namespace zul::cli;

namespace {

std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The command of `parent` nearest to a mistyped `word`; empty when none is near.
std::string NearestCommand(const CLI::App& parent, const std::string& word) {
    std::string best;
    std::size_t bestDistance = 3;
    for (const CLI::App* sub : parent.get_subcommands([](const CLI::App*) { return true; })) {
        const std::size_t distance = EditDistance(word, sub->get_name());
        if (distance < bestDistance || (!word.empty() && sub->get_name().starts_with(word))) {
            bestDistance = std::min(distance, bestDistance);
            best = sub->get_name();
        }
    }
    return best;
}

// "'WORD' is no command." with "Did you mean 'NEAREST'?" when one is near.
std::string NoCommand(const std::string& word, const std::string& nearest) {
    QString text = zul::i18n::Tr("zulctl", "'%1' is no command.").arg(QString::fromStdString(word));
    if (!nearest.empty()) {
        text += QLatin1Char(' ') +
                zul::i18n::Tr("zulctl", "Did you mean '%1'?").arg(QString::fromStdString(nearest));
    }
    return text.toStdString();
}

// CLI11's own words in the help, in the program's language.
void TranslateHelpLabels(CLI::App& app) {
    auto formatter = app.get_formatter();
    formatter->label("Usage", zul::i18n::TrUtf8("zulctl", "Usage"));
    formatter->label("OPTIONS", zul::i18n::TrUtf8("zulctl", "OPTIONS"));
    formatter->label("SUBCOMMAND", zul::i18n::TrUtf8("zulctl", "COMMAND"));
    formatter->label("SUBCOMMANDS", zul::i18n::TrUtf8("zulctl", "COMMANDS"));
    formatter->label("Positionals", zul::i18n::TrUtf8("zulctl", "Arguments"));
    formatter->label("REQUIRED", zul::i18n::TrUtf8("zulctl", "REQUIRED"));
    formatter->label("Excludes", zul::i18n::TrUtf8("zulctl", "Excludes"));
    formatter->label("Needs", zul::i18n::TrUtf8("zulctl", "Needs"));
    formatter->label("TEXT", zul::i18n::TrUtf8("zulctl", "TEXT"));
    formatter->label("INT", zul::i18n::TrUtf8("zulctl", "INT"));
    formatter->label("UINT", zul::i18n::TrUtf8("zulctl", "UINT"));
    formatter->label("FLOAT", zul::i18n::TrUtf8("zulctl", "FLOAT"));
    app.set_help_flag("-h,--help", zul::i18n::TrUtf8("zulctl", "Print this help message and exit"));
}

// The groups the help lists options and commands under: CLI11 names them
// "Options" and "Subcommands" when they are made; renamed once all are there.
void TranslateGroups(CLI::App& app) {
    static const std::string options = zul::i18n::TrUtf8("zulctl", "Options");
    static const std::string commands = zul::i18n::TrUtf8("zulctl", "Subcommands");
    for (CLI::Option* option : app.get_options()) {
        if (option->get_group() == "Options") {
            option->group(options);
        }
    }
    for (CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (sub->get_group() == "Subcommands") {
            sub->group(commands);
        }
        TranslateGroups(*sub);
    }
}

// After a parse error: a word that is no command of the level it stands at
// gets "did you mean"; true when one was said.
bool SuggestCommand(CLI::App& app, int argc, char** argv) {
    CLI::App* level = &app;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.starts_with("-")) {
            if (word == "--device") {
                ++i;  // its value
            }
            continue;  // an option; a value given as --option=VALUE stays with it
        }
        CLI::App* sub = nullptr;
        try {
            sub = level->get_subcommand(word);
        } catch (const CLI::OptionNotFound&) {
        }
        if (sub != nullptr) {
            level = sub;
            continue;
        }
        if (level->get_subcommands([](const CLI::App*) { return true; }).empty()) {
            return false;  // an argument of a command
        }
        const std::string nearest = NearestCommand(*level, word);
        const std::string command =
            level == &app ? std::string("zulctl help") : "zulctl help " + level->get_name();
        PrintError(NoCommand(word, nearest) + " " +
                   zul::i18n::Tr("zulctl", "Run '%1' for the commands.")
                       .arg(QString::fromStdString(command))
                       .toStdString());
        return true;
    }
    return false;
}

// The words of the command that was given ("profile import"), and its App.
CLI::App* GivenCommand(CLI::App& app, std::string& words) {
    CLI::App* command = &app;
    while (!command->get_subcommands().empty()) {
        command = command->get_subcommands().front();
        words += (words.empty() ? "" : " ") + command->get_name();
    }
    return command;
}

// The help names values as a user types them: "1..5", not "INT:INT in [1 - 5]".
void ReadableValueNames(CLI::App& app) {
    static const std::regex kRange(R"(^INT:INT in \[(-?[0-9]+) - (-?[0-9]+)\]$)");
    for (CLI::Option* option : app.get_options()) {
        std::smatch range;
        const std::string type = option->get_type_name();
        if (std::regex_match(type, range, kRange)) {
            option->option_text(range[1].str() + ".." + range[2].str());
        } else if (type == "TEXT" && option->get_positional()) {
            option->type_name("");
        }
    }
    for (CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        ReadableValueNames(*sub);
    }
}

// With --json, a command that writes tells its result as data: its text goes
// into the result's messages instead of standard output.
class CapturedOutput {
  public:
    CapturedOutput() {
        std::fflush(stdout);
        file_ = std::tmpfile();
        saved_ = file_ != nullptr ? dup(STDOUT_FILENO) : -1;
        if (saved_ >= 0) {
            dup2(fileno(file_), STDOUT_FILENO);
        }
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    ~CapturedOutput() { Lines(); }

    // Ends the capture; the lines that were printed.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        if (saved_ < 0) {
            return lines;
        }
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
        std::rewind(file_);
        std::string line;
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += static_cast<char>(c);
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        std::fclose(file_);
        return lines;
    }

  private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

bool WritesSomething(const std::string& words, const CLI::App& command) {
    static const char* const kWriting[] = {
        "set",         "backup",         "restore",        "profile export",  "profile import",
        "macro write", "firmware image", "firmware flash", "profile activate"};
    if (words == "name") {
        return command.get_option("NEW-NAME")->count() > 0;
    }
    return std::find(std::begin(kWriting), std::end(kWriting), words) != std::end(kWriting);
}

}  // namespace

int main(int argc, char** argv) {
    zul::platform::InstallFileSystem();
    // Errors are JSON from the first one on, those of the parser included.
    for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i) {
        if (std::string(argv[i]) == "--json") {
            SetJsonErrors(true);
        }
    }
    // Qt's translator, as the window has it: one catalogue of texts for both
    // programs and the core's marked texts. zulctl follows the environment.
    QCoreApplication application(argc, argv);
    // Qt sets the C library's locale from the environment; zulctl reads and
    // writes numbers and files in the "C" locale, as it did without Qt.
    std::setlocale(LC_ALL, "C");
    // With --json zulctl's output, its errors included, is data for scripts:
    // in English whatever the environment asks for.
    if (!JsonErrors()) {
        zul::i18n::UseLanguage(zul::i18n::EnvironmentLanguage());
    }
    CLI::App app{zul::i18n::TrUtf8(
                     "zulctl", "zulctl: configure the Quorvane Zul mouse from the command line"),
                 "zulctl"};
    TranslateHelpLabels(app);
    app.require_subcommand(1);
    app.set_version_flag(
        "--version",
        "zulctl " + std::to_string(zul::config::kSoftwareMajor) + "." +
            std::to_string(zul::config::kSoftwareMinor) + "." +
            std::to_string(zul::config::kSoftwarePatch),
        zul::i18n::TrUtf8("zulctl", "Display program version information and exit"));
    // Global options are also taken after the command: `zulctl info --json`.
    app.fallthrough();
    app.footer(zul::i18n::TrUtf8(
        "zulctl",
        "Exit status: 0 success; 1 the mouse, a file or the operation failed; 2 usage error; "
        "3 diff found differences; 4 the profiles were saved to the mouse but the desktop "
        "refused the pointer settings (set, name, restore, profile import, profile activate)."));

    CliOptions options;
    std::string simulateFile;
    // --simulate alone starts the virtual mouse from its defaults;
    // --simulate=FILE keeps its state in FILE between runs.
    auto* simulate =
        app.add_option(
               "--simulate", simulateFile,
               zul::i18n::TrUtf8("zulctl",
                                 "Use the built-in virtual mouse (state kept in FILE if given)"))
            ->expected(0, 1)
            ->type_name("FILE");
    app.add_flag("--trace", options.trace,
                 zul::i18n::TrUtf8("zulctl", "Write every feature report to standard error"));
    app.add_flag("--json", options.json, zul::i18n::TrUtf8("zulctl", "Print data as JSON"));
    app.add_option("--device", options.devicePath,
                   zul::i18n::TrUtf8(
                       "zulctl",
                       "The mouse to use, by the path 'zulctl list' shows (default: the first "
                       "that answers)"))
        ->type_name("PATH");
    app.add_flag(
        "--no-desktop", options.noDesktop,
        zul::i18n::TrUtf8("zulctl",
                          "Do not apply the active profile's pointer settings to the desktop"));

    CliContext context;
    Action action;
    AddDeviceCommands(app, context, action);
    AddMacroCommands(app, context, action);
    AddFirmwareCommands(app, context, action);
    AddProfileCommands(app, context, action);
    AddActiveProfileCommands(app, context, action);

    auto* help = app.add_subcommand(
        "help", zul::i18n::TrUtf8("zulctl", "Show the help of a command: zulctl help COMMAND"));
    auto helpWords = std::make_shared<std::vector<std::string>>();
    help->add_option("COMMAND", *helpWords,
                     zul::i18n::TrUtf8("zulctl", "A command, e.g. set or 'macro write'"));
    help->callback([&app, &action, helpWords] {
        action = [&app, helpWords] {
            CLI::App* level = &app;
            for (const std::string& word : *helpWords) {
                try {
                    level = level->get_subcommand(word);
                } catch (const CLI::OptionNotFound&) {
                    const std::string nearest = NearestCommand(*level, word);
                    PrintError(NoCommand(word, nearest));
                    return kExitUsage;
                }
            }
            std::printf("%s", level->help().c_str());
            return kExitOk;
        };
    });

    ReadableValueNames(app);
    TranslateGroups(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        if (!SuggestCommand(app, argc, argv)) {
            std::string words;
            const CLI::App* command = GivenCommand(app, words);
            PrintError(ParseErrorText(e, *command) + " " +
                       Fill(zul::i18n::TrUtf8("zulctl", "Run '%1' for more information."),
                            {"zulctl " + (words.empty() ? "" : words + " ") + "--help"}));
        }
        FlushErrors(kExitUsage);
        return kExitUsage;
    }

    options.simulate = simulate->count() > 0;
    options.simulateFile = simulateFile;
    context.Configure(options);
    if (help->parsed()) {
        const int code = action();  // needs no mouse
        FlushErrors(code);
        return code;
    }
    std::string words;
    const CLI::App* command = GivenCommand(app, words);
    std::unique_ptr<CapturedOutput> captured;
    if (options.json && WritesSomething(words, *command)) {
        captured = std::make_unique<CapturedOutput>();
    }
    int code = kExitFailure;
    if (context.Init()) {
        code = action ? context.Finish(action()) : kExitUsage;
    }
    if (captured) {
        nlohmann::ordered_json result;
        result["command"] = words;
        result.update(context.Result());
        result["exit-status"] = code;
        result["messages"] = captured->Lines();
        std::printf("%s\n", result.dump(2).c_str());
    }
    FlushErrors(code);
    return code;
}
