// The picture compiler as the build runs it: sources in, screen image files
// out, read back by the loader.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "toolkit/display/screen_image_read.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Taken before any test moves into a folder of its own.
const std::string kBuildDir = [] {
  // The variable is used as it stands, so it should hold an absolute path: a relative one would be
  // looked up from the test's temporary folder.
  const char* dir = std::getenv("PANELWISE_BUILD_DIR");
  return dir ? std::string(dir) : std::filesystem::current_path().string();
}();

std::string BuildDir() { return kBuildDir; }

struct Compiled {
  int status = -1;
  std::string errors;
};

// Runs the compiler through the shell in the current folder and collects its exit status and error
// text. The file names are relative, so a caller needs a TempFolder of its own first.
Compiled Compile(const std::string& source, const std::string& output = "OUT.PIC") {
  {
    // The stream is a temporary that closes at the end of this statement, so the source is fully
    // written before the compiler opens it.
    std::ofstream("source.txt", std::ios::binary) << source;
  }
  const std::string command =
      BuildDir() + "/tools/pw-piccomp source.txt " + output + " 2> errors.txt";
  Compiled c;
  const int raw = std::system(command.c_str());
  // A run ended by a signal gives -1 here or a shell status above 128, so it can't pass for
  // success (0) or a refused source (1).
  c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in("errors.txt");
  std::ostringstream text;
  text << in.rdbuf();
  c.errors = text.str();
  return c;
}

ScreenImage Read(const std::string& file, int n) {
  ImageReadResult r = ReadImageFromFile(file, n, IdentityColourCodeMap());
  EXPECT_FALSE(r.Failed()) << file << " image " << n;
  return r.image;
}

std::uint8_t CharAt(const ScreenImage& image, int line, int column) {
  return image.cells[2 * ((line - 1) * image.header.width + column - 1)];
}
std::uint8_t AttrAt(const ScreenImage& image, int line, int column) {
  return image.cells[2 * ((line - 1) * image.header.width + column - 1) + 1];
}

TEST(PictureCompilerTest, DemoPictureIsBuiltBesideTheProgram) {
  // The build has already made this picture, so the test compiles nothing and needs no folder.
  const ScreenImage page = Read(BuildDir() + "/demo.PIC", 1);
  EXPECT_EQ(page.header.width, 30);
  EXPECT_EQ(page.header.header_lines, 1);
  EXPECT_EQ(page.header.body_lines, 6);
  EXPECT_EQ(page.header.visible_lines, 3);
  EXPECT_EQ(page.header.footer_lines, 1);
  EXPECT_TRUE(page.header.page_indicator);
  EXPECT_FALSE(page.header.clear_screen);
  EXPECT_EQ(CharAt(page, 1, 1), 0xC9);   // ╔
  EXPECT_EQ(AttrAt(page, 1, 1), 0x1F);   // white on blue
  EXPECT_EQ(CharAt(page, 1, 11), 'D');
  EXPECT_EQ(AttrAt(page, 1, 11), 0x1E);  // yellow on blue
  EXPECT_EQ(CharAt(page, 3, 12), 0xB0);  // ░
  EXPECT_EQ(AttrAt(page, 3, 12), 0x70);
  EXPECT_EQ(CharAt(page, 5, 14), 0x18);  // ↑
  EXPECT_EQ(CharAt(page, 6, 14), 0xAB);  // ½
  EXPECT_EQ(CharAt(page, 8, 30), 0xBC);  // ╝

  const ScreenImage box = Read(BuildDir() + "/demo.PIC", 2);
  EXPECT_TRUE(box.header.clear_screen);
  EXPECT_EQ(box.header.clear_colour, 0x4F);
  EXPECT_TRUE(box.header.shadow);
  EXPECT_EQ(AttrAt(box, 2, 5), 0x4F);
  EXPECT_EQ(CharAt(box, 2, 5), 'O');
}

TEST(PictureCompilerTest, LongRunsAndManyImagesRoundTrip) {
  test::TempFolder folder;
  std::string source = "colour a = 07\ncolour b = blinking yellow on red\n";
  // Ten images need 20 bytes of directory entries, more than one 16-byte record holds, so the
  // directory's second record is tested too.
  for (int n = 1; n <= 10; ++n) {
    source += "image " + std::to_string(n) + "\nwidth 80\nbody 4\ndefault a\n";
    for (int line = 0; line < 4; ++line) {
      // Each row is 79 blanks and a digit, which gives the coder long runs; image 10 shows "0".
      source += "|" + std::string(79, ' ') + std::string(1, static_cast<char>('0' + n % 10)) + "|";
      // The first blank separates the picture from its colour grid. The 79 blanks after it leave
      // those cells in the default colour, and "b" colours cell 80 alone.
      source += line == 3 ? " " + std::string(79, ' ') + "b\n" : "\n";
    }
    source += "end\n";
  }
  const Compiled c = Compile(source);
  ASSERT_EQ(c.status, 0) << c.errors;
  for (int n = 1; n <= 10; ++n) {
    const ScreenImage image = Read("OUT.PIC", n);
    ASSERT_EQ(image.Size(), 2u * 80 * 4);
    EXPECT_EQ(CharAt(image, 4, 80), '0' + n % 10);
    // Yellow 0x0E on red 0x40 with the blink bit 0x80 makes 0xCE.
    EXPECT_EQ(AttrAt(image, 4, 80), 0xCE);
    EXPECT_EQ(CharAt(image, 2, 1), ' ');
    EXPECT_EQ(AttrAt(image, 4, 79), 0x07);
  }
}

TEST(PictureCompilerTest, CodeBytesAsCharactersSurviveTheCoding) {
  test::TempFolder folder;
  // U+00A0 is byte 255, the run code; it must come through as a character.
  const Compiled c = Compile("colour a = 1F\nimage 1\nwidth 4\nbody 1\ndefault a\n|\u00A0x\u00A0\u00A0|\nend\n");
  ASSERT_EQ(c.status, 0) << c.errors;
  const ScreenImage image = Read("OUT.PIC", 1);
  // Covers the run code both as a single character and as two alike in a row.
  EXPECT_EQ(image.cells, (Bytes{0xFF, 0x1F, 'x', 0x1F, 0xFF, 0x1F, 0xFF, 0x1F}));
}

TEST(PictureCompilerTest, ShowPrintsThePictureInTerminalColours) {
  test::TempFolder folder;
  {
    std::ofstream("source.txt", std::ios::binary)
        << "colour w = white on blue\ncolour r = blinking yellow on red\n"
           "image 1\nwidth 3\nbody 1\ndefault w\n|╔░x| wwr\nend\n";
  }
  const std::string command = BuildDir() + "/tools/pw-piccomp --show source.txt > shown.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in("shown.txt", std::ios::binary);
  std::ostringstream shown;
  shown << in.rdbuf();
  // The first two cells share a colour and so one escape sequence. A new one starts where the
  // colour changes, and the row ends with a reset.
  EXPECT_EQ(shown.str(), "image 1\n\x1b[0;97;44m╔░\x1b[0;93;41;5mx\x1b[0m\n");
}

TEST(PictureCompilerTest, MangledSourcesAreRefusedOrCompiledNeverCrash) {
  test::TempFolder folder;
  const std::string seed =
      "colour w = white on blue\ncolour r = 4F\n"
      "image 1 Page\nwidth 6\nheader 1\nbody 3\nvisible 2\nfooter 1\ndefault w\npage-indicator\n"
      "|╔════╗|\n|║ ab ║| w rr\n|║░▒▓█║|\n|║ ½° ║|\n"
      "|╚════╝|\nend\n"
      "image 2\nwidth 2\nbody 1\ndefault r\nclear w\nshadow\n|OK| rw\nend\n";
  // The unedited source must compile, or refusals in the rounds below would say nothing about the
  // edits.
  ASSERT_EQ(Compile(seed).status, 0);
  // The fixed seed repeats the same edits on each run, so a failing round number can be
  // reproduced.
  std::mt19937 gen(31337);
  int compiled = 0;
  for (int round = 0; round < 60; ++round) {
    std::string source = seed;
    // Rounds make 1 to 5 edits in turn. An edit erases at most 7 bytes, so the source never
    // shrinks to nothing and the modulo below never divides by zero.
    for (int edit = 0; edit < 1 + round % 5; ++edit) {
      const std::size_t at = gen() % source.size();
      switch (gen() % 4) {
        case 0: source[at] = static_cast<char>(gen() % 256); break;
        case 1: source.erase(at, gen() % 8); break;
        // The byte 0xE2 opens a multi-byte UTF-8 character, so inserting it alone usually gives
        // malformed text.
        case 2: source.insert(at, 1, "|\n 0\xE2"[gen() % 5]); break;
        default: {  // a harmless change of a picture cell, so some survive
          const std::size_t cell = source.find(" ab ");
          if (cell != std::string::npos) source[cell + 1] = static_cast<char>(' ' + gen() % 95);
        }
      }
    }
    const Compiled c = Compile(source);
    ASSERT_TRUE(c.status == 0 || c.status == 1) << "round " << round << ": " << c.errors;
    ASSERT_EQ(c.errors.find("Sanitizer"), std::string::npos) << c.errors;  // they exit with 1 too
    if (c.status == 0) {
      ++compiled;
      for (int n = 1; n <= 2; ++n) {
        const ImageReadResult r = ReadImageFromFile("OUT.PIC", n, IdentityColourCodeMap());
        EXPECT_TRUE(!r.Failed() || r.io_code == 100) << "round " << round;
      }
    } else {
      EXPECT_NE(c.errors.find("source.txt:"), std::string::npos) << c.errors;
    }
  }
  // Without this the test would also pass if every edited source were refused.
  EXPECT_GT(compiled, 0);
}

struct BadSource {
  std::string name;
  std::string source;
  std::string error;
};

// GoogleTest finds this by name and prints the case's short name instead of its whole source.
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }

class PictureCompilerErrorTest : public testing::TestWithParam<BadSource> {};

TEST_P(PictureCompilerErrorTest, RefusesWithTheLineAndWritesNothing) {
  test::TempFolder folder;
  const Compiled c = Compile(GetParam().source);
  EXPECT_EQ(c.status, 1);
  EXPECT_NE(c.errors.find(GetParam().error), std::string::npos) << c.errors;
  // The folder is new for this test, so an OUT.PIC here could only come from the refused run.
  EXPECT_FALSE(std::ifstream("OUT.PIC").good());
}

std::string Rows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += "|x|\n";
  return rows;
}

const std::string kHead = "colour a = 07\nimage 1\nwidth 3\nbody 1\ndefault a\n";

// The errors are matched as parts of the message, and only some include the line number. The
// misspelt "widht" has to stay, since it is the unknown setting that the error quotes.
// TooTallForTheScreen has 20 + 6 = 26 lines, one more than the screen's 25, with 26 rows to match
// so that the row count itself agrees.
INSTANTIATE_TEST_SUITE_P(
    Sources, PictureCompilerErrorTest,
    testing::Values(
        BadSource{"RowTooNarrow", kHead + "|ab|\nend\n", "source.txt:6: a row is | then 3 cells then |"},
        BadSource{"RowTooWide", kHead + "|abcd|\nend\n", ":6: a row is"},
        BadSource{"UndefinedColourKey", kHead + "|abc| aZ\nend\n", ":6: colour grid cell 2 uses an undefined key"},
        BadSource{"GridWiderThanThePicture", kHead + "|abc| aaaa\nend\n", "colour grid is wider"},
        BadSource{"CharacterOutsideTheCodePage", kHead + "|a\u20ACc|\nend\n", "cell 2 has a character"},
        BadSource{"RowCountDisagrees", kHead + "|abc|\n|abc|\nend\n", "header + body + footer is 1 lines but 2 rows"},
        BadSource{"ImagesOutOfOrder", "colour a = 07\nimage 2\nwidth 1\nbody 1\ndefault a\n|x|\nend\n", "expected \"image 1\""},
        BadSource{"BadColour", "colour a = purple on green\n", "not a colour"},
        BadSource{"BackgroundMustBeDark", "colour a = black on yellow\n", "not a colour"},
        BadSource{"MissingEnd", kHead + "|abc|\n", "has no \"end\""},
        BadSource{"UnknownSetting", "colour a = 07\nimage 1\nwidht 3\n", "unknown setting \"widht\""},
        BadSource{"TooTallForTheScreen",
                  "colour a = 07\nimage 1\nwidth 1\nheader 20\nbody 6\ndefault a\n" + Rows(26) + "end\n",
                  "do not fit on the screen"},
        BadSource{"NoImage", "# nothing\n", "holds no image"}),
    [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace pw
