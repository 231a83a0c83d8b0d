// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl-settings-doc FORMAT TEMPLATE OUTPUT: writes TEMPLATE to OUTPUT with
// its placeholder replaced by what the settings table gives that format:
//   bash  @ZULCTL_SETTING_KEYS@  the keys of `set` as "cpi1= cpi2= ...", wrapped,
//                               in the order of the help
//         @ZULCTL_SETTING_VALUES@  case arms "key | key) values=('a' 'b') ;;"
//   zsh   the same two, the keys on one line
//   fish  @ZULCTL_SETTING_WORDS@  every "key=" and "key=value" word, quoted
//   man   @ZULCTL_SETTINGS@      the manual page's table of settings (roff)
// The build runs it for the shell completions and the manual page.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/SettingsTable.h"
#include "device/FileStore.h"
#include "platform/PosixFileSystem.h"

namespace {

using zul::cli::ProfileSetting;

std::string CompletionWords(std::size_t wrapAt, std::string_view indent) {
    std::string out;
    std::size_t lineLength = 0;
    std::vector<std::string> keys;
    for (const ProfileSetting* setting : zul::cli::HelpOrder()) {
        for (int instance = 0; instance < setting->count; ++instance) {
            keys.push_back(zul::cli::KeyOf(*setting, instance));
        }
    }
    for (const std::string& key : keys) {
        const std::string word = key + "=";
        if (!out.empty()) {
            if (wrapAt != 0 && lineLength + 1 + word.size() > wrapAt) {
                out += "\n";
                out += indent;
                lineLength = indent.size();
            } else {
                out += " ";
                ++lineLength;
            }
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

std::string Quoted(const std::string& word) {
    return "'" + word + "'";  // no value of the table holds a quote
}

// The keys whose values the completions offer, grouped by their values.
std::string ValueArms(std::string_view indent) {
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> arms;
    for (const ProfileSetting* setting : zul::cli::HelpOrder()) {
        const std::vector<std::string> values = zul::cli::CompletionValues(*setting);
        if (values.empty()) {
            continue;
        }
        auto arm = std::find_if(arms.begin(), arms.end(),
                                [&values](const auto& a) { return a.second == values; });
        if (arm == arms.end()) {
            arms.push_back({{}, values});
            arm = arms.end() - 1;
        }
        for (int instance = 0; instance < setting->count; ++instance) {
            arm->first.push_back(zul::cli::KeyOf(*setting, instance));
        }
    }
    std::string out;
    for (const auto& [keys, values] : arms) {
        out += out.empty() ? "" : "\n" + std::string(indent);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            out += (i == 0 ? "" : " | ") + keys[i];
        }
        out += ") values=(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            out += (i == 0 ? "" : " ") + Quoted(values[i]);
        }
        out += ") ;;";
    }
    return out;
}

// fish: every word `set` takes that can be offered whole.
std::string FishWords(std::string_view indent) {
    std::string out;
    for (const ProfileSetting* setting : zul::cli::HelpOrder()) {
        for (int instance = 0; instance < setting->count; ++instance) {
            const std::string key = zul::cli::KeyOf(*setting, instance);
            out += (out.empty() ? "" : " \\\n" + std::string(indent)) + Quoted(key + "=");
            for (const std::string& value : zul::cli::CompletionValues(*setting)) {
                out += " " + Quoted(key + "=" + value);
            }
        }
    }
    return out;
}

// Text for a roff line: hyphens as minus signs (so keys can be pasted), and
// no line starts with a control character.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    return out;
}

std::string ManTable() {
    std::string out;
    for (const ProfileSetting* setting : zul::cli::HelpOrder()) {
        std::string key = Roff(zul::cli::KeyOf(*setting, 0));
        std::string label(setting->label);
        if (setting->count > 1) {
            key += "\\fR..\\fB" + Roff(zul::cli::KeyOf(*setting, setting->count - 1));
            label += "s 1 to " + std::to_string(setting->count);
        }
        out += ".TP\n.B " + key + "\n\\&" + Roff(label) + ": " +
               Roff(zul::cli::ValuesHelp(*setting)) + ".\n";
    }
    if (!out.empty()) {
        out.pop_back();  // the template's line ends it
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    zul::platform::InstallFileSystem();
    if (argc != 4) {
        std::fprintf(stderr, "usage: zulctl-settings-doc bash|zsh|fish|man TEMPLATE OUTPUT\n");
        return 2;
    }
    const std::string format = argv[1];
    std::vector<std::pair<std::string, std::string>> replacements;
    if (format == "bash") {
        replacements = {{"@ZULCTL_SETTING_KEYS@", CompletionWords(80, "        ")},
                        {"@ZULCTL_SETTING_VALUES@", ValueArms("            ")}};
    } else if (format == "zsh") {
        replacements = {{"@ZULCTL_SETTING_KEYS@", CompletionWords(0, "")},
                        {"@ZULCTL_SETTING_VALUES@", ValueArms("                        ")}};
    } else if (format == "fish") {
        replacements = {{"@ZULCTL_SETTING_WORDS@", FishWords("    ")}};
    } else if (format == "man") {
        replacements = {{"@ZULCTL_SETTINGS@", ManTable()}};
    } else {
        std::fprintf(stderr, "zulctl-settings-doc: no format '%s'; use bash, zsh, fish or man\n",
                     format.c_str());
        return 2;
    }
    // Read and written as every file of ours is: regular files only, links
    // of other users refused, the output replaced atomically.
    constexpr std::size_t kTemplateLimit = 1 << 20;
    std::string page;
    const zul::FileRead read = zul::ReadWholeFile(argv[2], kTemplateLimit, page);
    if (read != zul::FileRead::kOk) {
        std::fprintf(stderr, "zulctl-settings-doc: %s %s\n", argv[2],
                     zul::DescribeFileRead(read, kTemplateLimit).c_str());
        return 1;
    }
    for (const auto& [placeholder, text] : replacements) {
        const auto at = page.find(placeholder);
        if (at == std::string::npos) {
            std::fprintf(stderr, "zulctl-settings-doc: %s has no %s\n", argv[2],
                         placeholder.c_str());
            return 1;
        }
        page.replace(at, placeholder.size(), text);
    }
    std::string error;
    if (!zul::ReplaceFile(argv[3], page, error)) {
        std::fprintf(stderr, "zulctl-settings-doc: cannot write %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    return 0;
}
