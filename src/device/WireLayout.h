// SPDX-License-Identifier: GPL-2.0-or-later
// Wire structures declared once: a structure is a size, and each field of it
// an offset with an explicit width and byte order. A field that does not fit
// its structure, or two fields that meet where they must not, stop the build.
// Values are put and taken byte by byte, never by casting bytes to an integer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zul::wire {

enum class Order { kNone, kLittle, kBig };

// A field of `Width` bytes at `Offset` in a structure of `Size` bytes.
template <std::size_t Size, std::size_t Offset, std::size_t Width, Order ByteOrder>
struct Field {
    static_assert(Width == 1 || ByteOrder != Order::kNone, "a multi-byte field needs a byte order");
    static_assert(Offset + Width <= Size, "the field runs past its structure");
    static constexpr std::size_t kOffset = Offset;
    static constexpr std::size_t kWidth = Width;
    static constexpr std::size_t kEnd = Offset + Width;

    static constexpr unsigned Get(std::span<const std::uint8_t, Size> bytes) {
        unsigned value = 0;
        for (std::size_t i = 0; i < Width; ++i) {
            const std::size_t at = ByteOrder == Order::kBig ? i : Width - 1 - i;
            value = (value << 8) | bytes[Offset + at];
        }
        return value;
    }
    static constexpr void Put(std::span<std::uint8_t, Size> bytes, unsigned value) {
        for (std::size_t i = 0; i < Width; ++i) {
            const std::size_t at = ByteOrder == Order::kBig ? Width - 1 - i : i;
            bytes[Offset + at] = static_cast<std::uint8_t>(value & 0xFF);
            value >>= 8;
        }
    }
};

// Bytes in a row (names, packet data), copied as they are.
template <std::size_t Size, std::size_t Offset, std::size_t Count>
struct Run {
    static_assert(Offset + Count <= Size, "the run of bytes goes past its structure");
    static constexpr std::size_t kOffset = Offset;
    static constexpr std::size_t kWidth = Count;
    static constexpr std::size_t kEnd = Offset + Count;

    static constexpr std::span<const std::uint8_t, Count> In(
        std::span<const std::uint8_t, Size> bytes) {
        return bytes.template subspan<Offset, Count>();
    }
    static constexpr std::span<std::uint8_t, Count> In(std::span<std::uint8_t, Size> bytes) {
        return bytes.template subspan<Offset, Count>();
    }
};

// The fields of one structure, for the compile-time check below.
template <std::size_t Size>
struct Layout {
    static constexpr std::size_t kSize = Size;
    template <std::size_t Offset>
    using U8 = Field<Size, Offset, 1, Order::kNone>;
    template <std::size_t Offset>
    using Le16 = Field<Size, Offset, 2, Order::kLittle>;
    template <std::size_t Offset>
    using Be16 = Field<Size, Offset, 2, Order::kBig>;
    template <std::size_t Offset, std::size_t Count>
    using Bytes = Run<Size, Offset, Count>;
};

// True when no two of the fields share a byte.
template <typename... Fields>
constexpr bool Disjoint() {
    constexpr std::array<std::size_t, sizeof...(Fields)> begins{Fields::kOffset...};
    constexpr std::array<std::size_t, sizeof...(Fields)> ends{Fields::kEnd...};
    for (std::size_t a = 0; a < begins.size(); ++a) {
        for (std::size_t b = a + 1; b < begins.size(); ++b) {
            if (begins[a] < ends[b] && begins[b] < ends[a]) {
                return false;
            }
        }
    }
    return true;
}

namespace detail {
// Both byte orders put and take what they say, at build time.
constexpr bool ByteOrdersHold() {
    std::array<std::uint8_t, 4> bytes{};
    Layout<4>::Le16<0>::Put(bytes, 0x1234);
    Layout<4>::Be16<2>::Put(bytes, 0x1234);
    return bytes[0] == 0x34 && bytes[1] == 0x12 && bytes[2] == 0x12 && bytes[3] == 0x34 &&
           Layout<4>::Le16<0>::Get(bytes) == 0x1234 && Layout<4>::Be16<2>::Get(bytes) == 0x1234;
}
static_assert(ByteOrdersHold());
}  // namespace detail

}  // namespace zul::wire
