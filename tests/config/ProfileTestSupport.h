// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers shared by the profile tests: the commands the host sent, and
// profile sets filled with recognisable values.
#pragma once

#include <vector>

#include "device/Commands.h"
#include "device/ProfileSet.h"
#include "support/SimFixture.h"

namespace zul::test {

// Command frames the host sent (final acknowledges left out), in order.
inline std::vector<Frame> CommandFrames(const sim::VirtualMouse& mouse) {
    std::vector<Frame> frames;
    for (const auto& record : mouse.Log()) {
        // Only frames sent by the host count, and byte 2 is the command byte, so acknowledge
        // frames are dropped. The result keeps the log's order.
        if (record.fromHost && record.bytes[2] != CMD_ACKNOWLEDGE) {
            frames.push_back(record.bytes);
        }
    }
    return frames;
}

// Reduces each command frame to its byte 2, so a test can compare just the order of commands sent.
inline std::vector<std::uint8_t> CommandBytes(const sim::VirtualMouse& mouse) {
    std::vector<std::uint8_t> commands;
    for (const Frame& frame : CommandFrames(mouse)) {
        commands.push_back(frame[2]);
    }
    return commands;
}

// A set whose every profile differs from the others and from the defaults.
inline void FillDistinctSet(DeviceProfileSet& set) {
    set.activeProfile = 3;
    // The fifth name is empty, so profile 5 gets hasName 0 and the other four get 1.
    static constexpr const char16_t* kNames[kProfileCount] = {u"Alpha", u"Beta", u"Gamma", u"Delta",
                                                              u""};
    for (std::size_t p = 0; p < kProfileCount; ++p) {
        ProfileRecord& r = set.profiles[p];
        const auto k = static_cast<std::uint8_t>(p);
        SetFieldText(r.name, kNames[p]);
        r.hasName = kNames[p][0] != 0 ? 1 : 0;
        // Values grow with the profile index, so no two profiles match. For example, index 2 gets
        // 502, 12, 4, 107, 112, 3 and 32, and the first field alternates 0, 1, 0, 1, 0.
        r.settings = {static_cast<std::uint8_t>(p % 2),
                      100,
                      100,
                      0,
                      static_cast<std::uint16_t>(500 + p),
                      1,
                      static_cast<std::uint8_t>(10 + k),
                      static_cast<std::uint8_t>(2 + k),
                      static_cast<std::uint8_t>(105 + k),
                      static_cast<std::uint8_t>(110 + k),
                      static_cast<std::uint8_t>(1 + k),
                      static_cast<std::uint8_t>(30 + k)};
        ButtonBlock& b = r.buttons;
        b.leftHanded = p == 2 ? 1 : 0;
        b.fixedD = 100;
        b.cpiLevelCount = 2;
        // Only the first two CPI levels are used. For example, index 3 gives 700 and 3003, and the
        // other five stay 0.
        b.cpiLevels = {static_cast<std::uint16_t>(400 + 100 * p),
                       static_cast<std::uint16_t>(3000 + p),
                       0,
                       0,
                       0,
                       0,
                       0};
        // Index 4 gets 255 instead of 8, so one profile carries the largest byte value.
        b.wheelLines = static_cast<std::uint8_t>(p == 4 ? 255 : 4 + p);
        b.doubleClickLevel = static_cast<std::uint8_t>(1 + p);
        static constexpr std::uint16_t kCodes[13] = {9, 6, 10, 4, 5, 2, 3, 7, 13, 13, 13, 11, 12};
        // kCodes has 13 entries, so this loop relies on kButtonSlotCount being at most 13.
        // codeCopies mirrors each slot's function code.
        for (std::size_t s = 0; s < kButtonSlotCount; ++s) {
            b.slots[s].functionCode = kCodes[s];
            r.codeCopies[s] = kCodes[s];
        }
    }
    // Profile 2, button 4 plays a macro.
    ButtonSlot& slot = set.profiles[1].buttons.slots[3];
    // The slot and its copy both get code 0 and the name "Fire". offsets[0] keeps whatever the set
    // already held, and the second event plays at 120.
    slot.functionCode = 0;
    set.profiles[1].codeCopies[3] = 0;
    SetFieldText(slot.macroName, u"Fire");
    slot.eventCount = 2;
    slot.events[0] = 0x001E;
    slot.events[1] = 0x801E;
    slot.offsets[1] = 120;
}

}  // namespace zul::test
