// SPDX-License-Identifier: GPL-2.0-or-later
// Pages of a read-only file mapping given back: the process stops holding
// them (its resident memory falls), and the next read takes them again from
// the page cache or the file, unchanged.
#pragma once

#include <cstddef>

namespace zul::platform {

// Gives back every whole page inside [data, data + size) of a read-only
// mapping of a file; pages the range only partly covers are kept. Nothing
// happens for an empty range or when the system refuses.
void DropMappedPages(const void* data, std::size_t size);

}  // namespace zul::platform
