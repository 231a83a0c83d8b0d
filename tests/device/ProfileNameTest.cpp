// SPDX-License-Identifier: GPL-2.0-or-later
// Profile names on the wire: pieces of at most 52 bytes up, byte pairs down.
#include <gtest/gtest.h>

#include <cstring>

#include "device/Commands.h"
#include "device/Cp1252.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

class ProfileNameTest : public SimFixture {
  protected:
    // Connected, inside a save bracket (the mouse takes names only there),
    // with the bracket's reports forgotten.
    void Connect() {
        SimFixture::Connect();
        ASSERT_EQ(SendSaveBegin(Link()), std::error_code());
        mouse.ClearLog();
    }
    void SetNameArea(int profile, const std::vector<std::uint8_t>& bytes, std::uint8_t fill) {
        auto state = mouse.State();
        state.names[profile].fill(fill);
        std::copy(bytes.begin(), bytes.end(), state.names[profile].begin());
        mouse.SetState(state);
    }
};

TEST_F(ProfileNameTest, TypedNameGoesOutInOnePiece) {
    Connect();
    ASSERT_EQ(WriteProfileName(Link(), 2, u"Sniper Mode"), std::error_code());
    const auto sent = HostFrames();
    ASSERT_EQ(sent.size(), 1u);
    // 11 bytes and zeros up to a whole pair of zeros: 14 bytes.
    Frame expected = MakeFrame({0, 0, CMD_WRITE_PROFILE_NAME, sent[0][3], 0, 2, 0, 0, 0, 14, 0});
    std::memcpy(expected.data() + 11, "Sniper Mode", 11);
    expected[63] = sent[0][63];
    expected[64] = sent[0][64];
    EXPECT_EQ(sent[0], expected);
}

TEST_F(ProfileNameTest, LongNameGoesOutWholeInPiecesOf52) {
    Connect();
    const std::u16string name(54, u'x');
    ASSERT_EQ(WriteProfileName(Link(), 0, name), std::error_code());
    const auto sent = HostFrames();
    ASSERT_EQ(sent.size(), 2u);
    // offset (k3-k4) and length (k5-k6) of each piece
    EXPECT_EQ(sent[0][7] | sent[0][8] << 8, 0);
    EXPECT_EQ(sent[0][9] | sent[0][10] << 8, 52);
    EXPECT_EQ(sent[1][7] | sent[1][8] << 8, 52);
    EXPECT_EQ(sent[1][9] | sent[1][10] << 8, 2);
    EXPECT_EQ(sent[1][11], 'x');
    EXPECT_EQ(sent[1][13], 0);
    const auto stored = mouse.State().names[0];
    EXPECT_EQ(std::count(stored.begin(), stored.end(), 'x'), 54);
}

TEST_F(ProfileNameTest, EmptyNameSendsNothing) {
    Connect();
    EXPECT_EQ(WriteProfileName(Link(), 1, u""), std::error_code());
    EXPECT_TRUE(mouse.Log().empty());
}

TEST_F(ProfileNameTest, NameRoundTripsThroughTheMouse) {
    Connect();
    // The mouse keeps the bytes it is not given: a shorter name must end
    // the longer one before it, whether its length is odd or even.
    SetNameArea(4, std::vector<std::uint8_t>(64, 'z'), 'z');
    for (const std::u16string name : {u"Precision", u"Strafe", u"Abc", u"A"}) {
        ASSERT_EQ(WriteProfileName(Link(), 4, name), std::error_code());
        ProfileNameRead read;
        ASSERT_EQ(ReadProfileName(Link(), 4, read), std::error_code());
        EXPECT_EQ(read.name, name);
        EXPECT_TRUE(read.hasName);
    }
}

TEST_F(ProfileNameTest, ReadStopsAtEmptyOrErasedArea) {
    Connect();
    for (const std::uint8_t fill : {0x00, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(fill));
        SetNameArea(1, {}, fill);
        ProfileNameRead read{u"old", true};
        ASSERT_EQ(ReadProfileName(Link(), 1, read), std::error_code());
        EXPECT_EQ(read.name, u"");
        EXPECT_FALSE(read.hasName);
    }
}

TEST_F(ProfileNameTest, FullAreaAsksOnceMoreThenStopsAt55Bytes) {
    Connect();
    SetNameArea(3, std::vector<std::uint8_t>(64, 'A'), 'A');
    ProfileNameRead read;
    ASSERT_EQ(ReadProfileName(Link(), 3, read), std::error_code());
    EXPECT_TRUE(read.hasName);
    EXPECT_EQ(read.name, std::u16string(11, u'A'));  // the first 11 bytes are shown
    const auto sent = HostFrames();
    // two requests, each followed by its final acknowledge; the second asks
    // with twice the 56 bytes collected
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0][7] | sent[0][8] << 8, 0);
    EXPECT_EQ(sent[2][7] | sent[2][8] << 8, 112);
}

TEST_F(ProfileNameTest, NamesComeBackAsTheyWentAndOtherProgramsUtf8IsRecognised) {
    Connect();
    // Written by this program, in Windows-1252, and read back the same,
    // also where the bytes would pass for UTF-8 ("ßœ" is DF 9C).
    for (const std::u16string name : {u"Caf\u00e9", u"\u20ac 5", u"a0\u00df\u0153", u"\u00c9\u20ac",
                                      u"\u00e9\u20ac\u20ac", u"\u00d1\u0153"}) {
        SCOPED_TRACE(Utf16ToUtf8(name));
        ASSERT_EQ(WriteProfileName(Link(), 0, name), std::error_code());
        ProfileNameRead read;
        ASSERT_EQ(ReadProfileName(Link(), 0, read), std::error_code());
        EXPECT_EQ(read.name, name);
    }
    EXPECT_EQ(mouse.State().names[0][0], 0xD1);  // Windows-1252 on the mouse
    // Stored as UTF-8 by another program.
    struct Stored {
        std::vector<std::uint8_t> bytes;
        std::u16string shown;
    };
    const Stored stored[] = {
        {{'C', 'a', 'f', 0xC3, 0xA9}, u"Caf\u00e9"},
        {{0xE2, 0x82, 0xAC, '5'}, u"\u20ac5"},
        {{0xCE, 0xA9, 'm'}, u"\u03a9m"},
        {{0xC3, 0x9F}, u"\u00df"},
        {{0xC5, 0x93, 'u'}, u"\u0153u"},
        {{0xC3}, u"\u00c3"},
    };
    for (const Stored& s : stored) {
        SCOPED_TRACE(Utf16ToUtf8(s.shown));
        SetNameArea(2, s.bytes, 0);
        ProfileNameRead read;
        ASSERT_EQ(ReadProfileName(Link(), 2, read), std::error_code());
        EXPECT_EQ(read.name, s.shown);
    }
}

TEST_F(ProfileNameTest, FailedReadKeepsWhatWasCollected) {
    Connect();
    mouse.InjectFault(sim::FaultKind::kFailRead, 1'000'000, CMD_READ_PROFILE_NAME);
    ProfileNameRead read;
    EXPECT_NE(ReadProfileName(Link(), 0, read), std::error_code());
    EXPECT_FALSE(read.hasName);
}

}  // namespace
}  // namespace zul::test
