// The help and information pictures as the build compiles them: each has
// the shape its page calls for, and shows where its page puts it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include "platform/headless_terminal.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_read.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

std::string PicturePath(const std::string& name) {
  const char* build = std::getenv("PANELWISE_BUILD_DIR");
  return std::string(build ? build : ".") + "/" + name;
}

struct Shape {
  std::string file;
  int width, visible, body, header, footer;
  bool page_indicator;
  int row, column;    // where its page shows the first header line
  bool palette_map;   // the page maps the colour codes to the palette
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.file; }

class HelpPictureTest : public testing::TestWithParam<Shape> {};

TEST_P(HelpPictureTest, HasItsPagesShapeAndFitsWhereItIsShown) {
  const Shape& s = GetParam();
  const ImageReadResult r = ReadImageFromFile(PicturePath(s.file), 1, IdentityColourCodeMap());
  ASSERT_FALSE(r.Failed()) << s.file << " io " << r.io_code;
  const ScreenImageHeader& h = r.image.header;
  EXPECT_EQ(h.width, s.width);
  EXPECT_EQ(h.visible_lines, s.visible);
  EXPECT_EQ(h.body_lines, s.body);
  EXPECT_EQ(h.header_lines, s.header);
  EXPECT_EQ(h.footer_lines, s.footer);
  EXPECT_EQ(h.page_indicator, s.page_indicator);
  EXPECT_FALSE(h.shadow);
  EXPECT_LE(s.row + s.header + s.visible + s.footer - 1, 25);
  EXPECT_LE(s.column + s.width - 1, 80);
  if (s.palette_map) {
    // Only the codes that the form map sends to the palette, so the page
    // stays readable in the monochrome variants.
    const std::set<int> mapped = {0x09, 0x0A, 0x0E, 0x17, 0x18, 0x1A, 0x1B, 0x1E, 0x1F, 0x4F, 0x74};
    for (std::size_t i = 1; i < r.image.cells.size(); i += 2) {
      ASSERT_TRUE(mapped.count(r.image.cells[i])) << "cell " << i / 2;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, HelpPictureTest,
    testing::Values(Shape{"PDINTRO.PIC", 73, 22, 22, 1, 1, false, 1, 7, false},
                    Shape{"FileHelp.PIC", 75, 22, 22, 0, 0, false, 2, 1, true},
                    Shape{"SIZEHELP.PIC", 75, 20, 40, 2, 2, true, 1, 3, true},
                    Shape{"LISTHELP.PIC", 75, 20, 20, 2, 2, false, 1, 3, true},
                    Shape{"STOCKHLP.PIC", 75, 20, 20, 2, 2, false, 1, 3, true},
                    Shape{"LAYHELP.PIC", 74, 22, 22, 1, 1, false, 1, 4, true},
                    Shape{"HELP.PIC", 79, 21, 42, 2, 1, true, 1, 1, false},
                    Shape{"support.PIC", 70, 19, 19, 2, 1, false, 2, 6, false},
                    Shape{"improve.PIC", 67, 20, 20, 2, 1, false, 2, 7, false},
                    Shape{"ordcom.PIC", 76, 22, 22, 1, 1, false, 1, 3, false}),
    [](const auto& param_info) {
      std::string name = param_info.param.file.substr(0, param_info.param.file.find('.'));
      return name;
    });

class ShownPictureTest : public testing::Test {
 protected:
  void SetUp() override { ResetToolkit(&terminal_); }

  void ShowAt(const std::string& file, int row, int column, bool wait) {
    ImageReadResult r = ReadImageFromFile(PicturePath(file), 1, IdentityColourCodeMap());
    ASSERT_FALSE(r.Failed());
    image_ = std::move(r.image);
    Window_From_Header(image_);
    PageRequest request;
    request.position = {row, column};
    request.display_only = !wait;
    Show_Page(request);
  }

  HeadlessTerminal terminal_;
  ScreenImage image_;
};

TEST_F(ShownPictureTest, IntroductionLeavesRoomForTheVersionAndTheKeyPrompt) {
  ShowAt("PDINTRO.PIC", 1, 7, false);
  EXPECT_EQ(terminal_.Line(3).substr(52, 4), "    ");  // "1.03" goes here
  EXPECT_EQ(terminal_.AttrAt(3, 53) & 0x70, 0x10);    // on blue, as the version is
  EXPECT_EQ(terminal_.Line(3).substr(44, 7), "Version");
  EXPECT_EQ(terminal_.Line(25), std::string(80, ' '));  // "Push Any Key to Continue"
  EXPECT_EQ(terminal_.CharAt(1, 7), 0xC9);
  EXPECT_EQ(terminal_.CharAt(24, 79), 0xBC);
}

// The part sizes help is where a user looks for more rows and sizes.
TEST_F(ShownPictureTest, PartSizesHelpPointsToTheTableScreens) {
  terminal_.PushExtended(81);  // PgDn to the second page
  terminal_.PushKeys("\x1b");
  ShowAt("SIZEHELP.PIC", 1, 3, true);
  std::string page;
  for (int row = 1; row <= 25; ++row) page += terminal_.Line(row) + "\n";
  EXPECT_NE(page.find("Part Sizes, All Part Sizes"), std::string::npos) << page;
  EXPECT_NE(page.find("Part Sizes, Stock Sheets"), std::string::npos) << page;
}

TEST_F(ShownPictureTest, TwoPageHelpTurnsWithPgDnAndPgUp) {
  for (const auto& [file, column, second_page] :
       {std::tuple<std::string, int, std::string>{"HELP.PIC", 1, "KEYS IN THE ENTRY SCREENS"},
        {"SIZEHELP.PIC", 3, "THE PIECES"}}) {
    SCOPED_TRACE(file);
    terminal_.PushExtended(81);  // PgDn
    terminal_.PushKeys("\x1b");
    ShowAt(file, 1, column, true);
    const int first_body_row = 1 + image_.header.header_lines;
    EXPECT_NE(terminal_.Line(first_body_row).find(second_page), std::string::npos);
    EXPECT_NE(terminal_.Line(24).find(" PgUp "), std::string::npos);

    terminal_.PushExtended(81);
    terminal_.PushExtended(73);  // PgUp: back to the first page
    terminal_.PushKeys("\x1b");
    ShowAt(file, 1, column, true);
    EXPECT_EQ(terminal_.Line(first_body_row).find(second_page), std::string::npos);
    EXPECT_NE(terminal_.Line(24).find(" PgDn "), std::string::npos);
  }
}

}  // namespace
}  // namespace pw
