/*
 * Runs the help, support, introduction and order form screens against a terminal that records the
 * whole screen each time the program waits for a key. Keys are queued before a page is called,
 * because the call itself reads them and returns only once the page is done. The recorded screens
 * are compared with the picture files decoded directly from the build folder, and the final screen
 * with a copy taken beforehand. The toolkit state is global, so the fixture resets it, fills the
 * screen with a known pattern and gives the form window recognisable values before each test.
 */
#include "screens/help_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "screens/order_form_image.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/screen_image_read.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

// Codes of keys that have no character. They are queued with PushExtended, while Esc is the plain
// character 0x1B and goes through PushKeys.
constexpr std::uint8_t kPgUp = 73, kPgDn = 81, kF8 = 66, kF10 = 68;

// The environment variable wins over the path compiled in, so the same test program can be pointed
// at another build folder. A variable that is set but empty still counts as set.
std::string BuildDir() {
  const char* dir = std::getenv("PANELWISE_BUILD_DIR");
  return dir ? dir : PANELWISE_BUILD_DIR;
}

// The picture as the build compiled it, decoded without a colour map.
ScreenImage Picture(const std::string& file) {
  ImageReadResult r = ReadImageFromFile(BuildDir() + "/" + file, 1, IdentityColourCodeMap());
  // An ASSERT cannot be used in a function that returns a value, so a failed read is reported here
  // and the caller carries on with the image as it is.
  EXPECT_FALSE(r.Failed()) << file;
  return r.image;
}

// The characters of buffer line `line` of an image (1 = first body line).
std::string ImageLine(const ScreenImage& image, int line) {
  const int width = image.header.width;
  const std::size_t start = static_cast<std::size_t>(image.header.header_lines + line - 1) * width * 2;
  std::string text;
  // Only the even bytes are characters; the odd ones are colour attributes. at() throws on a line
  // outside the image, so a wrong line number fails the test.
  for (int c = 0; c < width; ++c) text.push_back(static_cast<char>(image.cells.at(start + 2 * c)));
  return text;
}

// Row and column count from 1, so row 2, column 6 of an 80-column screen starts at byte (80 + 5) *
// 2 = 170. Nothing stops at the right edge: a width that passes it runs on into the next row.
std::string ScreenText(const ScreenBytes& screen, int row, int column, int width) {
  std::string text;
  for (int c = 0; c < width; ++c) {
    text.push_back(static_cast<char>(screen[((row - 1) * kScreenColumns + column - 1 + c) * 2]));
  }
  return text;
}

struct HelpPage {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  std::string name;
  // Also searched for in the loader's error text, so upper and lower case must match what the page
  // asks for.
  std::string file;
  std::function<void(MessageSink&)> show;
  int row, column;  // where the first header line goes
  bool clears;      // the screen is cleared first
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HelpPage. Without it a failure would print the struct's raw bytes.
void PrintTo(const HelpPage& p, std::ostream* os) { *os << p.name; }

// The lambdas pass the message sink alone, so row and column here are the places the pages take
// when the caller names none. A new row in the table gets both WaitingPageTest tests.
const HelpPage kWaitingPages[] = {
    {"FileHelp", "FileHelp.PIC", [](MessageSink& m) { ShowFileHelp(m); }, 2, 1, true},
    {"PartSizesHelp", "SIZEHELP.PIC", [](MessageSink& m) { ShowPartSizesHelp(m); }, 1, 3, false},
    {"AllPartSizesHelp", "LISTHELP.PIC", [](MessageSink& m) { ShowAllPartSizesHelp(m); }, 1, 3,
     false},
    {"StockSheetsHelp", "STOCKHLP.PIC", [](MessageSink& m) { ShowStockSheetsHelp(m); }, 1, 3, false},
    {"LayoutHelp", "LAYHELP.PIC", [](MessageSink& m) { ShowLayoutHelp(m); }, 1, 4, false},
    {"GeneralHelp", "HELP.PIC", [](MessageSink& m) { ShowGeneralHelp(m); }, 1, 1, false},
    {"Support", "support.PIC", [](MessageSink& m) { ShowSupport(m); }, 2, 6, false},
    {"Improvements", "improve.PIC", [](MessageSink& m) { ShowImprovements(m); }, 2, 7, false},
    {"RegistrationSchedule", "ordcom.PIC", [](MessageSink& m) { ShowRegistrationSchedule(m); }, 1,
     3, false},
};

class HelpPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&term_);
    Reset_Print_Settings();
    SetImageDirectory(BuildDir());
    // Something to come back to, and a form window of the caller's own.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const std::size_t at = ((row - 1) * kScreenColumns + column - 1) * 2;
        // Neighbouring cells differ: row 1, column 1 gives 'c' and the cell beside or below it
        // 'd'. A screen put back one row or one column off therefore does not match.
        Tk().video[at] = static_cast<std::uint8_t>('a' + (row + column) % 26);
        Tk().video[at + 1] = 0x4E;
      }
    }
    // The terminal has to show the pattern before a page opens, since the final comparison reads
    // the terminal and not the toolkit's buffer.
    term_.Present(Tk().video);
    Tk().form_window.width = 12;
    Tk().form_window.top = 9;
    Tk().form_window.colour_code_map[0x1E] = 0x70;
    // Copied last, after the pattern and the window values are in place; an earlier copy would
    // make every comparison fail.
    before_ = Tk().video;
    window_before_ = Tk().form_window;
  }
  // The image directory is global and would otherwise carry over into the next test.
  void TearDown() override { SetImageDirectory(""); }

  // Compares what the terminal shows, so a page that restores only the toolkit's buffer without
  // presenting it fails. Of the form window, the width, top and colour map are compared.
  void ExpectScreenAndWindowPutBack() {
    EXPECT_EQ(term_.Screen(), before_);
    EXPECT_EQ(Tk().form_window.width, window_before_.width);
    EXPECT_EQ(Tk().form_window.top, window_before_.top);
    EXPECT_EQ(Tk().form_window.colour_code_map, window_before_.colour_code_map);
  }

  // Keeps one screen per wait for input, numbered from 0. The count runs on through the whole
  // test, so a test that opens several pages must note InputWaits() before each one.
  test::SnapshotTerminal term_;
  test::RecordingMessages messages_;
  ScreenBytes before_{};
  FormWindow window_before_;
};

class WaitingPageTest : public HelpPagesTest, public ::testing::WithParamInterface<HelpPage> {};

TEST_P(WaitingPageTest, ShowsItsPictureWhereItBelongsAndPutsTheScreenBackOnEsc) {
  const HelpPage& page = GetParam();
  const ScreenImage picture = Picture(page.file);
  const int width = picture.header.width;
  term_.PushKeys("\x1b");
  page.show(messages_);

  EXPECT_TRUE(messages_.shown.empty());
  // Must stop the test on failure, because the next line reads the screen of wait 0.
  ASSERT_EQ(term_.InputWaits(), 1u);
  const ScreenBytes& shown = term_.ScreenAtWait(0);
  // A page at row 2 with one header line has its body from row 3.
  const int body_row = page.row + picture.header.header_lines;
  for (int line = 1; line <= picture.header.visible_lines; ++line) {
    // Only the visible lines are compared, as a longer body does not fit on the screen at once.
    EXPECT_EQ(ScreenText(shown, body_row + line - 1, page.column, width), ImageLine(picture, line))
        << "body line " << line;
  }
  if (picture.header.header_lines > 0) {
    // 1 - header_lines is the first header line in ImageLine's numbering: with 3 header lines it
    // is -2, which lands on offset 0.
    EXPECT_EQ(ScreenText(shown, page.row, page.column, width), ImageLine(picture, 1 - picture.header.header_lines));
  }
  // A page that clears must leave row 25 blank in the backdrop colour. A page that does not clear
  // and starts below row 1 must leave the pattern in row 1 alone.
  if (page.clears) {
    EXPECT_EQ(term_.LineAtWait(0, 25), std::string(80, ' '));
    EXPECT_EQ(term_.AttrAtWait(0, 25, 80), PaletteColour(pal::kFormBackdrop));
  } else if (page.row > 1) {
    EXPECT_EQ(ScreenText(shown, 1, 1, 80), ScreenText(before_, 1, 1, 80));
  }
  ExpectScreenAndWindowPutBack();
}

TEST_P(WaitingPageTest, MissingFileShowsTheLoadersErrorAndLeavesTheScreen) {
  const HelpPage& page = GetParam();
  test::TempFolder empty;
  SetImageDirectory(empty.path());
  // No key is queued, as the page has to give up before it waits for one.
  page.show(messages_);

  // The failure arrives as two entries: the kind is checked on the first and the wording on the
  // second.
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].kind, MessageKind::kErrorNotice);
  const std::string& error = messages_.shown[1].text;
  // rfind with position 0 can only match at the start, so this tests the beginning of the text.
  EXPECT_EQ(error.rfind("Error with file: ", 0), 0u) << error;
  EXPECT_NE(error.find(page.file), std::string::npos) << error;
  EXPECT_TRUE(error.ends_with(". Help not available.")) << error;
  EXPECT_EQ(term_.InputWaits(), 0u);
  ExpectScreenAndWindowPutBack();
}

INSTANTIATE_TEST_SUITE_P(Pages, WaitingPageTest, ::testing::ValuesIn(kWaitingPages),
                         [](const auto& param_info) { return param_info.param.name; });

TEST_F(HelpPagesTest, F10AlsoLeavesAPage) {
  term_.PushExtended(kF10);
  ShowSupport(messages_);
  EXPECT_EQ(term_.InputWaits(), 1u);
  ExpectScreenAndWindowPutBack();
}

// What the pages tell the shop about the settings and about their files,
// printing and fault reports, as it shows inside the pages' frames.
TEST_F(HelpPagesTest, TheLayoutAndSupportPagesSayWhatTheShopNeedsToKnow) {
  struct Case {
    const char* name;
    std::function<void(MessageSink&)> show;
    // The layout page opens at column 4 and is 74 wide, so inside its frame the text starts at
    // column 5 and has 72 columns.
    int row, column, width;  // the first golden line inside the frame
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"layout settings", [](MessageSink& m) { ShowLayoutHelp(m); }, 17, 5, 72,
       {" Cross hatch  the pieces on the screen are shaded instead of filled.",
        " Show intermediate layouts  \x1B and \x1A step through each sheet's trials.",  // the arrows
        " Square adjust  50 to 150: the drawing's height against its width.",
        " Pause after sheet  each sheet stays on the screen until a key is hit.",
        " One layout per page  each cutting pattern starts a new printed page.",
        " Efficiency target, Size variation, Iterations, Fix part orientation",
        "   tune the search; Search Strong: fewer sheets, Esc in a run stops it."}},
      {"support", [](MessageSink& m) { ShowSupport(m); }, 4, 7, 68,
       {" YOUR FILES are in the folder you start the program from:",
        "  - NAME.usr: a saved job; beside it NAME.LbL, its placements;",
        "  - Op.set, Co.set, Labl.set: the operation, company and label",
        "    settings, each saved from its screen under Configuration;",
        "  - BF.lbl: the placements of the last layout, read for the labels;",
        "  - LPT1: the printer (below). Copy the folder to keep a backup.",
        "",
        " PRINTING  Everything printed goes to LPT1 in that folder:",
        "  - as a plain file, made at the first printout, to print later;",
        "  - to a printer when LPT1 is a link to its device, for example",
        "      ln -s /dev/usb/lp0 LPT1",
        "  - to a print queue when LPT1 is a named pipe passed on to it:",
        "      mkfifo LPT1; while true; do lp -o raw - < LPT1; done &",
        "",
        " REPORTING A FAULT  Write down the steps that lead to it, one by",
        " one, and each message word for word. Send with it the job file",
        " (NAME.usr and its NAME.LbL), the settings files Op.set, Co.set and",
        " Labl.set, and BF.lbl when labels are wrong.",
        ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The terminal still holds the waits of the case before, so this case's screen is the one at
    // index waits.
    const std::size_t waits = term_.InputWaits();
    term_.PushKeys("\x1b");
    c.show(messages_);
    ASSERT_EQ(term_.InputWaits(), waits + 1);
    const ScreenBytes& shown = term_.ScreenAtWait(waits);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      std::string expected = c.lines[i];
      // Padding to the inner width makes the comparison cover the blanks after the text too, and
      // turns an empty string into a full blank row.
      expected.resize(static_cast<std::size_t>(c.width), ' ');
      EXPECT_EQ(ScreenText(shown, c.row + static_cast<int>(i), c.column, c.width), expected);
    }
  }
}

TEST_F(HelpPagesTest, TwoPageHelpTurnsWithPgDnAndPgUp) {
  for (const auto& [file, show, column] :
       {std::tuple<std::string, void (*)(MessageSink&, BoxPosition, bool), int>{
            "SIZEHELP.PIC", ShowPartSizesHelp, 3},
        {"HELP.PIC", ShowGeneralHelp, 1}}) {
    SCOPED_TRACE(file);
    const ScreenImage picture = Picture(file);
    const int visible = picture.header.visible_lines;
    const int first_row = 1 + picture.header.header_lines;
    // With 2 header lines, 20 visible lines and 2 footer lines the body starts at row 3 and the
    // page ends at row 3 + 20 + 2 - 1 = 24.
    const int last_row = first_row + visible + picture.header.footer_lines - 1;
    const int width = picture.header.width;
    // The body must be exactly two screenfuls, since the checks below expect PgDn to move by a
    // whole page with no overlap.
    ASSERT_EQ(picture.header.body_lines, 2 * visible);
    const std::size_t waits = term_.InputWaits();
    term_.PushExtended(kPgDn);
    term_.PushExtended(kPgUp);
    term_.PushKeys("\x1b");
    show(messages_, {1, column}, true);

    // One wait for each key: the first page before PgDn, the second before PgUp, and the first
    // again before Esc.
    ASSERT_EQ(term_.InputWaits(), waits + 3);
    const std::string first_page = ImageLine(picture, 1);
    const std::string second_page = ImageLine(picture, visible + 1);
    // If both pages began with the same line, the comparisons below could not tell whether the
    // page had turned.
    ASSERT_NE(first_page, second_page);
    EXPECT_EQ(ScreenText(term_.ScreenAtWait(waits), first_row, column, width), first_page);
    // The last row names the key that leads to the other page, PgDn here and PgUp on the second
    // page.
    EXPECT_NE(term_.LineAtWait(waits, last_row).find(" PgDn "), std::string::npos);
    EXPECT_EQ(ScreenText(term_.ScreenAtWait(waits + 1), first_row, column, width), second_page);
    EXPECT_EQ(ScreenText(term_.ScreenAtWait(waits + 1), first_row + visible - 1, column, width),
              ImageLine(picture, 2 * visible));
    EXPECT_NE(term_.LineAtWait(waits + 1, last_row).find(" PgUp "), std::string::npos);
    EXPECT_EQ(ScreenText(term_.ScreenAtWait(waits + 2), first_row, column, width), first_page);
    ExpectScreenAndWindowPutBack();
  }
}

TEST_F(HelpPagesTest, PaletteMappedPagesFollowTheMonochromePalette) {
  // Replaces the palette chosen in SetUp, so it must come before the pages are shown.
  ResetToolkit(&term_, PaletteVariant::kMonochrome);
  SetImageDirectory(BuildDir());
  for (const auto& [show, row, column, width, lines, mapped] :
       {std::tuple<void (*)(MessageSink&, BoxPosition, bool), int, int, int, int, bool>{
            ShowLayoutHelp, 1, 4, 74, 24, true},
        {ShowGeneralHelp, 1, 1, 79, 24, false}}) {
    const std::size_t wait = term_.InputWaits();
    term_.PushKeys("\x1b");
    show(messages_, {row, column}, true);
    bool blue_seen = false;
    for (int r = row; r < row + lines; ++r) {
      for (int c = column; c < column + width; ++c) {
        // Bits 4 to 6 of an attribute are the background: 0x1E & 0x70 is 0x10, blue, while 0x70
        // keeps 0x70.
        if ((term_.AttrAtWait(wait, r, c) & 0x70) == 0x10) blue_seen = true;
      }
    }
    // A monochrome screen has no blue: only the mapped page loses it.
    EXPECT_EQ(blue_seen, !mapped) << "page at column " << column;
  }
}

TEST_F(HelpPagesTest, APictureOfAnotherShapeIsRefusedWithAMessage) {
  test::TempFolder folder;
  // A readable picture under the wrong name: loading succeeds, and the refusal comes from
  // comparing its shape with the page. That is why one message is expected here and not the two of
  // a missing file.
  std::filesystem::copy_file(BuildDir() + "/demo.PIC", folder.path() + "/HELP.PIC");
  SetImageDirectory(folder.path());
  ShowGeneralHelp(messages_);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, MessageKind::kErrorNotice);
  EXPECT_EQ(messages_.shown[0].text, "HELP.PIC does not fit its page. Help not available.");
  EXPECT_EQ(term_.InputWaits(), 0u);
  ExpectScreenAndWindowPutBack();
}

TEST_F(HelpPagesTest, IntroductionStaysOnTheScreenWithoutWaiting) {
  const ScreenImage picture = Picture("PDINTRO.PIC");
  ShowIntroduction(messages_);

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(term_.InputWaits(), 0u);
  for (int line = 0; line <= 23; ++line) {
    EXPECT_EQ(term_.Line(1 + line).substr(6, 73), ImageLine(picture, line)) << "line " << line;
  }
  EXPECT_EQ(term_.Line(25), ScreenText(before_, 25, 1, 80));  // left for the key prompt
  EXPECT_EQ(term_.Line(1).substr(0, 6), ScreenText(before_, 1, 1, 6));
  // The introduction stays on the screen, so the shared put-back check does not apply; the
  // caller's form window must still have its width.
  EXPECT_EQ(Tk().form_window.width, window_before_.width);
}

TEST_F(HelpPagesTest, OrderFormIsShownOnAYellowOnBlueScreenAndPrintsWithF8) {
  bool printed = false;
  // The form window has to be examined while F8 is being handled, because by the time
  // ShowOrderForm returns it holds the caller's values again.
  Tk().print_form = [&] {
    const FormWindow& w = Tk().form_window;
    printed = w.printable && w.width == kOrderFormWidth && w.height == kOrderFormLines &&
              w.top == 1 && w.left == 8;
  };
  term_.PushExtended(kF8);
  term_.PushKeys("\x1b");
  ShowOrderForm();

  EXPECT_TRUE(printed);
  // F8 prints without leaving the form, so there is a second wait, which Esc ends.
  ASSERT_EQ(term_.InputWaits(), 2u);
  const ScreenBytes& shown = term_.ScreenAtWait(0);
  EXPECT_EQ(ScreenText(shown, 1, 1, 7), std::string(7, ' '));
  EXPECT_EQ(term_.AttrAtWait(0, 1, 1), 0x1E);
  EXPECT_EQ(term_.AttrAtWait(0, 25, 80), 0x1E);
  EXPECT_EQ(shown[((1 - 1) * kScreenColumns + 8 - 1) * 2], 0xC9);   // top left corner
  // The form starts at column 8 and is 65 wide, so its right edge is column 8 + 65 - 1 = 72.
  EXPECT_EQ(shown[((24 - 1) * kScreenColumns + 72 - 1) * 2], 0xBC);  // bottom right
  const std::string form = [&] {
    std::string all;
    // The line break after each row keeps a text from matching across the end of one row and the
    // start of the next.
    for (int row = 1; row <= 24; ++row) all += ScreenText(shown, row, 8, 65) + "\n";
    return all;
  }();
  for (const char* text : {"Order and Comment Form", "F8", "Name", "Company", "Address",
                           "Comments", "Registration"}) {
    EXPECT_NE(form.find(text), std::string::npos) << text;
  }
  ExpectScreenAndWindowPutBack();
}

TEST(OrderFormImageTest, DecodesToExactlyOneFullPageFromItsCodedCells) {
  EXPECT_EQ(OrderFormCodedCells().size(), 935u);
  ScreenImage image;
  ASSERT_TRUE(DecodeOrderForm(IdentityColourCodeMap(), image));
  // Two bytes for each of 65 * 24 cells, 3120 in all.
  EXPECT_EQ(image.cells.size(), 2u * 65 * 24);
  EXPECT_EQ(image.header.width, 65);
  EXPECT_EQ(image.header.body_lines, 24);
  EXPECT_EQ(image.header.header_lines + image.header.footer_lines, 0);
  EXPECT_EQ(image.cells[1], 0x1E);  // the frame in yellow on blue
}

// Compiles the picture source again and compares the result with the cells built into the program,
// so a change to the source without a refreshed copy fails here.
TEST(OrderFormImageTest, CodedCellsAreWhatTheCompilerMakesOfTheSource) {
  test::TempFolder folder;
  // The output name is relative while the result is read from the temporary folder, so the test
  // relies on that folder being the current directory.
  const std::string command = BuildDir() + "/tools/pw-piccomp " + PANELWISE_SOURCE_DIR +
                              "/src/screens/order_form_picture.txt form.PIC";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<std::uint8_t> file = test::ReadBytes(folder.path() + "/form.PIC");
  const ScreenImageHeader header = ScreenImageHeader::FromRecord(
      std::span<const std::uint8_t, kImageRecordSize>(file.data() + kImageRecordSize, kImageRecordSize));
  EXPECT_EQ(header.width, kOrderFormWidth);
  EXPECT_EQ(header.body_lines, kOrderFormLines);
  EXPECT_EQ(header.header_lines + header.footer_lines, 0);
  // Guards the copy below, which takes exactly compressed_size bytes and ignores whatever may
  // follow them.
  ASSERT_GE(file.size(), 2u * kImageRecordSize + header.compressed_size);
  const std::vector<std::uint8_t> coded(file.begin() + 2 * kImageRecordSize,
                                        file.begin() + 2 * kImageRecordSize + header.compressed_size);
  const auto built_in = OrderFormCodedCells();
  EXPECT_EQ(coded, std::vector<std::uint8_t>(built_in.begin(), built_in.end()))
      << "the build's copy of the order form is stale";
}

}  // namespace
}  // namespace pw
