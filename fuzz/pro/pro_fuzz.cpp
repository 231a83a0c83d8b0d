// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the .pro reader; a file that reads must write back
// to the same contents, and a file that does not must leave them alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "config/ProFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zul::ProFileContents contents;
    contents.name = u"before";
    const zul::ProFileResult result = zul::ParseProFile(data, size, contents);
    if (!result.ok) {
        if (contents.name != u"before" || result.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto bytes = zul::SerializeProFile(contents);
    zul::ProFileContents again;
    if (!zul::ParseProFile(bytes.data(), bytes.size(), again).ok || !(again == contents)) {
        std::abort();
    }
    return 0;
}
