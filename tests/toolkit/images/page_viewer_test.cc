/*
 * Shows small made-up pages in the page viewer on a headless terminal and compares the resulting
 * screen, window state and command. Page builds the image, Window_From_Header describes it to the
 * toolkit, and Show_Page draws it and, unless it is display only, reads keys until one ends the
 * showing. The keys must therefore be queued before the call, with the ending key last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr std::uint8_t kPgUp = 73, kPgDn = 81, kUp = 72, kDown = 80, kF10 = 68;
constexpr std::uint8_t kBodyColour = 0x1E, kFrameColour = 0x1F;

// A page of one header line "HEAD", body lines "Line 1".."Line n" and one
// footer line of '=' signs, width 20.
ScreenImage Page(int body_lines, int visible_lines) {
  ScreenImage image;
  image.header.width = 20;
  image.header.header_lines = 1;
  image.header.body_lines = static_cast<std::uint8_t>(body_lines);
  image.header.visible_lines = static_cast<std::uint8_t>(visible_lines);
  image.header.footer_lines = 1;
  image.header.page_indicator = true;
  // The fill character is chosen before the resize, while the text is still as passed: "=" becomes
  // twenty equals signs, "HEAD" is filled out with blanks.
  auto add_line = [&](std::string text, std::uint8_t colour) {
    text.resize(20, text == "=" ? '=' : ' ');
    for (char c : text) {
      image.cells.push_back(static_cast<std::uint8_t>(c));
      image.cells.push_back(colour);
    }
  };
  add_line("HEAD", kFrameColour);
  for (int i = 1; i <= body_lines; ++i) add_line("Line " + std::to_string(i), kBodyColour);
  add_line("=", kFrameColour);
  // Two bytes a cell make 40 bytes a line, so Page(4, 4) with its 6 lines gives 240.
  image.header.image_size = static_cast<std::uint16_t>(image.cells.size());
  return image;
}

class PageViewerTest : public testing::Test {
 protected:
  void SetUp() override { ResetToolkit(&terminal_); }

  // Shows the page with its first header line on row 2 at column 5.
  void Show(ScreenImage& image, PageRequest request = {}) {
    // The window works on the caller's image and not on a copy, as the Store_Field_Cells test
    // shows, so the image must outlive its use. A position set by the caller is overwritten here.
    Window_From_Header(image);
    request.position = {2, 5};
    Show_Page(request);
  }
  // Cuts out screen columns 5 to 24, the window's own width at the position that Show uses.
  std::string Row(int row) const { return terminal_.Line(row).substr(4, 20); }

  HeadlessTerminal terminal_;
};

TEST_F(PageViewerTest, DrawsHeaderBodyAndFooterWhereAsked) {
  ScreenImage image = Page(4, 4);
  terminal_.PushKeys("\x1b");
  Show(image);
  EXPECT_EQ(Row(2), "HEAD                ");
  EXPECT_EQ(Row(3), "Line 1              ");
  EXPECT_EQ(Row(6), "Line 4              ");
  EXPECT_EQ(Row(7), std::string(20, '='));  // nothing more to see: no indicator
  EXPECT_EQ(terminal_.AttrAt(3, 5), kBodyColour);
  EXPECT_EQ(terminal_.AttrAt(2, 5), kFrameColour);
  EXPECT_EQ(terminal_.CharAt(3, 4), 0);  // left of the window untouched
  // The window's top is the first body row, one below the header line on row 2.
  EXPECT_EQ(Tk().form_window.top, 3);
  EXPECT_EQ(Tk().form_window.left, 5);
}

TEST_F(PageViewerTest, FortyTwoLinesShownTwentyOneAtATimeShowPgDnThenPgUp) {
  ScreenImage image = Page(42, 21);
  // Queued ahead of the display-only showing, which reads no keys, so PgDn is still waiting for
  // the second call.
  terminal_.PushExtended(kPgDn);
  terminal_.PushKeys("\x1b");
  Window_From_Header(image);
  PageRequest request;
  request.position = {1, 5};
  request.display_only = true;
  Show_Page(request);
  // With the header on row 1, the 21 body lines fill rows 2 to 22 and the footer lands on row 23.
  EXPECT_EQ(Row(23), "======= PgDn =======");

  request.display_only = false;
  Show_Page(request);
  EXPECT_EQ(Row(2), "Line 22             ");
  EXPECT_EQ(Row(22), "Line 42             ");
  EXPECT_EQ(Row(23), "======= PgUp =======");
  // The buffer's own footer line is left as it was.
  EXPECT_EQ(image.cells[2 * 20 * 43 + 2 * 8], '=');
}

TEST_F(PageViewerTest, ScrollingStopsAtTheFirstAndLastLines) {
  ScreenImage image = Page(10, 4);
  for (std::uint8_t key : {kUp, kPgUp}) terminal_.PushExtended(key);  // nothing above
  terminal_.PushKeys("\x1b");
  Show(image);
  EXPECT_EQ(Row(3), "Line 1              ");
  EXPECT_EQ(Row(7), "======= PgDn =======");

  // Down moves 1..4 to 2..5 and PgDn adds the four visible lines, giving 6..9. The last possible
  // first line is 10 - 4 + 1 = 7, so Ctrl-Z reaches the end and the next two keys change nothing.
  for (std::uint8_t key : {kDown, kPgDn}) terminal_.PushExtended(key);  // lines 6..9
  terminal_.PushKeys("\x1a");                                            // Ctrl-Z: 7..10
  for (std::uint8_t key : {kPgDn, kDown}) terminal_.PushExtended(key);  // already at the end
  terminal_.PushKeys("\x1b");
  Show(image);
  EXPECT_EQ(Row(3), "Line 7              ");
  EXPECT_EQ(Row(6), "Line 10             ");
  EXPECT_EQ(Row(7), "======= PgUp =======");

  terminal_.PushExtended(kPgDn);  // each showing starts at line 1: 5..8
  terminal_.PushKeys("\x17");     // Ctrl-W: 4..7, both ways open
  terminal_.PushKeys("\x1b");
  Show(image);
  EXPECT_EQ(Row(3), "Line 4              ");
  EXPECT_EQ(Row(7), "==== PgUp/PgDn =====");
}

TEST_F(PageViewerTest, PageThatFitsIgnoresTheScrollKeys) {
  ScreenImage image = Page(3, 3);
  for (std::uint8_t key : {kDown, kPgDn, kUp}) terminal_.PushExtended(key);
  terminal_.PushKeys("\x1b");
  Show(image);
  EXPECT_EQ(Row(3), "Line 1              ");
  EXPECT_EQ(Row(6), std::string(20, '='));
}

TEST_F(PageViewerTest, EndsOnAbortExitHotOrCallerCommandsAndPutsThingsBack) {
  struct Ending {
    std::string name;
    std::function<void(HeadlessTerminal&)> key;
    CommandSet exits;
    std::uint8_t command;
  };
  CommandSet select;
  select.set(cmd::kSelect);
  CommandSet hot;
  hot.set(cmd::kExit);
  // The "x" before Enter is no command and must be passed over without ending the page. Esc
  // normally yields kExit, but kHotCommand once kExit is in the hot command set.
  const std::vector<Ending> endings = {
      {"Esc", [](HeadlessTerminal& t) { t.PushKeys("\x1b"); }, {}, cmd::kExit},
      {"F10", [](HeadlessTerminal& t) { t.PushExtended(kF10); }, {}, cmd::kAbort},
      {"Enter as exit command", [](HeadlessTerminal& t) { t.PushKeys("x\r"); }, select, cmd::kSelect},
      {"hot Esc", [](HeadlessTerminal& t) { t.PushKeys("\x1b"); }, hot, cmd::kHotCommand},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    ResetToolkit(&terminal_);
    // The exits field serves two purposes: for the "hot Esc" case it becomes the toolkit's hot
    // command set, otherwise it goes into the request as exit commands.
    Tk().hot_command_set = e.name == "hot Esc" ? e.exits : CommandSet{};
    Tk().arrow_context = 2;
    SetCursorShape(CursorShape::kUnderline);
    ScreenImage image = Page(10, 4);
    e.key(terminal_);
    PageRequest request;
    request.save_screen = true;
    if (e.name != "hot Esc") request.exit_commands = e.exits;
    Show(image, request);
    EXPECT_EQ(Tk().current_command, e.command);
    EXPECT_EQ(terminal_.PendingEvents(), 0u);
    EXPECT_EQ(Tk().arrow_context, 2);
    EXPECT_EQ(Tk().cursor_shape, CursorShape::kUnderline);
    // The screen was blank when it was saved, so putting it back leaves 25 empty rows.
    EXPECT_EQ(terminal_.Text(), std::string(25, '\n'));  // the saved screen is back
  }
}

TEST_F(PageViewerTest, CentredWithClearedScreenAndShadow) {
  ScreenImage image = Page(5, 5);
  image.header.shadow = true;
  Window_From_Header(image);
  PageRequest request;
  request.centre = true;
  request.display_only = true;
  request.clear_screen = true;
  request.clear_colour = 0x17;
  Show_Page(request);
  // 7 lines in all, centred: rows 10..16, columns 31..50.
  EXPECT_EQ(terminal_.Line(10).substr(30, 4), "HEAD");
  // Centring gives (25 - 7) / 2 + 1 = 10 for the header row and (80 - 20) / 2 + 1 = 31 for the
  // left column; the body then starts on row 11.
  EXPECT_EQ(Tk().form_window.top, 11);
  EXPECT_EQ(terminal_.AttrAt(1, 1), 0x17);
  EXPECT_EQ(terminal_.AttrAt(17, 32), 0x00);  // shadow line below
  EXPECT_EQ(terminal_.AttrAt(11, 51), 0x00);  // shadow column right
  EXPECT_EQ(terminal_.AttrAt(10, 51), 0x17);  // the header row has none
}

TEST_F(PageViewerTest, WindowLargerThanItsImageDrawsOnlyWhatIsThere) {
  ScreenImage image = Page(2, 2);
  Window_From_Header(image);
  // The image has only 4 lines: header, two body lines and footer. Scanning on past the body, the
  // viewer meets the footer as a third body line on row 4 and must stop there.
  Tk().form_window.height = 23;  // a caller describing a bigger page
  Tk().form_window.body_lines = 60;
  PageRequest request;
  request.position = {1, 1};
  request.display_only = true;
  Show_Page(request);
  EXPECT_EQ(terminal_.Line(2).substr(0, 6), "Line 1");
  EXPECT_EQ(terminal_.Line(4).substr(0, 20), std::string(20, '='));  // the image's last line
  EXPECT_EQ(terminal_.Line(5), std::string(80, ' '));                 // beyond it: left off

  Tk().form_window.width = 80;  // lines four times wider than the image's
  Show_Page(request);
  EXPECT_EQ(terminal_.Line(2).substr(0, 6), "Line 1");  // nothing new could be drawn
}

TEST_F(PageViewerTest, StoreFieldCellsKeepsWhatWasTypedInTheBuffer) {
  ScreenImage image = Page(4, 4);
  Window_From_Header(image);
  // No page is shown in this test, so the left column that Show_Page would have set is given by
  // hand.
  Tk().form_window.left = 5;
  CellBuffer screen = Screen();
  const std::string typed = "abc";
  for (int i = 0; i < 3; ++i) {
    screen.Cell(10, 12 + i)[0] = static_cast<std::uint8_t>(typed[i]);
    screen.Cell(10, 12 + i)[1] = 0x4F;
  }
  Tk().form_window.cursor_row = 10;
  Tk().form_window.cursor_column = 12;
  Tk().form_window.field_width = 3;
  Store_Field_Cells(2);
  // Screen column 12 less left column 5 is cell 7 of the line, so "abc" belongs in cells 7 to 9,
  // and cell 10 keeps its blank.
  const std::uint8_t* line2 = image.cells.data() + 2 * 20 * 2;  // header, line 1, then line 2
  EXPECT_EQ(line2[2 * 7], 'a');
  EXPECT_EQ(line2[2 * 7 + 1], 0x4F);
  EXPECT_EQ(line2[2 * 9], 'c');
  EXPECT_EQ(line2[2 * 10], ' ');
  Store_Field_Cells(99);  // outside the image: nothing happens
  // Of the 40 cells only 13 fit, screen columns 12 to 24, which are cells 7 to 19 of the line.
  Tk().form_window.field_width = 40;  // a field running past the line is cut
  Store_Field_Cells(1);
  EXPECT_EQ(image.cells[2 * 20 * 1 + 2 * 7], 'a');
  EXPECT_EQ(image.cells[2 * 20 * 2 - 2], 0);   // line 1 ends with the screen's cell 24
  EXPECT_EQ(image.cells[2 * 20 * 2], 'L');     // line 2 untouched by the overrun
}

}  // namespace
}  // namespace pw
