/*
 * Checks the drawing primitives: measuring and writing colour-coded strings, writing plain text to
 * the screen or a form buffer, the built-in palettes, and copying rectangles of cells. In a coded
 * string a zero byte and the byte after it form a pair that changes the colour and takes no
 * column. Most tests set options in the shared toolkit state, draw, and then read characters and
 * attributes back from the terminal.
 */
#include <string>

#include "display_fixture.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/palette.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

using namespace std::string_literals;

// The text is a std::string and the table uses the s suffix, because a literal passed as a plain
// pointer would end at its first zero byte.
struct TextLenCase {
  std::string text;
  int length;
};

class TextLenTest : public DisplayTest, public ::testing::WithParamInterface<TextLenCase> {};

TEST_P(TextLenTest, CountsVisibleCharacters) {
  EXPECT_EQ(TextLen(GetParam().text), GetParam().length);
}

// Some literals are split after a hex escape because c, d, a and b are hex digits and would be
// read as part of it. The s suffix covers the joined literal.
INSTANTIATE_TEST_SUITE_P(Strings, TextLenTest,
                         ::testing::Values(TextLenCase{"", 0}, TextLenCase{"\0\x1F"s, 0},
                                           TextLenCase{"ab\0\x1F"s "cd", 4},
                                           TextLenCase{"\0\0"s "x", 1},
                                           TextLenCase{"\0\0\0\x4F"s "ab", 2}));

TEST_F(DisplayTest, TextLenReportsALoneTrailingZero) {
  term.PushKey({27, 0});  // closes the error notice
  // The last zero has no byte to pair with, so it is counted as a character: 3 + 1 = 4.
  EXPECT_EQ(TextLen("abc\0"s), 4);
  ASSERT_EQ(term.InputWaits(), 1u);
  bool shown = false;
  for (int row = 1; row <= 25; ++row) {
    shown = shown || term.LineAtWait(0, row).find(
                         "Improper color coded string detected by function TextLen.") !=
                         std::string::npos;
  }
  EXPECT_TRUE(shown);
}

TEST_F(DisplayTest, CodedTextStartsInTheAttributeAlreadyThere) {
  ClearScreen(0x1F);
  WriteCodedText(Screen(), 3, 5, 0, "ab\0\x4E"s "cd");
  EXPECT_EQ(TextAt(3, 4, 6), " abcd ") << "pad width 0 draws only the text";
  EXPECT_EQ(term.AttrAt(3, 5), 0x1F);
  EXPECT_EQ(term.AttrAt(3, 6), 0x1F);
  EXPECT_EQ(term.AttrAt(3, 7), 0x4E);
  EXPECT_EQ(term.AttrAt(3, 8), 0x4E);
}

TEST_F(DisplayTest, CodedTextPadsInTheLastAttributeAndStopsAtTheRowEnd) {
  ClearScreen(0x07);
  // The leading pair sets 0x70 before the first letter. Width 6 then adds four blanks in columns 3
  // to 6 in that colour, and column 7 keeps the old one.
  WriteCodedText(Screen(), 2, 1, 6, "\0\x70"s "ab");
  EXPECT_EQ(TextAt(2, 1, 6), "ab    ");
  EXPECT_EQ(term.AttrAt(2, 6), 0x70);
  EXPECT_EQ(term.AttrAt(2, 7), 0x07);
  // Only columns 78 to 80 are left on the row, so the fourth letter is dropped.
  WriteCodedText(Screen(), 4, 78, 0, "wxyz");
  EXPECT_EQ(TextAt(4, 78, 3), "wxy");
  EXPECT_EQ(TextAt(5, 1, 1), " ") << "lines do not wrap";
}

TEST_F(DisplayTest, PlainTextInFormBufferModeLeavesTheScreen) {
  ClearScreen(0x07);
  ScreenBytes before = term.Screen();
  std::vector<std::uint8_t> form(2 * 40, 0);
  Tk().form_window.left = 11;
  Tk().form_window.width = 40;
  Tk().form_window.form_line = form.data();
  Tk().output_mode = 3;
  Tk().text_attribute = 0x1E;
  WritePlainText(9, 14, "Hi");
  EXPECT_EQ(term.Screen(), before);
  // The buffer holds one line starting at screen column 11, so column 14 lands at (14 - 11) * 2 =
  // 6, with the attribute at 7. Row 9 plays no part in the offset.
  EXPECT_EQ(form[6], 'H');
  EXPECT_EQ(form[7], 0x1E);
  EXPECT_EQ(form[8], 'i');
}

TEST_F(DisplayTest, PlainTextOnScreenPlacesTheCursorAndMasksHiddenEntry) {
  Tk().text_attribute = 0x1F;
  WritePlainText(5, 10, "abc");
  EXPECT_EQ(TextAt(5, 10, 3), "abc");
  EXPECT_EQ(term.AttrAt(5, 10), 0x1F);
  EXPECT_EQ(term.CursorRow(), 5);
  // The cursor is placed on the first character written, not after the last.
  EXPECT_EQ(term.CursorColumn(), 10);
  Tk().hidden_entry = true;
  WritePlainText(6, 1, "pw");
  EXPECT_EQ(TextAt(6, 1, 2), "**");
}

TEST_F(DisplayTest, ControlCharactersShowAsLettersExceptInDisplayModes) {
  Tk().show_control_characters = true;
  Tk().text_attribute = 0x1F;
  WritePlainText(5, 1, "a\x01");
  // Control code 1 is shown as the letter 64 higher, 1 + 64 = 65, which is A. Its different colour
  // tells it from a typed A.
  EXPECT_EQ(TextAt(5, 1, 2), "aA");
  EXPECT_EQ(term.AttrAt(5, 2), 0x09) << "palette colour 79";
  EXPECT_EQ(term.AttrAt(5, 1), 0x1F);
  Tk().Field_Mode = 2;
  WritePlainText(6, 1, "\x01");
  EXPECT_EQ(term.CharAt(6, 1), 0x01);
}

struct PaletteCase {
  int number;
  std::uint8_t colour, black_and_white, monochrome;
};

// Reads constant tables only, so it does without the display fixture and its terminal.
class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, VariantsGiveTheirAttributes) {
  const PaletteCase& c = GetParam();
  EXPECT_EQ(BuiltInPalette(PaletteVariant::kColour)[c.number], c.colour);
  EXPECT_EQ(BuiltInPalette(PaletteVariant::kBlackAndWhite)[c.number], c.black_and_white);
  EXPECT_EQ(BuiltInPalette(PaletteVariant::kMonochrome)[c.number], c.monochrome);
}

INSTANTIATE_TEST_SUITE_P(Entries, PaletteTest,
                         ::testing::Values(PaletteCase{1, 0, 0, 0}, PaletteCase{8, 0xCE, 0x70, 0x70},
                                           PaletteCase{48, 0x78, 0x00, 0x07},
                                           PaletteCase{74, 0x74, 0x07, 0x01},
                                           PaletteCase{77, 0x0E, 0x07, 0x07},
                                           PaletteCase{79, 0x09, 0x0F, 0x0F},
                                           PaletteCase{80, 0x07, 0x07, 0x07},
                                           PaletteCase{128, 0x07, 0x07, 0x07}));

TEST_F(DisplayTest, CopyRectangleClipsAtTheScreenEdge) {
  std::vector<std::uint8_t> cells(2 * 4 * 2, 'x');
  CellBuffer box{cells.data(), 4, 2};
  // Of the box's four columns and two rows, only two cells of the first row fit at row 25, column
  // 79; the other six are skipped.
  CopyRectangle(box, 1, 1, 4, 2, Screen(), 25, 79);
  EXPECT_EQ(TextAt(25, 79, 2), "xx");
  // Ten cells are asked for and two exist before the edge. Only attributes change, so the x stays.
  SetAttributeRun(25, 79, 10, 0x4F);
  EXPECT_EQ(term.AttrAt(25, 80), 0x4F);
  EXPECT_EQ(term.CharAt(25, 80), 'x');
}

}  // namespace
}  // namespace pw::testing
