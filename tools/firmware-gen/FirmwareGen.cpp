// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the firmware image that this build carries: 32 KiB of deterministic
// bytes with a few unprogrammed gaps, as Intel HEX with CR LF line ends.
//
//   zul-firmware-gen OUT.hex
//
// The same program always writes the same file, so the committed resource can
// be checked against it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kImageSize = 0x8000;
// The last 16 bytes belong to the trailer the program writes; they stay unprogrammed.
constexpr std::uint32_t kProgrammedEnd = 0x7FF0;
constexpr std::uint32_t kRecordSize = 16;

struct Gap {
    std::uint32_t begin;
    std::uint32_t end;  // exclusive
};

// Unprogrammed areas, as a linker leaves them between sections.
constexpr Gap kGaps[] = {
    {0x0100, 0x0140},
    {0x1F80, 0x2000},
    {0x4A13, 0x4A59},  // not aligned to records, to exercise short records
    {0x7000, 0x7400},
};

bool InGap(std::uint32_t address) {
    for (const Gap& gap : kGaps) {
        if (address >= gap.begin && address < gap.end) {
            return true;
        }
    }
    return false;
}

// xorshift32: cheap and the same on every machine.
std::uint8_t NextByte(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<std::uint8_t>(state >> 24);
}

void AppendRecord(std::string& out, std::uint8_t type, std::uint16_t address,
                  const std::vector<std::uint8_t>& data) {
    char field[16];
    std::uint32_t sum =
        static_cast<std::uint32_t>(data.size()) + (address >> 8) + (address & 0xFF) + type;
    std::snprintf(field, sizeof field, ":%02X%04X%02X", static_cast<unsigned>(data.size()), address,
                  type);
    out += field;
    for (const std::uint8_t byte : data) {
        std::snprintf(field, sizeof field, "%02X", byte);
        out += field;
        sum += byte;
    }
    std::snprintf(field, sizeof field, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
    out += field;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zul-firmware-gen OUT.hex\n");
        return 2;
    }
    std::vector<std::uint8_t> image(kImageSize);
    std::uint32_t state = 0x5A17C0DE;
    for (std::uint8_t& byte : image) {
        byte = NextByte(state);
    }

    std::string out;
    // An extended linear address record, as toolchains write one first.
    AppendRecord(out, 0x04, 0x0000, {0x00, 0x00});
    std::vector<std::uint8_t> record;
    std::uint32_t recordStart = 0;
    auto flush = [&] {
        if (!record.empty()) {
            AppendRecord(out, 0x00, static_cast<std::uint16_t>(recordStart), record);
            record.clear();
        }
    };
    for (std::uint32_t address = 0; address < kProgrammedEnd; ++address) {
        if (InGap(address)) {
            flush();
            continue;
        }
        if (record.empty()) {
            recordStart = address;
        }
        record.push_back(image[address]);
        if ((address + 1) % kRecordSize == 0) {
            flush();
        }
    }
    flush();
    AppendRecord(out, 0x01, 0x0000, {});

    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "zul-firmware-gen: writing %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}
