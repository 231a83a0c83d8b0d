// SPDX-License-Identifier: GPL-2.0-or-later
// No heap allocation per exchange: this binary counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "device/Commands.h"
#include "support/SimFixture.h"

namespace {
// Counts every call to the global operator new in this test binary, whichever thread makes it; the
// test reads it only before and after its loop.
std::atomic<long> allocations{0};
}

// A zero-byte request is passed to malloc as one byte, so a legal empty allocation never comes
// back null and is never taken for a failure.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Memory from the counting operator new came from malloc, so both delete forms must release it
// with free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zul::test {
namespace {

class AllocationTest : public SimFixture {};

TEST_F(AllocationTest, ExchangesAllocateNothing) {
    Connect();
    mouse.SetRecording(false);
    std::uint8_t active = 0;
    FirmwareVersion version;
    ProfileBlockBytes block{};
    ProfileNameRead name;
    name.name.reserve(64);
    ASSERT_EQ(ReadProfileName(Link(), 0, name), std::error_code());  // the name text's own buffer

    ASSERT_EQ(SendSaveBegin(Link()),
              std::error_code());  // profile blocks are written inside the bracket
    // The snapshot is taken after connecting, reserving the name and opening the save, so only the
    // loop's 500 exchanges are measured.
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(WriteActiveProfile(Link(), 1), std::error_code());
        ASSERT_EQ(ReadActiveProfile(Link(), active), std::error_code());
        ASSERT_EQ(ReadFirmwareVersion(Link(), version), std::error_code());
        ASSERT_EQ(ReadProfileBlock(Link(), 2, 1, block), std::error_code());
        ASSERT_EQ(WriteProfileBlock(Link(), 2, 1, block), std::error_code());
    }
    // Five exchanges a round over 100 rounds must leave the count exactly where it was.
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(before, 0) << "the counter counts";
}

}  // namespace
}  // namespace zul::test
