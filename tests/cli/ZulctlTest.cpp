// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl end to end: the built binary, run as an owner runs it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ZulctlFixture.h"

namespace {

using zul::test::Outcome;

class ZulctlTest : public zul::test::ZulctlFixture {};

TEST_F(ZulctlTest, InfoShowsVersionsAndActiveProfile) {
    const Outcome run = Zulctl("--simulate info");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Software version: 1.4.2\n"
              "Firmware version: 1.4.2\n"
              "Upgrade needed:   no\n"
              "Active profile:   1\n");
}

TEST_F(ZulctlTest, InfoAsJson) {
    const Outcome run = Zulctl("--simulate --json info");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json.at("software-version"), "1.4.2");
    EXPECT_EQ(json.at("firmware-version"), "1.4.2");
    EXPECT_EQ(json.at("upgrade-needed"), false);
    EXPECT_EQ(json.at("active-profile"), 1);
}

TEST_F(ZulctlTest, ListMarksTheConfigurationInterface) {
    const Outcome run = Zulctl("--simulate list");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("hid#vid_1209&pid_3170&mi_00#"), std::string::npos);
    EXPECT_NE(run.out.find("hid#vid_1209&pid_3170&mi_01#"), std::string::npos);
    EXPECT_NE(run.out.find("Configuration interface: hid#vid_1209&pid_3170&mi_02#"),
              std::string::npos);
}

TEST_F(ZulctlTest, NameWrittenInOneRunIsReadInTheNext) {
    const Outcome write = Zulctl("--simulate=" + state_ + " name 3 'Night Ops'");
    ASSERT_EQ(write.exitCode, 0) << write.err;
    const Outcome read = Zulctl("--simulate=" + state_ + " name 3");
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "Night Ops\n");
    const Outcome other = Zulctl("--simulate=" + state_ + " name 1");
    EXPECT_EQ(other.out, "Default\n");
}

// A rename loads all five profiles and writes them all back inside the save
// bracket, as the window's rename and APPLY do: a mouse that clears its
// profile store on save-begin keeps the other four.
TEST_F(ZulctlTest, NameIsAWholeLoadRenameAndSave) {
    const Outcome run = Zulctl("--simulate --trace name 2 Sniper");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The command byte of every frame the host wrote, final acknowledges left out.
    std::vector<std::string> commands;
    std::istringstream lines(run.err);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("set ", 0) == 0 && line.substr(8, 2) != "14") {
            commands.push_back(line.substr(8, 2));
        }
    }
    const auto begin = std::find(commands.begin(), commands.end(), "23");
    ASSERT_NE(begin, commands.end());
    EXPECT_EQ(std::count(commands.begin(), begin, "04"), 15) << "the load came first";
    EXPECT_EQ(std::count(begin, commands.end(), "03"), 15) << "all blocks written";
    EXPECT_EQ(std::count(begin, commands.end(), "17"), 4) << "the four named profiles";
    EXPECT_EQ(commands.back(), "24");

    for (const char* refused :
         {"name 1 ''", "name 1 TwelveLetter", "name 1 '日本'", "name 1 \"$(printf 'a\\033b')\""}) {
        SCOPED_TRACE(refused);
        const Outcome no = Zulctl(std::string("--simulate ") + refused);
        EXPECT_EQ(no.exitCode, 2) << no.out;
        EXPECT_NE(no.err.find("Nothing was written"), std::string::npos) << no.err;
    }
}

TEST_F(ZulctlTest, FirmwareImageIsBuiltFromThisBuildsHex) {
    const auto out = dir_ / "fw.bin";
    const Outcome run = Zulctl("firmware image --out '" + out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Size:            32768 bytes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Trailer CRC:     0x0E54 over 0x7FC4 bytes"), std::string::npos);
    EXPECT_NE(run.out.find("Whole-image CRC: 0x31D9"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(out), 32768u);

    const auto bad = dir_ / "bad.hex";
    std::ofstream(bad) << ":0400000001020304F0\r\n:00000001FF\r\n";  // wrong checksum
    const auto badOut = dir_ / "bad.bin";
    const Outcome refused =
        Zulctl("firmware image --hex '" + bad.string() + "' --out '" + badOut.string() + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("checksum"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(badOut));
}

TEST_F(ZulctlTest, TraceWritesEveryFeatureReport) {
    const Outcome run = Zulctl("--simulate --trace info");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex line("(set|get) [0-9a-f]{130}");
    std::istringstream lines(run.err);
    std::string text;
    int count = 0;
    while (std::getline(lines, text)) {
        EXPECT_TRUE(std::regex_match(text, line)) << text;
        ++count;
    }
    // handshake, and three read exchanges (version at connection, version, active profile)
    EXPECT_EQ(count, 2 + 3 * 4);
}

TEST_F(ZulctlTest, UsageErrorsExitWith2) {
    for (const char* args :
         {"", "bogus", "--simulate name 6", "--simulate name 0",
          "--simulate name 1 0123456789012345678901234567890123456789012345678901234"}) {
        SCOPED_TRACE(args);
        const Outcome run = Zulctl(args);
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        EXPECT_FALSE(run.err.empty());
    }
}

// The help and the messages in the language the environment asks for:
// CLI11's own words, the groups, the commands' texts and zulctl's messages.
TEST_F(ZulctlTest, SpeaksTheLanguageTheEnvironmentAsksFor) {
    struct Case {
        const char* language;
        const char* args;
        std::vector<const char*> out;
        const char* err;
    };
    const Case cases[] = {
        {"de",
         "--help",
         {"Aufruf: zulctl [OPTIONEN] BEFEHL",
          "Optionen:", "Befehle:", "Die fünf Profile der Maus zeigen",
          "Diese Hilfe ausgeben und beenden", "Rückgabewert: 0 Erfolg"},
         ""},
        {"fr:de_AT.UTF-8", "help profile", {"Ein Profil in eine .pro-Datei speichern"}, ""},
        {"de", "lsit", {}, "zulctl: 'lsit' ist kein Befehl. Meinten Sie 'list'?"},
        // The labels in German, the values the words `set` takes; a label's
        // umlaut counts as one column.
        {"de",
         "--simulate dump",
         {"Profil 1: Default (aktiv)\n", "\n  Abfragerate:               1000 Hz\n",
          "\n  Händigkeit:                right\n", "\n  Taste 1:                   Left Click\n",
          // The units of the values in German too.
          "\n  Mausrad:                   3 Zeilen\n", "\n  Zeigergeschwindigkeit:     Stufe 6\n"},
         ""},
        {"en", "--help", {"Usage: zulctl [OPTIONS] COMMAND", "Subcommands:", "Options:"}, ""},
        // set's list of keys: the keys and values as set takes them, the rest in German.
        {"de",
         "help set",
         {"Einstellungen: cpi1, cpi2 (100..5001), ",
          "button1..button9 (eine Funktion wie „Right Click“, oder macro:NAME)",
          "name (bis zu 11 Zeichen)"},
         ""},
        // The list's headings widen their columns.
        {"de",
         "--simulate list",
         {"MAUS  PFAD                                             HERSTELLER PRODUKT "
          "SCHNITTSTELLE\n",
          "\n1     hid#vid_1209&pid_3170&mi_02#virtual:zul:2        1209       3170    02  "
          "(Konfigurationsschnittstelle)\n"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.args);
        SetLanguage(c.language);
        const Outcome run = Zulctl(c.args);
        for (const char* text : c.out) {
            EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
        }
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// The errors in the language the environment asks for: set's reasons, a file
// that cannot be read, a name the mouse cannot keep, the parser's complaints
// (the option and the value as typed), a damaged backup, what diff finds. With --json the
// errors and the place the pointer settings went stay English: they are data.
TEST_F(ZulctlTest, SaysItsErrorsInTheLanguageTheEnvironmentAsksFor) {
    SetLanguage("de");
    std::ofstream(dir_ / "old.json") << R"({"format": "zul-profile-backup", "version": 1})";
    const std::string sim = "--simulate=" + Quote(state_) + " ";
    ASSERT_EQ(Sim("backup " + Quote(dir_ / "before.json")).exitCode, 0);
    struct Case {
        std::string args;
        int exitCode;
        const char* err;
        std::vector<const char*> out;
    };
    const Case cases[] = {
        {sim + "set name=日本",
         2,
         "zulctl: die Maus speichert Namen in Windows-1252, das kein „日“ kennt\n",
         {}},
        {sim + "name 1 日本", 2, "kein „日“ kennt. Es wurde nichts geschrieben.\n", {}},
        {sim + "restore " + Quote(dir_),
         1,
         "ist keine gewöhnliche Datei (ein Ordner, ein Gerät, ein FIFO oder ein Socket)",
         {}},
        {sim + "restore " + Quote(dir_ / "old.json"),
         1,
         "ist keine Profilsicherung: der Schlüssel \"activeProfile\" fehlt. Es wurde nichts "
         "geschrieben.\n",
         {}},
        {sim + "set cpi1=99999",
         2,
         "zulctl: CPI 1 muss eine ganze Zahl von 100 bis 5001 sein (erhalten: '99999')\n",
         {}},
        {sim + "set rate=5",
         2,
         "zulctl: die Abfragerate (Hz) muss eine ganze Zahl von 125 bis 1000 sein",
         {}},
        {sim + "set accel=5",
         2,
         "zulctl: die Hardware-Beschleunigung (%) lässt sich nicht einstellen, solange die "
         "Hardware-Beschleunigung aus ist; fügen Sie accel-enabled=on hinzu.",
         {}},
        {sim + "set handed=x", 2, "zulctl: handed muss left oder right sein (erhalten: 'x')\n", {}},
        // A value typed is shown as typed, also one that is a text of the program.
        {sim + "set handed=Disable", 2, "(erhalten: 'Disable')\n", {}},
        {sim + "set 1", 2, "zulctl: '1' hat nicht die Form KEY=VALUE, zum Beispiel cpi1=800\n", {}},
        {sim + "set bogus=1",
         2,
         "zulctl: unbekannte Einstellung 'bogus'. Einstellungen: cpi1, cpi2 (100..5001), ",
         {}},
        {"", 2, "zulctl: es fehlt ein Befehl. Mehr dazu zeigt 'zulctl --help'.\n", {}},
        {sim + "name 6",
         2,
         "zulctl: PROFILE muss eine ganze Zahl von 1 bis 5 sein (erhalten: '6'). Mehr dazu zeigt "
         "'zulctl name --help'.\n",
         {}},
        // The words that were not expected, in the order they were typed.
        {sim + "info a b", 2, "zulctl: diese Argumente sind hier nicht vorgesehen: a b. ", {}},
        {"firmware image", 2, "zulctl: --out muss angegeben werden. ", {}},
        {sim + "set --profile", 2, "zulctl: --profile braucht einen Wert. ", {}},
        {sim + "set wheel=4", 0, "", {"wurden für die Einstellungsdatei '"}},
        {"--json bogus",
         2,
         R"({"error":"'bogus' is no command. Run 'zulctl help' for the commands.","code":2})",
         {}},
        {sim + "--json info a b",
         2,
         R"("error":"these arguments are not expected here: a b. Run 'zulctl info --help' for )"
         R"(more information.")",
         {}},
        {sim + "--json set wheel=5",
         0,
         "",
         {R"("desktop": "the settings file ')",
          R"("The pointer settings of profile 1 (the active one) were applied to the settings )"
          R"(file ')"}},
        // What the two set-wheel commands above changed.
        {sim + "diff " + Quote(dir_ / "before.json"),
         3,
         "",
         {"Profil 1: Mausrad-Zeilen (255 = eine Seite): 3 -> 5\n(Werte: '"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome run = Zulctl(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        for (const char* text : c.out) {
            EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
        }
    }
}

TEST_F(ZulctlTest, DamagedStateFileIsReportedNotReplaced) {
    std::ofstream(state_) << "{ not json";
    const Outcome run = Zulctl("--simulate=" + state_ + " info");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot load the virtual mouse"), std::string::npos) << run.err;
    std::ifstream in(state_);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "{ not json");
}

// Puts the virtual mouse's firmware at `version` in the state file.
void SetStateFirmware(const std::string& path, int major, int minor, int patch) {
    std::ifstream in(path);
    auto json = nlohmann::json::parse(in);
    json["firmware"] = {major, minor, patch};
    std::ofstream(path) << json.dump(2);
}

TEST_F(ZulctlTest, FlashOnCurrentFirmwareDoesNothing) {
    const Outcome run = Zulctl("--simulate=" + state_ + " firmware flash --yes");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("nothing to do"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "Quorvane Zul"))
        << "no backup for nothing";
}

TEST_F(ZulctlTest, FlashUpgradesOldFirmwareAfterABackup) {
    ASSERT_EQ(Zulctl("--simulate=" + state_ + " info").exitCode, 0);
    SetStateFirmware(state_, 1, 4, 1);
    EXPECT_NE(Zulctl("--simulate=" + state_ + " info").out.find("Upgrade needed:   yes"),
              std::string::npos);

    const Outcome refused = Zulctl("--simulate=" + state_ + " name 1 Renamed");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("zulctl firmware flash"), std::string::npos) << refused.err;

    const Outcome declined = Zulctl("--simulate=" + state_ + " firmware flash", "n\n");
    EXPECT_EQ(declined.exitCode, 1) << declined.out << declined.err;

    const Outcome flash = Zulctl("--simulate=" + state_ + " firmware flash --yes", "n\n");
    EXPECT_EQ(flash.exitCode, 0) << flash.out << flash.err;
    EXPECT_NE(flash.out.find("575/575"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("Firmware upgrade was successful!"), std::string::npos) << flash.out;
    EXPECT_NE(flash.out.find("profiles-before-upgrade-"), std::string::npos) << flash.out;
    EXPECT_NE(Zulctl("--simulate=" + state_ + " info").out.find("Firmware version: 1.4.2"),
              std::string::npos);
    EXPECT_EQ(Zulctl("--simulate=" + state_ + " name 1").out, "Default\n")
        << "the refused rename wrote nothing";
}

// --yes answers every question of the upgrade, the one about the saved
// profiles too, and the terminal is told what zulctl does, not which button
// of the window to press.
TEST_F(ZulctlTest, FlashWithYesAsksNothingAndPutsTheProfilesBack) {
    ASSERT_EQ(Sim("name 2 Sniper").exitCode, 0);
    SetStateFirmware(state_, 1, 4, 1);
    const Outcome flash = Zulctl("--simulate=" + state_ + " --json firmware flash --yes");
    ASSERT_EQ(flash.exitCode, 0) << flash.out << flash.err;
    EXPECT_EQ(flash.err, "");
    const auto result = nlohmann::json::parse(flash.out);
    EXPECT_EQ(result["command"], "firmware flash");
    EXPECT_EQ(result["firmware-before"], "1.4.1");
    EXPECT_EQ(result["firmware-after"], "1.4.2");
    EXPECT_NE(result["backup-file"].get<std::string>().find("profiles-before-upgrade-"),
              std::string::npos);
    const std::string said = result["messages"].dump();
    EXPECT_EQ(said.find("Press OK"), std::string::npos) << said;
    EXPECT_EQ(said.find("[y/N]"), std::string::npos) << said;
    EXPECT_NE(said.find("Firmware upgrade was successful!"), std::string::npos) << said;
    EXPECT_NE(said.find("The profiles are back on the mouse."), std::string::npos) << said;
    EXPECT_EQ(Sim("name 2").out, "Sniper\n");

    // Under --json zulctl asks no questions: without --yes it refuses.
    SetStateFirmware(state_, 1, 4, 1);
    const Outcome asked = Zulctl("--simulate=" + state_ + " --json firmware flash", "y\n");
    EXPECT_EQ(asked.exitCode, 2);
    EXPECT_NE(asked.err.find("add --yes"), std::string::npos) << asked.err;
}

// An upgrade cut short (the mouse pulled out part-way through the packets)
// leaves the mouse half-flashed in its state file: it still reports 1.4.1,
// the next flash completes, and the profiles are the ones it had.
TEST_F(ZulctlTest, AnInterruptedFlashIsDoneAgainAndKeepsTheProfiles) {
    ASSERT_EQ(Sim("name 2 Sniper").exitCode, 0);
    SetStateFirmware(state_, 1, 4, 1);
    setenv("ZUL_SIM_UNPLUG_AFTER", "300", 1);
    const Outcome cut = Sim("firmware flash --yes", "n\n");
    unsetenv("ZUL_SIM_UNPLUG_AFTER");
    EXPECT_NE(cut.exitCode, 0) << cut.out << cut.err;
    EXPECT_NE(cut.out.find("NOT successful"), std::string::npos) << cut.out;
    EXPECT_EQ(State().value("firmwareIncomplete", false), true);
    EXPECT_NE(Sim("info").out.find("Upgrade needed:   yes"), std::string::npos);

    const Outcome again = Sim("firmware flash --yes", "n\n");
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_NE(again.out.find("Firmware upgraded from 1.4.1 to 1.4.2"), std::string::npos)
        << again.out;
    EXPECT_FALSE(State().contains("firmwareIncomplete"));
    EXPECT_EQ(Sim("name 2").out, "Sniper\n");
}

// The mouse pulled out while profile activate makes a profile the active
// one (at the save's start, at the active profile's command, at its end): the
// error says what the command was doing, not that profiles were written.
TEST_F(ZulctlTest, AMousePulledDuringActivateSaysWhatWasBeingDone) {
    ASSERT_EQ(Sim("info").exitCode, 0);
    // The greeting, two version reads and profile 2's first block come first.
    for (const char* unplugAfter : {"4", "5", "6"}) {
        SCOPED_TRACE(unplugAfter);
        setenv("ZUL_SIM_UNPLUG_AFTER", unplugAfter, 1);
        const Outcome cut = Sim("profile activate 2");
        unsetenv("ZUL_SIM_UNPLUG_AFTER");
        EXPECT_EQ(cut.exitCode, 1) << cut.out << cut.err;
        EXPECT_NE(cut.err.find("the mouse went away while profile 2 was being made the active one"),
                  std::string::npos)
            << cut.err;
        EXPECT_EQ(cut.err.find("profiles were written"), std::string::npos) << cut.err;
    }
}

// The mouse pulled out during the packets: zulctl says at which packet and
// why, in its error and under --json with the error it kept.
TEST_F(ZulctlTest, AnInterruptedFlashSaysWhichPacketAndWhy) {
    ASSERT_EQ(Sim("info").exitCode, 0);
    SetStateFirmware(state_, 1, 4, 1);
    setenv("ZUL_SIM_UNPLUG_AFTER", "300", 1);
    const Outcome cut = Zulctl("--simulate=" + state_ + " --json firmware flash --yes");
    unsetenv("ZUL_SIM_UNPLUG_AFTER");
    EXPECT_EQ(cut.exitCode, 1) << cut.out << cut.err;
    const auto result = nlohmann::json::parse(cut.out);
    ASSERT_TRUE(result.contains("transfer-failure")) << cut.out;
    const auto& failure = result["transfer-failure"];
    EXPECT_EQ(failure["step"], "packet");
    const int packet = failure["packet"].get<int>();
    EXPECT_GE(packet, 1);
    EXPECT_LE(packet, 575);
    EXPECT_EQ(failure["packets"], 575);
    EXPECT_EQ(failure["error"]["category"], "generic");
    EXPECT_EQ(failure["error"]["value"], ENODEV);
    const std::string said = "packet " + std::to_string(packet) + " of 575: the mouse went away";
    EXPECT_EQ(failure["text"], said);
    EXPECT_NE(result["messages"].dump().find(said), std::string::npos) << cut.out;
    EXPECT_NE(cut.err.find("the firmware upgrade failed at " + said), std::string::npos) << cut.err;
    // The progress stopped at the packets the mouse took before it went.
    EXPECT_NE(result["messages"].dump().find(std::to_string(packet - 1) + "/575"),
              std::string::npos)
        << cut.out;
}

}  // namespace
