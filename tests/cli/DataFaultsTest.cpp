// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl end to end on the faults where an owner's data was lost or a
// failure was reported as success.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "ZulctlFixture.h"

namespace {

using zul::test::Outcome;
using zul::test::ZulctlFixture;

class DataFaults : public ZulctlFixture {
  protected:
    // The mouse's profiles as a backup document holds them.
    nlohmann::json Backup() {
        const auto file = dir_ / "now.json";
        const Outcome run = Sim("backup " + Quote(file));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    std::string PointerFile() const {
        std::ifstream in(dir_ / "config" / "Quorvane Zul" / "pointer.conf");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// A mouse that reports an active profile index of 7: nothing believes it.
TEST_F(DataFaults, ActiveProfileOutOfRangeIsReportedNotUsed) {
    EditState([](nlohmann::json& state) { state["activeProfile"] = 7; });
    const nlohmann::json before = State();

    const Outcome info = Sim("info");
    EXPECT_EQ(info.exitCode, 1);
    EXPECT_EQ(info.out.find("Active profile:   8"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("profile 8, which does not exist"), std::string::npos) << info.out;

    const auto backup = dir_ / "backup.json";
    const Outcome saved = Sim("backup " + Quote(backup));
    EXPECT_EQ(saved.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(backup));

    const Outcome set = Sim("set cpi1=900");
    EXPECT_EQ(set.exitCode, 1) << set.out;
    EXPECT_EQ(set.out.find("saved"), std::string::npos) << set.out;
    EXPECT_NE(set.err.find("does not exist"), std::string::npos) << set.err;
    EXPECT_EQ(State(), before) << "nothing was written to the mouse";
}

// "One Page" (255) and every other value a command does not name go back to
// the mouse as it holds them, not as the desktop shows them.
TEST_F(DataFaults, SetWritesBackWhatItDoesNotName) {
    ASSERT_EQ(Sim("set --profile 2 one-page=on").exitCode, 0);
    EXPECT_EQ(Backup()["profiles"][1]["wheelLines"], 255);
    EditState([](nlohmann::json& state) {
        // Profile 3 holds no pointer notch (0: the desktop's speed is shown).
        std::string block = state["profiles"][2]["blocks"][0];
        block.replace(2 * 12, 2, "00");
        state["profiles"][2]["blocks"][0] = block;
    });
    const Outcome set = Sim("set --profile 2 cpi1=900");
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const nlohmann::json after = Backup();
    EXPECT_EQ(after["profiles"][1]["wheelLines"], 255);
    EXPECT_EQ(after["profiles"][1]["cpiLevels"][0], 900);
    EXPECT_EQ(after["profiles"][2]["pointerNotch"], 0);
}

// Profile 2 is edited while profile 1 is active: the desktop gets profile 1's
// four pointer settings, precision included.
TEST_F(DataFaults, TheDesktopGetsTheActiveProfilesPointerSettingsOnly) {
    const Outcome set = Sim("set --profile 2 precision=off double-click=9");
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_NE(set.out.find("The pointer settings of profile 1 (the active one) were applied to "
                           "the settings file"),
              std::string::npos)
        << set.out;
    const std::string desktop = PointerFile();
    EXPECT_NE(desktop.find("acceleration=1\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("double-click-ms=550\n"), std::string::npos) << desktop;

    std::filesystem::remove(dir_ / "config" / "Quorvane Zul" / "pointer.conf");
    const Outcome alone = Sim("--no-desktop set cpi1=700");
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(alone.out.find("left alone (--no-desktop)"), std::string::npos) << alone.out;
    EXPECT_EQ(PointerFile(), "");
    EXPECT_EQ(Backup()["profiles"][0]["cpiLevels"][0], 700);
}

// A macro put on a button by set travels through a profile file.
TEST_F(DataFaults, AMacroAssignedBySetSurvivesExportAndImport) {
    ASSERT_EQ(Zulctl("macro list").exitCode, 0);  // makes the library folder
    ASSERT_EQ(
        Zulctl("macro write " + Quote(MacroFolder() / "Fire.rma") + " Fire 0x001E@0 0x801E@50")
            .exitCode,
        0);
    ASSERT_EQ(Sim("set --profile 2 button4=macro:Fire").exitCode, 0);
    const auto file = dir_ / "p2.pro";
    ASSERT_EQ(Sim("profile export 2 " + Quote(file)).exitCode, 0);
    EXPECT_NE(Sim("pro show " + Quote(file)).out.find("(item: macro, last macro: Fire)"),
              std::string::npos);
    ASSERT_EQ(Sim("set --profile 2 'button4=Right Click'").exitCode, 0);
    const Outcome import = Sim("profile import 2 " + Quote(file));
    ASSERT_EQ(import.exitCode, 0) << import.err;
    const std::string dump = Sim("dump").out;
    const auto profile2 = dump.find("Profile 2:");
    ASSERT_NE(profile2, std::string::npos);
    EXPECT_NE(dump.find("  Button 4:                  Fire\n", profile2), std::string::npos)
        << dump;
    EXPECT_LT(dump.find("  Button 4:                  Fire\n", profile2), dump.find("Profile 3:"));
}

// The virtual mouse's own state file is no profile file.
TEST_F(DataFaults, ImportRefusesAFileNoProfileCouldBe) {
    ASSERT_EQ(Sim("info").exitCode, 0);
    const auto file = dir_ / "state-copy.pro";
    std::filesystem::copy_file(state_, file);
    const nlohmann::json before = State();
    const Outcome import = Sim("profile import 5 " + Quote(file));
    EXPECT_EQ(import.exitCode, 1) << import.out;
    EXPECT_NE(import.err.find("This file is not a valid profile file. (element"), std::string::npos)
        << import.err;
    EXPECT_EQ(import.out.find("saved"), std::string::npos);
    EXPECT_EQ(State(), before);
}

// A backup is checked as set checks a value, whole, before anything is written.
TEST_F(DataFaults, RestoreRefusesValuesSetWouldRefuse) {
    const auto file = dir_ / "profiles.json";
    ASSERT_EQ(Sim("backup " + Quote(file)).exitCode, 0);
    std::ifstream in(file);
    const nlohmann::json good = nlohmann::json::parse(in);
    ASSERT_EQ(Sim("set --profile 4 cpi1=1234").exitCode, 0);
    const nlohmann::json before = State();
    const std::pair<const char*, const char*> cases[] = {
        {"/activeProfile", "1e300"},
        {"/activeProfile", "4294967297"},
        {"/activeProfile", "1.9"},
        {"/profiles/1/reportRateHz", "65535"},
        {"/profiles/1/lcdBrightness", "255"},
        {"/profiles/1/cpiLevels/0", "65535"},
        {"/profiles/1/cpiLevelCount", "0"},
        {"/profiles/1/glidelineByte", "101"},
        {"/profiles/1/wheelLines", "0"},
        {"/profiles/1/name", "\"Twelve chars\""},
    };
    for (const auto& [pointer, value] : cases) {
        SCOPED_TRACE(std::string(pointer) + " = " + value);
        nlohmann::json changed = good;
        changed[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(value);
        std::ofstream(file) << changed.dump(2);
        const Outcome restore = Sim("restore " + Quote(file));
        EXPECT_EQ(restore.exitCode, 1) << restore.out;
        EXPECT_NE(restore.err.find("Nothing was written"), std::string::npos) << restore.err;
        EXPECT_EQ(State(), before);
    }
}

// dump --json speaks set's words: one profile's object fed back changes nothing.
TEST_F(DataFaults, OneProfileOfJsonDumpFedBackThroughSetChangesNothing) {
    ASSERT_EQ(Zulctl("macro list").exitCode, 0);
    ASSERT_EQ(
        Zulctl("macro write " + Quote(MacroFolder() / "Fire.rma") + " Fire 0x001E@0").exitCode, 0);
    ASSERT_EQ(Sim("set --profile 2 one-page=on button4=macro:Fire handed=left glideline=3 "
                  "accel-enabled=on accel=40 steadix-disabled=on")
                  .exitCode,
              0);
    const Outcome json = Sim("--json dump");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json before = nlohmann::json::parse(json.out);
    const std::string text = Sim("dump").out;
    const nlohmann::json profile2 = before["profiles"][1];
    EXPECT_EQ(profile2["settings"]["button4"], "macro:Fire");
    EXPECT_EQ(profile2["settings"]["cpi1"], 400);
    EXPECT_EQ(profile2["settings"]["one-page"], "on");

    const auto file = dir_ / "profile2.json";
    std::ofstream(file) << profile2.dump(2);
    const Outcome same = Sim("set --profile 2 --from " + Quote(file));
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(Sim("dump").out, text);
    EXPECT_EQ(nlohmann::json::parse(Sim("--json dump").out), before);

    // The same words as KEY=VALUE make profile 4 a copy of profile 2.
    std::string words;
    for (const auto& [key, value] : profile2["settings"].items()) {
        words +=
            " '" + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump()) + "'";
    }
    ASSERT_EQ(Sim("set --profile 4" + words).exitCode, 0);
    const nlohmann::json after = nlohmann::json::parse(Sim("--json dump").out);
    EXPECT_EQ(after["profiles"][3]["settings"], profile2["settings"]);
}

// The flash reads the version where it decides on it, and judges the upgrade
// by the version the mouse reported before anything was sent.
TEST_F(DataFaults, FlashShowsTheRealVersionsAndSeesAnImageThatDidNotTake) {
    EditState([](nlohmann::json& state) { state["firmware"] = {1, 4, 1}; });
    const Outcome flash = Sim("firmware flash --yes", "n\n");
    EXPECT_EQ(flash.exitCode, 0) << flash.out << flash.err;
    EXPECT_NE(flash.out.find("Firmware on the mouse: 1.4.1"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("SW 1.4.2 | FW 1.4.1"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("Firmware upgraded from 1.4.1 to 1.4.2."), std::string::npos)
        << flash.out;
    EXPECT_EQ(State()["firmware"], nlohmann::json({1, 4, 2}));

    // A mouse whose flash does not take the image comes back on 1.4.1.
    EditState([](nlohmann::json& state) {
        state["firmware"] = {1, 4, 1};
        state["takesFirmware"] = false;
    });
    const Outcome failed = Sim("firmware flash --yes", "n\n");
    EXPECT_EQ(failed.exitCode, 1) << failed.out << failed.err;
    EXPECT_EQ(failed.out.find("Firmware upgrade was successful!"), std::string::npos) << failed.out;
    EXPECT_NE(failed.err.find("the firmware upgrade failed: the mouse still runs 1.4.1"),
              std::string::npos)
        << failed.err;
    EXPECT_EQ(State()["firmware"], nlohmann::json({1, 4, 1}));
}

// A settings file that is there but cannot be read (larger than any settings
// file) or is damaged is not rewritten from the defaults: what it holds
// beside the pointer values (the program's language) stays, and the command
// says why the desktop part was not applied, with status 4.
TEST_F(DataFaults, ASettingsFileThatCannotBeReadIsLeftAsItWas) {
    const std::string kept = "[Program]\nlanguage=de\n\n[Pointer]\ndouble-click-ms=550\n";
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"damaged", kept + "this line is no key\n", "is damaged"},
        {"too large to be one", kept + "#" + std::string(70 * 1024, 'x') + "\n",
         "is larger than any such file"},
    };
    const auto file = dir_ / "config" / "Quorvane Zul" / "pointer.conf";
    std::filesystem::create_directories(file.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        const Outcome set = Sim("set wheel=9 double-click=8");
        EXPECT_EQ(set.exitCode, 4) << set.out << set.err;
        EXPECT_EQ(PointerFile(), c.text);
        EXPECT_NE(set.err.find(c.said), std::string::npos) << set.err;
        EXPECT_NE(set.err.find("it is left as it is and the pointer settings were not applied"),
                  std::string::npos)
            << set.err;
        // The mouse took the profiles all the same.
        EXPECT_EQ(Backup()["profiles"][0]["wheelLines"], 9);
    }
}

// macro list shows a damaged file as damaged, with the reason, not as a
// macro of 0 events; a good one as before.
TEST_F(DataFaults, MacroListSaysWhichFilesAreDamagedAndWhy) {
    ASSERT_EQ(Zulctl("macro write Fire.rma Fire 0x001E@0 0x801E@50").exitCode, 0);
    const auto good = MacroFolder() / "Fire.rma";
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 10u);
    std::ofstream(MacroFolder() / "Cut.rma", std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    std::ofstream(MacroFolder() / "Alien.rma", std::ios::binary) << "not a macro at all";

    const Outcome list = Zulctl("macro list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("Fire"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("2 events"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("Cut is damaged or unreadable: it ends early"), std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("Alien is damaged or unreadable: it is no macro file"),
              std::string::npos)
        << list.out;
    EXPECT_EQ(list.out.find("0 events"), std::string::npos) << list.out;

    const Outcome json = Zulctl("macro list --json");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    std::map<std::string, std::string> unreadable;
    for (const auto& line : nlohmann::json::parse(json.out)) {
        unreadable[line["name"]] = line.value("unreadable", "");
    }
    EXPECT_EQ(unreadable["Fire"], "");
    EXPECT_NE(unreadable["Cut"].find("it ends early"), std::string::npos) << json.out;
    EXPECT_NE(unreadable["Alien"].find("no macro file"), std::string::npos) << json.out;
}

// profile import says what the file could not give as it is, as the window
// does: a name cut, a macro the library lacks, Steadix switched off.
TEST_F(DataFaults, ImportSaysWhatTheFileCouldNotGive) {
    ASSERT_EQ(Zulctl("macro write Ghost.rma Ghost 0x001E@0 0x801E@50").exitCode, 0);
    ASSERT_EQ(Sim("set --profile 2 button4=macro:Ghost").exitCode, 0);
    const auto file = dir_ / "p2.pro";
    ASSERT_EQ(Sim("profile export 2 " + Quote(file)).exitCode, 0);
    std::filesystem::remove(MacroFolder() / "Ghost.rma");
    // The name element (FF FE FF, its length, UTF-16LE) becomes a long name,
    // and the file switches Steadix off.
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    ASSERT_EQ(bytes.substr(0, 3), "\xFF\xFE\xFF");
    const std::size_t oldLength = static_cast<unsigned char>(bytes[3]);
    const std::string longName = "A name far too long for the mouse";
    std::string name = "\xFF\xFE\xFF" + std::string(1, static_cast<char>(longName.size()));
    for (const char c : longName) {
        name += c;
        name += '\0';
    }
    bytes.replace(0, 4 + 2 * oldLength, name);
    // Element 16, "jitter correction disabled", the 15th number after the name.
    bytes[name.size() + 14 * 4] = 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    const Outcome import = Sim("profile import 3 " + Quote(file));
    EXPECT_EQ(import.exitCode, 0) << import.err;
    for (const char* said :
         {"is cut to its first 11 characters", "Ghost", "switches Quorvane Steadix off"}) {
        EXPECT_NE(import.out.find(said), std::string::npos) << said << "\n" << import.out;
    }
    const Outcome json = Sim("--json profile import 3 " + Quote(file));
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json notices = nlohmann::json::parse(json.out)["notices"];
    ASSERT_EQ(notices.size(), 3u) << json.out;
}

}  // namespace
