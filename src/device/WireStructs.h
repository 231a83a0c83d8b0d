// SPDX-License-Identifier: GPL-2.0-or-later
// Every structure the mouse and the host exchange, declared once: the frame,
// the replies (offsets are frame bytes) and the command payloads (offsets are
// payload bytes; payload byte k is frame byte 4 + k). The profile blocks have
// their field tables in ProfileBlocks.
#pragma once

#include "device/HidBackend.h"
#include "device/WireLayout.h"

namespace zul::wire {

inline constexpr std::size_t kPayloadBytes = 59;
inline constexpr std::size_t kPayloadFrameByte = 4;
using FrameBytes = Layout<kReportSize>;
using PayloadBytes = Layout<kPayloadBytes>;

// Both directions: report id, the command (or the reply's type), its
// sequence number, the payload and the check value.
struct Frame {
    using ReportId = FrameBytes::U8<0>;
    using Command = FrameBytes::U8<2>;
    using Sequence = FrameBytes::U8<3>;
    using Payload = FrameBytes::Bytes<kPayloadFrameByte, kPayloadBytes>;
    using CheckValue = FrameBytes::Le16<63>;
    // An acknowledge's device status, 0: accepted.
    using DeviceStatus = FrameBytes::Le16<4>;
};
static_assert(Disjoint<Frame::ReportId, Frame::Command, Frame::Sequence, Frame::Payload,
                       Frame::CheckValue>());
static_assert(Frame::CheckValue::kEnd == kReportSize);

// Replies to the read commands.
struct FirmwareVersionReply {
    using Major = FrameBytes::U8<4>;
    using Minor = FrameBytes::U8<5>;
    using Patch = FrameBytes::U8<6>;
};
static_assert(Disjoint<FirmwareVersionReply::Major, FirmwareVersionReply::Minor,
                       FirmwareVersionReply::Patch>());
struct ActiveProfileReply {
    using Index = FrameBytes::U8<4>;
};
struct ProfileBlockReply {
    using Block = FrameBytes::Bytes<6, 57>;
};
struct ProfileNameReply {
    // Pairs of name bytes, frame bytes 7-8 up to 61-62.
    using Pairs = FrameBytes::Bytes<7, 56>;
};
struct MacroHeaderReply {
    // The one big-endian value of the protocol: high byte first.
    using Length = FrameBytes::Be16<5>;
};
struct MacroDataReply {
    using Data = FrameBytes::Bytes<4, 59>;
};
static_assert(ProfileBlockReply::Block::kEnd == Frame::CheckValue::kOffset);
static_assert(ProfileNameReply::Pairs::kEnd == Frame::CheckValue::kOffset);
static_assert(MacroDataReply::Data::kEnd == Frame::CheckValue::kOffset);

// Command payloads.
struct ProfileBlockRequest {
    using Block = PayloadBytes::U8<0>;
    using Profile = PayloadBytes::U8<1>;
    using Bytes = PayloadBytes::Bytes<2, 57>;
};
static_assert(Disjoint<ProfileBlockRequest::Block, ProfileBlockRequest::Profile,
                       ProfileBlockRequest::Bytes>());
// The block's bytes sit at the same frame bytes in the write and the reply.
static_assert(ProfileBlockRequest::Bytes::kOffset + kPayloadFrameByte ==
              ProfileBlockReply::Block::kOffset);

struct ActiveProfileRequest {
    using Index = PayloadBytes::U8<0>;
};

struct ProfileNameRequest {
    using Profile = PayloadBytes::U8<1>;
    using Offset = PayloadBytes::Le16<3>;
    using Length = PayloadBytes::Le16<5>;  // writes only
    using Piece = PayloadBytes::Bytes<7, 52>;
};
static_assert(Disjoint<ProfileNameRequest::Profile, ProfileNameRequest::Offset,
                       ProfileNameRequest::Length, ProfileNameRequest::Piece>());

struct MacroHeaderRequest {
    using Block = PayloadBytes::U8<0>;
    using Length = PayloadBytes::Le16<1>;   // writes only
    using Packets = PayloadBytes::Le16<3>;  // writes only
    using Profile = PayloadBytes::U8<5>;
    using Slot = PayloadBytes::U8<7>;
};
static_assert(
    Disjoint<MacroHeaderRequest::Block, MacroHeaderRequest::Length, MacroHeaderRequest::Packets,
             MacroHeaderRequest::Profile, MacroHeaderRequest::Slot>());

struct MacroDataRequest {
    using Index = PayloadBytes::Le16<0>;
    using Data = PayloadBytes::Bytes<2, 57>;
};
struct MacroReadRequest {
    using Index = PayloadBytes::Le16<0>;
    using Wanted = PayloadBytes::U8<2>;
};
static_assert(Disjoint<MacroDataRequest::Index, MacroDataRequest::Data>());
static_assert(Disjoint<MacroReadRequest::Index, MacroReadRequest::Wanted>());

struct FirmwareStartRequest {
    using Kind = PayloadBytes::U8<0>;
    using ImageSize = PayloadBytes::Le16<1>;
    using PacketCount = PayloadBytes::Le16<3>;
    using Reserved = PayloadBytes::Le16<5>;
    using Flag = PayloadBytes::U8<7>;
    using ImageCrc = PayloadBytes::Le16<8>;
};
static_assert(Disjoint<FirmwareStartRequest::Kind, FirmwareStartRequest::ImageSize,
                       FirmwareStartRequest::PacketCount, FirmwareStartRequest::Reserved,
                       FirmwareStartRequest::Flag, FirmwareStartRequest::ImageCrc>());

struct FirmwareDataRequest {
    using Index = PayloadBytes::Le16<0>;
    using Data = PayloadBytes::Bytes<2, 57>;
};
static_assert(Disjoint<FirmwareDataRequest::Index, FirmwareDataRequest::Data>());

}  // namespace zul::wire
