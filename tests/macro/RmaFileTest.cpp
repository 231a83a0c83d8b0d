// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"

namespace zul {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each text is written as FF FE FF, then a single length byte, then UTF-16 units low byte first.
// This helper writes only that one-byte length form.
void PutString(Bytes& out, std::u16string_view text) {
    out.insert(out.end(), {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(text.size())});
    for (const char16_t c : text) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
}

// A file as another writer might have made it.
Bytes MakeFile(std::u16string_view tag, std::u16string_view version, std::u16string_view name,
               std::uint16_t count, std::size_t wordsPresent) {
    Bytes out;
    PutString(out, tag);
    PutString(out, version);
    PutString(out, name);
    // The count is written as a 16-bit value low byte first, apart from wordsPresent. That lets a
    // case claim more events than the file actually holds. Each word written is its own index.
    out.push_back(static_cast<std::uint8_t>(count & 0xFF));
    out.push_back(static_cast<std::uint8_t>(count >> 8));
    for (std::size_t i = 0; i < wordsPresent; ++i) {
        out.push_back(static_cast<std::uint8_t>(i));
        out.push_back(0);
    }
    return out;
}

// Two events with the second at offset 100. Offset 0 stays zero from the default entry.
MacroEntry Fire() {
    MacroEntry entry;
    entry.name = u"Fire";
    entry.eventCount = 2;
    entry.events[0] = 0x001E;
    entry.events[1] = 0x801E;
    entry.offsets[1] = 100;
    return entry;
}

// These are the exact bytes WriteMacroFile must produce for Fire. The cut test below feeds every
// shorter prefix of them to the parser.
const Bytes kFireFile = {
    0xFF, 0xFE, 0xFF, 0x0C, 'P',  0,    'E',  0,    'L',  0,    'L',  0,    'A',  0,    'N',  0,
    'D',  0,    'R',  0,    'I',  0,    'V',  0,    'E',  0,    'R',  0,    0xFF, 0xFE, 0xFF, 0x04,
    '1',  0,    '0',  0,    '0',  0,    '1',  0,    0xFF, 0xFE, 0xFF, 0x04, 'F',  0,    'i',  0,
    'r',  0,    'e',  0,    0x02, 0x00, 0x1E, 0x00, 0x1E, 0x80, 0x00, 0x00, 0x64, 0x00,
};

TEST(RmaFile, FireIsWrittenByteForByteAndReadBack) {
    test::TempFolder folder;
    const auto path = folder.Path() / "Fire.rma";
    ASSERT_TRUE(WriteMacroFile(path, Fire()));
    EXPECT_EQ(kFireFile.size(), 62u);
    EXPECT_EQ(test::ReadBytes(path), kFireFile);
    // Only the final file remains, so no temporary is left beside it.
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Fire.rma"});

    // The name and the parse result are preset, so matching values can only have come from the
    // file.
    MacroEntry read;
    read.name = u"Listed";
    RmaParse parse = RmaParse::kIgnored;
    ASSERT_TRUE(ReadMacroFile(path, read, &parse));
    EXPECT_EQ(parse, RmaParse::kRead);
    EXPECT_TRUE(read.name == u"Fire");
    EXPECT_EQ(read.eventCount, 2);
    EXPECT_EQ(read.events, Fire().events);
    EXPECT_EQ(read.offsets, Fire().offsets);
}

TEST(RmaFile, LongNamesUseTheLongLengthFormAndNamesBeyondAFileNameAreRefused) {
    // A name of 255 units or more takes the long length form; as a file name
    // it cannot exist, so a file carrying one keeps its own name.
    MacroEntry entry = Fire();
    entry.name = std::u16string(256, u'x');
    EXPECT_FALSE(IsValidMacroName(entry.name));
    const Bytes bytes = SerializeMacroFile(entry);
    // After the tag (28 bytes) and the version (12 bytes): FF FE FF, FF, 0x0100.
    const Bytes lengthForm(bytes.begin() + 40, bytes.begin() + 46);
    EXPECT_EQ(lengthForm, (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}));
    MacroEntry read;
    read.name = u"Listed";
    ASSERT_EQ(ParseMacroFile(bytes.data(), bytes.size(), read), RmaParse::kRead);
    EXPECT_TRUE(read.name == u"Listed");
    EXPECT_EQ(read.eventCount, 2);

    // The file name, in UTF-8 with ".rma", holds at most 255 bytes.
    EXPECT_TRUE(IsValidMacroName(std::u16string(251, u'x')));
    EXPECT_FALSE(IsValidMacroName(std::u16string(252, u'x')));
    EXPECT_TRUE(IsValidMacroName(std::u16string(83, u'\u20AC')));   // 249 bytes
    EXPECT_FALSE(IsValidMacroName(std::u16string(84, u'\u20AC')));  // 252 bytes
    EXPECT_FALSE(IsValidMacroName(std::u16string(259, u'x')));

    test::TempFolder folder;
    MacroEntry longest = Fire();
    longest.name = std::u16string(251, u'x');
    ASSERT_TRUE(WriteMacroFile(folder.Path() / (std::string(251, 'x') + ".rma"), longest));
    MacroLibrary library(folder.Path());
    MacroEntry overlong = Fire();
    overlong.name = std::u16string(252, u'x');
    // Both inserting and renaming check the name the same way, so the library keeps only its one
    // entry from disk.
    EXPECT_FALSE(library.InsertEntryAt(0, 0, overlong));
    EXPECT_FALSE(library.RenameEntry(0, 0, overlong.name));
    EXPECT_EQ(library.EntryCount(0), 1u);
    MacroEntry fromDisk;
    ASSERT_TRUE(library.GetEntry(0, 0, fromDisk));
    EXPECT_EQ(fromDisk.name, longest.name);
}

TEST(RmaFile, NamesThatCannotBeFileNamesAreRefused) {
    // The refused names include the empty name, dot names, path separators, an embedded NUL, and
    // control characters including DEL and C1. A name made of three dots is still accepted.
    const std::u16string refused[] = {u"",
                                      u".",
                                      u"..",
                                      u"a/b",
                                      u"..\\x",
                                      u"/abs",
                                      std::u16string(u"a\0b", 3),
                                      u"two\nlines",
                                      u"\x1b[31mred",
                                      u"tab\there",
                                      u"del\x7f",
                                      u"c1\x9b"};
    for (const auto& name : refused) {
        EXPECT_FALSE(IsValidMacroName(name)) << name.size();
    }
    EXPECT_TRUE(IsValidMacroName(u"Fire 2 (fast)"));
    EXPECT_TRUE(IsValidMacroName(u"..."));

    // The inner name of a file is refused too: the file's own name stays.
    for (const auto& name : refused) {
        const Bytes file = MakeFile(u"PELLANDRIVER", u"1001", name, 1, 2);
        MacroEntry entry;
        entry.name = u"Listed";
        // The file is still read: its single event is kept, and only the bad inner name is passed
        // over.
        ASSERT_EQ(ParseMacroFile(file.data(), file.size(), entry), RmaParse::kRead);
        EXPECT_TRUE(entry.name == u"Listed");
        EXPECT_EQ(entry.eventCount, 1);
    }
}

TEST(RmaFile, ForeignNewerOversizedAndShortFilesAreIgnored) {
    struct Case {
        const char* what;
        Bytes file;
        RmaParse expected;
    };
    // Versions at or below 1001 are read, while a higher or non-numeric version is ignored. The
    // tag must match in case too. 200 events is the most accepted, and a count larger than the
    // data present is ignored.
    const Case cases[] = {
        {"version 1001", MakeFile(u"PELLANDRIVER", u"1001", u"Jump", 2, 4), RmaParse::kRead},
        {"version 0999", MakeFile(u"PELLANDRIVER", u"0999", u"Jump", 2, 4), RmaParse::kRead},
        {"version 1002", MakeFile(u"PELLANDRIVER", u"1002", u"Jump", 2, 4), RmaParse::kIgnored},
        {"version not a number", MakeFile(u"PELLANDRIVER", u"abc", u"Jump", 2, 4),
         RmaParse::kIgnored},
        {"foreign tag", MakeFile(u"OTHERDRIVER", u"1001", u"Jump", 2, 4), RmaParse::kIgnored},
        {"tag in lower case", MakeFile(u"pellandriver", u"1001", u"Jump", 2, 4),
         RmaParse::kIgnored},
        {"200 events", MakeFile(u"PELLANDRIVER", u"1001", u"Jump", 200, 400), RmaParse::kRead},
        {"201 events", MakeFile(u"PELLANDRIVER", u"1001", u"Jump", 201, 402), RmaParse::kIgnored},
        {"count says 60000", MakeFile(u"PELLANDRIVER", u"1001", u"Jump", 60000, 4),
         RmaParse::kIgnored},
        {"ends before its count says", MakeFile(u"PELLANDRIVER", u"1001", u"Jump", 2, 3),
         RmaParse::kIgnored},
        {"empty file", Bytes{}, RmaParse::kIgnored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MacroEntry entry;
        entry.name = u"Listed";
        ASSERT_EQ(ParseMacroFile(c.file.data(), c.file.size(), entry), c.expected);
        // An ignored file must leave the entry as it was, so no partial read shows through.
        if (c.expected == RmaParse::kIgnored) {
            EXPECT_TRUE(entry.name == u"Listed");
            EXPECT_EQ(entry.eventCount, 0);
            EXPECT_EQ(entry.events, MacroEvents{});
        } else {
            EXPECT_TRUE(entry.name == u"Jump");
        }
    }
}

TEST(RmaFile, EveryCutOfAGoodFileIsIgnored) {
    // Every prefix shorter than the full 62 bytes must be ignored and leave the event count at 0.
    for (std::size_t size = 0; size < kFireFile.size(); ++size) {
        const Bytes cut(kFireFile.begin(), kFireFile.begin() + static_cast<std::ptrdiff_t>(size));
        MacroEntry entry;
        EXPECT_EQ(ParseMacroFile(cut.data(), cut.size(), entry), RmaParse::kIgnored) << size;
        EXPECT_EQ(entry.eventCount, 0);
    }
    MacroEntry entry;
    Bytes longer = kFireFile;
    longer.push_back(0x77);  // trailing bytes are not the macro's business
    EXPECT_EQ(ParseMacroFile(longer.data(), longer.size(), entry), RmaParse::kRead);
}

// WriteMacroFile writes a complete temporary file in the same folder, calls the hook, and only
// then renames it over the target. A hook returning false stops the write before the rename.
TEST(RmaFile, AWriteThatDiesBeforeTheRenameLeavesTheOldFileIntact) {
    test::TempFolder folder;
    const auto path = folder.Path() / "Fire.rma";
    ASSERT_TRUE(WriteMacroFile(path, Fire()));

    MacroEntry changed = Fire();
    changed.eventCount = 1;
    changed.events[0] = 0x0039;
    bool temporarySeen = false;
    const bool written = WriteMacroFile(path, changed, [&](const std::filesystem::path& temp) {
        // The new file is complete beside the old one, which is still untouched.
        temporarySeen = temp.parent_path() == folder.Path() &&
                        test::ReadBytes(temp) == SerializeMacroFile(changed) &&
                        test::ReadBytes(path) == kFireFile;
        return false;
    });
    EXPECT_FALSE(written);
    EXPECT_TRUE(temporarySeen);
    EXPECT_EQ(test::ReadBytes(path), kFireFile);
    // The aborted temporary file is gone too, leaving only the original file.
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Fire.rma"});

    ASSERT_TRUE(WriteMacroFile(path, changed));
    EXPECT_EQ(test::ReadBytes(path), SerializeMacroFile(changed));
    // A target in a folder that does not exist makes the write fail instead of creating the
    // folder.
    EXPECT_FALSE(WriteMacroFile(folder.Path() / "missing-folder" / "Fire.rma", changed));
}

}  // namespace
}  // namespace zul
