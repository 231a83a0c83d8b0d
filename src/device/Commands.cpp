// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/Commands.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "device/BuildConfig.h"
#include "device/Cp1252.h"
#include "device/SendCommand.h"
#include "device/WireStructs.h"

namespace zul {

namespace {

using Staging = std::array<std::uint8_t, kPayloadSize>;
// Ties the staging area and the field widths to the wire layout, so a width change fails the build
// instead of making the copies below overrun or fall short.
static_assert(kPayloadSize == wire::kPayloadBytes);
static_assert(kProfileBlockBytes == wire::ProfileBlockRequest::Bytes::kWidth);
static_assert(kNamePieceBytes == wire::ProfileNameRequest::Piece::kWidth);

// Sends the command with all 59 payload bytes zero, for commands that carry no parameters.
std::error_code SendZeroPayload(HidDeviceLink& link, std::uint8_t command) {
    const Staging staging{};
    return SendCommand(&link, command, staging.data(), staging.size());
}

std::error_code SendAccessCode(HidDeviceLink& link, std::uint8_t command) {
    Staging staging{};
    // The byte after the copied code stays zero from the zeroed staging area. It is the terminator
    // that the length below counts.
    std::memcpy(staging.data(), config::kDeviceAccessCode.data(), config::kDeviceAccessCode.size());
    // The code and its terminating 0 byte: 33 bytes.
    return SendCommand(&link, command, staging.data(), config::kDeviceAccessCode.size() + 1);
}

// The read stops taking pairs once 55 or more bytes are held. Because bytes arrive two at a time,
// the count can reach 56.
constexpr std::size_t kNameCollectLimit = 55;
constexpr std::size_t kNameShownBytes = 11;

}  // namespace

// Both handshakes send the same payload and differ only in the command byte.
std::error_code SendHandshake(HidDeviceLink& link) {
    return SendAccessCode(link, CMD_HANDSHAKE);
}

std::error_code SendUpgradeHandshake(HidDeviceLink& link) {
    return SendAccessCode(link, CMD_UPGRADE_HANDSHAKE);
}

std::error_code ReadFirmwareVersion(HidDeviceLink& link, FirmwareVersion& version) {
    const std::error_code result = SendZeroPayload(link, CMD_GET_FIRMWARE_VERSION);
    // `version` is written only after a successful exchange; on failure it keeps its old value.
    if (!result) {
        using Reply = wire::FirmwareVersionReply;
        version = {static_cast<std::uint8_t>(Reply::Major::Get(link.input)),
                   static_cast<std::uint8_t>(Reply::Minor::Get(link.input)),
                   static_cast<std::uint8_t>(Reply::Patch::Get(link.input))};
    }
    return result;
}

std::error_code ReadActiveProfile(HidDeviceLink& link, std::uint8_t& profileIndex) {
    std::uint8_t reported = 0;
    return ReadActiveProfile(link, profileIndex, reported);
}

std::error_code ReadActiveProfile(HidDeviceLink& link, std::uint8_t& profileIndex,
                                  std::uint8_t& reported) {
    const std::error_code result = SendZeroPayload(link, CMD_GET_ACTIVE_PROFILE);
    if (result) {
        return result;
    }
    // `reported` is set before the range check so callers see an out-of-range index.
    // `profileIndex` is written only for 0..4.
    reported = static_cast<std::uint8_t>(wire::ActiveProfileReply::Index::Get(link.input));
    if (reported > kMaxProfileIndex) {
        return DeviceErrc::kValueOutOfRange;
    }
    profileIndex = reported;
    return {};
}

std::error_code WriteActiveProfile(HidDeviceLink& link, std::uint8_t profileIndex) {
    Staging staging{};
    wire::ActiveProfileRequest::Index::Put(staging, profileIndex);
    return SendCommand(&link, CMD_SET_ACTIVE_PROFILE, staging.data(), staging.size());
}

std::error_code SendSaveBegin(HidDeviceLink& link) {
    return SendZeroPayload(link, CMD_SAVE_BEGIN);
}

std::error_code SendSaveEnd(HidDeviceLink& link) {
    return SendZeroPayload(link, CMD_SAVE_END);
}

std::error_code WriteProfileBlock(HidDeviceLink& link, std::uint8_t block,
                                  std::uint8_t profileIndex, const ProfileBlockBytes& bytes) {
    using Request = wire::ProfileBlockRequest;
    Staging staging{};
    // The block number and profile index go into their own fields, then the 57 block bytes; the
    // rest of the staging area stays zero.
    Request::Block::Put(staging, block);
    Request::Profile::Put(staging, profileIndex);
    std::ranges::copy(bytes, Request::Bytes::In(std::span(staging)).begin());
    return SendCommand(&link, CMD_WRITE_PROFILE_BLOCK, staging.data(), staging.size());
}

std::error_code ReadProfileBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profileIndex,
                                 ProfileBlockBytes& bytes) {
    using Request = wire::ProfileBlockRequest;
    Staging staging{};
    Request::Block::Put(staging, block);
    Request::Profile::Put(staging, profileIndex);
    const std::error_code result =
        SendCommand(&link, CMD_READ_PROFILE_BLOCK, staging.data(), staging.size());
    // Reply bytes are copied only on success; on failure `bytes` keeps its previous contents.
    if (!result) {
        std::ranges::copy(wire::ProfileBlockReply::Block::In(std::span(std::as_const(link.input))),
                          bytes.begin());
    }
    return result;
}

std::error_code WriteProfileName(HidDeviceLink& link, std::uint8_t profileIndex,
                                 std::u16string_view name) {
    // The whole name is converted (at most 54 bytes) and sent with zeros
    // after it: the mouse stores exactly the bytes it is given, so a shorter
    // name must end the longer one it replaces. The zeros reach a whole pair
    // (the reading stops at a pair of zeros), within the 54-byte area.
    std::array<std::uint8_t, kMaxProfileNameLength> ansi{};
    // The name is cut to 54 UTF-16 units before conversion, and `converted` is then used as the
    // number of bytes in `ansi`.
    const std::size_t converted = Utf16ToCp1252(
        name.substr(0, std::min(name.size(), kMaxProfileNameLength)), ansi.data(), ansi.size());
    // With nothing converted, no request is sent and the result is success, so the name stored on
    // the mouse stays as it was.
    if (converted == 0) {
        return {};
    }
    // An odd byte count is padded to even, then a zero pair is added, up to 54. Five bytes give 8,
    // 10 give 12, and 53 give 56, cut to 54.
    const std::size_t length = std::min(converted + converted % 2 + 2, kMaxProfileNameLength);
    std::error_code result;
    // A 54-byte length goes out as pieces of 52 and 2 at offsets 0 and 52; 12 bytes go out as a
    // single piece.
    for (std::size_t offset = 0; offset < length; offset += kNamePieceBytes) {
        const std::size_t piece = std::min(kNamePieceBytes, length - offset);
        using Request = wire::ProfileNameRequest;
        Staging staging{};
        Request::Profile::Put(staging, profileIndex);
        Request::Offset::Put(staging, static_cast<unsigned>(offset));
        Request::Length::Put(staging, static_cast<unsigned>(piece));
        std::copy_n(ansi.begin() + static_cast<std::ptrdiff_t>(offset), piece,
                    Request::Piece::In(std::span(staging)).begin());
        // The loop has no break, so later pieces are still sent after an earlier one failed.
        // KeepFirstFailure merges each piece's result into `result`.
        KeepFirstFailure(
            result, SendCommand(&link, CMD_WRITE_PROFILE_NAME, staging.data(), staging.size()));
    }
    return result;
}

std::error_code ReadProfileName(HidDeviceLink& link, std::uint8_t profileIndex,
                                ProfileNameRead& out) {
    // Room for a full reply walk past the 55-byte limit and the terminator.
    std::array<char, kNameCollectLimit + 3> collected{};
    std::size_t count = 0;
    std::error_code result;
    // Each round asks from offset 2 * count. The loop ends on a failing request, a 00 00 or FF FF
    // pair, or the collect limit.
    for (;;) {
        using Request = wire::ProfileNameRequest;
        Staging staging{};
        Request::Profile::Put(staging, profileIndex);
        Request::Offset::Put(staging, static_cast<unsigned>(2 * count));
        result = SendCommand(&link, CMD_READ_PROFILE_NAME, staging.data(), staging.size());
        if (result) {
            break;
        }
        bool stopped = false;
        const auto pairs = wire::ProfileNameReply::Pairs::In(std::span(std::as_const(link.input)));
        // Bytes are taken in pairs, and an odd byte left at the end of the reply is ignored.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const std::uint8_t a = pairs[i];
            const std::uint8_t b = pairs[i + 1];
            // The limit is checked before storing, so count never passes 56 and stays inside the
            // 58-byte array.
            if ((a == 0 && b == 0) || (a == 0xFF && b == 0xFF) || count >= kNameCollectLimit) {
                stopped = true;
                break;
            }
            collected[count++] = static_cast<char>(a);
            collected[count++] = static_cast<char>(b);
        }
        if (stopped) {
            break;
        }
    }
    // hasName is true as soon as any pair was collected, even when the shown name ends up empty,
    // as with a first pair of 00 and a nonzero byte.
    out.hasName = count > 0;
    // The host wrote the name in Windows-1252 and reads it back so; a name
    // another program stored as UTF-8 still reads as it was meant.
    const std::string_view shown(collected.data(), std::min(count, kNameShownBytes));
    // The view is cut at the first zero byte; when there is none, find gives npos and min keeps
    // the whole view.
    const std::string_view bytes = shown.substr(0, std::min(shown.size(), shown.find('\0')));
    // The flag is true only when exactly 11 bytes without a zero are shown and more were
    // collected. It tells StoredNameToUtf16 that those 11 bytes are cut from a longer stored name.
    out.name = StoredNameToUtf16(bytes, bytes.size() < count && bytes.size() == kNameShownBytes);
    return result;
}

}  // namespace zul
