// SPDX-License-Identifier: GPL-2.0-or-later
#include <algorithm>

#include "device/Commands.h"
#include "device/MacroTransfer.h"
#include "device/SendCommand.h"
#include "device/WireBytes.h"
#include "sim/VirtualMouse.h"

namespace zul::sim {

namespace {

// The mouse's field of each block 1..4 in bytes: name, set name, events, offsets.
constexpr std::size_t kBlockField[5] = {0, 200, 320, 400, 400};

// Reads the block from byte 0, the profile from byte 5 and the slot from byte 7. It accepts blocks
// 1..kMacroBlocksPerSlot only, because block 0 marks "none" in macroWriteKey_ and macroReadKey_.
// Profile and slot are single bytes, so they are never negative and only their upper bound is
// checked. On failure `key` is left as it was.
bool KeyFromPayload(const std::uint8_t* payload, std::tuple<int, int, int>& key) {
    const int block = payload[0];
    const int profile = payload[5];
    const int slot = payload[7];
    if (block < 1 || block > kMacroBlocksPerSlot || profile >= kProfileCount ||
        slot >= kMacroSlots) {
        return false;
    }
    key = {profile, slot, block};
    return true;
}

}  // namespace

// The mouse keeps each of the four blocks of a slot as the host sent it and
// gives it back on request.
std::uint16_t VirtualMouse::ExecuteMacro(std::uint8_t command, const std::uint8_t* payload,
                                         std::uint8_t* reply) {
    switch (command) {
        // The header carries the length and packet count as little-endian words at bytes 1 and 3.
        // The count must be the length rounded up to whole upload packets: with P bytes a packet,
        // a length of 2P+1 needs 3 packets, and a length of 0 needs 0. The length may not exceed
        // the block's field, for example 320 bytes for block 2. That field lookup runs only after
        // KeyFromPayload has passed, so its block index is in range.
        case CMD_WRITE_MACRO_HEADER: {
            std::tuple<int, int, int> key;
            const std::size_t length = GetLe16(payload + 1);
            const std::size_t packets = GetLe16(payload + 3);
            if (!KeyFromPayload(payload, key) ||
                packets != (length + kMacroUploadPacketBytes - 1) / kMacroUploadPacketBytes ||
                length > kBlockField[std::get<2>(key)]) {
                return kDeviceBadArgument;
            }
            // The stored block is replaced by zeros at once, before any data arrives. Later data
            // packets go to macroWriteKey_, starting at packet 0.
            state_.macroBlocks[key].assign(length, 0);
            macroWriteKey_ = key;
            nextMacroPacket_ = 0;
            // An empty block is whole at once.
            return length != 0 || StoreLocked() ? kDeviceOk : kDeviceStoreFailed;
        }
        case CMD_WRITE_MACRO_DATA: {
            const auto found = state_.macroBlocks.find(macroWriteKey_);
            if (found == state_.macroBlocks.end()) {
                return kDeviceBadArgument;
            }
            std::vector<std::uint8_t>& block = found->second;
            // Packets come in order; one sent again because its acknowledge
            // was lost is taken again.
            const int index = GetLe16(payload);
            // Takes the expected packet or the one before it. After packets 0 and 1,
            // nextMacroPacket_ is 2, so indices 2 and 1 pass while 0 and 3 are rejected.
            if (index != nextMacroPacket_ && index + 1 != nextMacroPacket_) {
                return kDeviceBadArgument;
            }
            const std::size_t offset = static_cast<std::size_t>(index) * kMacroUploadPacketBytes;
            // Rejects packets past the declared length, so a zero-length block takes no data
            // packet at all.
            if (offset >= block.size()) {
                return kDeviceBadArgument;
            }
            nextMacroPacket_ = index + 1;
            // Only the final packet is short. It copies just the bytes left in the block.
            const std::size_t count = std::min(kMacroUploadPacketBytes, block.size() - offset);
            std::copy_n(payload + 2, count, block.begin() + static_cast<std::ptrdiff_t>(offset));
            // The block is whole: kept now.
            return offset + count != block.size() || StoreLocked() ? kDeviceOk : kDeviceStoreFailed;
        }
        case CMD_READ_MACRO_HEADER: {
            std::tuple<int, int, int> key;
            if (!KeyFromPayload(payload, key)) {
                return kDeviceBadArgument;
            }
            const auto found = state_.macroBlocks.find(key);
            // A block that was never written reads as length 0. A longer one is capped to what two
            // bytes can hold.
            const std::size_t length = found == state_.macroBlocks.end()
                                           ? 0
                                           : std::min<std::size_t>(found->second.size(), 0xFFFF);
            reply[0] = payload[0];
            // The length goes out high byte first, unlike the little-endian fields the host sends.
            reply[1] = static_cast<std::uint8_t>(length >> 8);
            reply[2] = static_cast<std::uint8_t>(length & 0xFF);
            // Set even for a block that does not exist, so later data reads of it return without
            // writing the reply.
            macroReadKey_ = key;
            return kDeviceOk;
        }
        case CMD_READ_MACRO_DATA: {
            const std::size_t wanted = payload[2];
            // Block 0 in macroReadKey_ means no header has been read yet, so data reads need a
            // prior CMD_READ_MACRO_HEADER.
            if (std::get<2>(macroReadKey_) == 0 || wanted > kMacroDownloadPacketBytes) {
                return kDeviceBadArgument;
            }
            const auto found = state_.macroBlocks.find(macroReadKey_);
            if (found == state_.macroBlocks.end()) {
                return kDeviceOk;  // an empty block reads as zeros
            }
            const std::vector<std::uint8_t>& block = found->second;
            // The packet index is a little-endian word at byte 0. Bytes at or beyond the block's
            // end are not written into the reply.
            const std::size_t offset = GetLe16(payload) * kMacroDownloadPacketBytes;
            for (std::size_t i = 0; i < wanted && offset + i < block.size(); ++i) {
                reply[i] = block[offset + i];
            }
            return kDeviceOk;
        }
        default:
            return kDeviceUnknownCommand;
    }
}

}  // namespace zul::sim
