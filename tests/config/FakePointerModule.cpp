// SPDX-License-Identifier: GPL-2.0-or-later
// Modules that are not the one this program was built for: the same file
// name as the GNOME module, built with FAKE_NO_ENTRY (an older entry only),
// FAKE_VERSION (another table version) or FAKE_SIZE_EXTRA (a longer table).
// With FAKE_NEEDS_ABSENT it links a library that is not there at run time, as
// the GNOME module does on a system without GIO.
#include <cstdint>

#include "platform/PointerModuleAbi.h"

#ifdef FAKE_NEEDS_ABSENT
extern "C" int zul_fake_absent_library(void);
#endif

namespace {

struct LongerTable {
    ZulPointerModule table;
    std::uint32_t extra[FAKE_SIZE_EXTRA + 1];
};

ZulPointerGnome* Open() {
#ifdef FAKE_NEEDS_ABSENT
    static_cast<void>(zul_fake_absent_library());
#endif
    return nullptr;
}

const LongerTable kModule = {
    {FAKE_VERSION, static_cast<std::uint32_t>(sizeof(ZulPointerModule) + 4 * FAKE_SIZE_EXTRA), Open,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {}};

}  // namespace

#ifdef FAKE_NO_ENTRY
extern "C" __attribute__((visibility("default"))) const ZulPointerModule* zul_pointer_module_v0(
    void) {
    return &kModule.table;
}
#else
extern "C" __attribute__((visibility("default"))) const ZulPointerModule* zul_pointer_module_v1(
    void) {
    return &kModule.table;
}
#endif
