// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl list, info and name.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/CliCommands.h"
#include "cli/FirmwareGate.h"
#include "cli/ProfileSettingKeys.h"
#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "device/Cp1252.h"
#include "device/HidInterface.h"
#include "i18n/Translations.h"
#include "upgrade/VersionCheck.h"

namespace zul::cli {

namespace {

std::size_t Characters(const std::string& utf8) {
    // Counts code points, not bytes: each byte that is not a UTF-8 continuation byte starts a
    // character.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
    }));
}

// `text` and the spaces that fill a column of `width` characters.
std::string Padded(const std::string& text, std::size_t width) {
    const std::size_t shown = Characters(text);
    // A text wider than its column is returned whole, with no spaces, and pushes the later columns
    // right.
    return text + std::string(shown < width ? width - shown : 0, ' ');
}

// The columns of the list: a heading in the program's language widens its column.
struct ListColumns {
    // Each width is the longer of the English heading (5 for MOUSE, 6 for VENDOR, 7 for PRODUCT)
    // and the heading in the program's language.
    std::string mouse = zul::i18n::TrUtf8("zulctl", "MOUSE");
    std::string path = zul::i18n::TrUtf8("zulctl", "PATH");
    std::string vendor = zul::i18n::TrUtf8("zulctl", "VENDOR");
    std::string product = zul::i18n::TrUtf8("zulctl", "PRODUCT");
    std::string interface = zul::i18n::TrUtf8("zulctl", "INTERFACE");
    std::size_t mouseWidth = std::max<std::size_t>(5, Characters(mouse));
    std::size_t vendorWidth = std::max<std::size_t>(6, Characters(vendor));
    std::size_t productWidth = std::max<std::size_t>(7, Characters(product));

    std::string Line(const std::string& a, const std::string& b, const std::string& c,
                     const std::string& d, const std::string& e) const {
        // The path column is a fixed 48 characters and the interface column is last, so it is left
        // unpadded.
        return Padded(a, mouseWidth) + " " + Padded(b, 48) + " " + Padded(c, vendorWidth) + " " +
               Padded(d, productWidth) + " " + e;
    }
};

// Reads and prints the mouse's HID interfaces; it succeeds only when at least one is the
// configuration interface, even with --json, where the array is printed either way.
int RunList(CliContext& context) {
    HidInterfaceList list;
    EnumerateHidInterfaces(context.Backend(), config::kVendorId, config::kProductId, list);
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    std::string configuration;
    int mice = 0;
    const ListColumns columns;
    if (!context.Options().json) {
        std::printf("%s\n", columns
                                .Line(columns.mouse, columns.path, columns.vendor, columns.product,
                                      columns.interface)
                                .c_str());
    }
    for (std::size_t i = 0; i < list.count; ++i) {
        const HidInterfaceRecord& record = list.records[i];
        // Records without a path are neither listed nor counted.
        if (!record.HasPath()) {
            continue;
        }
        const std::string node = DeviceNodeFromPath(record.path);
        const auto mi = record.path.find("mi_");
        // Takes up to two characters after "mi_"; a path "...&mi_02#..." gives "02", and a path
        // without it gives an empty column.
        const std::string number = mi == std::string::npos ? "" : record.path.substr(mi + 3, 2);
        const bool isConfig = PathMatchesHardwareId(record.path);
        // Only the first configuration interface is kept for the summary line under the table.
        if (isConfig && configuration.empty()) {
            configuration = record.path;
        }
        // Configuration interfaces are numbered 1, 2, ... in list order; every other interface
        // gets 0, shown as a blank column.
        const int mouse = isConfig ? ++mice : 0;
        char vendor[8];
        char product[8];
        std::snprintf(vendor, sizeof vendor, "%04x", record.attributes.vendorId);
        std::snprintf(product, sizeof product, "%04x", record.attributes.productId);
        if (context.Options().json) {
            int interfaceNumber = 0;
            const auto [end, parsed] =
                std::from_chars(number.data(), number.data() + number.size(), interfaceNumber, 16);
            nlohmann::ordered_json entry = {
                {"path", record.path},
                {"vendor-id", record.attributes.vendorId},
                {"vendor-hex", vendor},
                {"product-id", record.attributes.productId},
                {"product-hex", product},
                {"interface", parsed == std::errc() && !number.empty()
                                  ? nlohmann::ordered_json(interfaceNumber)
                                  : nlohmann::ordered_json()},
                {"configuration", isConfig}};
            if (isConfig) {
                entry["mouse"] = mouse;
            }
            json.push_back(entry);
        } else {
            const std::string shown = isConfig ? std::to_string(mouse) : "";
            const std::string note =
                isConfig ? zul::i18n::TrUtf8("zulctl", "  (configuration interface)") : "";
            std::printf("%s\n",
                        columns.Line(shown, record.path, vendor, product, number + note).c_str());
        }
    }
    // Taken before the list is freed; the path itself was copied into the string while the records
    // were still valid.
    const bool found = !configuration.empty();
    FreeHidInterfaceList(context.Backend(), list);
    if (context.Options().json) {
        std::printf("%s\n", json.dump(2).c_str());
    } else if (found) {
        std::printf(zul::i18n::TrUtf8("zulctl", "Configuration interface: %s\n").c_str(),
                    configuration.c_str());
        // With several mice the summary names only the first configuration path and asks for
        // --device.
        if (mice > 1) {
            std::printf(
                zul::i18n::TrUtf8("zulctl", "%d mice; choose one with --device 'PATH'.\n").c_str(),
                mice);
        }
    } else {
        PrintNoMouse();
    }
    return found ? kExitOk : kExitFailure;
}

int RunInfo(CliContext& context) {
    if (!context.Connect()) {
        return kExitFailure;
    }
    HidDeviceLink& link = context.Connection().Link();
    FirmwareVersion version;
    // Both reads run whatever the other returns, so one failure still leaves the other value
    // shown.
    const std::error_code versionResult = ReadFirmwareVersion(link, version);
    std::uint8_t active = 0;
    std::uint8_t reported = 0;
    const std::error_code activeResult = ReadActiveProfile(link, active, reported);
    const VersionTexts texts = FormatVersionTexts(version);
    const std::string software = texts.software;
    // The formatted firmware text is shown without its first character; a failed read shows
    // "unknown".
    const std::string firmware = !versionResult ? texts.firmware.substr(1) : "unknown";
    // An upgrade is reported only when the version was actually read.
    const bool upgrade = !versionResult && FirmwareUpgradeNeeded(version);
    if (context.Options().json) {
        const nlohmann::ordered_json json = {
            {"software-version", software},
            {"firmware-version",
             !versionResult ? nlohmann::ordered_json(firmware) : nlohmann::ordered_json()},
            {"upgrade-needed", upgrade},
            {"active-profile",
             !activeResult ? nlohmann::ordered_json(active + 1) : nlohmann::ordered_json()}};
        std::printf("%s\n", json.dump(2).c_str());
    } else {
        std::printf(zul::i18n::TrUtf8("zulctl", "Software version: %s\n").c_str(),
                    software.c_str());
        std::printf(zul::i18n::TrUtf8("zulctl", "Firmware version: %s\n").c_str(),
                    firmware.c_str());
        std::printf(zul::i18n::TrUtf8("zulctl", "Upgrade needed:   %s\n").c_str(),
                    (upgrade ? zul::i18n::TrUtf8("zulctl", "yes (run 'zulctl firmware flash')")
                             : zul::i18n::TrUtf8("zulctl", "no"))
                        .c_str());
        if (!activeResult) {
            std::printf(zul::i18n::TrUtf8("zulctl", "Active profile:   %u\n").c_str(), active + 1u);
        } else if (activeResult == DeviceErrc::kValueOutOfRange) {
            std::printf(zul::i18n::TrUtf8(
                            "zulctl",
                            "Active profile:   unknown (the mouse reported profile %u, which does "
                            "not exist)\n")
                            .c_str(),
                        reported + 1u);
        } else {
            std::fputs(zul::i18n::TrUtf8("zulctl",
                                         "Active profile:   unknown (the mouse did not answer)\n")
                           .c_str(),
                       stdout);
        }
    }
    // Exit code 0 needs both reads to have succeeded; either failure gives kExitFailure after
    // printing.
    return !versionResult && !activeResult ? kExitOk : kExitFailure;
}

int RunName(CliContext& context, int profile, const std::optional<std::string>& newName) {
    if (newName) {
        // A rename is the window's rename followed by APPLY: the whole set is
        // loaded and written back inside one save bracket.
        if (const UiText problem = ProfileNameProblemText(Utf8ToUtf16(*newName), false);
            !problem.empty()) {
            PrintError(
                Fill(zul::i18n::TrUtf8("zulctl", "%1. Nothing was written."), {Said(problem)}));
            return kExitUsage;
        }
        // The new name takes the same path as `zulctl set name=...` on the profile given.
        return RunSet(context, profile, {"name=" + *newName});
    }
    if (!context.Connect() || RefuseIfUpgradeNeeded(context)) {
        return kExitFailure;
    }
    HidDeviceLink& link = context.Connection().Link();
    // PROFILE is checked to 1..5 on the command line, so the index is 0..4.
    const auto index = static_cast<std::uint8_t>(profile - 1);
    ProfileNameRead read;
    if (const std::error_code result = ReadProfileName(link, index, read)) {
        PrintError(
            Fill(zul::i18n::TrUtf8("zulctl", "reading the name of profile %1 failed (error %2)"),
                 {std::to_string(profile), std::to_string(ShownErrorNumber(result))}));
        return kExitFailure;
    }
    if (context.Options().json) {
        const nlohmann::ordered_json json = {{"profile", profile},
                                             {"name", Utf16ToUtf8(read.name)}};
        std::printf("%s\n", json.dump(2).c_str());
        return kExitOk;
    }
    std::printf("%s\n", Printable(read.name).c_str());
    return kExitOk;
}

}  // namespace

void AddDeviceCommands(CLI::App& app, CliContext& context, Action& action) {
    app.add_subcommand("list", zul::i18n::TrUtf8("zulctl", "List the mouse's HID interfaces"))
        ->callback([&] { action = [&context] { return RunList(context); }; });
    app.add_subcommand(
           "info",
           zul::i18n::TrUtf8("zulctl", "Connect and show the versions and the active profile"))
        ->callback([&] { action = [&context] { return RunInfo(context); }; });

    auto* name = app.add_subcommand(
        "name", zul::i18n::TrUtf8("zulctl", "Read a profile's name, or write a new one"));
    // The option storage is shared-owned so that it outlives this function: CLI11 writes the
    // values while parsing, long after registration returns.
    auto profile = std::make_shared<int>(1);
    auto newName = std::make_shared<std::string>();
    name->add_option("PROFILE", *profile, zul::i18n::TrUtf8("zulctl", "Profile 1 to 5"))
        ->required()
        ->check(CLI::Range(1, 5));
    auto* nameOption = name->add_option(
        "NEW-NAME", *newName,
        zul::i18n::TrUtf8(
            "zulctl",
            "The new name: 1 to 11 characters that Windows-1252 holds. All five profiles are "
            "loaded and saved back, as the window's rename and APPLY do."));
    name->callback([&context, &action, profile, newName, nameOption] {
        std::optional<std::string> value;
        // Whether NEW-NAME was given is judged by count(), not by the text, so an empty name given
        // on the command line still goes to the rename and its checks.
        if (nameOption->count() > 0) {
            value = *newName;
        }
        // The name is copied now, while profile is read when the action runs; either way both hold
        // their parsed values by then.
        action = [&context, profile, value] { return RunName(context, *profile, value); };
    });
}

}  // namespace zul::cli
