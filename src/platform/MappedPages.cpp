// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/MappedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zul::platform {

void DropMappedPages(const void* data, std::size_t size) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + size) / page * page;
    if (size == 0 || end <= first) {
        return;
    }
    // On a read-only mapping of a file nothing is lost: the pages come back
    // from the file as they were.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace zul::platform
