// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/MacroTransfer.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include "device/Commands.h"
#include "device/SendCommand.h"
#include "device/WireStructs.h"
#include "macro/KeyTables.h"

namespace zul {

namespace {

// A key word whose event had bit 15 set has high byte 0x87 (0x8000 | 0x0700); EncodeForDevice
// swaps that byte for 0x97 when the slot uses the release marker, and DecodeFromDevice swaps it
// back.
constexpr std::uint16_t kKeyPage = 0x0700;
constexpr std::uint16_t kMouseWord = 0x0100;
constexpr std::uint8_t kMarkedRelease = 0x97;
constexpr std::uint8_t kKeyRelease = 0x87;

// Field sizes of a slot in bytes: nothing downloaded may go past them.
constexpr std::size_t kNameFieldBytes = 2 * kSlotNameUnits;
constexpr std::size_t kSetNameFieldBytes = 2 * kSetNameUnits;
constexpr std::size_t kEventFieldBytes = 2 * kMaxMacroEvents;

using BlockBuffer = std::array<std::uint8_t, kEventFieldBytes>;
using Payload = std::array<std::uint8_t, kPayloadSize>;

// Turns one event into the mouse's 16-bit word, or 0 when the key has no usage in any table. A
// mouse event keeps bit 15, gets the 0x0100 page and the button's mask, and an index past the mask
// table gives a word with no button bits.
std::uint16_t EncodeEvent(MacroEvent e) {
    if (IsMouseEvent(e)) {
        const int index = MouseButtonIndex(e);
        std::uint16_t word = (e & 0x8100) | kMouseWord;
        if (static_cast<std::size_t>(index) < kButtonMaskCount) {
            word |= ButtonMask[index];
        }
        return word;
    }
    // Keys are looked up in three tables in turn, with the low byte as the index: the plain
    // scan-code table, then the extended one when the extended bit is set, then the extra one.
    std::uint8_t usage = 0;
    if ((e & 0x1FF) < kScanCodeCount) {
        usage = ScanToUsage[e & 0xFF];
    } else if ((e & kExtendedBit) != 0) {
        usage = ExtendedScanToUsage(static_cast<std::uint8_t>(e & 0xFF));
    } else {
        usage = ExtraScanToUsage(static_cast<std::uint8_t>(e & 0xFF));
    }
    // A usage of 0 is sent as the word 0. Otherwise bit 15 and bits 8..10 of the event are kept,
    // page 0x07 is set and the usage fills the low byte: an event with bit 15 set and usage 0x04
    // becomes 0x8704.
    return usage == 0 ? 0 : static_cast<std::uint16_t>((e & 0x8700) | usage | kKeyPage);
}

// The inverse of EncodeEvent: the low byte is searched for in the same tables, and the first match
// wins. A word that nothing matches decodes to 0.
MacroEvent DecodeWord(std::uint16_t w) {
    const std::uint8_t low = w & 0xFF;
    // Bit 15 is masked off here, so pressed and released mouse words both match the 0x01 page. A
    // button found at mask index j comes back as j shifted to bit 9, with the word's release bit.
    if ((w & 0x7F00) == kMouseWord) {
        for (std::size_t j = 1; j < kButtonMaskCount; ++j) {
            if (ButtonMask[j] == low) {
                return static_cast<MacroEvent>((j << 9) | (w & kReleaseBit));
            }
        }
        return 0;
    }
    // Zero table entries are skipped, so a scan code with no usage never matches a low byte of 0.
    for (std::size_t c = 1; c < kScanCodeCount; ++c) {
        if (ScanToUsage[c] != 0 && ScanToUsage[c] == low) {
            return static_cast<MacroEvent>((w & kReleaseBit) | c);
        }
    }
    // An extended key comes back as its table scan code with the extended bit set.
    for (const ExtendedKey& key : ExtendedKeyNames) {
        if (key.usage == low) {
            return static_cast<MacroEvent>((w & 0x8100) | key.scanCode | kExtendedBit);
        }
    }
    for (const ExtraKey& key : ExtraKeyNames) {
        if (key.usage == low) {
            return static_cast<MacroEvent>((w & kReleaseBit) | key.scanCode);
        }
    }
    return 0;
}

// Writes `count` 16-bit units little-endian from the buffer's start and returns the byte count, so
// the unit 0x1234 becomes 0x34, 0x12. The caller keeps 2 * count within the buffer; nothing here
// checks it.
template <typename Unit>
std::size_t PutUnits(BlockBuffer& buffer, const Unit* units, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        buffer[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        buffer[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return 2 * count;
}

// Fills all N units of the field from the buffer's start, low byte first. Because the buffer is
// zero before each read, units past what the mouse sent come back as 0.
template <typename Unit, std::size_t N>
void TakeUnits(const BlockBuffer& buffer, std::array<Unit, N>& field) {
    for (std::size_t i = 0; i < N && 2 * i + 1 < buffer.size(); ++i) {
        field[i] = static_cast<Unit>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
    }
}

// Header, then the data in 57-byte packets; the first failed exchange ends the block.
std::error_code SendMacroBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profile,
                               std::uint8_t slot, const std::uint8_t* data, std::size_t length) {
    // Packet count rounds up: 120 bytes gives (120 + 56) / 57 = 3 packets of 57, 57 and 6 bytes. A
    // length of 0 sends only the header.
    const std::size_t packets = (length + kMacroUploadPacketBytes - 1) / kMacroUploadPacketBytes;
    using Header = wire::MacroHeaderRequest;
    Payload payload{};
    Header::Block::Put(payload, block);
    Header::Length::Put(payload, static_cast<unsigned>(length));
    Header::Packets::Put(payload, static_cast<unsigned>(packets));
    Header::Profile::Put(payload, profile);
    Header::Slot::Put(payload, slot);
    if (const std::error_code result =
            SendCommand(&link, CMD_WRITE_MACRO_HEADER, payload.data(), payload.size())) {
        return result;
    }
    for (std::size_t k = 0; k < packets; ++k) {
        const std::size_t offset = k * kMacroUploadPacketBytes;
        const std::size_t count = std::min(kMacroUploadPacketBytes, length - offset);
        // Cleared for each packet so that a short last packet is padded with zeros, not with the
        // previous packet's bytes.
        payload.fill(0);
        wire::MacroDataRequest::Index::Put(payload, static_cast<unsigned>(k));
        std::copy_n(data + offset, count,
                    wire::MacroDataRequest::Data::In(std::span(payload)).begin());
        if (const std::error_code result =
                SendCommand(&link, CMD_WRITE_MACRO_DATA, payload.data(), payload.size())) {
            return result;
        }
    }
    return {};
}

// The block's byte length as the mouse announces it; 0 when the header failed.
std::error_code ReadBlockLength(HidDeviceLink& link, std::uint8_t block, std::uint8_t profile,
                                std::uint8_t slot, std::uint16_t& length) {
    using Header = wire::MacroHeaderRequest;
    Payload payload{};
    Header::Block::Put(payload, block);
    Header::Profile::Put(payload, profile);
    Header::Slot::Put(payload, slot);
    // Set before the exchange so that a failed header makes ReadSlotMacro's count 0, and the slot
    // counts as not read.
    length = 0;
    const std::error_code result =
        SendCommand(&link, CMD_READ_MACRO_HEADER, payload.data(), payload.size());
    if (!result) {
        length = static_cast<std::uint16_t>(wire::MacroHeaderReply::Length::Get(link.input));
    }
    return result;
}

// Reads `length` bytes in 59-byte packets into the first `capacity` bytes of
// `buffer`. The announced length is not trusted: packets that would only land
// past the field are not asked for, and no copy goes past it. A failed packet
// stays zero and the next one is read.
std::error_code ReadBlockData(HidDeviceLink& link, std::uint16_t length, std::size_t capacity,
                              BlockBuffer& buffer) {
    // Only a gone mouse stops the loop. Any other failure is kept, and the first one is what the
    // caller gets.
    std::error_code firstFailure;
    // Example: an announced length of 200 with a 100-byte field gives wanted 100 and two packets.
    // Packet 1, at offset 59, still asks for 59 bytes but copies only 41.
    const std::size_t wanted = std::min<std::size_t>(length, capacity);
    const std::size_t packets =
        (wanted + kMacroDownloadPacketBytes - 1) / kMacroDownloadPacketBytes;
    for (std::size_t k = 0; k < packets; ++k) {
        const std::size_t offset = k * kMacroDownloadPacketBytes;
        const std::size_t remainder = length - offset;
        const std::size_t ask = std::min(remainder, kMacroDownloadPacketBytes);
        Payload payload{};
        wire::MacroReadRequest::Index::Put(payload, static_cast<unsigned>(k));
        wire::MacroReadRequest::Wanted::Put(payload, static_cast<unsigned>(ask));
        const std::error_code result =
            SendCommand(&link, CMD_READ_MACRO_DATA, payload.data(), payload.size());
        if (result) {
            KeepFirstFailure(firstFailure, result);
            if (IsDeviceGone(result)) {
                break;
            }
            continue;
        }
        // offset is below wanted, which is at most capacity, so this subtraction cannot wrap and
        // the copy ends inside the field.
        const std::size_t copy = std::min(ask, capacity - offset);
        std::copy_n(wire::MacroDataReply::Data::In(std::span(std::as_const(link.input))).begin(),
                    copy, buffer.begin() + offset);
    }
    return firstFailure;
}

std::error_code ReadBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profile,
                          std::uint8_t slot, std::size_t capacity, BlockBuffer& buffer) {
    // Zeroed first, so failed packets and bytes past the announced length read as 0.
    buffer.fill(0);
    std::uint16_t length = 0;
    if (const std::error_code result = ReadBlockLength(link, block, profile, slot, length)) {
        return result;
    }
    return ReadBlockData(link, length, capacity, buffer);
}

// Reads one slot into `temp` and returns the event count the mouse announced.
std::uint16_t ReadSlotMacro(HidDeviceLink& link, std::uint8_t profile, std::uint8_t slot,
                            ButtonSlot& temp, const MessageCallback& message,
                            std::error_code& firstFailure) {
    BlockBuffer buffer{};
    std::uint16_t length = 0;
    // The events header comes first. Its length gives the count, and the rest of the slot is read
    // only when that count is usable.
    KeepFirstFailure(firstFailure, ReadBlockLength(link, kEventsBlock, profile, slot, length));
    // The link's own gone state is checked rather than the result, so a gone mouse ends the slot
    // read at once.
    if (link.goneError) {
        return 0;
    }
    // Two bytes per event, and an odd trailing byte is dropped: a length of 9 gives 4 events.
    const std::uint16_t count = length >> 1;
    if (count == 0) {
        return 0;
    }
    // A count past the field is reported and returned unchanged. DownloadProfileMacros treats any
    // count above the maximum as not read and retries the slot.
    if (count > kMaxMacroEvents) {
        if (message) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", count);
            message(UiText{ZUL_TEXT("core", "MacroLen too long : 0x%1"), {hex}},
                    ZUL_TEXT("core", "ERROR"));
        }
        return count;
    }
    // The events header is already read, so the data is fetched directly with the announced
    // length. The buffer is still zero from its declaration.
    KeepFirstFailure(firstFailure, ReadBlockData(link, length, kEventFieldBytes, buffer));
    TakeUnits(buffer, temp.events);
    // Each remaining block goes through ReadBlock, which reads its own header and zeroes the
    // shared buffer, so nothing of one block leaks into the next field. A failure is kept and the
    // reads go on.
    KeepFirstFailure(firstFailure,
                     ReadBlock(link, kMacroNameBlock, profile, slot, kNameFieldBytes, buffer));
    TakeUnits(buffer, temp.macroName);
    KeepFirstFailure(firstFailure,
                     ReadBlock(link, kSetNameBlock, profile, slot, kSetNameFieldBytes, buffer));
    TakeUnits(buffer, temp.setName);
    KeepFirstFailure(firstFailure,
                     ReadBlock(link, kOffsetsBlock, profile, slot, kEventFieldBytes, buffer));
    TakeUnits(buffer, temp.offsets);
    // A name that fills its whole field still ends in a terminator, and the
    // events block's length is the count: an odd byte or time offsets for more
    // events are not kept.
    temp.macroName.back() = 0;
    temp.setName.back() = 0;
    std::fill(temp.events.begin() + count, temp.events.end(), MacroEvent{0});
    std::fill(temp.offsets.begin() + count, temp.offsets.end(), TimeOffset{0});
    temp.eventCount = count;
    return count;
}

}  // namespace

// Converts only the first eventCount events, capped at the maximum. Names, offsets and events past
// the count are copied unchanged.
ButtonSlot EncodeForDevice(const ButtonSlot& slot) {
    ButtonSlot copy = slot;
    const std::size_t count = std::min<std::size_t>(slot.eventCount, kMaxMacroEvents);
    for (std::size_t i = 0; i < count; ++i) {
        const MacroEvent e = slot.events[i];
        std::uint16_t word = EncodeEvent(e);
        // Only key releases carry the mark: a marked mouse release would come
        // back as a key.
        if (slot.releaseMarker != 0 && IsRelease(e) && (word >> 8) == kKeyRelease) {
            // Example: the released key word 0x8704 becomes 0x9704 when the slot's release marker
            // is set.
            word = static_cast<std::uint16_t>((word & 0xFF) | (kMarkedRelease << 8));
        }
        copy.events[i] = word;
    }
    return copy;
}

// releaseMarker is copied from the input and set to 1 when any event carries the 0x97 mark. Each
// word is put back in the 0x87 form before the table lookup.
ButtonSlot DecodeFromDevice(const ButtonSlot& slot) {
    ButtonSlot decoded = slot;
    const std::size_t count = std::min<std::size_t>(slot.eventCount, kMaxMacroEvents);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t w = slot.events[i];
        if ((w >> 8) == kMarkedRelease) {
            w = static_cast<std::uint16_t>((w & 0xFF) | (kKeyRelease << 8));
            decoded.releaseMarker = 1;
        }
        decoded.events[i] = DecodeWord(w);
    }
    return decoded;
}

std::error_code UploadButtonMacros(HidDeviceLink& link, std::uint8_t profile,
                                   const ButtonSlots& slots) {
    std::error_code firstFailure;
    // One buffer serves all four blocks. Each PutUnits overwrites the bytes its block needs and
    // only `length` bytes are sent, so stale bytes past that never go out.
    BlockBuffer buffer{};
    // Slots 0 and 8..12 are never sent.
    for (std::uint8_t s = 1; s <= 7 && !link.goneError; ++s) {
        // The loop also stops between slots once the link reports the mouse gone.
        if (slots[s].eventCount == 0) {
            continue;
        }
        const ButtonSlot copy = EncodeForDevice(slots[s]);
        // Only slots whose function code is 0 are sent. This matches the download, which skips a
        // slot whose code copy is non-zero.
        if (copy.eventCount == 0 || copy.functionCode != 0) {
            continue;
        }
        const std::size_t count = std::min<std::size_t>(copy.eventCount, kMaxMacroEvents);
        const std::u16string_view name = FieldText(copy.macroName);
        const std::u16string_view setName = FieldText(copy.setName);

        // The blocks go in the order name, set name, events, offsets, with as many name units as
        // FieldText gives. A failed block is recorded and the next one still goes.
        std::size_t length = PutUnits(buffer, name.data(), name.size());
        KeepFirstFailure(firstFailure,
                         SendMacroBlock(link, kMacroNameBlock, profile, s, buffer.data(), length));
        length = PutUnits(buffer, setName.data(), setName.size());
        KeepFirstFailure(firstFailure,
                         SendMacroBlock(link, kSetNameBlock, profile, s, buffer.data(), length));
        length = PutUnits(buffer, copy.events.data(), count);
        KeepFirstFailure(firstFailure,
                         SendMacroBlock(link, kEventsBlock, profile, s, buffer.data(), length));
        // Offsets are sent for the same number of events as the events block, so the two blocks
        // have the same length.
        length = PutUnits(buffer, copy.offsets.data(), count);
        KeepFirstFailure(firstFailure,
                         SendMacroBlock(link, kOffsetsBlock, profile, s, buffer.data(), length));
    }
    return firstFailure;
}

std::error_code DownloadProfileMacros(HidDeviceLink& link, Clock& clock, std::uint8_t profile,
                                      ButtonSlots& slots, const ButtonCodeCopies& codeCopies,
                                      const MessageCallback& message) {
    std::error_code firstFailure;
    for (std::uint8_t s = 1; s < kButtonSlotCount; ++s) {
        // Only a button that plays a macro has one on the mouse.
        if (codeCopies[s] != 0) {
            continue;
        }
        bool read = false;
        // Up to kMacroRetries + 1 attempts, the first without a pause: with the header's values
        // that is 11 reads, 100 ms apart.
        for (int attempt = 0; attempt <= kMacroRetries && !read; ++attempt) {
            // Retries are for a mouse that is busy, not for one that is gone.
            if (link.goneError) {
                return link.goneError;
            }
            if (attempt > 0) {
                clock.SleepMs(kMacroRetryPauseMs);
            }
            ButtonSlot temp{};
            const std::uint16_t count =
                ReadSlotMacro(link, profile, s, temp, message, firstFailure);
            // A count of 0 (no macro, or a failed header) and a count past the maximum both count
            // as not read, so either one is retried.
            if (count >= 1 && count <= kMaxMacroEvents) {
                ButtonSlot decoded = DecodeFromDevice(temp);
                // temp has no function code of its own, so the caller's code is kept and only the
                // macro parts are replaced.
                decoded.functionCode = slots[s].functionCode;
                slots[s] = decoded;
                read = true;
            }
        }
        if (!read) {
            // A slot never read keeps its old contents; a 1 ms pause comes before the next slot.
            clock.SleepMs(1);
        }
    }
    return firstFailure;
}

std::error_code DownloadButtonMacros(
    HidDeviceLink& link, Clock& clock,
    const std::array<ProfileMacroSlots, kMacroProfileCount>& profiles,
    const MessageCallback& message) {
    std::error_code firstFailure;
    // Stops between profiles once the mouse is gone. The array index p is the profile number sent
    // to the mouse.
    for (std::size_t p = 0; p < profiles.size() && !link.goneError; ++p) {
        if (profiles[p].slots == nullptr || profiles[p].codeCopies == nullptr) {
            continue;
        }
        KeepFirstFailure(firstFailure, DownloadProfileMacros(
                                           link, clock, static_cast<std::uint8_t>(p),
                                           *profiles[p].slots, *profiles[p].codeCopies, message));
    }
    return firstFailure;
}

}  // namespace zul
