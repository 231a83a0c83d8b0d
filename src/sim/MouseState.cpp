// SPDX-License-Identifier: GPL-2.0-or-later
#include "sim/MouseState.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "device/WireBytes.h"

namespace zul::sim {

namespace {

using nlohmann::json;

// frameByte counts from the start of the device frame, whose first 6 bytes are not stored, so
// frame byte 6 lands at block index 0. PutLe16 writes the low byte first.
void PutWord(ProfileBlockBytes& block, int frameByte, std::uint16_t value) {
    PutLe16(&block[frameByte - 6], value);
}

void PutByte(ProfileBlockBytes& block, int frameByte, std::uint8_t value) {
    block[frameByte - 6] = value;
}

// Two lower-case digits per byte: {0x1F, 0xA0} gives "1fa0".
std::string ToHex(const std::uint8_t* data, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 0xF];
    }
    return out;
}

// Odd lengths are refused. out is cleared before parsing, and each pair is read in turn at its
// offset.
bool FromHex(const std::string& text, std::vector<std::uint8_t>& out) {
    if (text.size() % 2 != 0) {
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &value) != 1) {
            return false;
        }
        out.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

// Exactly N bytes are required, so a block that is too short or too long is refused and out is
// left as it was.
template <std::size_t N>
bool FromHexFixed(const json& value, std::array<std::uint8_t, N>& out) {
    std::vector<std::uint8_t> bytes;
    if (!value.is_string() || !FromHex(value.get<std::string>(), bytes) || bytes.size() != N) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

}  // namespace

// Each profile gets the same first block, its own CPI pair, the same button codes and its name.
// The fifth name is empty, so its bytes stay all 0xFF.
MouseState MouseState::Defaults() {
    MouseState state;
    static constexpr const char* kNames[kProfileCount] = {"Default", "Precision", "Gaming",
                                                          "Office", ""};
    static constexpr std::uint16_t kCpi[kProfileCount][2] = {
        {800, 1600}, {400, 800}, {1600, 3200}, {1000, 2000}, {800, 1600}};
    // Right-handed factory assignment of slots 0..12.
    static constexpr std::uint16_t kCodes[13] = {9, 6, 10, 4, 5, 2, 3, 7, 13, 13, 13, 11, 12};
    for (int p = 0; p < kProfileCount; ++p) {
        auto& b1 = state.blocks[p][0];
        PutByte(b1, 6, 1);      // enhance pointer precision
        PutByte(b1, 7, 100);    // fixed value D
        PutByte(b1, 8, 100);    // fixed value A
        PutByte(b1, 9, 100);    // fixed value B
        PutWord(b1, 10, 1000);  // report rate
        PutWord(b1, 12, 0);     // fixed word E
        PutByte(b1, 14, 3);     // wheel lines
        PutByte(b1, 15, 5);     // double-click level
        PutByte(b1, 16, 0);     // acceleration enabled
        PutByte(b1, 17, 0);     // acceleration percent
        PutByte(b1, 18, 6);     // pointer notch
        PutByte(b1, 19, 100);   // angle snapping level 0
        PutByte(b1, 20, 100);   // jitter correction level 0
        PutByte(b1, 21, 5);     // LCD brightness
        PutByte(b1, 22, 20);    // LCD contrast

        auto& b2 = state.blocks[p][1];
        // Frame byte 6 holds 2, followed by two little-endian CPI words at frame bytes 7 and 9.
        // For example, 800 is stored as 0x20 0x03.
        PutByte(b2, 6, 2);
        PutWord(b2, 7, kCpi[p][0]);
        PutWord(b2, 9, kCpi[p][1]);

        auto& b3 = state.blocks[p][2];
        // Frame byte 6 holds the count 13, then slot s's code sits at frame byte 7+2s, so slot 12
        // is at frame byte 31.
        PutByte(b3, 6, 13);
        for (int s = 0; s < 13; ++s) {
            PutWord(b3, 7 + 2 * s, kCodes[s]);
        }
        PutByte(b3, 23, 13);  // right-handed

        auto& name = state.names[p];
        // Filled with 0xFF first. A non-empty name replaces that with zeros and then the text, so
        // the bytes after the text are 0.
        name.fill(0xFF);
        const std::string text = kNames[p];
        if (!text.empty()) {
            name.fill(0);
            std::copy(text.begin(), text.end(), name.begin());
        }
    }
    return state;
}

std::string ToJson(const MouseState& state) {
    json root;
    root["format"] = "zul-virtual-mouse";
    root["version"] = 1;
    // The version is written as an array of three numbers, the form FromJson requires.
    root["firmware"] = {state.firmware.major, state.firmware.minor, state.firmware.patch};
    root["activeProfile"] = state.activeProfile;
    json profiles = json::array();
    for (int p = 0; p < kProfileCount; ++p) {
        json profile;
        json blocks = json::array();
        for (const auto& block : state.blocks[p]) {
            blocks.push_back(ToHex(block.data(), block.size()));
        }
        profile["blocks"] = blocks;
        profile["name"] = ToHex(state.names[p].data(), state.names[p].size());
        profiles.push_back(profile);
    }
    root["profiles"] = profiles;
    json macros = json::array();
    for (const auto& [key, bytes] : state.macroBlocks) {
        const auto& [profile, slot, block] = key;
        macros.push_back({{"profile", profile},
                          {"slot", slot},
                          {"block", block},
                          {"bytes", ToHex(bytes.data(), bytes.size())}});
    }
    root["macros"] = macros;
    // takesFirmware is written only when false, because FromJson reads a missing key as true.
    if (!state.takesFirmware) {
        root["takesFirmware"] = false;
    }
    // Written only when set, so that the files of whole mice stay as they were.
    if (state.firmwareIncomplete) {
        root["firmwareIncomplete"] = true;
    }
    // Two-space indentation, ending with a newline.
    return root.dump(2) + "\n";
}

namespace {

// A whole number within [low, high]; anything else (a fraction, a number too
// large for an integer, a string) is no value here. Reading such a number
// straight into a byte would cut it down or, for a huge fraction, be undefined.
bool WholeNumberIn(const json& value, std::int64_t low, std::int64_t high, int& out) {
    // nlohmann's is_number_integer is also true for unsigned numbers, so the unsigned case is
    // checked first; its comparisons then compare unsigned values, not wrapped ones. A negative
    // number is stored signed and goes to the second branch. A float such as 3.0 matches neither
    // and is refused.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high) || static_cast<std::int64_t>(number) < low) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < low || number > high) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

}  // namespace

// The file is parsed into a local state that is assigned only at the end, so on any error `state`
// is left untouched. A missing key makes at() throw, and the catch below turns that into `error`.
bool FromJson(const std::string& text, MouseState& state, std::string& error) {
    try {
        const json root = json::parse(text);
        // A missing "format" reads as "" and is refused here. A format that is not a string throws
        // instead.
        if (root.value("format", "") != "zul-virtual-mouse") {
            error = "not a virtual mouse state file";
            return false;
        }
        MouseState read;
        const auto& fw = root.at("firmware");
        int version[3] = {};
        if (!fw.is_array() || fw.size() != 3 || !WholeNumberIn(fw[0], 0, 255, version[0]) ||
            !WholeNumberIn(fw[1], 0, 255, version[1]) ||
            !WholeNumberIn(fw[2], 0, 255, version[2])) {
            error = "the firmware version must be three whole numbers from 0 to 255";
            return false;
        }
        read.firmware = {static_cast<std::uint8_t>(version[0]),
                         static_cast<std::uint8_t>(version[1]),
                         static_cast<std::uint8_t>(version[2])};
        int active = 0;
        if (!WholeNumberIn(root.at("activeProfile"), 0, 255, active)) {
            error = "the active profile must be a whole number from 0 to 255";
            return false;
        }
        read.activeProfile = static_cast<std::uint8_t>(active);
        const auto& profiles = root.at("profiles");
        // kProfileCount is five, as the message says.
        if (!profiles.is_array() || profiles.size() != kProfileCount) {
            error = "the state must hold five profiles";
            return false;
        }
        for (int p = 0; p < kProfileCount; ++p) {
            // Fewer than kBlockCount blocks makes at() throw. Extra entries are never read.
            const auto& blocks = profiles[p].at("blocks");
            for (int b = 0; b < kBlockCount; ++b) {
                if (!FromHexFixed(blocks.at(b), read.blocks[p][b])) {
                    error = "damaged block in profile " + std::to_string(p + 1);
                    return false;
                }
            }
            if (!FromHexFixed(profiles[p].at("name"), read.names[p])) {
                error = "damaged name in profile " + std::to_string(p + 1);
                return false;
            }
        }
        // "macros" is optional; without it the state holds no macro blocks.
        if (root.contains("macros")) {
            for (const auto& macro : root.at("macros")) {
                std::vector<std::uint8_t> bytes;
                // The bytes may be of any even length; a value that is not a string throws.
                if (!FromHex(macro.at("bytes").get<std::string>(), bytes)) {
                    error = "damaged macro block";
                    return false;
                }
                int profile = 0;
                int slot = 0;
                int block = 0;
                // Profiles and slots count from 0, but blocks count from 1 up to
                // kMacroBlocksPerSlot.
                if (!WholeNumberIn(macro.at("profile"), 0, kProfileCount - 1, profile) ||
                    !WholeNumberIn(macro.at("slot"), 0, kMacroSlots - 1, slot) ||
                    !WholeNumberIn(macro.at("block"), 1, kMacroBlocksPerSlot, block)) {
                    error =
                        "a macro block names no profile (0..4), slot (0..12) or block (1..4) of "
                        "the mouse";
                    return false;
                }
                // A repeated profile, slot and block overwrites the earlier entry, so the last one
                // wins.
                read.macroBlocks[{profile, slot, block}] = std::move(bytes);
            }
        }
        // Missing flags default to true and false, matching what ToJson leaves out.
        read.takesFirmware = root.value("takesFirmware", true);
        read.firmwareIncomplete = root.value("firmwareIncomplete", false);
        state = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace zul::sim
