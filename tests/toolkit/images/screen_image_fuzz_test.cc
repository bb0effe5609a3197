// Random and mutated screen image files: the loader must either decode a
// consistent image or fail with the read error, never read or write outside
// its buffers (run under the sanitizer build to see that).

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/dos_error.h"
#include "support/temp_folder.h"
#include "toolkit/display/screen_image_read.h"
#include "toolkit/images/image_file_builder.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every image number a damaged directory could reach, plus some beyond.
constexpr int kImagesTried = 12;

// Accepts exactly two outcomes. A failure must carry the read error and leave no cells behind; a
// success must have cells whose length agrees with both the stored image size and the size worked
// out from the header's dimensions.
void ExpectSoundOutcome(const ImageReadResult& r) {
  if (r.Failed()) {
    EXPECT_EQ(r.io_code, kDosReadError);
    EXPECT_TRUE(r.image.cells.empty());
  } else {
    EXPECT_GT(r.image.Size(), 0u);
    EXPECT_EQ(r.image.Size(), r.image.header.image_size);
    EXPECT_EQ(static_cast<int>(r.image.Size()), r.image.header.ExpectedImageSize());
  }
}

// Builds nine valid images, one more than a directory record can index, so the second record is in
// use too. Image 1 is 4 cells wide with one header and two body lines: 2 * 4 * 3 = 24 bytes. Its
// codes give a run of 4 cells and 8 letters, which is the same 12 cells.
Bytes SeedFile() {
  std::vector<test::ImageSpec> images;
  for (int i = 0; i < 9; ++i) {
    ScreenImageHeader h = test::PlainHeader(4 + i, 2);
    h.header_lines = 1;
    // Has to be set again, because the added header line makes the image larger than the plain
    // header allows for.
    h.image_size = static_cast<std::uint16_t>(2 * (4 + i) * 3);
    Bytes data = {0x1E, 0xFF, static_cast<std::uint8_t>(4 + i), 0xC4, 0x00, 0x4F};
    for (int c = 0; c < 2 * (4 + i); ++c) data.push_back(static_cast<std::uint8_t>('a' + c % 26));
    images.push_back({h, data});
  }
  return test::BuildFile(images);
}

Bytes Mutated(const Bytes& seed, std::mt19937& gen) {
  Bytes file = seed;
  std::uniform_int_distribution<int> what(0, 5);
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = 1 + static_cast<int>(gen() % 4);
  // A cut at offset 0 empties the file, and the loop must then stop, since the next offset is
  // taken modulo the file size.
  for (int e = 0; e < edits && !file.empty(); ++e) {
    const std::size_t at = gen() % file.size();
    switch (what(gen)) {
      case 0: file[at] = static_cast<std::uint8_t>(byte(gen)); break;
      case 1: file[at] ^= static_cast<std::uint8_t>(1u << (gen() % 8)); break;
      case 2: file.resize(at); break;
      // An insertion moves everything behind it by one byte, off the 16-byte record boundaries.
      case 3: file.insert(file.begin() + static_cast<long>(at), static_cast<std::uint8_t>(byte(gen))); break;
      case 4: file[at] = 0xFF; break;  // large counts and run codes
      default: file[at] = 0x00; break;
    }
  }
  return file;
}

TEST(ScreenImageFuzzTest, RandomBytesNeverBreakTheLoader) {
  // The fixed seed makes a failing round come back on the next run of the same build.
  std::mt19937 gen(20261222);
  for (int round = 0; round < 4000; ++round) {
    const Bytes file = test::RandomBytes(gen() % 700, static_cast<unsigned>(gen()));
    for (int n = 0; n <= kImagesTried; ++n) {
      ExpectSoundOutcome(ReadImageFromLibrary(file, n, IdentityColourCodeMap()));
    }
  }
}

TEST(ScreenImageFuzzTest, MutatedFilesNeverBreakTheLoader) {
  const Bytes seed = SeedFile();
  // The unchanged seed must load completely, or failures after mutation would say nothing about
  // the mutations.
  for (int n = 1; n <= 9; ++n) ASSERT_FALSE(ReadImageFromLibrary(seed, n, IdentityColourCodeMap()).Failed());
  std::mt19937 gen(4711);
  // Counts successes because a loader that refused everything would also pass the outcome check.
  int decoded = 0;
  for (int round = 0; round < 20000; ++round) {
    const Bytes file = Mutated(seed, gen);
    for (int n = 1; n <= kImagesTried; ++n) {
      const ImageReadResult r = ReadImageFromLibrary(file, n, IdentityColourCodeMap());
      ExpectSoundOutcome(r);
      decoded += r.Failed() ? 0 : 1;
    }
  }
  EXPECT_GT(decoded, 0);  // the mutations leave many images readable
}

TEST(ScreenImageFuzzTest, MutatedFilesOnDiskNeverBreakTheLoader) {
  test::TempFolder folder;
  const Bytes seed = SeedFile();
  std::mt19937 gen(99);
  for (int round = 0; round < 300; ++round) {
    test::WriteBytes("FUZZ.PIC", Mutated(seed, gen));
    for (int n = 1; n <= kImagesTried; ++n) {
      // The read error is the only failure accepted here as well, even when mutation has left the
      // file empty.
      ExpectSoundOutcome(ReadImageFromFile("FUZZ.PIC", n, IdentityColourCodeMap()));
    }
  }
}

}  // namespace
}  // namespace pw
