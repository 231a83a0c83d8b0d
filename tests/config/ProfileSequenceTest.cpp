// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <string>

#include "ProfileTestSupport.h"
#include "config/ProfileCompare.h"
#include "device/ProfileBlocks.h"
#include "device/ProfileSequences.h"

namespace zul {
namespace {

using test::CommandBytes;
using test::CommandFrames;
using test::Frame;

void NoMessage(const UiText&, const char*) {}

class ProfileSequences : public test::SimFixture {
  protected:
    std::error_code Load(DeviceProfileSet& target) {
        return LoadAllProfiles(Link(), clock, kStateLoadingProfiles, target, NoMessage);
    }
    std::unique_ptr<DeviceProfileSet> set = std::make_unique<DeviceProfileSet>();
};

TEST_F(ProfileSequences, SaveSendsEveryCommandInOrderAndPausesTwoSeconds) {
    Connect();
    test::FillDistinctSet(*set);
    std::vector<int> applied;
    ASSERT_EQ(
        SaveAllProfiles(Link(), clock, *set,
                        [&](const DeviceProfileSet&, int index) { applied.push_back(index); }),
        std::error_code());

    // Profile 5 has no name. The macro of profile 2 takes a header and a
    // packet per block, but its set name is empty: a header alone.
    std::vector<std::uint8_t> expected{CMD_SAVE_BEGIN};
    for (int p = 0; p < 5; ++p) {
        if (p != 4) {
            expected.push_back(CMD_WRITE_PROFILE_NAME);
        }
        expected.insert(expected.end(), 3, CMD_WRITE_PROFILE_BLOCK);
        if (p == 1) {
            for (int block = 1; block <= 4; ++block) {
                expected.push_back(CMD_WRITE_MACRO_HEADER);
                if (block != 2) {
                    expected.push_back(CMD_WRITE_MACRO_DATA);
                }
            }
        }
    }
    expected.push_back(CMD_SET_ACTIVE_PROFILE);
    expected.push_back(CMD_SAVE_END);
    EXPECT_EQ(CommandBytes(mouse), expected);
    EXPECT_EQ(expected.size(), 1u + 5 * 3 + 2 + 4 + 7);

    const auto frames = CommandFrames(mouse);
    // Blocks carry block number and profile index in frame bytes 4 and 5.
    EXPECT_EQ(frames[2][4], 1);
    EXPECT_EQ(frames[2][5], 0);
    EXPECT_EQ(frames[4][4], 3);
    EXPECT_EQ(frames[4][23], 13);  // right-handed
    EXPECT_EQ(frames[19][4], 3);
    EXPECT_EQ(frames[19][5], 2);
    EXPECT_EQ(frames[19][23], 127);              // profile 3 is left-handed
    EXPECT_EQ(frames[frames.size() - 2][4], 3);  // the active profile, profile 4
    EXPECT_EQ(clock.TotalSleptMs(), kSaveBeginPauseMs);
    EXPECT_EQ(applied, std::vector<int>{3});
}

// The quick switch sends the active profile in its save bracket and nothing
// else: a fraction of the HID calls of a full save, and the mouse keeps it.
TEST_F(ProfileSequences, TheActiveProfileAloneIsSavedInItsBracket) {
    Connect();
    test::FillDistinctSet(*set);
    const long beforeFull = mouse.HidCalls();
    ASSERT_EQ(SaveAllProfiles(Link(), clock, *set, nullptr), std::error_code());
    const long fullSaveCalls = mouse.HidCalls() - beforeFull;
    mouse.ClearLog();
    const long before = mouse.HidCalls();
    const auto blocksBefore = mouse.StoredState().blocks;
    const auto namesBefore = mouse.StoredState().names;

    auto quick = std::make_unique<DeviceProfileSet>();
    quick->activeProfile = 1;
    quick->profiles[1].settings.pointerNotch = 9;
    std::vector<std::pair<int, int>> applied;  // index, the pointer notch it was given
    ASSERT_EQ(SaveActiveProfile(
                  Link(), clock, *quick,
                  [&](const DeviceProfileSet& saved, int index) {
                      applied.emplace_back(
                          index,
                          saved.profiles[static_cast<std::size_t>(index)].settings.pointerNotch);
                  }),
              std::error_code());

    EXPECT_EQ(CommandBytes(mouse),
              (std::vector<std::uint8_t>{CMD_SAVE_BEGIN, CMD_SET_ACTIVE_PROFILE, CMD_SAVE_END}));
    EXPECT_EQ(CommandFrames(mouse)[1][4], 1);
    const long quickCalls = mouse.HidCalls() - before;
    RecordProperty("quick_switch_hid_calls", static_cast<int>(quickCalls));
    RecordProperty("full_save_hid_calls", static_cast<int>(fullSaveCalls));
    EXPECT_LT(quickCalls * 5, fullSaveCalls);
    EXPECT_EQ(mouse.StoredState().activeProfile, 1);
    EXPECT_EQ(mouse.StoredState().blocks, blocksBefore);
    EXPECT_EQ(mouse.StoredState().names, namesBefore);
    EXPECT_EQ(applied, (std::vector<std::pair<int, int>>{{1, 9}}));
    EXPECT_EQ(clock.TotalSleptMs(), 2 * kSaveBeginPauseMs);

    // A profile that does not exist is not sent.
    quick->activeProfile = 5;
    mouse.ClearLog();
    EXPECT_EQ(SaveActiveProfile(Link(), clock, *quick, nullptr), DeviceErrc::kValueOutOfRange);
    EXPECT_TRUE(CommandBytes(mouse).empty());
}

TEST_F(ProfileSequences, LoadReadsActiveBlocksNamesThenMacros) {
    Connect();
    ASSERT_EQ(Load(*set), std::error_code());
    std::vector<std::uint8_t> expected{CMD_GET_ACTIVE_PROFILE};
    expected.insert(expected.end(), 15, CMD_READ_PROFILE_BLOCK);
    expected.insert(expected.end(), 5, CMD_READ_PROFILE_NAME);
    // The defaults have no macro buttons: nothing more is read.
    EXPECT_EQ(CommandBytes(mouse), expected);
    const auto frames = CommandFrames(mouse);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(frames[1 + i][4], i % 3 + 1);
        EXPECT_EQ(frames[1 + i][5], i / 3);
    }
    EXPECT_EQ(set->profiles[2].buttons.cpiLevels[0], 1600);
    EXPECT_EQ(std::u16string(FieldText(set->profiles[1].name)), u"Precision");
    EXPECT_EQ(set->profiles[4].hasName, 0);
}

TEST_F(ProfileSequences, SaveThenLoadInANewConnectionGivesTheSameSet) {
    Connect();
    test::FillDistinctSet(*set);
    ASSERT_EQ(SaveAllProfiles(Link(), clock, *set, {}), std::error_code());
    connection.Disconnect();

    sim::VirtualBackend otherBackend(mouse);
    DeviceConnection other(otherBackend, clock);
    ASSERT_TRUE(other.ConnectAndLoad(false, true, 0));
    mouse.ClearLog();
    auto loaded = std::make_unique<DeviceProfileSet>();
    ASSERT_EQ(LoadAllProfiles(other.Link(), clock, kStateLoadingProfiles, *loaded, NoMessage),
              std::error_code());
    EXPECT_EQ(ProfileSetDifferences(*set, *loaded), std::vector<std::string>{});
    // The macro of profile 2 came back: four block headers and their data.
    const auto commands = CommandBytes(mouse);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), CMD_READ_MACRO_HEADER), 4);
    EXPECT_EQ(commands.size(), 1u + 15 + 5 + 7);
}

TEST_F(ProfileSequences, ConditionsAndFailuresNeverStopTheSequence) {
    // Not open: nothing is sent.
    EXPECT_NE(SaveAllProfiles(Link(), clock, *set, {}), std::error_code());
    EXPECT_NE(Load(*set), std::error_code());
    Connect();
    // Wrong state byte: the load does nothing.
    EXPECT_NE(LoadAllProfiles(Link(), clock, 1, *set, NoMessage), std::error_code());
    EXPECT_TRUE(CommandBytes(mouse).empty());

    // A failing block read leaves its fields and the rest goes on.
    set->profiles[0].buttons.cpiLevels[0] = 4321;
    mouse.InjectFault(sim::FaultKind::kFailWrite, 1000, CMD_READ_PROFILE_BLOCK);
    EXPECT_NE(Load(*set), std::error_code());
    EXPECT_EQ(set->profiles[0].buttons.cpiLevels[0], 4321);
    EXPECT_EQ(std::u16string(FieldText(set->profiles[0].name)), u"Default");
    mouse.ClearFaults();

    // Without its save-begin the mouse refuses every profile write: a save
    // whose save-begin failed writes nothing and leaves the desktop alone.
    mouse.ClearLog();
    mouse.InjectFault(sim::FaultKind::kFailWrite, 1000, CMD_SAVE_BEGIN);
    bool applied = false;
    EXPECT_NE(
        SaveAllProfiles(Link(), clock, *set, [&](const DeviceProfileSet&, int) { applied = true; }),
        std::error_code());
    EXPECT_TRUE(CommandBytes(mouse).empty());
    EXPECT_FALSE(applied);
    // A failing block write does not stop the others.
    mouse.ClearFaults();
    mouse.ClearLog();
    mouse.InjectFault(sim::FaultKind::kFailWrite, 100, CMD_WRITE_PROFILE_BLOCK);
    EXPECT_NE(SaveAllProfiles(Link(), clock, *set, {}), std::error_code());
    const auto commands = CommandBytes(mouse);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), CMD_WRITE_PROFILE_BLOCK), 14);
    EXPECT_EQ(commands.back(), CMD_SAVE_END);
}

// One rule for the desktop, in the sequence: it follows after the
// active-profile command whatever that command's result, unless a write
// before it failed; then the mouse may not hold what the desktop would be
// set to. The activate-only save has no earlier write.
TEST_F(ProfileSequences, TheDesktopFollowsUnlessAnEarlierWriteFailed) {
    struct Case {
        const char* name;
        std::uint8_t failing;  // the command that fails every attempt; 0 for none
        bool activeOnly;
        bool follows;
    };
    const Case cases[] = {
        {"a whole save", 0, false, true},
        {"a profile block refused", CMD_WRITE_PROFILE_BLOCK, false, false},
        {"a name refused", CMD_WRITE_PROFILE_NAME, false, false},
        {"the active profile refused", CMD_SET_ACTIVE_PROFILE, false, true},
        {"save-end refused", CMD_SAVE_END, false, true},
        {"activate only, refused", CMD_SET_ACTIVE_PROFILE, true, true},
    };
    Connect();
    test::FillDistinctSet(*set);
    set->activeProfile = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mouse.ClearFaults();
        mouse.ClearLog();
        if (c.failing != 0) {
            mouse.InjectFault(sim::FaultKind::kDeviceStatus, 1000, c.failing);
        }
        std::vector<int> applied;
        const ApplyPointerCallback apply = [&](const DeviceProfileSet&, int index) {
            applied.push_back(index);
        };
        const std::error_code result = c.activeOnly ? SaveActiveProfile(Link(), clock, *set, apply)
                                                    : SaveAllProfiles(Link(), clock, *set, apply);
        EXPECT_EQ(static_cast<bool>(result), c.failing != 0);
        EXPECT_EQ(applied, c.follows ? std::vector<int>{2} : std::vector<int>{});
        // The mouse got the active profile and the save-end in any case.
        const auto commands = CommandBytes(mouse);
        EXPECT_NE(std::find(commands.begin(), commands.end(), CMD_SET_ACTIVE_PROFILE),
                  commands.end());
        EXPECT_EQ(commands.back(), CMD_SAVE_END);
    }
}

// Unplugged in the middle: the sequence stops at the first call that finds
// the mouse gone, instead of retrying every command and macro slot (which
// costs about 68,000 HID calls and a minute of pauses). `after` is the number
// of commands the mouse still takes.
TEST_F(ProfileSequences, AMouseThatIsGoneEndsTheSequenceAtOnce) {
    struct Case {
        const char* name;
        bool save;
        int after;
        std::uint64_t sleptMs;  // only the pause after a save-begin the mouse took
    };
    const Case cases[] = {
        {"load, at the active profile", false, 0, 0},
        {"load, among the blocks", false, 4, 0},
        {"load, among the names", false, 18, 0},
        {"save, at save-begin", true, 0, 0},
        {"save, among the blocks", true, 6, kSaveBeginPauseMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mouse.Plug();
        Connect();
        // A set with a macro, which a save sends and a load that went on would retry.
        auto target = std::make_unique<DeviceProfileSet>();
        test::FillDistinctSet(*target);
        mouse.UnplugAfterCommands(c.after);
        const long callsBefore = mouse.HidCalls();
        const std::uint64_t sleptBefore = clock.TotalSleptMs();
        bool applied = false;
        const std::error_code result =
            c.save ? SaveAllProfiles(Link(), clock, *target,
                                     [&](const DeviceProfileSet&, int) { applied = true; })
                   : Load(*target);
        EXPECT_EQ(result, std::errc::no_such_device);
        // The commands the mouse took (one write and two reads each, a final
        // acknowledge for reads) and the one write that found it gone.
        EXPECT_LE(mouse.HidCalls() - callsBefore, 4L * c.after + 1);
        EXPECT_EQ(clock.TotalSleptMs() - sleptBefore, c.sleptMs)
            << "no pause for a mouse that is gone";
        EXPECT_FALSE(applied) << "the desktop keeps its settings when nothing was saved";
    }
}

ProfileBlockBytes BlockAt(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    ProfileBlockBytes block{};
    for (const auto& [frameByte, value] : bytes) {
        block[static_cast<std::size_t>(frameByte - 6)] = value;
    }
    return block;
}

TEST(ProfileBlocks, HandednessTravelsInByte23) {
    auto record = std::make_unique<ProfileRecord>();
    record->buttons.slots[8].functionCode = 0x0213;
    ProfileBlockBytes bytes{};
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        record->buttons.leftHanded = left ? 1 : 0;
        EncodeButtonsBlock(*record, bytes);
        EXPECT_EQ(bytes[23 - 6], left ? 127 : 13);
        EXPECT_EQ(bytes[24 - 6], 0x02);
        EXPECT_EQ(bytes[6 - 6], 13);
        auto read = std::make_unique<ProfileRecord>();
        DecodeButtonsBlock(bytes, *read);
        EXPECT_EQ(read->buttons.leftHanded, left ? 1 : 0);
        EXPECT_EQ(read->buttons.slots[8].functionCode, 0x020D);
    }
    // Any other byte 23 stays slot 8's low byte and means right-handed.
    auto read = std::make_unique<ProfileRecord>();
    read->buttons.leftHanded = 1;
    DecodeButtonsBlock(BlockAt({{23, 0x42}}), *read);
    EXPECT_EQ(read->buttons.leftHanded, 0);
    EXPECT_EQ(read->buttons.slots[8].functionCode, 0x42);
}

TEST(ProfileBlocks, ZeroCodesKeepTheirCopies) {
    auto record = std::make_unique<ProfileRecord>();
    record->codeCopies[4] = 5;
    DecodeButtonsBlock(BlockAt({{7 + 2 * 3, 4}}), *record);
    EXPECT_EQ(record->buttons.slots[4].functionCode, 0);
    EXPECT_EQ(record->codeCopies[4], 5);
    EXPECT_EQ(record->codeCopies[3], 4);
}

TEST(ProfileBlocks, CpiCountTakesAtMostSevenWords) {
    struct Case {
        std::uint8_t count;
        std::uint16_t cpi1, cpi2, cpi7;
    };
    for (const Case c : {Case{1, 800, 1234, 1234}, Case{2, 800, 1600, 1234},
                         Case{7, 800, 1600, 0x0B0B}, Case{255, 800, 1600, 0x0B0B}}) {
        SCOPED_TRACE(int{c.count});
        auto record = std::make_unique<ProfileRecord>();
        record->buttons.cpiLevels.fill(1234);
        // Words 1, 2 and then 0x0B0B everywhere up to the end of the block.
        ProfileBlockBytes bytes{};
        bytes.fill(0x0B);
        bytes[0] = c.count;
        bytes[1] = 0x20;
        bytes[2] = 0x03;
        bytes[3] = 0x40;
        bytes[4] = 0x06;
        DecodeCpiBlock(bytes, *record);
        EXPECT_EQ(record->buttons.cpiLevels[0], c.cpi1);
        EXPECT_EQ(record->buttons.cpiLevels[1], c.cpi2);
        EXPECT_EQ(record->buttons.cpiLevels[6], c.cpi7);
        EXPECT_LE(record->buttons.cpiLevelCount, kCpiLevelCount);
    }
}

TEST(ProfileBlocks, SettingsBlockFieldsSitAtTheirFrameBytes) {
    auto record = std::make_unique<ProfileRecord>();
    record->settings = {1, 100, 100, 77, 960, 1, 40, 6, 135, 110, 7, 33};
    record->buttons.fixedD = 100;
    record->buttons.fixedE = 0x1234;
    record->buttons.wheelLines = 255;
    record->buttons.doubleClickLevel = 9;
    ProfileBlockBytes bytes{};
    EncodeSettingsBlock(*record, bytes);
    const ProfileBlockBytes expected = BlockAt({{6, 1},
                                                {7, 100},
                                                {8, 100},
                                                {9, 100},
                                                {10, 0xC0},
                                                {11, 0x03},
                                                {12, 0x34},
                                                {13, 0x12},
                                                {14, 255},
                                                {15, 9},
                                                {16, 1},
                                                {17, 40},
                                                {18, 6},
                                                {19, 135},
                                                {20, 110},
                                                {21, 7},
                                                {22, 33}});
    EXPECT_EQ(bytes, expected);  // fixed value C is never sent
    auto read = std::make_unique<ProfileRecord>();
    DecodeSettingsBlock(bytes, *read);
    record->settings.fixedC = 0;
    EXPECT_EQ(read->settings, record->settings);
    EXPECT_EQ(read->buttons.wheelLines, 255);
}

// Through each block's table: a value taken from the wire into the record by
// a field goes back out at exactly that field's bytes, little-endian, and
// nowhere else; names are unique within a block.
TEST(ProfileBlocks, EveryFieldOfTheTablesGoesBackWhereItCameFrom) {
    for (std::uint8_t block = 1; block <= kProfileBlockCount; ++block) {
        const auto fields = ProfileBlockFields(block);
        ASSERT_FALSE(fields.empty());
        std::set<std::string> names;
        for (const ProfileField& field : fields) {
            EXPECT_TRUE(names.insert(field.name).second)
                << "block " << int{block} << ": " << field.name << " twice";
            for (std::size_t i = 0; i < field.count; ++i) {
                SCOPED_TRACE(::testing::Message()
                             << "block " << int{block} << ", " << field.name << " [" << i << "]");
                // A count field first, so that counted values are taken.
                auto record = std::make_unique<ProfileRecord>();
                record->buttons.cpiLevelCount = kCpiLevelCount;
                const unsigned value = field.width == 2 ? 0x2A51u + i : 0x25u + i;
                field.fromWire(*record, i, value);
                ProfileBlockBytes bytes{};
                EncodeProfileBlock(block, *record, bytes);
                const std::size_t at = field.frameByte + i * field.width - kProfileBlockFirstByte;
                // Constants and the handedness marker have values of their
                // own; a byte that a later field overlays is that field's.
                if (field.toWire(*record, i) == value) {
                    for (std::size_t k = 0; k < field.width; ++k) {
                        const bool overlaid = std::any_of(
                            fields.begin(), fields.end(), [&](const ProfileField& other) {
                                const std::size_t from = other.frameByte - kProfileBlockFirstByte;
                                return other.overlays && &other != &field && at + k >= from &&
                                       at + k < from + std::size_t{other.width} * other.count;
                            });
                        if (!overlaid) {
                            EXPECT_EQ(bytes[at + k], (value >> (8 * k)) & 0xFF) << "byte " << k;
                        }
                    }
                }
                auto empty = std::make_unique<ProfileRecord>();
                empty->buttons.cpiLevelCount = kCpiLevelCount;
                ProfileBlockBytes plain{};
                EncodeProfileBlock(block, *empty, plain);
                for (std::size_t b = 0; b < bytes.size(); ++b) {
                    if (b < at || b >= at + field.width) {
                        EXPECT_EQ(bytes[b], plain[b])
                            << "frame byte " << b + kProfileBlockFirstByte << " changed";
                    }
                }
            }
        }
    }
    EXPECT_TRUE(ProfileBlockFields(4).empty());
}

}  // namespace
}  // namespace zul
