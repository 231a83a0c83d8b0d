// SPDX-License-Identifier: GPL-2.0-or-later
// The virtual mouse refuses what a mouse that keeps to the protocol refuses,
// so that the host's faults show against it.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "device/BuildConfig.h"
#include "device/Commands.h"
#include "device/FrameCheck.h"
#include "device/SendCommand.h"
#include "device/WireBytes.h"
#include "sim/MouseState.h"
#include "support/SimFixture.h"

namespace zul::test {
namespace {

using Payload = std::array<std::uint8_t, kPayloadSize>;

class VirtualMouseTest : public SimFixture {
  protected:
    // Sends a command and gives the device status of its last acknowledge.
    std::uint16_t Status(std::uint8_t command, const Payload& payload) {
        SendCommand(&Link(), command, payload.data(), payload.size());
        return GetLe16(&Link().input[4]);
    }
    // Builds a macro header payload: byte 0 names the block, bytes 1-2 hold the byte length and
    // bytes 3-4 the number of 57-byte chunks, rounded up. For example, length 200 gives (200 + 56)
    // / 57 = 4 chunks and length 171 gives exactly 3.
    static Payload MacroHeader(std::uint8_t block, std::size_t length) {
        Payload p{};
        p[0] = block;
        PutLe16(&p[1], static_cast<unsigned>(length));
        PutLe16(&p[3], static_cast<unsigned>((length + 56) / 57));
        p[5] = 1;  // profile 2
        p[7] = 3;  // slot 3
        return p;
    }
    // Builds one macro data chunk: bytes 0-1 carry the chunk index, little-endian, and every byte
    // after them carries fill. The checks further down show chunk 1 landing at offset 57 of the
    // stored block.
    static Payload MacroData(int index, std::uint8_t fill) {
        Payload p{};
        PutLe16(&p[0], static_cast<unsigned>(index));
        std::fill(p.begin() + 2, p.end(), fill);
        return p;
    }
};

TEST_F(VirtualMouseTest, TheProfileStoreIsWrittenOnlyInsideTheSaveBracket) {
    Connect();
    Payload block{};
    block[0] = 2;
    block[1] = 0;
    block[2] = 2;
    Payload name{};
    // Bytes 5-6 give a count of 1 and byte 7 the single character, so the write touches one byte
    // of name 0.
    name[1] = 0;
    PutLe16(&name[5], 1);
    name[7] = 'X';
    Payload active{};
    active[0] = 3;
    struct Case {
        const char* what;
        std::uint8_t command;
        Payload payload;
    };
    const Case cases[] = {
        {"profile block", CMD_WRITE_PROFILE_BLOCK, block},
        {"name", CMD_WRITE_PROFILE_NAME, name},
        {"macro header", CMD_WRITE_MACRO_HEADER, MacroHeader(1, 4)},
        {"active profile", CMD_SET_ACTIVE_PROFILE, active},
    };
    // The snapshot lets the test prove that each refused write left the state exactly as it was.
    const auto before = mouse.State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Status(c.command, c.payload), sim::kDeviceNotInSave);
    }
    EXPECT_EQ(mouse.State().blocks, before.blocks);
    EXPECT_EQ(mouse.State().names, before.names);
    // No block may exist yet, so a refused header must not have created an empty one.
    EXPECT_TRUE(mouse.State().macroBlocks.empty());
    EXPECT_EQ(mouse.State().activeProfile, before.activeProfile);

    // A default-constructed std::error_code compares equal only to success, so this opens the save
    // bracket or stops the test.
    ASSERT_EQ(SendSaveBegin(Link()), std::error_code());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Status(c.command, c.payload), sim::kDeviceOk);
    }
    ASSERT_EQ(SendSaveEnd(Link()), std::error_code());
    // Once the bracket is closed, writes are refused again, even a macro data chunk.
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(0, 1)), sim::kDeviceNotInSave);
    // StoredState carries the active profile 3 that was sent inside the bracket, so the write
    // survives the save end.
    EXPECT_EQ(mouse.StoredState().activeProfile, 3);

    // A name write changes exactly the bytes it carries.
    auto expected = before.names[0];
    expected[0] = 'X';
    EXPECT_EQ(mouse.State().names[0], expected);
}

TEST_F(VirtualMouseTest, MacroBlocksFitTheirFieldsAndComeInOrder) {
    Connect();
    ASSERT_EQ(SendSaveBegin(Link()), std::error_code());
    // Fields: name 200 bytes, set name 320, events and offsets 400 each.
    const std::pair<std::uint8_t, std::size_t> fields[] = {{1, 200}, {2, 320}, {3, 400}, {4, 400}};
    for (const auto& [block, size] : fields) {
        SCOPED_TRACE(int{block});
        EXPECT_EQ(Status(CMD_WRITE_MACRO_HEADER, MacroHeader(block, size)), sim::kDeviceOk);
        // The refusal goes by length, not by chunk count: for block 1, both 200 and 201 bytes
        // round to (201 + 56) / 57 = 4 chunks, yet only 200 is accepted.
        EXPECT_EQ(Status(CMD_WRITE_MACRO_HEADER, MacroHeader(block, size + 1)),
                  sim::kDeviceBadArgument);
    }

    // A header of 3 × 57 = 171 bytes for block 3 opens chunks 0 to 2, and the header also resets
    // the order for the chunks that follow.
    ASSERT_EQ(Status(CMD_WRITE_MACRO_HEADER, MacroHeader(3, 3 * 57)), sim::kDeviceOk);
    // Chunk 1 before chunk 0 is out of order and is refused.
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(1, 0xBB)), sim::kDeviceBadArgument);
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(0, 0xAA)), sim::kDeviceOk);
    // Resending the chunk just accepted is allowed, and the sequence stays at index 0.
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(0, 0xAA)), sim::kDeviceOk);  // sent again
    // Skipping from 0 to 2 is refused, so chunks must come one after another.
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(2, 0xCC)), sim::kDeviceBadArgument);
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(1, 0xBB)), sim::kDeviceOk);
    EXPECT_EQ(Status(CMD_WRITE_MACRO_DATA, MacroData(2, 0xCC)), sim::kDeviceOk);
    // The key is built from the header's profile byte 1, slot 3 and block 3. at() throws if
    // nothing was stored under it, and the throw fails the test.
    const auto stored = mouse.State().macroBlocks.at({1, 3, 3});
    EXPECT_EQ(stored[0], 0xAA);
    EXPECT_EQ(stored[57], 0xBB);
    // Offset 170 is the last byte of chunk 2, which covers 114 to 170.
    EXPECT_EQ(stored[3 * 57 - 1], 0xCC);
}

TEST_F(VirtualMouseTest, AReplyWithAWrongCheckValueIsThereToBeReadAgain) {
    Connect();
    // After the injected fault, the first read gives a reply whose check value does not match and
    // the second read gives the same reply sealed correctly.
    mouse.InjectFault(sim::FaultKind::kWrongCheck, 1);
    mouse.ClearLog();
    // The frame is built by hand and sent straight through the backend, so no retry in SendCommand
    // can hide the bad first reply. Byte 2 carries the command and SealFrame sets the check value
    // last.
    std::array<std::uint8_t, kReportSize> frame{};
    frame[2] = CMD_GET_ACTIVE_PROFILE;
    frame[3] = 9;
    SealFrame(frame.data());
    ASSERT_EQ(backend.WriteFeature(Link().handle, frame.data(), frame.size()), 0);
    std::array<std::uint8_t, kReportSize> first{};
    std::array<std::uint8_t, kReportSize> second{};
    ASSERT_EQ(backend.ReadFeature(Link().handle, first.data(), first.size()), 0);
    ASSERT_EQ(backend.ReadFeature(Link().handle, second.data(), second.size()), 0);
    EXPECT_FALSE(FrameCheckMatches(first.data()));
    EXPECT_TRUE(FrameCheckMatches(second.data()));
    EXPECT_EQ(second[2], 0x14);  // the same acknowledge, not the data report after it
    // Copying only byte 63 makes the two replies equal, which shows that the check value sits at
    // byte 63 and that every other byte already matched.
    first[63] = second[63];
    EXPECT_EQ(first, second);
}

TEST_F(VirtualMouseTest, AQueryHandleCarriesNoReportsAndTheUpgradeHandshakeNeedsTheCode) {
    // Opens the configuration interface of mouse node 2 directly with empty flags, without
    // Connect. Such a handle opens (Open returns 0), but feature writes and reads on it return
    // EBADF.
    const std::string path =
        MakeDevicePath(config::kVendorId, config::kProductId, sim::VirtualMouse::kConfigInterface,
                       sim::VirtualBackend::MouseNode(2));
    HidHandle query = kInvalidHidHandle;
    ASSERT_EQ(backend.Open(path, HidOpenFlags{}, query), 0);
    std::array<std::uint8_t, kReportSize> frame{};
    EXPECT_EQ(backend.WriteFeature(query, frame.data(), frame.size()), EBADF);
    EXPECT_EQ(backend.ReadFeature(query, frame.data(), frame.size()), EBADF);
    backend.Close(query);

    Connect();
    Payload wrong{};
    std::memcpy(wrong.data(), config::kDeviceAccessCode.data(), config::kDeviceAccessCode.size());
    // Flipping the lowest bit of the first byte makes a payload that differs from the access code
    // in one bit only.
    wrong[0] ^= 1;
    EXPECT_EQ(Status(CMD_UPGRADE_HANDSHAKE, wrong), sim::kDeviceBadAccessCode);
    EXPECT_EQ(Status(CMD_UPGRADE_HANDSHAKE, Payload{}), sim::kDeviceBadAccessCode);
    // SendUpgradeHandshake sends the configured code and must succeed where both altered payloads
    // failed.
    EXPECT_EQ(SendUpgradeHandshake(Link()), std::error_code());
}

// The state file takes whole numbers in range only: a number cut down to a
// byte would hand the mouse another firmware version or active profile than
// the file says, and a huge fraction read into a byte is undefined.
TEST(MouseStateFile, NumbersOutOfRangeAreRefusedNotCutDown) {
    // A round trip comes first, so the replacements below start from text that FromJson accepts.
    // The macro block under key {4, 12, 4} puts the profile, slot and block fields into that text.
    sim::MouseState written = sim::MouseState::Defaults();
    written.macroBlocks[{4, 12, 4}] = {1, 2, 3};
    const std::string text = sim::ToJson(written);
    sim::MouseState read;
    std::string error;
    ASSERT_TRUE(sim::FromJson(text, read, error)) << error;
    EXPECT_EQ(read.firmware, written.firmware);
    EXPECT_EQ(read.macroBlocks, written.macroBlocks);

    // Each pair replaces the first match in the serialized text. 257 cut to a byte would read back
    // as 1, and 4294967308 is 2^32 + 12, which cut to 32 bits would read back as the slot 12 the
    // file already had. The extra firmware element makes the array one value too long.
    const struct {
        const char* from;
        const char* to;
    } damaged[] = {
        {"\"activeProfile\": 0", "\"activeProfile\": 300"},
        {"\"activeProfile\": 0", "\"activeProfile\": -1"},
        {"\"activeProfile\": 0", "\"activeProfile\": 1.5"},
        {"\"activeProfile\": 0", "\"activeProfile\": 6.66667e+23"},
        {"\"firmware\": [\n    1,", "\"firmware\": [\n    257,"},
        {"\"firmware\": [\n    1,", "\"firmware\": [\n    1e300,"},
        {"\"firmware\": [\n    1,", "\"firmware\": [\n    0, 1,"},
        {"\"profile\": 4", "\"profile\": 5"},
        {"\"slot\": 12", "\"slot\": 4294967308"},
        {"\"block\": 4", "\"block\": 0"},
    };
    for (const auto& change : damaged) {
        SCOPED_TRACE(change.to);
        std::string changed = text;
        const std::size_t at = changed.find(change.from);
        // The from strings must match ToJson's exact layout, including its newline and
        // indentation; this stops the test if that layout changes.
        ASSERT_NE(at, std::string::npos) << text;
        changed.replace(at, std::strlen(change.from), change.to);
        sim::MouseState kept = sim::MouseState::Defaults();
        // kept starts at 2, not at the file's 0, so a partly applied read would show as a changed
        // value.
        kept.activeProfile = 2;
        error.clear();
        EXPECT_FALSE(sim::FromJson(changed, kept, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(kept.activeProfile, 2);  // left alone
    }
}

}  // namespace
}  // namespace zul::test
