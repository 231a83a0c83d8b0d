// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/ProfileBlocks.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "device/WireBytes.h"

namespace zul {

namespace {

// A plain field: record.*Part.*Member, as many bytes as the member holds.
template <auto Part, auto Member>
constexpr ProfileField Plain(std::uint8_t frameByte, const char* name) {
    using Value = std::remove_cvref_t<decltype(std::declval<ProfileRecord&>().*Part.*Member)>;
    // Only integer members of one or two bytes are allowed. The width comes from the member's
    // size, and WellFormed allows only widths 1 and 2.
    static_assert(std::is_integral_v<Value> && sizeof(Value) <= 2);
    // The width is the member's size, so a one-byte member takes one frame byte and a two-byte
    // member takes two, little-endian.
    return {
        frameByte,
        sizeof(Value),
        1,
        false,
        name,
        [](const ProfileRecord& r, std::size_t) -> unsigned { return r.*Part.*Member; },
        [](ProfileRecord& r, std::size_t, unsigned v) { r.*Part.*Member = static_cast<Value>(v); }};
}

// A constant the mouse is sent and that reading does not examine.
template <unsigned Value>
constexpr ProfileField Constant(std::uint8_t frameByte, const char* name) {
    // One byte, always Value on the way out; its fromWire ignores whatever the mouse sends.
    return {frameByte,
            1,
            1,
            false,
            name,
            [](const ProfileRecord&, std::size_t) -> unsigned { return Value; },
            [](ProfileRecord&, std::size_t, unsigned) {}};
}

// Handedness lives in slot 8's code: frame byte 7 + 2 * 8 = 23, the low byte of that little-endian
// word.
constexpr std::size_t kHandednessSlot = 8;

// One value per field, starting at frame byte 6. A field holding a two-byte member takes two frame
// bytes, and the compile-time check below rejects any overlap.
constexpr std::array kSettingsFields = {
    Plain<&ProfileRecord::settings, &SettingsBlock::enhancePointerPrecision>(
        6, "enhance pointer precision"),
    Plain<&ProfileRecord::buttons, &ButtonBlock::fixedD>(7, "fixed value D"),
    Plain<&ProfileRecord::settings, &SettingsBlock::fixedA>(8, "fixed value A"),
    Plain<&ProfileRecord::settings, &SettingsBlock::fixedB>(9, "fixed value B"),
    Plain<&ProfileRecord::settings, &SettingsBlock::reportRate>(10, "report rate"),
    Plain<&ProfileRecord::buttons, &ButtonBlock::fixedE>(12, "fixed word E"),
    Plain<&ProfileRecord::buttons, &ButtonBlock::wheelLines>(14, "wheel lines"),
    Plain<&ProfileRecord::buttons, &ButtonBlock::doubleClickLevel>(15, "double-click level"),
    Plain<&ProfileRecord::settings, &SettingsBlock::accelerationEnabled>(
        16, "hardware acceleration enabled"),
    Plain<&ProfileRecord::settings, &SettingsBlock::accelerationPercent>(
        17, "hardware acceleration percent"),
    Plain<&ProfileRecord::settings, &SettingsBlock::pointerNotch>(18, "pointer notch"),
    Plain<&ProfileRecord::settings, &SettingsBlock::angleSnapping>(19, "angle snapping"),
    Plain<&ProfileRecord::settings, &SettingsBlock::jitterCorrection>(20, "jitter correction"),
    Plain<&ProfileRecord::settings, &SettingsBlock::lcdBrightness>(21, "LCD brightness"),
    Plain<&ProfileRecord::settings, &SettingsBlock::lcdContrast>(22, "LCD contrast"),
};

// Table order matters when decoding: the count is taken first, so the level setter sees the
// clamped count.
constexpr std::array kCpiFields = {
    ProfileField{
        6, 1, 1, false, "CPI level count",
        [](const ProfileRecord& r, std::size_t) -> unsigned { return r.buttons.cpiLevelCount; },
        // The record has room for seven words; a larger count must
        // not run past them.
        [](ProfileRecord& r, std::size_t, unsigned v) {
            // Example: a count of 9 from the mouse becomes kCpiLevelCount.
            r.buttons.cpiLevelCount =
                static_cast<std::uint8_t>(std::min<unsigned>(v, kCpiLevelCount));
        }},
    // All seven go out; only the first `count` are taken.
    ProfileField{
        7, 2, kCpiLevelCount, false, "CPI levels",
        [](const ProfileRecord& r, std::size_t i) -> unsigned { return r.buttons.cpiLevels[i]; },
        [](ProfileRecord& r, std::size_t i, unsigned v) {
            // With a count of 3, levels 0..2 are taken and the rest keep their old values in the
            // record.
            if (i < r.buttons.cpiLevelCount) {
                r.buttons.cpiLevels[i] = static_cast<std::uint16_t>(v);
            }
        }},
};

// The slot count byte sits at 6, the codes start at byte 7 with two bytes each, and the handedness
// byte lies over one of the codes.
constexpr std::array kButtonsFields = {
    Constant<kSlotCountOnWire>(6, "slot count"),
    ProfileField{7, 2, kButtonSlotCount, false, "function codes",
                 [](const ProfileRecord& r, std::size_t i) -> unsigned {
                     return r.buttons.slots[i].functionCode;
                 },
                 [](ProfileRecord& r, std::size_t i, unsigned v) {
                     const auto code = static_cast<std::uint16_t>(v);
                     r.buttons.slots[i].functionCode = code;
                     // A zero code leaves the slot's last non-zero copy in place. LoadAllProfiles
                     // hands these copies to the macro download, which skips any slot whose copy
                     // is non-zero.
                     if (code != 0) {
                         r.codeCopies[i] = code;
                     }
                 }},
    // The low byte of slot 8's code, where the mouse reads the handedness:
    // written after the codes, and read after them to put 13 back.
    ProfileField{7 + 2 * kHandednessSlot, 1, 1, true, "handedness",
                 [](const ProfileRecord& r, std::size_t) -> unsigned {
                     // Encoding writes this after the codes, so it replaces the low byte of slot
                     // 8's code with 127 or 13.
                     return r.buttons.leftHanded != 0 ? kLeftHandedMarker : kRightHandedMarker;
                 },
                 [](ProfileRecord& r, std::size_t, unsigned v) {
                     r.buttons.leftHanded = v == kLeftHandedMarker ? 1 : 0;
                     if (r.buttons.leftHanded != 0) {
                         std::uint16_t& code = r.buttons.slots[kHandednessSlot].functionCode;
                         // On reading, that low byte holds the marker 127. It is set back to 13
                         // and the copy is updated, so the stored code is not the marker.
                         code = static_cast<std::uint16_t>((code & 0xFF00) | kRightHandedMarker);
                         r.codeCopies[kHandednessSlot] = code;
                     }
                 }},
};

// One past the field's last frame byte: the handedness field gives 23 + 1 * 1 = 24.
constexpr std::size_t End(const ProfileField& f) {
    return f.frameByte + std::size_t{f.width} * f.count;
}

// Every field inside frame bytes 6..62, each value of its width, and no two
// fields on the same bytes unless the later one says it overlays.
template <std::size_t N>
constexpr bool WellFormed(const std::array<ProfileField, N>& fields) {
    // Only earlier fields are compared, so an overlaying field must come after the fields it
    // covers in the table.
    for (std::size_t a = 0; a < N; ++a) {
        const ProfileField& f = fields[a];
        if (f.frameByte < kProfileBlockFirstByte ||
            End(f) > kProfileBlockFirstByte + kProfileBlockBytes ||
            (f.width != 1 && f.width != 2) || f.count == 0 || f.toWire == nullptr ||
            f.fromWire == nullptr) {
            return false;
        }
        for (std::size_t b = 0; b < a; ++b) {
            // Two half-open ranges meet when each starts before the other ends. Handedness [23,
            // 24) meets the codes, which start at 7 and cover slot 8's bytes 23 and 24.
            const bool meet = fields[b].frameByte < End(f) && f.frameByte < End(fields[b]);
            if (meet && !f.overlays) {
                return false;
            }
        }
    }
    return true;
}

// A table that breaks these rules stops the build.
static_assert(WellFormed(kSettingsFields));
static_assert(WellFormed(kCpiFields));
static_assert(WellFormed(kButtonsFields));

}  // namespace

// Any other number gives an empty span, so encoding leaves all bytes zero and decoding changes
// nothing.
std::span<const ProfileField> ProfileBlockFields(std::uint8_t block) {
    switch (block) {
        case kSettingsBlockNumber:
            return kSettingsFields;
        case kCpiBlockNumber:
            return kCpiFields;
        case kButtonsBlockNumber:
            return kButtonsFields;
        default:
            return {};
    }
}

void EncodeProfileBlock(std::uint8_t block, const ProfileRecord& record, ProfileBlockBytes& bytes) {
    // Bytes that no field covers go out as 0.
    bytes.fill(0);
    for (const ProfileField& field : ProfileBlockFields(block)) {
        for (std::size_t i = 0; i < field.count; ++i) {
            const unsigned value = field.toWire(record, i);
            // Maps the frame byte to a block index: CPI level 2 sits at 7 - 6 + 2 * 2 = 5.
            std::uint8_t* at = &bytes[field.frameByte - kProfileBlockFirstByte + i * field.width];
            if (field.width == 2) {
                PutLe16(at, value);
            } else {
                *at = static_cast<std::uint8_t>(value);
            }
        }
    }
}

void DecodeProfileBlock(std::uint8_t block, const ProfileBlockBytes& bytes, ProfileRecord& record) {
    // The record is not cleared first, so values the block doesn't carry, such as CPI levels past
    // the count, keep what the record held.
    for (const ProfileField& field : ProfileBlockFields(block)) {
        for (std::size_t i = 0; i < field.count; ++i) {
            const std::uint8_t* at =
                &bytes[field.frameByte - kProfileBlockFirstByte + i * field.width];
            // Two-byte values are read little-endian. Fields are applied in table order, which the
            // count and handedness setters rely on.
            field.fromWire(record, i, field.width == 2 ? GetLe16(at) : *at);
        }
    }
}

// Each wrapper passes its fixed block number to the table-driven encoder or decoder.
void EncodeSettingsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    EncodeProfileBlock(kSettingsBlockNumber, record, bytes);
}

void EncodeCpiBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    EncodeProfileBlock(kCpiBlockNumber, record, bytes);
}

void EncodeButtonsBlock(const ProfileRecord& record, ProfileBlockBytes& bytes) {
    EncodeProfileBlock(kButtonsBlockNumber, record, bytes);
}

void DecodeSettingsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    DecodeProfileBlock(kSettingsBlockNumber, bytes, record);
}

void DecodeCpiBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    DecodeProfileBlock(kCpiBlockNumber, bytes, record);
}

void DecodeButtonsBlock(const ProfileBlockBytes& bytes, ProfileRecord& record) {
    DecodeProfileBlock(kButtonsBlockNumber, bytes, record);
}

}  // namespace zul
