/*
 * Checks the decoder that expands a coded byte stream into character and attribute pairs, and the
 * conversion between a 16-byte header record and its struct. The parameterised test decodes each
 * case's stream into a buffer whose length the case sets, because the decoder must fill that
 * length exactly. Two plain tests cover the colour map and the header's way from record to struct
 * and back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/display/screen_image.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct DecodeCase {
  std::string name;
  Bytes data;
  std::size_t image_bytes;
  bool ok;
  Bytes cells;  // expected when ok
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesOrRefuses) {
  const DecodeCase& c = GetParam();
  // The filler differs from the expected bytes, so a cell the decoder skips shows up in the
  // comparison.
  Bytes image(c.image_bytes, 0xEE);
  EXPECT_EQ(DecodeImageCells(c.data, IdentityColourCodeMap(), image), c.ok);
  if (c.ok) {
    EXPECT_EQ(image, c.cells);
  }
}

// In the first case 0x07 sets the attribute, 0x41 is a plain 'A', 0xFF 0x03 0x2D repeats '-' three
// times, and 0x00 0x1F changes the attribute before 'B'. That makes 5 cells, or 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeTest,
    testing::Values(
        DecodeCase{"CharactersRunsAndSwitch",
                   {0x07, 0x41, 0xFF, 0x03, 0x2D, 0x00, 0x1F, 0x42},
                   10,
                   true,
                   {'A', 0x07, '-', 0x07, '-', 0x07, '-', 0x07, 'B', 0x1F}},
        DecodeCase{"EmptyRunStoresNothing", {0x07, 0xFF, 0x00, 'x', 'A'}, 2, true, {'A', 0x07}},
        DecodeCase{"RunOfTheCodeBytesThemselves",
                   {0x70, 0xFF, 0x01, 0x00, 0xFF, 0x01, 0xFF},
                   4,
                   true,
                   {0x00, 0x70, 0xFF, 0x70}},
        DecodeCase{"CodeAbove127IsTheAttribute", {0x07, 0x00, 0xCE, 'Z'}, 2, true, {'Z', 0xCE}},
        DecodeCase{"CharactersPastTheImage", {0x07, 'A', 'B', 'C'}, 4, false, {}},
        DecodeCase{"RunPastTheImage", {0x07, 0xFF, 0x09, 'A'}, 16, false, {}},
        DecodeCase{"SwitchCutOff", {0x07, 'A', 0x00}, 2, false, {}},
        DecodeCase{"RunCutOff", {0x07, 0xFF, 0x02}, 4, false, {}},
        DecodeCase{"ImageLeftPartlyUnwritten", {0x07, 'A'}, 4, false, {}},
        DecodeCase{"NoDataForAnImage", {}, 2, false, {}}),
    [](const auto& param_info) { return param_info.param.name; });

// Codes 0x09 and 0x1E come out as 0x0F and 0x70, while 0x9E bypasses the map and is stored
// unchanged.
TEST(DecodeTest, ColourCodesBelow128GoThroughTheMap) {
  ColourCodeMap map = IdentityColourCodeMap();
  map[0x1E] = 0x70;
  map[0x09] = 0x0F;
  Bytes image(6);
  ASSERT_TRUE(DecodeImageCells(Bytes{0x09, 'a', 0x00, 0x1E, 'b', 0x00, 0x9E, 'c'}, map, image));
  EXPECT_EQ(image, (Bytes{'a', 0x0F, 'b', 0x70, 'c', 0x9E}));
}

TEST(ScreenImageHeaderTest, RecordFieldsSitAtTheirOffsets) {
  // Words are stored low byte first, at offsets 0, 9 and 11, so 0x34 0x12 reads as 0x1234.
  const std::array<std::uint8_t, 16> record = {0x34, 0x12, 40, 75, 20, 2,    2, 0x1E,
                                               1,    0xCD, 0xAB, 0x00, 0x30, 1, 1, 0x99};
  const ScreenImageHeader h = ScreenImageHeader::FromRecord(record);
  EXPECT_EQ(h.data_records, 0x1234);
  EXPECT_EQ(h.body_lines, 40);
  EXPECT_EQ(h.width, 75);
  EXPECT_EQ(h.visible_lines, 20);
  EXPECT_EQ(h.header_lines, 2);
  EXPECT_EQ(h.footer_lines, 2);
  EXPECT_EQ(h.clear_colour, 0x1E);
  EXPECT_TRUE(h.clear_screen);
  EXPECT_EQ(h.compressed_size, 0xABCD);
  EXPECT_EQ(h.image_size, 0x3000);
  EXPECT_TRUE(h.shadow);
  EXPECT_TRUE(h.page_indicator);
  std::array<std::uint8_t, 16> back = h.ToRecord();
  back[15] = 0x99;  // reserved, not kept
  EXPECT_EQ(back, record);
}

}  // namespace
}  // namespace pw
