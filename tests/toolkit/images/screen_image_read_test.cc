/*
 * Checks how one image is found by number in a picture file and turned into cells. The path runs
 * from a two-byte directory entry to a header record, then to the data records behind it, all
 * counted in 16-byte records. Most tests build a file in memory and read it directly; damaged
 * variants must all end in the same read error with no cells. The last test goes through the disk,
 * where file errors keep their own codes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "support/temp_folder.h"
#include "toolkit/display/screen_image_read.h"
#include "toolkit/images/image_file_builder.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::BuildFile;
using test::ImageSpec;
using test::PlainHeader;

// An image of one cell showing the letter.
ImageSpec Letter(char letter) { return {PlainHeader(1, 1), {0x07, static_cast<std::uint8_t>(letter)}}; }

// A directory record holds eight two-byte entries, so the entry for image 9 is at bytes 16 and 17.
// Ten images need two directory records, which puts the first image at record 2.
TEST(ReadImageTest, NinthImageIsFoundThroughTheSecondDirectoryRecord) {
  std::vector<ImageSpec> images;
  for (char c = 'A'; c <= 'J'; ++c) images.push_back(Letter(c));
  const Bytes file = BuildFile(images);
  ASSERT_EQ(file[16] | (file[17] << 8), 2 + 8 * 2);  // image 9 starts after 8 two-record images

  const ImageReadResult nine = ReadImageFromLibrary(file, 9, IdentityColourCodeMap());
  ASSERT_FALSE(nine.Failed());
  EXPECT_EQ(nine.image.cells, (Bytes{'I', 0x07}));
  EXPECT_EQ(ReadImageFromLibrary(file, 1, IdentityColourCodeMap()).image.cells, (Bytes{'A', 0x07}));
}

TEST(ReadImageTest, HeaderAndCellsOfAFramedImage) {
  ScreenImageHeader h = PlainHeader(3, 1);
  h.header_lines = 1;
  h.footer_lines = 1;
  // The size covers header, body and footer lines: 3 lines of 3 cells at 2 bytes each, 18 in all.
  h.image_size = 2 * 3 * 3;
  h.page_indicator = true;
  const Bytes file = BuildFile({{h, {0x1F, 0xFF, 0x03, 0xCD, 'a', 'b', 'c', 0x00, 0x70, 0xFF, 0x03, ' '}}});
  const ImageReadResult r = ReadImageFromLibrary(file, 1, IdentityColourCodeMap());
  ASSERT_FALSE(r.Failed());
  EXPECT_EQ(r.image.header.footer_lines, 1);
  EXPECT_TRUE(r.image.header.page_indicator);
  EXPECT_EQ(r.image.cells, (Bytes{0xCD, 0x1F, 0xCD, 0x1F, 0xCD, 0x1F, 'a', 0x1F, 'b', 0x1F, 'c',
                                  0x1F, ' ', 0x70, ' ', 0x70, ' ', 0x70}));
}

// Files that are damaged in one way each; all must fail with the read error.
struct DamageCase {
  // GoogleTest uses this as the test's name, so it must be unique in the list and contain only
  // letters, digits and underscores.
  std::string name;
  Bytes file;
  int n;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Directory, image 1 (header and one data record), image 2 from record 3.
constexpr std::size_t kSecondHeader = 3 * 16;
constexpr std::size_t kSecondData = 4 * 16;

// Starts from a valid file of five records, 80 bytes, and lets the callback spoil it. Image 2 is 4
// by 2 cells filled by a single run of 8. The parameter is a plain function pointer, so the
// lambdas passed in cannot capture anything.
Bytes Damaged(void (*damage)(Bytes&)) {
  Bytes file = BuildFile({Letter('A'), {PlainHeader(4, 2), {0x07, 0xFF, 8, '*'}}});
  damage(file);
  return file;
}

class DamagedFileTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, FailsWithTheReadError) {
  const ImageReadResult r = ReadImageFromLibrary(GetParam().file, GetParam().n, IdentityColourCodeMap());
  EXPECT_TRUE(r.Failed());
  EXPECT_EQ(r.io_code, kDosReadError);
  EXPECT_TRUE(r.image.cells.empty());
}

// Offsets added to the second header pick its fields. Compressed size 0x11 is 17 bytes where one
// data record holds 16. Image size 14 contradicts 4 * 2 * 2 = 16. With 3 lines and size 24 the
// header agrees with itself, but the run fills only 8 of 12 cells.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    testing::Values(
        DamageCase{"EmptyFile", {}, 1},
        DamageCase{"DirectoryOnly", Damaged([](Bytes& f) { f.resize(16); }), 1},
        DamageCase{"PartialLastRecord", Damaged([](Bytes& f) { f.resize(f.size() - 1); }), 2},
        DamageCase{"ImageNumberBeyondTheFile", Damaged([](Bytes&) {}), 200},
        DamageCase{"ImageNumberZero", Damaged([](Bytes&) {}), 0},
        DamageCase{"UnusedDirectorySlotPointsAtTheDirectory", Damaged([](Bytes&) {}), 3},
        DamageCase{"DirectoryPointsPastTheEnd", Damaged([](Bytes& f) { f[2] = 0xFF; f[3] = 0xFF; }), 2},
        DamageCase{"DataRecordsPastTheEnd", Damaged([](Bytes& f) { f[kSecondHeader] = 0x40; }), 2},
        DamageCase{"CompressedSizeAboveTheDataRecords", Damaged([](Bytes& f) { f[kSecondHeader + 9] = 0x11; }), 2},
        DamageCase{"ImageSizeDisagreesWithTheLines", Damaged([](Bytes& f) { f[kSecondHeader + 11] = 14; }), 2},
        DamageCase{"MoreLinesThanTheCodesFill", Damaged([](Bytes& f) { f[kSecondHeader + 2] = 3; f[kSecondHeader + 11] = 24; }), 2},
        DamageCase{"RunLongerThanTheImage", Damaged([](Bytes& f) { f[kSecondData + 2] = 9; }), 2}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(ReadImageFileTest, ReadsTheFileAndReportsFileErrors) {
  test::TempFolder folder;
  test::WriteBytes("FORMS.PIC", BuildFile({Letter('A'), Letter('B')}));
  const ImageReadResult two = ReadImageFromFile("forms.pic", 2, IdentityColourCodeMap());
  ASSERT_FALSE(two.Failed());
  EXPECT_EQ(two.image.cells, (Bytes{'B', 0x07}));

  EXPECT_EQ(ReadImageFromFile("MISSING.PIC", 1, IdentityColourCodeMap()).io_code, kDosFileNotFound);
  EXPECT_EQ(ReadImageFromFile("nowhere/FORMS.PIC", 1, IdentityColourCodeMap()).io_code,
            kDosPathNotFound);
  ::mkdir("FOLDER.PIC", 0755);
  // Opening a folder must be reported as refused access, not as a damaged picture.
  EXPECT_EQ(ReadImageFromFile("FOLDER.PIC", 1, IdentityColourCodeMap()).io_code, kDosAccessDenied);
  ::mkfifo("PIPE.PIC", 0644);
  // A plain open of a pipe for reading waits until a writer appears, and none ever does here. The
  // test asks only for a failure, not for a particular code.
  EXPECT_TRUE(ReadImageFromFile("PIPE.PIC", 1, IdentityColourCodeMap()).Failed());  // no hang
}

}  // namespace
}  // namespace pw
