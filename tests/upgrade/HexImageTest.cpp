// SPDX-License-Identifier: GPL-2.0-or-later
// Building the firmware image from Intel HEX: the parse, the gaps, the
// trailer and the process-wide marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/FrameCheck.h"
#include "upgrade/FirmwareImage.h"
#include "upgrade/FirmwareResource.h"
#include "upgrade/IntelHex.h"
#include "upgrade/UpgradeTestSupport.h"

namespace zul::test {
namespace {

// SetUp resets the process-wide marker, so each test's first build uses 0xA0. The image lives on
// the heap, and its buffer is indexed up to 0xFFFF.
class HexImageTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetImageMarker(); }
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
};

TEST_F(HexImageTest, ResourceOfThisBuildYieldsSealedImage) {
    const auto hex = FirmwareHexResource();
    ASSERT_TRUE(hex.has_value());
    // The resource uses CR LF line ends, which the parser requires (see the LfOnlyLines case).
    ASSERT_NE(hex->find("\r\n"), std::string_view::npos);
    ASSERT_TRUE(BuildFirmwareImage(*hex, *image));

    const std::uint8_t* data = image->Data();
    // 0x7FC4 = 32708 is stored low byte first at 0x7FF9 and 0x7FFA, and the trailer CRC covers
    // exactly that many leading bytes.
    EXPECT_EQ(image->TrailerLength(), 0x7FC4);
    EXPECT_EQ(data[0x7FF9], 0xC4);
    EXPECT_EQ(data[0x7FFA], 0x7F);
    EXPECT_EQ(image->TrailerCrc(), FrameCheckValue(data, 32708, false));
    EXPECT_EQ(data[0x7FFD], 1);
    EXPECT_EQ(data[0x7FFE], 4);
    EXPECT_EQ(data[0x7FFF], 2);
    // Offsets 0x7FF0 to 0x7FF8 are filled with the marker, which is 0xA0 for the first build after
    // the reset.
    for (std::size_t i = 0x7FF0; i < 0x7FF9; ++i) {
        EXPECT_EQ(data[i], 0xA0) << i;
    }
    // The whole-image CRC covers all 0x8000 bytes, trailer included.
    EXPECT_EQ(image->imageCrc, FrameCheckValue(data, 0x8000, false));
    // The generator leaves 0x0100..0x013F unprogrammed.
    EXPECT_EQ(data[0x0100], 0xFF);
    EXPECT_EQ(data[0x013F], 0xFF);
    EXPECT_NE(std::string_view(reinterpret_cast<const char*>(data), 0x100),
              std::string(0x100, '\xFF'));
}

// Bytes(n, first) counts up from first, as data[0x0F] == 0x1F shows. The type-04 record does not
// shift the data, which still lands at 0x0000.
TEST_F(HexImageTest, GapsStayErasedAndRecordsLandAtTheirAddress) {
    const std::string hex = HexRecord(0x04, 0, {0x00, 0x01}) + HexData(0x0000, Bytes(16, 0x10)) +
                            HexData(0x0040, Bytes(8, 0x80)) + HexEnd();
    ASSERT_TRUE(BuildFirmwareImage(hex, *image));
    const std::uint8_t* data = image->Data();
    EXPECT_EQ(data[0x00], 0x10);
    EXPECT_EQ(data[0x0F], 0x1F);
    for (std::size_t i = 0x10; i < 0x40; ++i) {
        EXPECT_EQ(data[i], 0xFF) << "gap byte " << i;
    }
    EXPECT_EQ(data[0x40], 0x80);
    EXPECT_EQ(data[0x47], 0x87);
    EXPECT_EQ(data[0x48], 0xFF);
    // 0x7FEF, the last byte below the marker fill, stays erased.
    EXPECT_EQ(data[0x7FEF], 0xFF);
}

// The record spans 0x7FF8 to 0x8007. The trailer overwrites 0x7FF8 to 0x7FFF, and 0x8000 onward
// lies outside the 0x8000-byte image that the CRC covers.
TEST_F(HexImageTest, RecordAt7FF8IsCutByTheTrailer) {
    const std::string hex = HexData(0x7FF8, Bytes(16, 0x30)) + HexEnd();
    ASSERT_TRUE(BuildFirmwareImage(hex, *image));
    // The first 8 bytes are under the trailer, the last 8 lie above the image.
    EXPECT_EQ(image->buffer[0x7FF8], image->marker);
    EXPECT_EQ(image->TrailerLength(), 0x7FC4);
    EXPECT_EQ(image->buffer[0x8000], 0x38);
    EXPECT_EQ(image->buffer[0x8007], 0x3F);
    EXPECT_EQ(image->imageCrc, FrameCheckValue(image->Data(), 0x8000, false));
}

TEST_F(HexImageTest, AddressWrapsWithinSixteenBits) {
    // Four bytes from 0xFFFE land at 0xFFFE, 0xFFFF, 0x0000 and 0x0001.
    const std::string hex = HexData(0xFFFE, Bytes(4, 0x50)) + HexEnd();
    ASSERT_TRUE(BuildFirmwareImage(hex, *image));
    EXPECT_EQ(image->buffer[0xFFFE], 0x50);
    EXPECT_EQ(image->buffer[0xFFFF], 0x51);
    EXPECT_EQ(image->buffer[0x0000], 0x52);
    EXPECT_EQ(image->buffer[0x0001], 0x53);
}

// The marker advances once per build, even a failed one, and cycles A0 to A3. A failed build
// leaves the marker at 0x7FFF, where a sealed image holds version byte 2.
TEST_F(HexImageTest, MarkerCyclesOverBuildsAndAdvancesOnFailure) {
    const std::string good = HexData(0, {1}) + HexEnd();
    const std::string bad = HexData(0, {1});  // no end record
    const std::uint8_t expected[] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA0, 0xA1};
    for (int build = 0; build < 6; ++build) {
        const bool ok = BuildFirmwareImage(build == 2 ? bad : good, *image);
        EXPECT_EQ(ok, build != 2);
        EXPECT_EQ(image->marker, expected[build]) << "build " << build + 1;
        EXPECT_EQ(image->buffer[0x7FF0], expected[build]);
        EXPECT_EQ(image->buffer[0x7FFF], ok ? 2 : expected[build]);
    }
}

// line is the one-based line the parser names, and 0 when no CR LF-terminated line was read.
struct ParseCase {
    const char* name;
    std::string text;
    HexParseError error;
    std::size_t line;
};

class HexParseFailureTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HexParseFailureTest, FailsWithReasonAndLine) {
    auto buffer = std::make_unique<HexWorkingBuffer>();
    const HexParseResult result = ParseIntelHex(GetParam().text, *buffer);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.line, GetParam().line);
}

std::string WithChecksumDigitChanged() {
    std::string line = HexData(0x0010, Bytes(16, 1));
    char& digit = line[line.size() - 3];
    digit = digit == '0' ? '1' : '0';
    return HexData(0, {9}) + line + HexEnd();
}

// An end record without CR LF is not taken, so the error is reported at the last complete line.
// 1023 zeros after the colon make 1024 characters, one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexParseFailureTest,
    ::testing::Values(
        ParseCase{"NoEndRecord", HexData(0, Bytes(16, 0)), HexParseError::kNoEndRecord, 1},
        ParseCase{"WrongChecksumDigit", WithChecksumDigitChanged(), HexParseError::kBadChecksum, 2},
        ParseCase{"MissingChecksum", ":0100000011\r\n" + HexEnd(), HexParseError::kBadChecksum, 1},
        ParseCase{"DataShorterThanCount", ":04000000AABB\r\n" + HexEnd(), HexParseError::kBadData,
                  1},
        ParseCase{"NonHexData", ":02000000ZZ00EE\r\n" + HexEnd(), HexParseError::kBadData, 1},
        ParseCase{"NoColon", "10000000\r\n" + HexEnd(), HexParseError::kBadHeader, 1},
        ParseCase{"ShortHeader", ":1000\r\n" + HexEnd(), HexParseError::kBadHeader, 1},
        ParseCase{"EmptyLine", "\r\n" + HexEnd(), HexParseError::kBadHeader, 1},
        ParseCase{"LineTooLong", ":" + std::string(1023, '0') + "\r\n" + HexEnd(),
                  HexParseError::kLineTooLong, 1},
        ParseCase{"LastLineWithoutCrLf", HexData(0, {1}) + ":00000001FF",
                  HexParseError::kNoEndRecord, 1},
        ParseCase{"LfOnlyLines", ":0100000001FE\n:00000001FF\n", HexParseError::kNoEndRecord, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexParseTest, SkipsOtherRecordsAndStopsAtEndRecord) {
    auto buffer = std::make_unique<HexWorkingBuffer>();
    buffer->fill(0xFF);
    // An extended address record does not move the address; nothing after
    // the end record is read, not even a broken line.
    const std::string text =
        HexRecord(0x02, 0, {0x10, 0x00}) + HexData(0x0020, {0xAB}) + HexEnd() + "garbage\r\n";
    const HexParseResult result = ParseIntelHex(text, *buffer);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.line, 3u);
    EXPECT_EQ((*buffer)[0x0020], 0xAB);
    EXPECT_EQ((*buffer)[0x1020], 0xFF);
}

TEST(HexParseTest, LineOf1023CharactersIsRead) {
    auto buffer = std::make_unique<HexWorkingBuffer>();
    // 255 data bytes make the longest legal record (521 characters); pad a
    // record with trailing characters up to the limit.
    std::string line = HexData(0, Bytes(255, 0));
    // Spaces go in before CR LF until 1023 characters precede it. This is the longest line read,
    // since 1024 fails as LineTooLong.
    line.insert(line.size() - 2, std::string(1023 - (line.size() - 2), ' '));
    ASSERT_EQ(line.size(), 1025u);
    EXPECT_TRUE(ParseIntelHex(line + HexEnd(), *buffer).Ok());
}

}  // namespace
}  // namespace zul::test
