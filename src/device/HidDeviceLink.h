// SPDX-License-Identifier: GPL-2.0-or-later
// The single link to the mouse: an interface record plus the exchange state.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <system_error>

#include "device/HidInterface.h"

namespace zul {

// Reply status and send status of the last exchange.
enum ExchangeStatus : std::uint32_t {
    kStatusOk = 0,
    kStatusBadCheckValue = 1,
    kStatusWrongReportType = 2,
    kStatusWrongSequence = 3,
    kStatusDeviceStatus = 4,
    kStatusCommandWriteFailed = 6,
    kStatusFinalAckWriteFailed = 7,
    kStatusDataReadFailed = 8,
    kStatusAckReadFailed = 9,
};

// What a link knows of its own mouse, kept for the link's life (a fresh
// connection keeps it). Each flag is written by one thread and polled by
// others, so each is a byte of its own.
struct LinkFlags {
    // While 1, a wrong check value in a reply is ignored; cleared at
    // connection when the mouse's firmware is new enough.
    std::atomic<std::uint8_t> replyCheckDisabled{1};
    // The presence poll found the mouse gone: the program ends.
    std::atomic<std::uint8_t> deviceLost{0};
    // The upgrade asked the mouse to restart; it is expected to go away.
    std::atomic<std::uint8_t> unplugRequested{0};
    // The mouse took new firmware; the next connect tick opens the link again.
    std::atomic<std::uint8_t> firmwareUpgraded{0};
    // The program is ending: an exchange stops before its next HID call and
    // every later command fails at once, so that a mouse that does not
    // answer cannot hold the end up. Never cleared.
    std::atomic<std::uint8_t> abandoned{0};
};

struct HidDeviceLink : HidInterfaceRecord {
    HidBackend* backend = nullptr;
    std::uint32_t open = 0;
    std::uint32_t gotAcknowledge = 0;
    std::uint32_t gotData = 0;
    std::uint32_t finalAckSent = 0;
    std::uint32_t expectsData = 0;
    std::uint32_t exchangeOk = 0;
    std::uint32_t transactionOk = 0;
    std::uint8_t sequence = 0;
    std::array<std::uint8_t, kReportSize> output{};
    std::array<std::uint8_t, kReportSize> input{};
    std::uint32_t replyStatus = 0;
    std::uint32_t sendStatus = 0;
    // The error by which the HID layer said the interface is gone (empty: not
    // gone). Once set, every command fails with it at once, until the link
    // is connected afresh.
    std::error_code goneError;
    LinkFlags flags;

    // Open flag 0, exchange flags, counter, reports and status codes zeroed;
    // `flags` stay.
    void ResetExchangeState();
};

}  // namespace zul
