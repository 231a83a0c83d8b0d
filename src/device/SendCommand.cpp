// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/SendCommand.h"

#include <algorithm>
#include <span>

#include "device/CommandBytes.h"
#include "device/FrameCheck.h"
#include "device/WireStructs.h"

namespace zul {

namespace {

// Wraps modulo 255, so the counter runs 0..254 and never holds 255: 253 gives 254, and 254 gives
// 0.
std::uint8_t NextSequence(std::uint8_t counter) {
    return static_cast<std::uint8_t>((counter + 1) % 255);
}

// Remembers an error that says the interface is gone; true for such an error.
bool MarkGone(HidDeviceLink& link, const std::error_code& error) {
    if (!IsDeviceGone(error)) {
        return false;
    }
    // The stored error sticks: every later SendCommand returns it without touching the device
    // until ResetExchangeState clears it.
    link.goneError = error;
    return true;
}

// The program is ending: the link fails as a gone one does, with
// ECANCELED; true when it is.
bool Abandoned(HidDeviceLink& link) {
    if (link.flags.abandoned.load(std::memory_order_relaxed) == 0) {
        return false;
    }
    link.goneError = std::make_error_code(std::errc::operation_canceled);
    return true;
}

// With replyCheckDisabled set, no report fails the check; otherwise a report fails when
// FrameCheckMatches rejects it.
bool ReplyCheckFails(const HidDeviceLink& link, const std::uint8_t* report) {
    return link.flags.replyCheckDisabled.load(std::memory_order_relaxed) == 0 &&
           !FrameCheckMatches(report);
}

// What the mouse's side came to when no attempt got a usable reply: the
// fault of the last reply read.
DeviceErrc Unanswered(const HidDeviceLink& link) {
    // Only the last reply's status counts; a wrong report type, a failed read or no fault at all
    // come out as kNoAnswer.
    switch (link.replyStatus) {
        case kStatusBadCheckValue:
            return DeviceErrc::kBadCheckValue;
        case kStatusWrongSequence:
            return DeviceErrc::kWrongSequence;
        case kStatusDeviceStatus:
            return DeviceErrc::kDeviceRefused;
        default:
            return DeviceErrc::kNoAnswer;
    }
}

}  // namespace

// Also clears open and goneError, so afterwards SendCommand answers kLinkNotOpen until the link is
// opened again, and the next command carries sequence 1.
void HidDeviceLink::ResetExchangeState() {
    open = 0;
    gotAcknowledge = gotData = finalAckSent = expectsData = exchangeOk = transactionOk = 0;
    sequence = 0;
    output.fill(0);
    input.fill(0);
    replyStatus = sendStatus = 0;
    goneError.clear();
}

// A read makes SendCommand wait for a data report after the acknowledge; the reply codes
// themselves, the reserved codes and any code above CMD_LAST are refused before anything is sent.
CommandKind ClassifyCommand(std::uint8_t command) {
    switch (command) {
        case CMD_NONE:
        case CMD_ACKNOWLEDGE:
        case CMD_DATA:
        case CMD_RESERVED_21:
        case CMD_RESERVED_22:
            return CommandKind::kRefused;
        case CMD_UNUSED_READ_02:
        case CMD_READ_PROFILE_BLOCK:
        case CMD_UNUSED_READ_06:
        case CMD_GET_ACTIVE_PROFILE:
        case CMD_UNUSED_READ_0F:
        case CMD_GET_FIRMWARE_VERSION:
        case CMD_READ_PROFILE_NAME:
        case CMD_UNUSED_READ_1B:
        case CMD_UNUSED_READ_1C:
        case CMD_UNUSED_READ_1E:
        case CMD_READ_MACRO_HEADER:
        case CMD_READ_MACRO_DATA:
            return CommandKind::kRead;
        default:
            return command > CMD_LAST ? CommandKind::kRefused : CommandKind::kWrite;
    }
}

std::error_code SendCommand(HidDeviceLink* link, std::uint8_t command, const std::uint8_t* payload,
                            std::size_t length) {
    if (link == nullptr || link->open == 0 || link->backend == nullptr) {
        return DeviceErrc::kLinkNotOpen;
    }
    if (link->goneError || Abandoned(*link)) {
        return link->goneError;
    }
    HidBackend& hid = *link->backend;
    auto& out = link->output;
    auto& in = link->input;

    // Per-call flags and buffers start from zero, so nothing left from the previous exchange
    // counts toward this one.
    out.fill(0);
    in.fill(0);
    link->gotAcknowledge = link->gotData = link->finalAckSent = 0;
    link->expectsData = link->exchangeOk = link->transactionOk = 0;
    link->replyStatus = link->sendStatus = 0;

    // The number is used up before the table is consulted, so a refused
    // command still advances the counter.
    link->sequence = NextSequence(link->sequence);
    // Kept apart from link->sequence because the handshake resets the counter below, while this
    // exchange still uses the number already put in the frame.
    const std::uint8_t sequence = link->sequence;
    wire::Frame::Command::Put(out, command);
    wire::Frame::Sequence::Put(out, sequence);

    switch (ClassifyCommand(command)) {
        case CommandKind::kRefused:
            return DeviceErrc::kCommandRefused;
        case CommandKind::kRead:
            link->expectsData = 1;
            break;
        case CommandKind::kWrite:
            break;
    }
    // After a handshake the counter restarts, so the next command goes out with sequence 1.
    if (command == CMD_HANDSHAKE) {
        link->sequence = 0;
    }
    // At most kPayloadSize (59) bytes are copied: a length of 70 copies 59 and drops the rest;
    // payload bytes not filled stay zero.
    if (payload != nullptr) {
        std::copy_n(payload, std::min(length, kPayloadSize),
                    wire::Frame::Payload::In(std::span(out)).begin());
    }
    // Sealed once the payload is in; the same sealed frame is resent on every attempt, since
    // nothing writes `out` again until the final acknowledge.
    SealFrame(out.data());

    // The data report must carry the next number: command sequence 254 expects data sequence 0.
    const std::uint8_t dataSequence = NextSequence(sequence);
    // What the mouse's side came to is settled from the last reply at the end.
    std::error_code result = DeviceErrc::kNoAnswer;
    // Set once any data report has been read and dropped again when a later command write fails;
    // it decides whether the host's acknowledge goes out after the attempts.
    bool finalAckOwed = false;

    // Each attempt writes the command and polls for replies; it stops early only when the whole
    // exchange checks out, otherwise up to 100 attempts are made.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        link->transactionOk = 0;
        link->sendStatus = kStatusOk;
        if (Abandoned(*link)) {
            return link->goneError;
        }
        // A failed write is retried on the next attempt unless the error says the interface is
        // gone.
        if (const std::error_code error =
                SystemError(hid.WriteFeature(link->handle, out.data(), kReportSize))) {
            result = error;
            link->sendStatus = kStatusCommandWriteFailed;
            finalAckOwed = false;
            if (MarkGone(*link, error)) {
                return error;
            }
            continue;
        }

        bool awaitData = false;
        // Up to 20 reads look for an acknowledge: failed reads and other report types are skipped,
        // and a faulty acknowledge (bad check, wrong sequence, nonzero device status) is noted
        // while polling goes on; only a good one ends it.
        for (int read = 0; read < kMaxPollReads; ++read) {
            link->gotAcknowledge = link->exchangeOk = 0;
            link->replyStatus = kStatusOk;
            in.fill(0);
            if (Abandoned(*link)) {
                return link->goneError;
            }
            if (const std::error_code error =
                    SystemError(hid.ReadFeature(link->handle, in.data(), kReportSize))) {
                result = error;
                link->replyStatus = kStatusAckReadFailed;
                if (MarkGone(*link, error)) {
                    return error;
                }
                continue;
            }
            if (wire::Frame::Command::Get(in) != CMD_ACKNOWLEDGE) {
                link->replyStatus = kStatusWrongReportType;
                continue;
            }
            if (ReplyCheckFails(*link, in.data())) {
                link->replyStatus = kStatusBadCheckValue;
            } else if (wire::Frame::Sequence::Get(in) != sequence) {
                link->replyStatus = kStatusWrongSequence;
            } else if (wire::Frame::DeviceStatus::Get(in) != 0) {
                link->replyStatus = kStatusDeviceStatus;
            } else {
                // A good acknowledge clears the result, which stays cleared for a write command
                // with nothing to return.
                result.clear();
                awaitData = link->expectsData != 0;
            }
            link->gotAcknowledge = 1;
            if (link->replyStatus == kStatusOk) {
                link->exchangeOk = 1;
                break;
            }
        }

        if (awaitData) {
            // Unlike the acknowledge poll, a failed read ends this poll at once, and so does the
            // first data report read, good or not; each read starts from kNoAnswer again.
            for (int read = 0; read < kMaxPollReads; ++read) {
                result = DeviceErrc::kNoAnswer;
                link->gotData = link->exchangeOk = 0;
                link->replyStatus = kStatusOk;
                in.fill(0);
                if (Abandoned(*link)) {
                    return link->goneError;
                }
                if (const std::error_code error =
                        SystemError(hid.ReadFeature(link->handle, in.data(), kReportSize))) {
                    result = error;
                    link->replyStatus = kStatusDataReadFailed;
                    if (MarkGone(*link, error)) {
                        return error;
                    }
                    break;
                }
                if (wire::Frame::Command::Get(in) != CMD_DATA) {
                    link->replyStatus = kStatusWrongReportType;
                    continue;
                }
                if (ReplyCheckFails(*link, in.data())) {
                    link->replyStatus = kStatusBadCheckValue;
                } else if (wire::Frame::Sequence::Get(in) != dataSequence) {
                    link->replyStatus = kStatusWrongSequence;
                } else {
                    result.clear();
                }
                link->gotData = 1;
                // Any data report read is owed the host's acknowledge, even one with a bad check
                // or the wrong sequence.
                finalAckOwed = true;
                if (link->replyStatus == kStatusOk && link->gotAcknowledge) {
                    link->exchangeOk = 1;
                }
                break;
            }
        }

        // Anything short of this, such as a faulty last reply or a read command with no data
        // report, sends the command again on the next attempt.
        if (link->sendStatus == kStatusOk && link->replyStatus == kStatusOk &&
            link->gotAcknowledge && (link->expectsData == 0 || link->gotData)) {
            link->transactionOk = 1;
            break;
        }
    }

    // The acknowledge echoes the sequence byte of the last report read into `in`, and is written
    // up to 100 times until one write succeeds.
    if (finalAckOwed) {
        for (int tries = 0; tries < kMaxFinalAckWrites; ++tries) {
            out.fill(0);
            wire::Frame::Command::Put(out, CMD_ACKNOWLEDGE);
            wire::Frame::Sequence::Put(out, wire::Frame::Sequence::Get(in));
            SealFrame(out.data());
            if (Abandoned(*link)) {
                return link->goneError;
            }
            if (const std::error_code error =
                    SystemError(hid.WriteFeature(link->handle, out.data(), kReportSize))) {
                result = error;
                link->sendStatus = kStatusFinalAckWriteFailed;
                if (MarkGone(*link, error)) {
                    return error;
                }
                continue;
            }
            link->finalAckSent = 1;
            // A written acknowledge clears any earlier write error left in the result.
            result.clear();
            break;
        }
    }
    // The acknowledge owed for a bad data report does not make the exchange
    // good: when every attempt failed, the command failed.
    if (link->transactionOk == 0 && !result) {
        result = DeviceErrc::kNoAnswer;
    }
    // Only a DeviceErrc result is replaced by the last reply's fault: kNoAnswer with a last status
    // of kStatusWrongSequence becomes kWrongSequence; results of another category pass through.
    // kLinkNotOpen and kCommandRefused return earlier and never get here.
    if (result.category() == DeviceCategory()) {
        result = Unanswered(*link);
    }
    return result;
}

}  // namespace zul
