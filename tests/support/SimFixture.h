// SPDX-License-Identifier: GPL-2.0-or-later
// A connected virtual mouse for device tests: the same backend, connection
// and command code the program uses, with the mouse's report record at hand.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "device/Clock.h"
#include "device/CommandBytes.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul::test {

using Frame = std::array<std::uint8_t, 65>;

class SimFixture : public ::testing::Test {
  protected:
    void SetUp() override { Flags().Reset(); }
    void TearDown() override { Flags().Reset(); }

    // Connects and greets the mouse, then forgets the greeting's reports.
    void Connect() {
        ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
        mouse.ClearLog();
    }

    HidDeviceLink& Link() { return connection.Link(); }

    // Reports the host wrote, and reports the mouse returned, in order.
    std::vector<Frame> HostFrames() const { return Frames(true); }
    std::vector<Frame> MouseFrames() const { return Frames(false); }

    // The host's command frames, final acknowledges left out; with a command
    // byte, only that command's frames.
    std::vector<Frame> HostCommands(int command = sim::kAnyCommand) const {
        std::vector<Frame> frames;
        for (const auto& record : mouse.Log()) {
            const std::uint8_t type = record.bytes[2];
            if (record.fromHost && type != CMD_ACKNOWLEDGE &&
                (command == sim::kAnyCommand || type == command)) {
                frames.push_back(record.bytes);
            }
        }
        return frames;
    }

    std::vector<Frame> Frames(bool fromHost) const {
        std::vector<Frame> frames;
        for (const auto& record : mouse.Log()) {
            if (record.fromHost == fromHost) {
                frames.push_back(record.bytes);
            }
        }
        return frames;
    }

  public:
    // Public, so that hosts and helpers a test defines can reach the mouse too.
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    DeviceConnection connection{backend, clock};
};

// A frame from its first bytes; the rest zero.
inline Frame MakeFrame(std::initializer_list<std::uint8_t> head) {
    Frame frame{};
    std::size_t i = 0;
    for (const auto b : head) {
        frame[i++] = b;
    }
    return frame;
}

}  // namespace zul::test
