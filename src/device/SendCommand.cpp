#include "device/SendCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "device/FrameCheck.h"
#include "device/ProcessFlags.h"

namespace zul {

namespace {

constexpr std::uint8_t kAcknowledge = 0x14;
constexpr std::uint8_t kData = 0x15;
constexpr std::uint8_t kHandshake = 0x13;

std::uint8_t NextSequence(std::uint8_t counter) {
    return static_cast<std::uint8_t>((counter + 1) % 255);
}

// Remembers an error that says the interface is gone; true for such an error.
bool MarkGone(HidDeviceLink& link, int error) {
    if (!IsDeviceGone(error)) {
        return false;
    }
    link.goneError = error;
    return true;
}

bool ReplyCheckFails(const std::uint8_t* report) {
    return Flags().replyCheckDisabled.load(std::memory_order_relaxed) == 0 &&
           !FrameCheckMatches(report);
}

}  // namespace

void HidDeviceLink::ResetExchangeState() {
    open = 0;
    gotAcknowledge = gotData = finalAckSent = expectsData = exchangeOk = transactionOk = 0;
    sequence = 0;
    output.fill(0);
    input.fill(0);
    replyStatus = sendStatus = 0;
    goneError = 0;
}

bool IsDeviceGone(int result) {
    switch (result) {
        case ENODEV:
        case ENXIO:
#ifdef ESHUTDOWN
        case ESHUTDOWN:
#endif
            return true;
        default:
            return false;
    }
}

CommandKind ClassifyCommand(std::uint8_t command) {
    switch (command) {
        case 0:
        case 0x14:
        case 0x15:
        case 0x21:
        case 0x22:
            return CommandKind::kRefused;
        case 2:
        case 4:
        case 6:
        case 13:
        case 15:
        case 17:
        case 26:
        case 27:
        case 28:
        case 30:
        case 31:
        case 32:
            return CommandKind::kRead;
        default:
            return command > 38 ? CommandKind::kRefused : CommandKind::kWrite;
    }
}

int SendCommand(HidDeviceLink* link, std::uint8_t command, const std::uint8_t* payload,
                std::size_t length) {
    if (link == nullptr || link->open == 0 || link->backend == nullptr) {
        return 1;
    }
    if (link->goneError != 0) {
        return link->goneError;
    }
    HidBackend& hid = *link->backend;
    auto& out = link->output;
    auto& in = link->input;

    out.fill(0);
    in.fill(0);
    link->gotAcknowledge = link->gotData = link->finalAckSent = 0;
    link->expectsData = link->exchangeOk = link->transactionOk = 0;
    link->replyStatus = link->sendStatus = 0;

    // The number is used up before the table is consulted, so a refused
    // command still advances the counter.
    link->sequence = NextSequence(link->sequence);
    const std::uint8_t sequence = link->sequence;
    out[2] = command;
    out[3] = sequence;

    switch (ClassifyCommand(command)) {
        case CommandKind::kRefused:
            return 1;
        case CommandKind::kRead:
            link->expectsData = 1;
            break;
        case CommandKind::kWrite:
            break;
    }
    if (command == kHandshake) {
        link->sequence = 0;
    }
    if (payload != nullptr) {
        std::memcpy(out.data() + 4, payload, std::min(length, kPayloadSize));
    }
    SealFrame(out.data());

    const std::uint8_t dataSequence = NextSequence(sequence);
    int result = 1;
    bool finalAckOwed = false;

    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        link->transactionOk = 0;
        link->sendStatus = kStatusOk;
        if (const int error = hid.WriteFeature(link->handle, out.data(), kReportSize); error != 0) {
            result = error;
            link->sendStatus = kStatusCommandWriteFailed;
            finalAckOwed = false;
            if (MarkGone(*link, error)) {
                return error;
            }
            continue;
        }

        bool awaitData = false;
        for (int read = 0; read < kMaxPollReads; ++read) {
            link->gotAcknowledge = link->exchangeOk = 0;
            link->replyStatus = kStatusOk;
            in.fill(0);
            if (const int error = hid.ReadFeature(link->handle, in.data(), kReportSize);
                error != 0) {
                result = error;
                link->replyStatus = kStatusAckReadFailed;
                if (MarkGone(*link, error)) {
                    return error;
                }
                continue;
            }
            if (in[2] != kAcknowledge) {
                link->replyStatus = kStatusWrongReportType;
                continue;
            }
            if (ReplyCheckFails(in.data())) {
                link->replyStatus = kStatusBadCheckValue;
            } else if (in[3] != sequence) {
                link->replyStatus = kStatusWrongSequence;
            } else if (in[4] != 0 || in[5] != 0) {
                link->replyStatus = kStatusDeviceStatus;
            } else {
                result = 0;
                awaitData = link->expectsData != 0;
            }
            link->gotAcknowledge = 1;
            if (link->replyStatus == kStatusOk) {
                link->exchangeOk = 1;
                break;
            }
        }

        if (awaitData) {
            for (int read = 0; read < kMaxPollReads; ++read) {
                result = 1;
                link->gotData = link->exchangeOk = 0;
                link->replyStatus = kStatusOk;
                in.fill(0);
                if (const int error = hid.ReadFeature(link->handle, in.data(), kReportSize);
                    error != 0) {
                    result = error;
                    link->replyStatus = kStatusDataReadFailed;
                    if (MarkGone(*link, error)) {
                        return error;
                    }
                    break;
                }
                if (in[2] != kData) {
                    link->replyStatus = kStatusWrongReportType;
                    continue;
                }
                if (ReplyCheckFails(in.data())) {
                    link->replyStatus = kStatusBadCheckValue;
                } else if (in[3] != dataSequence) {
                    link->replyStatus = kStatusWrongSequence;
                } else {
                    result = 0;
                }
                link->gotData = 1;
                finalAckOwed = true;
                if (link->replyStatus == kStatusOk && link->gotAcknowledge) {
                    link->exchangeOk = 1;
                }
                break;
            }
        }

        if (link->sendStatus == kStatusOk && link->replyStatus == kStatusOk &&
            link->gotAcknowledge && (link->expectsData == 0 || link->gotData)) {
            link->transactionOk = 1;
            break;
        }
    }

    if (finalAckOwed) {
        for (int tries = 0; tries < kMaxFinalAckWrites; ++tries) {
            out.fill(0);
            out[2] = kAcknowledge;
            out[3] = in[3];
            SealFrame(out.data());
            if (const int error = hid.WriteFeature(link->handle, out.data(), kReportSize);
                error != 0) {
                result = error;
                link->sendStatus = kStatusFinalAckWriteFailed;
                if (MarkGone(*link, error)) {
                    return error;
                }
                continue;
            }
            link->finalAckSent = 1;
            result = 0;
            break;
        }
    }
    // The acknowledge owed for a bad data report does not make the exchange
    // good: when every attempt failed, the command failed.
    if (link->transactionOk == 0 && result == 0) {
        result = 1;
    }
    return result;
}

}  // namespace zul
