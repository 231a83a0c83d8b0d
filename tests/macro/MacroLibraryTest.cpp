// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"

namespace zul {
namespace {

// Builds an in-memory entry with count events, where event i is 0x10 + i at offset 10 * i; a count
// of 3 gives events 0x10, 0x11 and 0x12 at offsets 0, 10 and 20.
MacroEntry Macro(const std::u16string& name, std::uint16_t count) {
    MacroEntry entry;
    entry.name = name;
    entry.eventCount = count;
    for (std::uint16_t i = 0; i < count; ++i) {
        entry.events[i] = static_cast<MacroEvent>(0x10 + i);
        entry.offsets[i] = static_cast<TimeOffset>(10 * i);
    }
    return entry;
}

class MacroLibraryTest : public ::testing::Test {
  protected:
    // Writes a macro file straight to disk, around the library. The UTF-16 name is narrowed one
    // unit at a time into the file name, so the callers pass ASCII names only.
    void Put(const std::u16string& name, std::uint16_t count) {
        std::string file(name.begin(), name.end());
        ASSERT_TRUE(WriteMacroFile(folder.Path() / (file + ".rma"), Macro(name, count)));
    }
    // Reads each entry of set 0 through GetEntry, in library order; that read is what loads an
    // entry that has only been listed so far.
    std::vector<std::u16string> Names() {
        std::vector<std::u16string> names;
        for (std::size_t i = 0; i < library.EntryCount(0); ++i) {
            MacroEntry entry;
            library.GetEntry(0, i, entry);
            names.push_back(entry.name);
        }
        return names;
    }
    // Reads the file itself rather than the library's copy, so a test sees what a save really
    // wrote to disk.
    std::uint16_t CountOnDisk(const std::string& file) {
        MacroEntry entry;
        EXPECT_TRUE(ReadMacroFile(folder.Path() / file, entry));
        return entry.eventCount;
    }

    // Declared before library because members are built in declaration order, so the folder exists
    // before the library is given its path.
    test::TempFolder folder;
    MacroLibrary library{folder.Path()};
};

// The 120 .rma files are empty yet are counted, so the listing goes by name and file type, not
// content; the text file and the directory named Other.rma must never appear.
TEST_F(MacroLibraryTest, ListsAtMostOneHundredMacroFilesAndNothingElse) {
    for (int i = 0; i < 120; ++i) {
        test::WriteBytes(folder.Path() / ("m" + std::to_string(i) + ".rma"), {});
    }
    test::WriteBytes(folder.Path() / "notes.txt", {1});
    std::filesystem::create_directory(folder.Path() / "Other.rma");
    EXPECT_EQ(library.EntryCount(0), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_FALSE(library.MacroFilePath(0, i).filename().string().ends_with(".txt"));
        EXPECT_TRUE(std::filesystem::is_regular_file(library.MacroFilePath(0, i)));
    }
    EXPECT_EQ(library.EntryCount(1), 0u);  // only set 0 exists
    MacroEntry entry;
    // Index 100 is one past the last listed entry, and set 1 has no entries, so both reads fail.
    EXPECT_FALSE(library.GetEntry(0, 100, entry));
    EXPECT_FALSE(library.GetEntry(1, 0, entry));
}

// A macro write killed before its rename leaves its temporary behind; the
// next reading of the library removes it, but not one young enough to be
// another writer's at work.
TEST_F(MacroLibraryTest, ReadingRemovesTheTemporariesOfAKilledWrite) {
    // A committed macro that must survive the cleanup untouched.
    Put(u"Fire", 2);
    std::vector<std::filesystem::path> temporaries;
    // The hook hands over each temporary's path, and returning false stops the write before its
    // rename, so Jump.rma is never made.
    for (int i = 0; i < 2; ++i) {
        WriteMacroFile(folder.Path() / "Jump.rma", Macro(u"Jump", 1),
                       [&](const std::filesystem::path& temporary) {
                           temporaries.push_back(temporary);
                           return false;
                       });
    }
    ASSERT_EQ(temporaries.size(), 2u);
    // Leaves each temporary holding a complete macro, as a writer killed just before its rename
    // would.
    for (const auto& temporary : temporaries) {
        test::WriteBytes(temporary, SerializeMacroFile(Macro(u"Jump", 1)));
    }
    // Backdating one by ten minutes makes it old enough to remove, while the other keeps the
    // current time and counts as another writer's work in progress.
    const auto killed = temporaries[0];
    std::filesystem::last_write_time(
        killed, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10));

    // Listing the library is what triggers the cleanup, and no temporary is ever listed as an
    // entry.
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"Fire"});
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(temporaries[1]));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Fire.rma"));
}

// An empty result is not kept: the file put after the first count is found by the second.
TEST_F(MacroLibraryTest, AnEmptyFolderIsSearchedAgainOnEveryRequest) {
    EXPECT_EQ(library.EntryCount(0), 0u);
    Put(u"Fire", 2);
    EXPECT_EQ(library.EntryCount(0), 1u);
}

TEST_F(MacroLibraryTest, EntriesLoadLazilyAndTakeTheInnerName) {
    Put(u"Fire", 2);
    // The file is renamed behind the library's back, so only its file name says Jump while its
    // content still says Fire.
    std::filesystem::rename(folder.Path() / "Fire.rma", folder.Path() / "Jump.rma");
    ASSERT_EQ(library.EntryCount(0), 1u);
    EXPECT_EQ(library.MacroFilePath(0, 0).filename(), "Jump.rma");
    MacroEntry entry;
    ASSERT_TRUE(library.GetEntry(0, 0, entry));
    EXPECT_TRUE(entry.name == u"Fire");
    EXPECT_EQ(entry.eventCount, 2);
    EXPECT_TRUE(entry.loaded);
    EXPECT_EQ(library.MacroFilePath(0, 0).filename(), "Jump.rma") << "the entry keeps its file";
}

// Fire.rma copied to Jump.rma: two files with one inner name.
TEST_F(MacroLibraryTest, ACopiedFileIsShownApartAndKeepsItsOwnFile) {
    Put(u"Fire", 2);
    std::filesystem::copy_file(folder.Path() / "Fire.rma", folder.Path() / "Jump.rma");
    std::vector<std::u16string> names = Names();
    // Sorted because the test does not rely on the library's listing order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Fire", u"Jump"}));

    // FindEntry returns an int that is negative when nothing matches, so it is checked before the
    // cast to an index.
    const int jump = library.FindEntry(u"Jump");
    ASSERT_GE(jump, 0);
    // Renaming the copy moves only Jump.rma to Hop.rma; Fire.rma keeps its name and events, as the
    // last check confirms.
    ASSERT_TRUE(library.RenameEntry(0, static_cast<std::size_t>(jump), u"Hop"));
    EXPECT_EQ(test::FileNames(folder.Path()), (std::vector<std::string>{"Fire.rma", "Hop.rma"}));
    ASSERT_TRUE(library.DeleteEntry(0, static_cast<std::size_t>(library.FindEntry(u"Hop"))));
    EXPECT_EQ(test::FileNames(folder.Path()), (std::vector<std::string>{"Fire.rma"}));
    EXPECT_EQ(CountOnDisk("Fire.rma"), 2) << "Fire.rma is untouched";
}

TEST_F(MacroLibraryTest, AMissingOrForeignFileGivesTheNameAndNoEvents) {
    Put(u"Fire", 2);
    // Bytes that the reader does not accept as a macro file.
    test::WriteBytes(folder.Path() / "Alien.rma", {0xFF, 0xFE, 0xFF, 0x01, 'X', 0});
    ASSERT_EQ(library.EntryCount(0), 2u);
    // Removed after listing, so this entry now points at a file that is gone.
    std::filesystem::remove(folder.Path() / "Fire.rma");
    for (std::size_t i = 0; i < 2; ++i) {
        MacroEntry entry;
        // Both reads still succeed, each entry keeping a name from its file and holding zero
        // events.
        ASSERT_TRUE(library.GetEntry(0, i, entry));
        EXPECT_TRUE(entry.name == u"Fire" || entry.name == u"Alien");
        EXPECT_EQ(entry.eventCount, 0);
        EXPECT_TRUE(entry.loaded);
    }
}

TEST_F(MacroLibraryTest, DeletingTheFirstOfThreeKeepsTheOtherTwo) {
    Put(u"A", 1);
    Put(u"B", 2);
    Put(u"C", 3);
    const auto before = Names();
    ASSERT_EQ(before.size(), 3u);
    // The two remaining entries shift down one place and keep their order.
    ASSERT_TRUE(library.DeleteEntry(0, 0));
    EXPECT_EQ(Names(), std::vector<std::u16string>(before.begin() + 1, before.end()));
    EXPECT_EQ(test::FileNames(folder.Path()).size(), 2u);
    // With two entries left, index 2 is past the end.
    EXPECT_FALSE(library.DeleteEntry(0, 2));
}

TEST_F(MacroLibraryTest, AFullLibraryRefusesAnInsertAndStaysAsItWas) {
    for (int i = 0; i < 100; ++i) {
        // Each insert at index i appends. The names are distinct for all 100; for example, i = 27
        // gives 'A' + 1 and 'a' + 1, that is "mBb".
        ASSERT_TRUE(library.InsertEntryAt(
            0, static_cast<std::size_t>(i),
            Macro(u"m" + std::u16string(1, u'A' + i % 26) + std::u16string(1, u'a' + i / 26), 1)));
    }
    const auto before = Names();
    // The 101st entry is refused and the list is left exactly as it was.
    EXPECT_FALSE(library.InsertEntryAt(0, 0, Macro(u"one too many", 1)));
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(library.EntryCount(0), 100u);
    // The 100 inserts exist only in memory until this save writes one file for each.
    ASSERT_TRUE(library.SaveModifiedEntries());
    EXPECT_EQ(test::FileNames(folder.Path()).size(), 100u);
}

TEST_F(MacroLibraryTest, InsertRefusesTakenNamesAndGaps) {
    Put(u"Fire", 2);
    // Refused in turn: a name already taken, index 5 when only 0 or 1 is allowed with one entry,
    // and a name holding path separators.
    EXPECT_FALSE(library.InsertEntryAt(0, 0, Macro(u"Fire", 5)));
    EXPECT_FALSE(library.InsertEntryAt(0, 5, Macro(u"Far", 5)));
    EXPECT_FALSE(library.InsertEntryAt(0, 0, Macro(u"../escape", 5)));
    // Index 1 equals the count, so the entry is appended.
    EXPECT_TRUE(library.InsertEntryAt(0, 1, Macro(u"Jump", 5)));
    // Renaming through a replace onto a taken name is refused, and Fire.rma keeps its 2 events.
    EXPECT_FALSE(library.ReplaceEntry(0, 1, Macro(u"Fire", 1)));
    EXPECT_EQ(CountOnDisk("Fire.rma"), 2);
}

TEST_F(MacroLibraryTest, SaveWritesModifiedEntriesAndRevertUndoesThem) {
    Put(u"Fire", 2);
    Put(u"Jump", 3);
    ASSERT_EQ(library.EntryCount(0), 2u);
    const int fire = library.FindEntry(u"Fire");
    ASSERT_GE(fire, 0);
    ASSERT_TRUE(library.ReplaceEntry(0, fire, Macro(u"Fire", 7)));
    ASSERT_TRUE(library.InsertEntryAt(0, 0, Macro(u"New1", 4)));
    ASSERT_TRUE(library.InsertEntryAt(0, 1, Macro(u"New2", 4)));  // moves into New1's place
    EXPECT_TRUE(library.Dirty());
    // Drops both inserts and the replacement, so Fire's 2 events come back from its file and the
    // library is no longer dirty.
    library.RevertModifiedEntries();
    EXPECT_FALSE(library.Dirty());
    EXPECT_EQ(library.EntryCount(0), 2u);
    MacroEntry entry;
    library.GetEntry(0, library.FindEntry(u"Fire"), entry);
    EXPECT_EQ(entry.eventCount, 2);
    EXPECT_FALSE(entry.modified);

    ASSERT_TRUE(library.ReplaceEntry(0, library.FindEntry(u"Fire"), Macro(u"Fire", 7)));
    // After the revert there are two entries, so index 2 appends.
    ASSERT_TRUE(library.InsertEntryAt(0, 2, Macro(u"New1", 4)));
    ASSERT_TRUE(library.SaveModifiedEntries());
    EXPECT_EQ(CountOnDisk("Fire.rma"), 7);
    EXPECT_EQ(CountOnDisk("New1.rma"), 4);
    // Jump was never modified, so the save leaves its file at 3 events.
    EXPECT_EQ(CountOnDisk("Jump.rma"), 3);
}

TEST_F(MacroLibraryTest, AFailedSaveKeepsTheOldFileAndTheEdit) {
    Put(u"Fire", 2);
    ASSERT_EQ(library.EntryCount(0), 1u);
    const auto oldBytes = test::ReadBytes(folder.Path() / "Fire.rma");
    ASSERT_TRUE(library.ReplaceEntry(0, 0, Macro(u"Fire", 9)));
    // Every commit fails, so no write can replace a file.
    library.SetCommitHook([](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(library.SaveModifiedEntries());
    EXPECT_EQ(test::ReadBytes(folder.Path() / "Fire.rma"), oldBytes);
    // The failed write leaves no temporary behind in the folder.
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Fire.rma"});
    MacroEntry entry;
    library.GetEntry(0, 0, entry);
    // The edit stays modified in memory, so a later save can retry it.
    EXPECT_TRUE(entry.modified);
    EXPECT_EQ(entry.eventCount, 9);

    // An empty hook removes the forced failure, and the retry writes the 9 events.
    library.SetCommitHook({});
    EXPECT_TRUE(library.SaveModifiedEntries());
    EXPECT_EQ(CountOnDisk("Fire.rma"), 9);
}

TEST_F(MacroLibraryTest, MoveEntryReordersAndMarksTheMovedEntry) {
    ASSERT_TRUE(library.InsertEntryAt(0, 0, Macro(u"A", 1)));
    ASSERT_TRUE(library.InsertEntryAt(0, 1, Macro(u"B", 2)));
    ASSERT_TRUE(library.InsertEntryAt(0, 2, Macro(u"C", 3)));
    // Saved first, so that before the move no entry is modified.
    ASSERT_TRUE(library.SaveModifiedEntries());
    // Takes A from the front to the last place.
    ASSERT_TRUE(library.MoveEntry(0, 0, 2));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"B", u"C", u"A"}));
    MacroEntry moved;
    library.GetEntry(0, 2, moved);
    EXPECT_TRUE(moved.modified);
    EXPECT_EQ(moved.eventCount, 1);
    EXPECT_TRUE(library.Dirty());
    // With three entries, index 3 is out of range.
    EXPECT_FALSE(library.MoveEntry(0, 0, 3));
}

TEST_F(MacroLibraryTest, RenameMovesTheFileAndItsInnerName) {
    Put(u"Fire", 2);
    Put(u"Jump", 3);
    ASSERT_EQ(library.EntryCount(0), 2u);
    const auto fire = static_cast<std::size_t>(library.FindEntry(u"Fire"));
    EXPECT_FALSE(library.RenameEntry(0, fire, u"Jump"));  // would destroy Jump
    // A path separator and a 260-character name are both refused, and Jump.rma still holds 3
    // events after all three refusals.
    EXPECT_FALSE(library.RenameEntry(0, fire, u"a/b"));
    EXPECT_FALSE(library.RenameEntry(0, fire, std::u16string(260, u'x')));
    EXPECT_EQ(CountOnDisk("Jump.rma"), 3);

    // The rename changes both the file name and the name stored inside the file, and keeps the
    // events.
    ASSERT_TRUE(library.RenameEntry(0, fire, u"Blast"));
    EXPECT_EQ(test::FileNames(folder.Path()), (std::vector<std::string>{"Blast.rma", "Jump.rma"}));
    MacroEntry onDisk;
    ReadMacroFile(folder.Path() / "Blast.rma", onDisk);
    EXPECT_TRUE(onDisk.name == u"Blast");
    EXPECT_EQ(onDisk.eventCount, 2);

    // A fresh library reads it back under the new name.
    MacroLibrary again(folder.Path());
    ASSERT_EQ(again.EntryCount(0), 2u);
    MacroEntry entry;
    again.GetEntry(0, again.FindEntry(u"Blast"), entry);
    EXPECT_TRUE(entry.name == u"Blast");
}

TEST_F(MacroLibraryTest, EnsureFolderCreatesTheMacroFolder) {
    // Two levels are missing; EnsureFolder creates both, and the empty folder lists no entries.
    MacroLibrary nested(folder.Path() / "Quorvane Zul" / "MacroSet");
    EXPECT_TRUE(nested.EnsureFolder());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Quorvane Zul" / "MacroSet"));
    EXPECT_EQ(nested.EntryCount(0), 0u);
}

// A fresh account has neither the program's folder nor the macro folder: the
// first save makes both, for the user alone, and the macro is written.
TEST_F(MacroLibraryTest, TheFirstSaveMakesTheMissingFoldersForTheUserAlone) {
    const auto program = folder.Path() / "Quorvane Zul";
    MacroLibrary fresh(program / "MacroSet");
    MacroEntry fire;
    fire.name = u"Fire";
    fire.eventCount = 2;
    fire.events[0] = 0x1E;
    fire.events[1] = 0x801E;
    // The entry lives only in memory, and neither folder exists yet.
    ASSERT_TRUE(fresh.InsertEntryAt(0, 0, fire));
    EXPECT_TRUE(fresh.SaveModifiedEntries());
    EXPECT_TRUE(fresh.SaveFailures().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(program / "MacroSet" / "Fire.rma"));
    using std::filesystem::perms;
    // With the mask applied, the mode must equal owner_all: read, write and search for the owner,
    // nothing for group or others, on both the parent and the macro folder.
    for (const auto& made : {program, program / "MacroSet"}) {
        EXPECT_EQ(std::filesystem::status(made).permissions() & perms::all, perms::owner_all)
            << made;
    }
    // A file in the way of the folder is said, and the entry stays to save.
    const auto blocked = folder.Path() / "blocked";
    // A regular file named blocked, so blocked/MacroSet cannot be made as a folder.
    std::ofstream(blocked) << "x";
    MacroLibrary nowhere(blocked / "MacroSet");
    ASSERT_TRUE(nowhere.InsertEntryAt(0, 0, fire));
    EXPECT_FALSE(nowhere.SaveModifiedEntries());
    // The failure is recorded once, with a readable reason.
    ASSERT_EQ(nowhere.SaveFailures().size(), 1u);
    EXPECT_NE(nowhere.SaveFailures()[0].reason.Filled().find("cannot make the folder"),
              std::string::npos)
        << nowhere.SaveFailures()[0].reason.Filled();
}

}  // namespace
}  // namespace zul
