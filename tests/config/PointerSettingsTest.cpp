// The desktop backends of the pointer settings: our settings file, and
// GNOME's settings (run against GSettings' memory backend, never the desktop's).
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
#include "platform/PointerSettingsFile.h"
#include "platform/PointerSettingsGio.h"

namespace zul::platform {
namespace {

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
    auto settings = GioPointerSettings::Create(FilePointerSettings(folder.Path() / "pointer.conf"));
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
    auto settings = GioPointerSettings::Create(FilePointerSettings(folder.Path() / "pointer.conf"));
    if (!settings) {
        GTEST_SKIP() << "GNOME's mouse settings schema is not installed";
    }
    GSettings* gnome = g_settings_new("org.gnome.desktop.peripherals.mouse");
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

}  // namespace
}  // namespace zul::platform
