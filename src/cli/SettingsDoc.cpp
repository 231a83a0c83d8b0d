// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl-settings-doc FORMAT TEMPLATE OUTPUT: writes TEMPLATE to OUTPUT with
// its placeholder replaced by what the settings table gives that format:
//   bash  @ZULCTL_SETTING_KEYS@  the keys of `set` as "cpi1= cpi2= ...", wrapped,
//                               in the order of the help
//   zsh   @ZULCTL_SETTING_KEYS@  the same on one line
//   man   @ZULCTL_SETTINGS@      the manual page's table of settings (roff)
// The build runs it for the shell completions and the manual page.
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
        std::fprintf(stderr, "usage: zulctl-settings-doc bash|zsh|man TEMPLATE OUTPUT\n");
        return 2;
    }
    const std::string format = argv[1];
    std::string placeholder = "@ZULCTL_SETTING_KEYS@";
    std::string text;
    if (format == "bash") {
        text = CompletionWords(80, "        ");
    } else if (format == "zsh") {
        text = CompletionWords(0, "");
    } else if (format == "man") {
        placeholder = "@ZULCTL_SETTINGS@";
        text = ManTable();
    } else {
        std::fprintf(stderr, "zulctl-settings-doc: no format '%s'; use bash, zsh or man\n",
                     format.c_str());
        return 2;
    }
    // Read and written as every file of ours is: regular files only, links
    // of other users refused, the output replaced atomically.
    constexpr std::size_t kTemplateLimit = 1 << 20;
    std::string page;
    const zul::FileRead read = zul::ReadWholeFile(argv[2], kTemplateLimit, page);
    const auto at = page.find(placeholder);
    if (read != zul::FileRead::kOk || at == std::string::npos) {
        std::fprintf(stderr, "zulctl-settings-doc: %s %s\n", argv[2],
                     read != zul::FileRead::kOk
                         ? zul::DescribeFileRead(read, kTemplateLimit).c_str()
                         : ("has no " + placeholder).c_str());
        return 1;
    }
    page.replace(at, placeholder.size(), text);
    std::string error;
    if (!zul::ReplaceFile(argv[3], page, error)) {
        std::fprintf(stderr, "zulctl-settings-doc: cannot write %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    return 0;
}
