// The single link to the mouse: an interface record plus the exchange state.
#pragma once

#include <array>
#include <cstdint>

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
    // The error by which the HID layer said the interface is gone (0: not
    // gone). Once set, every command fails with it at once, until the link
    // is connected afresh.
    int goneError = 0;

    // Open flag 0, exchange flags, counter, reports and status codes zeroed.
    void ResetExchangeState();
};

}  // namespace zul
