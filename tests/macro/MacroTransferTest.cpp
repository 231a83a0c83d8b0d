// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "config/PointerSettings.h"
#include "config/ProfileEditor.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "device/MacroTransfer.h"
#include "device/ProcessFlags.h"
#include "macro/KeyEmulationEditor.h"
#include "macro/MacroLibrary.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "support/SimFixture.h"

namespace zul {
namespace {

// One event passes through the device encoding: the slot's release marker, the word the mouse
// stores, and the event that decoding that word yields.
struct EncodeCase {
    const char* what;
    MacroEvent event;
    std::uint8_t marker;
    std::uint16_t word;
    MacroEvent decoded;  // what comes back from the mouse
};

// Codes outside the tables encode to 0 and decode to 0, so they are lost on the way. A marker of 1
// changes only a key release: A released becomes 0x9704 instead of 0x8704, while a key press and a
// mouse release keep their usual word.
const EncodeCase kEncodeCases[] = {
    {"A pressed", 0x001E, 0, 0x0704, 0x001E},
    {"A released", 0x801E, 0, 0x8704, 0x801E},
    {"extended Right Ctrl released", 0x811D, 0, 0x87E4, 0x811D},
    {"wheel button pressed", 0x0400, 0, 0x0104, 0x0400},
    {"Side Button 2 released", 0x8A00, 0, 0x8110, 0x8A00},
    {"left button pressed", 0x0200, 0, 0x0101, 0x0200},
    {"right button released", 0x8600, 0, 0x8102, 0x8600},
    {"extended Num Lock", 0x0145, 0, 0x0753, 0x0145},
    {"Pause without the extended flag", 0x0045, 0, 0x0748, 0x0045},
    {"unmapped scan code 0x54", 0x0054, 0, 0x0000, 0x0000},
    {"unmapped scan code 0x56 released", 0x8056, 0, 0x0000, 0x0000},
    {"extended code outside the 19", 0x0159, 0, 0x0000, 0x0000},
    {"F13", 0x0064, 0, 0x0768, 0x0064},
    {"F24 released", 0x8076, 0, 0x8773, 0x8076},
    {"marked release of A", 0x801E, 1, 0x9704, 0x801E},
    {"marked slot, A pressed", 0x001E, 1, 0x0704, 0x001E},
    {"marked slot, mouse release stays a mouse word", 0x8A00, 1, 0x8110, 0x8A00},
};

// The stored word is decoded on its own, with no marker set. releaseMarker must come back as 1
// exactly when the word's high byte is 0x97, as in the marked release of A.
TEST(MacroEncoding, EventsTravelAsTheMouseWords) {
    for (const EncodeCase& c : kEncodeCases) {
        SCOPED_TRACE(c.what);
        ButtonSlot slot;
        slot.eventCount = 1;
        slot.events[0] = c.event;
        slot.releaseMarker = c.marker;
        const ButtonSlot encoded = EncodeForDevice(slot);
        EXPECT_EQ(encoded.events[0], c.word);
        EXPECT_EQ(slot.events[0], c.event);  // the slot itself is unchanged

        ButtonSlot received;
        received.eventCount = 1;
        received.events[0] = c.word;
        const ButtonSlot decoded = DecodeFromDevice(received);
        EXPECT_EQ(decoded.events[0], c.decoded);
        EXPECT_EQ(decoded.releaseMarker, (c.word >> 8) == 0x97 ? 1 : 0);
    }
}

// SetUp also clears the simulated mouse's log, so HostCommands sees only the commands a test sends
// itself.
class MacroTransferTest : public test::SimFixture {
  protected:
    // Connected, inside a save bracket (the mouse takes macros only there).
    void SetUp() override {
        SimFixture::SetUp();
        Connect();
        ASSERT_EQ(SendSaveBegin(link), std::error_code());
        mouse.ClearLog();
    }

    HidDeviceLink& link = connection.Link();
    std::vector<std::string> messages;
    // Each report is kept as "caption: text", so tests can count reports and compare them word for
    // word.
    MessageCallback message = [this](const UiText& text, const char* caption) {
        messages.push_back(caption + (": " + text.Filled()));
    };
};

// Events cycle through the ten codes starting at index seed, and offsets are i*7 + seed. For seed
// 3, events[0] is 0x811D and the offsets run 3, 10, 17 and so on.
ButtonSlot MakeSlot(const std::u16string& name, std::uint16_t count, std::uint16_t seed) {
    static const MacroEvent kEvents[] = {0x001E, 0x801E, 0x011D, 0x811D, 0x0400,
                                         0x8400, 0x0A00, 0x8A00, 0x0039, 0x8039};
    ButtonSlot slot;
    SetFieldText(slot.macroName, name);
    slot.eventCount = count;
    for (std::uint16_t i = 0; i < count; ++i) {
        slot.events[i] = kEvents[(i + seed) % 10];
        slot.offsets[i] = static_cast<TimeOffset>(i * 7 + seed);
    }
    return slot;
}

// Each slot goes out as four blocks, each announced by a header. The 10-unit name is a 20-byte
// block in one packet. The set name is empty and sends a header with no packets. The 120 events
// and 120 offsets are 240 bytes each, which is 4 packets of 57 plus one of 12, so 5 packets.
TEST_F(MacroTransferTest, UploadSplitsBlocksIntoPacketsOf57) {
    ButtonSlots slots{};
    slots[3] = MakeSlot(u"TenLetters", 120, 0);
    ASSERT_EQ(UploadButtonMacros(link, 2, slots), std::error_code());

    const auto headers = HostCommands(CMD_WRITE_MACRO_HEADER);
    ASSERT_EQ(headers.size(), 4u);
    // block, length low/high, packets low/high, profile, 0, slot
    const std::uint8_t expected[4][8] = {{1, 20, 0, 1, 0, 2, 0, 3},
                                         {2, 0, 0, 0, 0, 2, 0, 3},
                                         {3, 240, 0, 5, 0, 2, 0, 3},
                                         {4, 240, 0, 5, 0, 2, 0, 3}};
    for (int h = 0; h < 4; ++h) {
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(headers[h][4 + k], expected[h][k]) << "header " << h << " byte " << k;
        }
    }
    const auto data = HostCommands(CMD_WRITE_MACRO_DATA);
    // The empty set-name block sends no data packet at all, which gives 1 + 5 + 5.
    ASSERT_EQ(data.size(), 1u + 5u + 5u);
    for (int k = 0; k < 5; ++k) {
        // Bytes 4 and 5 of each data packet hold the packet's index within its block, low byte
        // first.
        EXPECT_EQ(data[1 + k][4], k);
        EXPECT_EQ(data[1 + k][5], 0);
    }
    // The last events packet carries 12 bytes: events 114..119.
    const ButtonSlot encoded = EncodeForDevice(slots[3]);
    // The payload starts at byte 6. Events 114 to 119 are six words, so event 119 sits at payload
    // bytes 10 and 11, low byte first.
    EXPECT_EQ(data[5][6 + 10], encoded.events[119] & 0xFF);
    EXPECT_EQ(data[5][6 + 11], encoded.events[119] >> 8);
    EXPECT_EQ(data[0][6], 'T');
    EXPECT_EQ(data[0][7], 0);

    // The mouse keys stored blocks by (profile, slot, block). The events block holds the encoded
    // words low byte first, and the set-name block exists but is empty.
    const auto stored = mouse.State().macroBlocks;
    ASSERT_EQ(stored.at({2, 3, 3}).size(), 240u);
    for (int i = 0; i < 120; ++i) {
        EXPECT_EQ(stored.at({2, 3, 3})[2 * i] | (stored.at({2, 3, 3})[2 * i + 1] << 8),
                  encoded.events[i]);
    }
    EXPECT_TRUE(stored.at({2, 3, 2}).empty());
}

// Download asks for the events block first, then the name, set name and offsets. Byte 6 of each
// read request is the byte count asked for: 240 bytes is 59 × 4 + 4, and "Burst" is 10 bytes.
// Bytes 9 and 11 of each header are the profile and the slot.
TEST_F(MacroTransferTest, DownloadReadsPacketsOf59) {
    ButtonSlots slots{};
    slots[1] = MakeSlot(u"Burst", 120, 3);
    ASSERT_EQ(UploadButtonMacros(link, 0, slots), std::error_code());
    mouse.ClearLog();

    ButtonSlots read{};
    ButtonCodeCopies codes{};
    // A code of 0 marks the slots that play a macro. Every other slot is skipped.
    codes.fill(5);
    codes[1] = 0;  // only slot 1 plays a macro
    ASSERT_EQ(DownloadProfileMacros(link, clock, 0, read, codes, message), std::error_code());

    const auto headers = HostCommands(CMD_READ_MACRO_HEADER);
    ASSERT_EQ(headers.size(), 4u);
    const std::uint8_t order[] = {3, 1, 2, 4};
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(headers[h][4], order[h]);
        EXPECT_EQ(headers[h][9], 0);
        EXPECT_EQ(headers[h][11], 1);
    }
    const auto packets = HostCommands(CMD_READ_MACRO_DATA);
    // Events: 59 x 4 + 4; name: 10 bytes; no set name; offsets: 59 x 4 + 4.
    const std::vector<int> wanted = {59, 59, 59, 59, 4, 10, 59, 59, 59, 59, 4};
    ASSERT_EQ(packets.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(packets[i][6], wanted[i]) << i;
    }
    EXPECT_EQ(packets[4][4], 4);  // packet index of the last events packet
    EXPECT_EQ(read[1].eventCount, 120);
    EXPECT_EQ(read[1].events, slots[1].events);
    EXPECT_EQ(read[1].offsets, slots[1].offsets);
    EXPECT_TRUE(messages.empty());
}

// The slots get 23 to 143 events with different seeds. Slots 0 and 9 are filled but must not be
// sent, since every stored key has a slot from 1 to 7. Slot 2's marker tests the 0x97 word round
// trip, and slot 4 tests a set name.
TEST_F(MacroTransferTest, AllSevenSlotsOfAProfileRoundTrip) {
    ButtonSlots slots{};
    for (std::uint16_t s = 1; s <= 7; ++s) {
        slots[s] = MakeSlot(u"Macro " + std::u16string(1, u'0' + s), s * 20 + 3, s);
    }
    SetFieldText(slots[4].setName, u"Set name");
    slots[2].releaseMarker = 1;
    slots[0] = MakeSlot(u"never sent", 5, 0);
    slots[9] = MakeSlot(u"never sent", 5, 0);
    ASSERT_EQ(UploadButtonMacros(link, 4, slots), std::error_code());
    for (const auto& [key, bytes] : mouse.State().macroBlocks) {
        EXPECT_EQ(std::get<0>(key), 4);
        EXPECT_GE(std::get<1>(key), 1);
        EXPECT_LE(std::get<1>(key), 7);
    }

    ButtonSlots read{};
    ButtonCodeCopies codes{};
    // All codes are 0 here, so every slot counts as playing a macro and the empty slots are tried
    // as well.
    ASSERT_EQ(DownloadProfileMacros(link, clock, 4, read, codes, message), std::error_code());
    for (int s = 1; s <= 7; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(FieldText(read[s].macroName) == FieldText(slots[s].macroName));
        EXPECT_TRUE(FieldText(read[s].setName) == FieldText(slots[s].setName));
        EXPECT_EQ(read[s].eventCount, slots[s].eventCount);
        EXPECT_EQ(read[s].events, slots[s].events);
        EXPECT_EQ(read[s].offsets, slots[s].offsets);
        EXPECT_EQ(read[s].releaseMarker, slots[s].releaseMarker);
    }
    // Slots 8..12 hold nothing: each is tried 11 times, 100 ms apart, then 1 ms.
    for (int s = 8; s < 13; ++s) {
        EXPECT_EQ(read[s].eventCount, 0);
    }
    // Each empty slot sleeps 10 × 100 + 1 = 1001 ms, so five slots make 5005 ms on the simulated
    // clock.
    EXPECT_EQ(clock.TotalSleptMs(), 5u * (10 * 100 + 1));
    EXPECT_TRUE(messages.empty());
}

// Keys typed in the key emulation dialog reach the mouse pressed and
// released in turn; Ctrl, Shift, Alt and Win are held around the keys typed
// after them and let go at the end, so that none stays held.
TEST_F(MacroTransferTest, KeyEmulationReachesTheMouseKeyByKeyWithItsModifiersHeld) {
    struct Step {
        bool down;
        std::uint16_t scan;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // The expected words always put a modifier's press first and its release last, whatever
        // order the keys were let go in.
        std::vector<std::uint16_t> words;  // as the mouse stores them
    };
    const Case cases[] = {
        {"Ctrl+C",
         {{true, 0x1D}, {true, 0x2E}, {false, 0x2E}, {false, 0x1D}},
         {0x07E0, 0x0706, 0x8706, 0x87E0}},
        {"Ctrl+C, Ctrl let go first",
         {{true, 0x1D}, {true, 0x2E}, {false, 0x1D}, {false, 0x2E}},
         {0x07E0, 0x0706, 0x8706, 0x87E0}},
        {"Shift+2",
         {{true, 0x2A}, {true, 0x03}, {false, 0x03}, {false, 0x2A}},
         {0x07E1, 0x071F, 0x871F, 0x87E1}},
        {"A, then B",
         {{true, 0x1E}, {false, 0x1E}, {true, 0x30}, {false, 0x30}},
         {0x0704, 0x8704, 0x0705, 0x8705}},
        {"Ctrl, then A and B",
         {{true, 0x1D}, {false, 0x1D}, {true, 0x1E}, {false, 0x1E}, {true, 0x30}, {false, 0x30}},
         {0x07E0, 0x0704, 0x8704, 0x0705, 0x8705, 0x87E0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        MacroLibrary library(folder.Path());
        // The dialog is opened for profile 1, but the macro is uploaded under profile 0, so its
        // events are read from block (0, 3, 3).
        KeyEmulationEditor dialog(library, 1, 3);  // profile 1, "Button 4": slot 3
        ASSERT_TRUE(dialog.Open());
        for (const Step& step : c.steps) {
            // A key-up carries the scan code with the 0x8000 bit set, the same bit release events
            // carry.
            step.down ? dialog.OnScanKeyDown(step.scan)
                      : dialog.OnScanKeyUp(static_cast<std::uint16_t>(step.scan | 0x8000));
        }
        ASSERT_TRUE(dialog.Ok());
        MemoryPointerSettings pointer;
        ProfileEditor editor(pointer, &library);
        // Assigning the library macro by the dialog's name fills slot 3 of the editor. UiToProfile
        // then copies it into the record whose slots are uploaded.
        ASSERT_TRUE(editor.AssignMacro(3, dialog.Name()));
        ProfileRecord record;
        editor.UiToProfile(record);
        ASSERT_EQ(UploadButtonMacros(link, 0, record.buttons.slots), std::error_code());
        const auto events = mouse.State().macroBlocks.at({0, 3, 3});
        std::vector<std::uint16_t> words;
        // Stored bytes are paired low byte first into the words the mouse keeps.
        for (std::size_t i = 0; i + 1 < events.size(); i += 2) {
            words.push_back(static_cast<std::uint16_t>(events[i] | (events[i + 1] << 8)));
        }
        EXPECT_EQ(words, c.words);
    }
}

TEST_F(MacroTransferTest, SlotsThatPlayNoMacroAreNeitherSentNorRead) {
    ButtonSlots slots{};
    slots[1] = MakeSlot(u"Assigned elsewhere", 4, 0);
    // Code 0x0102 is not a macro code, so the slot's events are not sent despite being filled.
    slots[1].functionCode = 0x0102;
    ASSERT_EQ(UploadButtonMacros(link, 0, slots), std::error_code());
    EXPECT_TRUE(HostCommands(CMD_WRITE_MACRO_HEADER).empty());

    ButtonCodeCopies codes{};
    codes.fill(0x0102);
    ButtonSlots read{};
    ASSERT_EQ(DownloadProfileMacros(link, clock, 0, read, codes, message), std::error_code());
    EXPECT_TRUE(HostCommands(CMD_READ_MACRO_HEADER).empty());
    // Skipped slots cause no retries either, so the clock never sleeps.
    EXPECT_EQ(clock.TotalSleptMs(), 0u);
}

TEST_F(MacroTransferTest, AFailedPacketEndsOnlyItsBlock) {
    ButtonSlots slots{};
    slots[1] = MakeSlot(u"Name", 120, 0);
    // The fault is aimed only at macro data writes.
    mouse.InjectFault(sim::FaultKind::kFailWrite, 100, CMD_WRITE_MACRO_DATA);
    // Upload still reports the failure after the later blocks have gone out.
    EXPECT_NE(UploadButtonMacros(link, 0, slots), std::error_code());
    // All four headers still went out; the name block's packet failed.
    EXPECT_EQ(HostCommands(CMD_WRITE_MACRO_HEADER).size(), 4u);
    // The events block of slot 1 was still stored in full, 240 bytes, after the failed packet.
    EXPECT_EQ(mouse.State().macroBlocks.at({0, 1, 3}).size(), 240u);
}

// Slot 1's name, set name and offsets blocks claim 60000 bytes each, and slot 2's events block
// claims 60000 bytes, which is 30000 events. Reading must clip or refuse these without writing
// past any field.
TEST_F(MacroTransferTest, AHostileLengthCorruptsNothing) {
    sim::MouseState state = mouse.State();
    state.macroBlocks[{0, 1, 3}] = {0x04, 0x07, 0x04, 0x87};  // A press, A release
    state.macroBlocks[{0, 1, 1}] = std::vector<std::uint8_t>(60000, 0x41);
    state.macroBlocks[{0, 1, 2}] = std::vector<std::uint8_t>(60000, 0x42);
    state.macroBlocks[{0, 1, 4}] = std::vector<std::uint8_t>(60000, 0x00);
    state.macroBlocks[{0, 2, 3}] = std::vector<std::uint8_t>(60000, 0x43);
    mouse.SetState(state);

    ButtonSlots slots{};
    slots[2] = MakeSlot(u"Keep me", 3, 0);
    slots[3] = MakeSlot(u"Neighbour", 3, 0);
    const ButtonSlot keep = slots[2];
    const ButtonSlot neighbour = slots[3];
    ButtonCodeCopies codes{};
    codes.fill(1);
    // Slots 1 and 2 play macros. Slot 3 keeps code 1 and is not read, so it is a neighbour that
    // must stay as it was.
    codes[1] = 0;
    codes[2] = 0;
    ASSERT_EQ(DownloadProfileMacros(link, clock, 0, slots, codes, message), std::error_code());

    EXPECT_EQ(slots[1].eventCount, 2);
    EXPECT_EQ(slots[1].events[0], 0x001E);
    EXPECT_EQ(slots[1].events[1], 0x801E);
    // Only as much of each oversized block is kept as the field holds: 99 name units and 159
    // set-name units. The all-zero offsets block leaves every offset at zero.
    EXPECT_EQ(FieldText(slots[1].macroName), std::u16string(99, 0x4141));
    EXPECT_EQ(FieldText(slots[1].setName), std::u16string(159, 0x4242));
    EXPECT_EQ(slots[1].offsets, TimeOffsets{});
    // A length of 30,000 events is refused on every attempt; the slot stays.
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(messages[0], "ERROR: MacroLen too long : 0x7530");
    EXPECT_TRUE(FieldText(slots[2].macroName) == FieldText(keep.macroName));
    EXPECT_EQ(slots[2].events, keep.events);
    EXPECT_EQ(slots[2].eventCount, keep.eventCount);
    EXPECT_EQ(slots[3].events, neighbour.events);
    // Packets that would land past a field are not asked for.
    EXPECT_LE(HostCommands(CMD_READ_MACRO_DATA).size(), 1u + 4u + 6u + 7u);
}

// The events block sets the count; an events block of odd length or a
// time-offsets block longer than the count leaves nothing past the count.
TEST_F(MacroTransferTest, NothingIsKeptPastTheEventCount) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> events;
        std::vector<std::uint8_t> offsets;
    };
    const Case cases[] = {
        {"offsets for five events", {0x04, 0x07, 0x04, 0x87}, std::vector<std::uint8_t>(10, 0x11)},
        {"an odd events block", {0x04, 0x07, 0x04, 0x87, 0x05}, {0x10, 0x00, 0x20, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::MouseState state = mouse.State();
        state.macroBlocks[{0, 1, 3}] = c.events;
        state.macroBlocks[{0, 1, 4}] = c.offsets;
        mouse.SetState(state);
        ButtonSlots slots{};
        ButtonCodeCopies codes{};
        codes.fill(1);
        codes[1] = 0;
        ASSERT_EQ(DownloadProfileMacros(link, clock, 0, slots, codes, message), std::error_code());
        ASSERT_EQ(slots[1].eventCount, 2);
        EXPECT_EQ(slots[1].events[1], 0x801E);
        // Every event and offset after the first two must stay zero.
        for (std::size_t i = 2; i < kMaxMacroEvents; ++i) {
            ASSERT_EQ(slots[1].events[i], 0) << "event " << i;
            ASSERT_EQ(slots[1].offsets[i], 0) << "offset " << i;
        }
    }
}

}  // namespace
}  // namespace zul
