// SPDX-License-Identifier: GPL-2.0-or-later
// Any text given as the firmware HEX is parsed without reading or writing
// outside the buffers, and a text that parses always yields a sealed image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "upgrade/FirmwareImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto image = std::make_unique<zul::FirmwareImage>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (zul::BuildFirmwareImage(text, *image) && image->TrailerLength() != 0x7FC4) {
        std::abort();
    }
    return 0;
}
