// The sheet drawn into cells: which cells show which piece, frame, label
// and waste, for small patterns whose cells can be read off by hand.
#include "screens/sheet_view_drawing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace pw {
namespace {

// Draws small patterns into a plain cell buffer and compares the result with pictures written out
// as text. Record turns a list of Placed rectangles into a placement record; Draw runs
// DrawSheetView on a fresh buffer and decodes each cell into one glyph and two half-cell colours;
// the tests then compare whole rows or a slice of them. Rectangles are in sheet units measured up
// from the bottom left corner, while the decoded rows run from the top down, two half rows to a
// cell row. No terminal or key script is involved.
struct Placed {
  int no;
  double left, bottom, right, top;
};

// Slots are numbered from 1 in list order and are separate from the piece number, so two entries
// with no = 1 are two copies of one size. The number is narrowed to 16 bits, so 32767 is the
// highest that fits.
PlacementRecord Record(const std::vector<Placed>& pieces) {
  PlacementRecord r;
  int n = 0;
  for (const Placed& p : pieces) {
    ++n;
    r.SetPieceNo(n, static_cast<std::int16_t>(p.no));
    r.SetLeftX(n, p.left);
    r.SetBottomY(n, p.bottom);
    r.SetRightX(n, p.right);
    r.SetTopY(n, p.top);
  }
  return r;
}

// A cell buffer read back two ways: its glyphs (upper half block ^, lower
// half block v, full block =, waste shade ., hatch #, text as it stands)
// and the colour of each half cell, two picture rows per cell row ("0"
// black, "1".."7" the CGA colours, "y" bright yellow, "w" waste).
struct Drawn {
  std::vector<std::string> glyphs;
  // Cell row r, counted from 1, is at indexes 2r - 2 (upper half) and 2r - 1 (lower half), so a
  // slice of the halves starts at twice the index of its glyph slice.
  std::vector<std::string> halves;
};

Drawn Draw(int width, int rows, const PlacementRecord& layout, double length, double height,
           const SheetViewLook& look, const JobData& job = JobData{}) {
  // A cell the drawing leaves alone keeps 0xEE and reads back as glyph 0xEE on colour 6, which
  // none of the expected pictures contain.
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) * rows * 2, 0xEE);
  const CellBuffer buffer{cells.data(), width, rows};
  DrawSheetView(buffer, 1, rows, layout, length, height, job, look);
  Drawn d;
  for (int r = 1; r <= rows; ++r) {
    std::string glyph, upper, lower;
    for (int c = 1; c <= width; ++c) {
      const std::uint8_t ch = buffer.Cell(r, c)[0];
      const std::uint8_t attr = buffer.Cell(r, c)[1];
      // Bright yellow is tested first, because the mask of 7 drops the brightness bit and would
      // turn 0x0E into 6. Other bright colours read as their dark twins: 0x0A and 0x02 both give
      // 2.
      const char fg = (attr & 0x0F) == 0x0E ? 'y' : static_cast<char>('0' + (attr & 7));
      // Bit 7 of the attribute is masked off, so it never shows in the decoded colour.
      const char bg = static_cast<char>('0' + ((attr >> 4) & 7));
      // A half block paints one half in the foreground and leaves the other in the background.
      // Attribute 0x20 with 0xDF, black on colour 2, reads as 0 above and 2 below: the frame along
      // a piece's top edge.
      switch (ch) {
        case 0xDF: glyph += '^'; upper += fg; lower += bg; break;
        case 0xDC: glyph += 'v'; upper += bg; lower += fg; break;
        case 0xDB: glyph += '='; upper += fg; lower += fg; break;
        // Waste is known by its glyph alone; its attribute is not looked at.
        case 0xB0: glyph += '.'; upper += 'w'; lower += 'w'; break;
        case 0xB1: glyph += '#'; upper += fg; lower += fg; break;
        // Letters, digits and blanks count as background in both halves, so a label on a filled
        // piece does not disturb the colour picture.
        default: glyph += static_cast<char>(ch); upper += bg; lower += bg; break;
      }
    }
    d.glyphs.push_back(glyph);
    d.halves.push_back(upper);
    d.halves.push_back(lower);
  }
  return d;
}

// Writes the rows as quoted strings with commas, the form the expected lists have in the tests.
std::string Dump(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\"" + l + "\",\n";
  return out;
}

// Variadic, because the expected rows contain commas between them. A single vector works too, as
// the braces then copy it. No semicolon at the end, so a caller can stream a further message.
#define EXPECT_LINES(actual, ...)                                              \
  EXPECT_EQ(actual, (std::vector<std::string>{__VA_ARGS__})) << Dump(actual)

// from counts from 0, and from + count must not go past the last row.
std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t from,
                               std::size_t count) {
  return {lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + count)};
}

JobData DoorJob() {
  JobData job;
  job.SetPieceLength(1, 30);
  job.SetPieceHeight(1, 15);
  job.SetPieceDescription(1, "Door");
  job.SetPieceDescription(2, "Shelf strip");
  return job;
}

// Two copies of one size side by side, a kerf between: one colour, told
// apart by the black column that frames each on its right.
const PlacementRecord kSideBySide = Record({{1, 0, 0, 19.5, 10}, {1, 19.625, 0, 40, 10}});

TEST(SheetViewDrawing, PiecesFilledOrHatchedWithTheirLabels) {
  struct Case {
    bool cross_hatch;
    std::vector<std::string> glyphs, halves;
  };
  // On a hatched piece the label cells have a black background, so they read as 0 in the halves;
  // on a filled piece they keep colour 2.
  const Case cases[] = {
      {false,
       {"^^^^^^^^^^^^^^^^^^^ ^^^^^^^^^^^^^^^^^^^ ",
        "         1                   1          ",
        "   19.50 x 10.00       20.38 x 10.00    ",
        "       Door                Door         ",
        "                                        "},
       {"0000000000000000000000000000000000000000",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220"}},
      {true,
       {"^^^^^^^^^^^^^^^^^^^ ^^^^^^^^^^^^^^^^^^^ ",
        "#########1######### #########1######### ",
        "###19.50 x 10.00### ###20.38 x 10.00### ",
        "#######Door######## #######Door######## ",
        "################### ################### "},
       {"0000000000000000000000000000000000000000",
        "2222222222222222222022222222222222222220",
        "2222222220222222222022222222202222222220",
        "2222222220222222222022222222202222222220",
        "2220000000000000222022200000000000002220",
        "2220000000000000222022200000000000002220",
        "2222222000022222222022222220000222222220",
        "2222222000022222222022222220000222222220",
        "2222222222222222222022222222222222222220",
        "2222222222222222222022222222222222222220"}},
  };
  for (const Case& c : cases) {
    SheetViewLook look;
    look.cross_hatch = c.cross_hatch;
    // A 40 x 10 sheet on 40 columns and 5 rows gives one unit to a column and to a half row. The
    // edge at 19.5 is drawn as 20: columns 1 to 19 are filled and column 20 is the black frame, as
    // is the top half row.
    const Drawn d = Draw(40, 5, kSideBySide, 40, 10, look, DoorJob());
    EXPECT_LINES(d.glyphs, c.glyphs);
    EXPECT_LINES(d.halves, c.halves);
  }
}

TEST(SheetViewDrawing, AFourInchStripOnAFullSheetStaysVisibleAndLabelled) {
  // 96 x 48 across 80 columns and 23 rows: 40 picture rows of 46, the strip
  // three of them.
  const PlacementRecord layout = Record({{2, 0, 0, 48, 4}, {1, 0, 4.125, 48, 48}});
  // The scale is 80 / 96 of a column per unit, so the strip's height of 4 comes to 3.3 half rows
  // and is drawn as 3, the upper one being its frame.
  const Drawn d = Draw(80, 23, layout, 96, 48, SheetViewLook{}, DoorJob());
  // Too thin for three lines, the strip has its number and size on one and no description.
  EXPECT_LINES(Slice(d.glyphs, 19, 3),
               "                                        ........................................",
               "^^^^^^^^^^^^2 48.00 x 4.00^^^^^^^^^^^^^ ........................................",
               "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^                                         ");
  // Half rows 38 to 43 are the same three cell rows. Text needs a whole cell, so the 14 characters
  // of the label replace the black frame with colour 3 in half row 40.
  EXPECT_LINES(Slice(d.halves, 38, 6),
               "2222222222222222222222222222222222222220wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
               "2222222222222222222222222222222222222220wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
               "0000000000003333333333333300000000000000wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
               "3333333333333333333333333333333333333330wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
               "33333333333333333333333333333333333333300000000000000000000000000000000000000000",
               "00000000000000000000000000000000000000000000000000000000000000000000000000000000");
}

TEST(SheetViewDrawing, ATurnedPieceKeepsItsColourAndShowsItsSizeAsPlaced) {
  const PlacementRecord layout = Record({{1, 0, 0, 30, 15}, {1, 30.125, 0, 45.125, 30}});
  // One unit to a column and to a half row. The lying copy's top edge falls on half row 15, the
  // lower half of cell row 8. The waste shade needs a whole cell, so that row is blank there
  // instead of shaded.
  const Drawn d = Draw(60, 15, layout, 60, 30, SheetViewLook{}, DoorJob());
  EXPECT_LINES(d.glyphs,
               "..............................^^^^^^^^^^^^^^ ...............",
               "..............................               ...............",
               "..............................               ...............",
               "..............................               ...............",
               "..............................               ...............",
               "..............................               ...............",
               "..............................      1        ...............",
               "                              15.00 x 30.00  ...............",
               "                                   Door      ...............",
               "                                             ...............",
               "              1                              ...............",
               "        30.00 x 15.00                        ...............",
               "            Door                             ...............",
               "                                             ...............",
               "                                             ...............");
}

// A piece that keeps its direction has the grain mark after its number;
// banded edges are yellow lines on the piece's own sides, the length edges
// along the sides its length lies on, turned or not.
TEST(SheetViewDrawing, GrainAndBandedEdgesAreMarked) {
  const PlacementRecord layout = Record({{1, 0, 0, 30, 15}, {2, 30.125, 0, 45.125, 30}});
  JobData job = DoorJob();
  // Placed 15 wide and 30 high, so the length of 30 runs up the sheet.
  job.SetPieceLength(2, 30), job.SetPieceHeight(2, 15);  // lies turned
  PieceDetails details;
  details.SetKeepsDirection(1, true);
  // On a piece that is not turned, kLength1 is the bottom edge and kWidth2, set next, the right
  // one: the yellow last half row and the yellow column 30 below.
  details.SetBand(1, PieceEdge::kLength1, "PVC");
  details.SetBand(1, PieceEdge::kWidth2, "PVC");
  // On the turned piece the length edges are the left and right sides, and kLength2 is the right
  // one, column 45.
  details.SetBand(2, PieceEdge::kLength2, "ABS");
  SheetViewLook look;
  look.details = &details;
  const Drawn d = Draw(60, 15, layout, 60, 30, look, job);
  EXPECT_LINES(Slice(d.glyphs, 10, 5),
               "             1\xF0              =              =...............",
               "        30.00 x 15.00        =              =...............",
               "            Door             =              =...............",
               "                             =              =...............",
               "vvvvvvvvvvvvvvvvvvvvvvvvvvvvv=              =...............");
  // Half rows 28 and 29 are the last cell row. The band takes only the lower one, so piece colour
  // 2 still shows above it.
  EXPECT_LINES(Slice(d.halves, 28, 2),
               "22222222222222222222222222222y33333333333333ywwwwwwwwwwwwwww",
               "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy33333333333333ywwwwwwwwwwwwwww");
  // Without the details the same drawing has no mark at all.
  const Drawn plain = Draw(60, 15, layout, 60, 30, SheetViewLook{}, job);
  // Number and grain mark are centred together from offset 13; the number alone is centred at 14
  // with a blank after it.
  EXPECT_EQ(plain.glyphs[10].substr(14, 2), "1 ");
}

TEST(SheetViewDrawing, SquareAdjustScalesTheHeightAgainstTheWidth) {
  struct Case {
    double square_adjust;
    std::vector<std::string> halves;
  };
  // The sheet keeps its 20 half rows in all three cases and the setting changes its width: 20 /
  // (adjust / 100) columns, so 20 at 100, 40 at 50, and 13.3, drawn as 13, at 150. What is left of
  // the 40 columns is divided between the two sides.
  const Case cases[] = {
      {100,
       {"0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "0000000000wwwwwwwwwwwwwwwwwwww0000000000",
        "00000000000000000000wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000",
        "00000000004444444440wwwwwwwwww0000000000"}},
      {50,
       {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "00000000000000000000wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww",
        "44444444444444444440wwwwwwwwwwwwwwwwwwww"}},
      {150,
       {"0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "0000000000000wwwwwwwwwwwww00000000000000",
        "00000000000000000000wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000",
        "00000000000004444440wwwwww00000000000000"}},
  };
  for (const Case& c : cases) {
    SheetViewLook look;
    look.square_adjust = c.square_adjust;
    // Only the halves are compared. The piece's label reads as piece colour there, so its text
    // plays no part.
    const Drawn d = Draw(40, 10, Record({{3, 0, 0, 10, 10}}), 20, 20, look);
    EXPECT_LINES(d.halves, c.halves) << "square adjust " << c.square_adjust;
  }
}

TEST(SheetViewDrawing, SettingsAndSizesAsTheyAreShown) {
  struct AdjustCase {
    double stored;
    double used;
  };
  // Stored values of 0 and 1.0e37 give 100 and are not clamped; the others are held to 50 to 150,
  // so 40 becomes 50 and 151 becomes 150.
  for (const AdjustCase& c : {AdjustCase{0, 100}, AdjustCase{1.0e37, 100}, AdjustCase{40, 50},
                              AdjustCase{75, 75}, AdjustCase{151, 150}}) {
    OperationParameters params;
    params.SetSquareAdjust(c.stored);
    EXPECT_DOUBLE_EQ(LookFor(params, false).square_adjust, c.used) << c.stored;
  }
  EXPECT_EQ(PlacedSizeText(23.5, 11.25, false), "23.50 x 11.25");
  EXPECT_EQ(PlacedSizeText(120, 4, false), "120.00 x 4.00");
  // The flag changes decimals to fractions. A size below 1 is written without a whole part, so
  // 0.25 is 1/4.
  EXPECT_EQ(PlacedSizeText(12.5, 0.25, true), "12 1/2 x 1/4");
}

// Rails 100 high on a 2800 x 2070 sheet are a cell tall on the screen, but
// most of them lie across two cells; each still shows its number. Two stacks,
// each rail with a number of its own.
TEST(SheetViewDrawing, EveryPieceACellTallShowsItsNumber) {
  constexpr double kKerf = 3.2;
  constexpr int kRails = 20;
  std::vector<Placed> rails;
  for (int k = 0; k < kRails; ++k) {
    // The top rail ends at 19 * 103.2 + 100 = 2060.8, still within the sheet's 2070.
    const double bottom = k * (100 + kKerf);
    rails.push_back({k + 1, 0, bottom, 364, bottom + 100});
    // The left stack has numbers 1 to 20 and the right one 21 to 40, so a missing number names its
    // rail.
    rails.push_back({kRails + k + 1, 364 + kKerf, bottom, 364 + kKerf + 564, bottom + 100});
  }
  // The height sets the scale: 46 half rows for 2070 is 0.0222 per unit. A rail is then 2.2 half
  // rows tall and the next begins 2.3 further up, so rails start now on one half of a cell, now on
  // the other.
  const Drawn d = Draw(80, 23, Record(rails), 2800, 2070, SheetViewLook{});
  std::set<int> shown;
  for (const std::string& line : d.glyphs) {
    // Collects each run of digits in the row. The stacks are only about 8 and 12 columns wide, too
    // narrow for a size such as 564.00 x 100.00, so the runs found are piece numbers.
    for (std::size_t at = line.find_first_of("0123456789"); at != std::string::npos;) {
      const std::size_t end = line.find_first_not_of("0123456789", at);
      shown.insert(std::stoi(line.substr(at, end - at)));
      // A run that reaches the end of the row leaves end at npos, which is passed on to stop the
      // loop.
      at = end == std::string::npos ? end : line.find_first_of("0123456789", end);
    }
  }
  for (int n = 1; n <= 2 * kRails; ++n) {
    EXPECT_TRUE(shown.count(n)) << "rail " << n << "\n" << Dump(d.glyphs);
  }
}

TEST(SheetViewDrawing, NothingOutsideItsRowsIsTouchedWhateverTheRecordHolds) {
  // A placement file from elsewhere: edges far off the sheet or reversed,
  // piece numbers no job has.
  const PlacementRecord hostile =
      Record({{-5, -1e30, -1e30, 1e30, 1e30}, {300, 50, 8, 20, 2}, {32767, 39.9, 9.9, 40, 10}});
  for (const PlacementRecord& layout : {kSideBySide, hostile}) {
    std::vector<std::uint8_t> cells(80 * 25 * 2, 0xEE);
    const CellBuffer buffer{cells.data(), 80, 25};
    // 23 rows from row 2, so rows 2 to 24 belong to the drawing and rows 1 and 25 to the caller.
    DrawSheetView(buffer, 2, 23, layout, 40, 10, JobData{}, SheetViewLook{});
    for (int c = 1; c <= 80; ++c) {
      EXPECT_EQ(buffer.Cell(1, c)[0], 0xEE) << "row 1, column " << c;
      EXPECT_EQ(buffer.Cell(25, c)[0], 0xEE) << "row 25, column " << c;
      // Within its rows the drawing has to set the attribute of each cell, margins and waste
      // included, or what was on the screen before would show through.
      for (int r = 2; r <= 24; ++r) ASSERT_NE(buffer.Cell(r, c)[1], 0xEE) << r << ", " << c;
    }
  }
}

}  // namespace
}  // namespace pw
