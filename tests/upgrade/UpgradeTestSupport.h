// SPDX-License-Identifier: GPL-2.0-or-later
// Shared pieces of the firmware tests: Intel HEX lines made on the spot, and a
// virtual mouse connected through the program's own connection code.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device/Clock.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "support/SimFixture.h"
#include "upgrade/FirmwareImage.h"

namespace zul::test {

// One Intel HEX record with a correct checksum and CR LF.
inline std::string HexRecord(std::uint8_t type, std::uint16_t address,
                             const std::vector<std::uint8_t>& data) {
    char field[16];
    unsigned sum = static_cast<unsigned>(data.size()) + (address >> 8) + (address & 0xFF) + type;
    std::snprintf(field, sizeof field, ":%02X%04X%02X", static_cast<unsigned>(data.size()),
                  unsigned{address}, unsigned{type});
    std::string line = field;
    for (const std::uint8_t byte : data) {
        std::snprintf(field, sizeof field, "%02X", unsigned{byte});
        line += field;
        sum += byte;
    }
    std::snprintf(field, sizeof field, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
    return line + field;
}

inline std::string HexData(std::uint16_t address, const std::vector<std::uint8_t>& data) {
    return HexRecord(0x00, address, data);
}

inline std::string HexEnd() {
    return ":00000001FF\r\n";
}

inline std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

class FirmwareFixture : public SimFixture {
  protected:
    void SetUp() override {
        SimFixture::SetUp();
        ResetImageMarker();
        mouse.SetClock(clock);
        mouse.SetRestartDelayMs(3000);
    }

  public:
    void Connect(FirmwareVersion firmware) {
        mouse.SetFirmware(firmware);
        SimFixture::Connect();
    }
};

}  // namespace zul::test
