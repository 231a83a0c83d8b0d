// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop backends of the pointer settings: our settings file, and
// GNOME's settings through the GNOME module as built (run against GSettings'
// memory backend, never the desktop's); modules that cannot be used.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/ProfileEditor.h"

#include "macro/TempFolder.h"
#include "platform/PointerModule.h"
#include "platform/PointerSettingsFile.h"
#include "platform/PointerSettingsGio.h"

namespace zul::platform {
namespace {

constexpr char kMouseSchema[] = "org.gnome.desktop.peripherals.mouse";

// GNOME's settings through the module the build made, loaded as the programs load it.
std::unique_ptr<GioPointerSettings> OpenGnome(const std::filesystem::path& wheelFile) {
    const PointerModuleLoad load = LoadPointerModule({ZUL_POINTER_MODULE_DIR});
    if (load.module == nullptr) {
        ADD_FAILURE() << load.why;
        return nullptr;
    }
    return GioPointerSettings::Create(*load.module, FilePointerSettings(wheelFile));
}

TEST(FilePointerSettings, KeepsEveryValueAndStartsFromDefaults) {
    test::TempFolder folder;
    const auto path = folder.Path() / "config" / "pointer.conf";
    FilePointerSettings settings(path);
    EXPECT_EQ(settings.MouseSpeed(), 10);
    EXPECT_EQ(settings.WheelScrollLines(), 3);
    EXPECT_TRUE(settings.SetMouseSpeed(20));
    EXPECT_TRUE(settings.SetWheelScrollLines(kWheelPageWise));
    EXPECT_TRUE(settings.SetDoubleClickTimeMs(200));
    EXPECT_TRUE(settings.SetMouseParameters(kNoPrecision));
    EXPECT_FALSE(settings.SetMouseSpeed(21));

    FilePointerSettings again(path);
    EXPECT_EQ(again.MouseSpeed(), 20);
    EXPECT_EQ(again.WheelScrollLines(), -1);
    EXPECT_EQ(again.DoubleClickTimeMs(), 200);
    EXPECT_EQ(again.GetMouseParameters(), kNoPrecision);
}

// The language chosen in the window shares the file with the pointer
// values: each writer keeps the other's keys, and a file of an earlier
// version (no language) means "follow the environment".
TEST(FilePointerSettings, TheLanguageAndThePointerValuesKeepEachOther) {
    test::TempFolder folder;
    const auto path = folder.Path() / "config" / "pointer.conf";
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "mouse-speed=7\nwheel-lines=5\n";
    }
    EXPECT_EQ(ReadProgramLanguage(path), "");
    EXPECT_TRUE(StoreProgramLanguage(path, "de"));
    EXPECT_EQ(ReadProgramLanguage(path), "de");
    FilePointerSettings settings(path);
    EXPECT_EQ(settings.MouseSpeed(), 7);
    EXPECT_EQ(settings.WheelScrollLines(), 5);
    EXPECT_TRUE(settings.SetMouseSpeed(12));
    EXPECT_EQ(ReadProgramLanguage(path), "de");
    EXPECT_EQ(FilePointerSettings(path).WheelScrollLines(), 5);
    EXPECT_TRUE(StoreProgramLanguage(path, ""));
    EXPECT_EQ(ReadProgramLanguage(path), "");
    EXPECT_EQ(FilePointerSettings(path).MouseSpeed(), 12);
    EXPECT_EQ(ReadProgramLanguage(folder.Path() / "missing.conf"), "");
}

// Files as the earlier program wrote them (keys without a group), files
// with the group, and files that are not ours.
TEST(FilePointerSettings, ReadsFilesWithAndWithoutTheGroup) {
    struct Case {
        const char* what;
        const char* text;
        int speed;
        int wheelLines;
    };
    const Case cases[] = {
        {"keys alone", "# comment\nmouse-speed=7\nwheel-lines=-1\n", 7, -1},
        {"the group", "[Pointer]\nmouse-speed=12\nwheel-lines=9\n", 12, 9},
        {"a value that is no number", "[Pointer]\nmouse-speed=fast\nwheel-lines=5\n", 10, 5},
        {"another group only", "[Other]\nmouse-speed=4\n", 10, 3},
        {"not a key file", "\x01\x02 garbage\n", 10, 3},
        {"empty", "", 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto path = folder.Path() / "pointer.conf";
        std::ofstream(path) << c.text;
        FilePointerSettings settings(path);
        EXPECT_EQ(settings.MouseSpeed(), c.speed);
        EXPECT_EQ(settings.WheelScrollLines(), c.wheelLines);
    }
}

// A file written now reads back with the rule of the earlier program: every
// line with '=' is a key and a number; other lines are skipped.
TEST(FilePointerSettings, AWrittenFileKeepsTheKeyEqualsNumberLines) {
    test::TempFolder folder;
    const auto path = folder.Path() / "pointer.conf";
    FilePointerSettings settings(path);
    ASSERT_TRUE(settings.SetMouseSpeed(14));
    ASSERT_TRUE(settings.SetWheelScrollLines(6));
    std::ifstream in(path);
    std::map<std::string, int> keys;
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            keys[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        }
    }
    const std::map<std::string, int> expected{{"mouse-speed", 14},
                                              {"wheel-lines", 6},
                                              {"double-click-ms", 500},
                                              {"threshold1", kEnhancedPrecision.threshold1},
                                              {"threshold2", kEnhancedPrecision.threshold2},
                                              {"acceleration", kEnhancedPrecision.acceleration}};
    EXPECT_EQ(keys, expected);
}

// Writers of one settings file (zulctl commands at once): each write
// has its own temporary, so none fails and the file is always whole.
TEST(FilePointerSettings, WritersAtOnceEachReplaceTheWholeFile) {
    test::TempFolder folder;
    const auto path = folder.Path() / "pointer.conf";
    std::atomic<int> failures{0};
    auto writer = [&](int speed) {
        FilePointerSettings settings(path);
        for (int i = 0; i < 100; ++i) {
            if (!settings.SetMouseSpeed(speed)) {
                ++failures;
            }
        }
    };
    std::vector<std::thread> writers;
    for (const int speed : {5, 8, 12, 15}) {
        writers.emplace_back(writer, speed);
    }
    for (auto& thread : writers) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    const int speed = FilePointerSettings(path).MouseSpeed();
    EXPECT_TRUE(speed == 5 || speed == 8 || speed == 12 || speed == 15) << speed;
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"pointer.conf"});
}

TEST(GioPointerSettings, SpeedScaleMeetsGnomesAtBothEndsAndTheDefault) {
    const std::pair<int, double> cases[] = {{1, -1.0}, {10, 0.0}, {15, 0.5}, {20, 1.0}};
    for (const auto& [speed, gnome] : cases) {
        EXPECT_DOUBLE_EQ(GnomeSpeedFromMouseSpeed(speed), gnome) << speed;
        EXPECT_EQ(MouseSpeedFromGnomeSpeed(gnome), speed) << speed;
    }
    for (int speed = 1; speed <= 20; ++speed) {
        EXPECT_EQ(MouseSpeedFromGnomeSpeed(GnomeSpeedFromMouseSpeed(speed)), speed);
    }
    EXPECT_EQ(MouseSpeedFromGnomeSpeed(5.0), 20);
}

TEST(GioPointerSettings, WritesGnomesKeysAndTheWheelToTheFile) {
    test::TempFolder folder;
    auto settings = OpenGnome(folder.Path() / "pointer.conf");
    if (!settings) {
        GTEST_SKIP() << "GNOME's mouse settings schema is not installed";
    }
    EXPECT_TRUE(settings->SetMouseSpeed(6));
    EXPECT_EQ(settings->MouseSpeed(), 6);
    EXPECT_TRUE(settings->SetDoubleClickTimeMs(340));
    EXPECT_EQ(settings->DoubleClickTimeMs(), 340);
    EXPECT_TRUE(settings->SetMouseParameters(kNoPrecision));
    EXPECT_EQ(settings->GetMouseParameters(), kNoPrecision);
    EXPECT_TRUE(settings->SetMouseParameters(kEnhancedPrecision));
    EXPECT_EQ(settings->GetMouseParameters(), kEnhancedPrecision);
    EXPECT_TRUE(settings->SetWheelScrollLines(9));
    EXPECT_EQ(FilePointerSettings(folder.Path() / "pointer.conf").WheelScrollLines(), 9);
}

// A profile that does not set the speed (not the active one, or no notch)
// leaves GNOME's speed exactly as it was, also between two notches.
TEST(GioPointerSettings, ASpeedThatStaysIsNotWritten) {
    test::TempFolder folder;
    auto settings = OpenGnome(folder.Path() / "pointer.conf");
    if (!settings) {
        GTEST_SKIP() << "GNOME's mouse settings schema is not installed";
    }
    GSettings* gnome = g_settings_new(kMouseSchema);
    ProfileEditor editor(*settings, nullptr);
    const std::pair<int, std::uint8_t> cases[] = {{1, 6}, {0, 0}};  // active profile, notch
    for (const auto& [active, notch] : cases) {
        g_settings_set_double(gnome, "speed", 0.33);
        auto set = std::make_unique<DeviceProfileSet>();
        set->activeProfile = active;
        set->profiles[0].settings.pointerNotch = notch;
        editor.ApplyWindowsPointerSettings(*set, 0);
        EXPECT_DOUBLE_EQ(g_settings_get_double(gnome, "speed"), 0.33) << active;
    }
    g_object_unref(gnome);
}

// The desktop's settings open the module at their first use and send the
// values to GNOME, with nothing to say.
TEST(DesktopPointerSettings, WithTheModuleTheValuesGoToGnome) {
    if (!OpenGnome("")) {
        GTEST_SKIP() << "GNOME's mouse settings schema is not installed";
    }
    test::TempFolder folder;
    std::vector<std::string> notes;
    DesktopPointerSettings settings(FilePointerSettings(folder.Path() / "pointer.conf"), false,
                                    {folder.Path(), ZUL_POINTER_MODULE_DIR},
                                    [&notes](const std::string& why) { notes.push_back(why); });
    GSettings* gnome = g_settings_new(kMouseSchema);
    EXPECT_TRUE(settings.SetMouseSpeed(20));
    EXPECT_DOUBLE_EQ(g_settings_get_double(gnome, "speed"), 1.0);
    EXPECT_TRUE(settings.SetDoubleClickTimeMs(280));
    EXPECT_EQ(g_settings_get_int(gnome, "double-click"), 280);
    EXPECT_TRUE(settings.SetWheelScrollLines(7));
    EXPECT_EQ(FilePointerSettings(folder.Path() / "pointer.conf").WheelScrollLines(), 7);
    EXPECT_EQ(FilePointerSettings(folder.Path() / "pointer.conf").MouseSpeed(), 10);
    EXPECT_TRUE(settings.Gnome());
    EXPECT_EQ(notes, std::vector<std::string>{});
    g_object_unref(gnome);
}

// A module that is missing, refused or that cannot load leaves the values in
// our settings file, as a desktop without GNOME does, and says why once.
TEST(DesktopPointerSettings, AModuleThatCannotBeUsedLeavesTheFileAndSaysWhyOnce) {
    const std::filesystem::path fakes = ZUL_FAKE_POINTER_MODULES;
    struct Case {
        const char* what;
        std::filesystem::path folder;  // empty: a folder of the test's own
        const char* moduleText;        // written as the module into that folder
        bool fileOnly;
        const char* why;  // in the note; null: no note
    };
    const Case cases[] = {
        {"no module", {}, nullptr, false, "libzul-pointer-gio.so is in none of the folders '"},
        {"not a library", {}, "not a library\n", false, "cannot load libzul-pointer-gio.so: "},
        {"a module of an earlier version", fakes / "no-entry", nullptr, false,
         "has no zul_pointer_module_v1; it belongs to another version"},
        {"another table version", fakes / "other-version", nullptr, false, "has table version 2 "},
        {"a longer table", fakes / "longer-table", nullptr, false,
         "this program needs version 1 ("},
        {"a library it needs is missing", fakes / "needs-absent-library", nullptr, false,
         "libzul_fake_absent.so: cannot open shared object file"},
        {"the file asked for", ZUL_POINTER_MODULE_DIR, nullptr, true, nullptr},
    };
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(g_settings_schema_source_get_default(), kMouseSchema, TRUE);
    GSettings* gnome = schema != nullptr ? g_settings_new(kMouseSchema) : nullptr;
    if (schema != nullptr) {
        g_settings_schema_unref(schema);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const std::filesystem::path moduleFolder = c.folder.empty() ? folder.Path() : c.folder;
        if (c.moduleText != nullptr) {
            std::ofstream(moduleFolder / "libzul-pointer-gio.so") << c.moduleText;
        }
        if (gnome != nullptr) {
            g_settings_set_double(gnome, "speed", 0.33);
        }
        const auto file = folder.Path() / "pointer.conf";
        std::vector<std::string> notes;
        DesktopPointerSettings settings(FilePointerSettings(file), c.fileOnly, {moduleFolder},
                                        [&notes](const std::string& why) { notes.push_back(why); });
        EXPECT_TRUE(settings.SetMouseSpeed(7));
        EXPECT_EQ(settings.MouseSpeed(), 7);
        EXPECT_TRUE(settings.SetDoubleClickTimeMs(300));
        EXPECT_EQ(FilePointerSettings(file).MouseSpeed(), 7);
        EXPECT_EQ(FilePointerSettings(file).DoubleClickTimeMs(), 300);
        EXPECT_FALSE(settings.Gnome());
        if (gnome != nullptr) {
            EXPECT_DOUBLE_EQ(g_settings_get_double(gnome, "speed"), 0.33);
        }
        if (c.why == nullptr) {
            EXPECT_EQ(notes, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.why), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("the settings file '" + file.string() + "' is used instead"),
                  std::string::npos)
            << notes[0];
    }
    if (gnome != nullptr) {
        g_object_unref(gnome);
    }
}

}  // namespace
}  // namespace zul::platform
