// The entry screens' pictures against the screens' field tables: each
// picture has the shape of its screen's window, every field's cells lie
// inside it and are blank there, so nothing of the picture shows through a
// field, and the palette screens use only the colour codes the palette map
// redirects.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "screens/all_part_sizes_screen.h"
#include "screens/company_screen.h"
#include "screens/customer_screen.h"
#include "screens/label_setup_screen.h"
#include "screens/messages_screen.h"
#include "screens/operation_screen.h"
#include "screens/part_sizes_screen.h"
#include "screens/piece_details_screen.h"
#include "screens/stock_sheets_screen.h"
#include "toolkit/display/screen_image_read.h"

namespace pw {
namespace {

// Checks the compiled pictures against the functions that place the entry screens' fields. Each
// Screen value pairs one picture file with its expected shape and its placement function, and the
// parameterised tests load that file afresh through Load and compare it with the value. A picture
// is one run of character and attribute byte pairs, line after line, header first, then body, then
// footer, so the tests reach a cell by the same arithmetic. The last test reads no picture: it
// compares placements with literal screen rows and columns.
struct Screen {
  std::string file;
  int width, header, visible, footer;
  int left;  // screen column of the window
  int fields;
  std::function<FieldPlace(int)> place;
  bool palette_map;
};

// gtest picks this up by argument-dependent lookup and names the file in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.file; }

class ScreenPictureTest : public testing::TestWithParam<Screen> {
 protected:
  // A failed read is only recorded here: ASSERT needs a function returning void, so this one
  // carries on and returns the image whatever happened. Callers that index by field therefore
  // assert the size first.
  ScreenImage Load() const {
    const char* build = std::getenv("PANELWISE_BUILD_DIR");
    const std::string path = std::string(build ? build : ".") + "/" + GetParam().file;
    // The identity map leaves the colour codes unredirected, so the palette test sees them as the
    // picture holds them.
    ImageReadResult r = ReadImageFromFile(path, 1, IdentityColourCodeMap());
    EXPECT_FALSE(r.Failed()) << path << " io " << r.io_code;
    return std::move(r.image);
  }
};

TEST_P(ScreenPictureTest, HasTheShapeOfItsWindow) {
  const Screen& s = GetParam();
  const ScreenImage image = Load();
  EXPECT_EQ(image.header.width, s.width);
  EXPECT_EQ(image.header.header_lines, s.header);
  EXPECT_EQ(image.header.body_lines, s.visible);
  EXPECT_EQ(image.header.footer_lines, s.footer);
  // Columns count from 1, so a window at 16 with width 50 ends at column 65.
  EXPECT_LE(s.left + s.width - 1, 80);
}

TEST_P(ScreenPictureTest, EveryFieldLiesInsideThePictureOnBlankCells) {
  const Screen& s = GetParam();
  const ScreenImage image = Load();
  // The loop below finds cells by arithmetic alone, so a picture of another size has to stop the
  // test here.
  ASSERT_EQ(image.Size(),
            static_cast<std::size_t>(2 * s.width * (s.header + s.visible + s.footer)));
  for (int field = 1; field <= s.fields; ++field) {
    const FieldPlace p = s.place(field);
    ASSERT_GE(p.body_line, 1) << "field " << field;
    ASSERT_LE(p.body_line, s.visible) << "field " << field;
    const int first = p.column - s.left;  // 0-based within the window
    ASSERT_GE(first, 0) << "field " << field;
    // first + width is one past the field's last cell, so it may equal the window's width.
    ASSERT_LE(first + p.width, s.width) << "field " << field;
    const int line = s.header + p.body_line - 1;
    for (int c = first; c < first + p.width; ++c) {
      // Characters are at even offsets. State starts at column 60 in a window at 16, so first is
      // 44 and its byte is (7 * 50 + 44) * 2 = 788.
      EXPECT_EQ(image.cells[static_cast<std::size_t>((line * s.width + c) * 2)], ' ')
          << "field " << field << " cell " << c - first + 1;
    }
  }
}

// A label that touches its field reads as one word with the value ("StateIL").
TEST_P(ScreenPictureTest, NoFieldTouchesALetterOrDigitOfThePicture) {
  const Screen& s = GetParam();
  const ScreenImage image = Load();
  ASSERT_EQ(image.Size(), static_cast<std::size_t>(2 * s.width * (s.header + s.visible + s.footer)));
  const auto cell = [&](int line, int c) { return image.cells[static_cast<std::size_t>((line * s.width + c) * 2)]; };
  for (int field = 1; field <= s.fields; ++field) {
    const FieldPlace p = s.place(field);
    const int first = p.column - s.left;
    const int line = s.header + p.body_line - 1;
    for (const int c : {first - 1, first + p.width}) {
      // A field at the window's edge has no neighbour on that side; the index would otherwise land
      // on the line before or after.
      if (c < 0 || c >= s.width) continue;
      EXPECT_EQ(std::isalnum(cell(line, c)), 0) << "field " << field << " beside '" << cell(line, c) << "'";
    }
  }
}

TEST_P(ScreenPictureTest, UsesOnlyColourCodesThatFollowThePalette) {
  const Screen& s = GetParam();
  if (!s.palette_map) GTEST_SKIP() << "this screen keeps its colour codes as attributes";
  // A copy of the redirected codes: a code added to the palette map must be added here too before
  // a picture may use it.
  const std::set<int> mapped = {0x09, 0x0A, 0x0E, 0x17, 0x18, 0x1A, 0x1B, 0x1E, 0x1F, 0x4F, 0x74};
  const ScreenImage image = Load();
  // Attributes are at odd offsets, and i / 2 is the cell's number counted from 0.
  for (std::size_t i = 1; i < image.cells.size(); i += 2) {
    ASSERT_TRUE(mapped.count(image.cells[i])) << "cell " << i / 2;
  }
}

INSTANTIATE_TEST_SUITE_P(EntryScreens, ScreenPictureTest,
                         testing::Values(Screen{"PDSHEET.PIC", 80, 0, 21, 0, 1, kPartSizesFields,
                                                PartSizesFieldPlace, true},
                                         Screen{"PARTLIST.PIC", 80, 3, 48, 4, 1,
                                                kAllPartSizesFields, AllPartSizesFieldPlace, true},
                                         Screen{"DETAILS.PIC", 80, 3, 48, 4, 1,
                                                kPieceDetailsFields, PieceDetailsFieldPlace, true},
                                         Screen{"STOCK.PIC", 80, 0, 19, 0, 1, kStockSheetsFields,
                                                StockSheetsFieldPlace, true},
                                         Screen{"Scustome.PIC", 50, 2, 16, 2, 16, kCustomerFields,
                                                [](int f) { return CustomerFieldPlace(f); }, true},
                                         Screen{"Scompany.PIC", 48, 2, 8, 2, 17, 7,
                                                [](int f) { return CompanyFieldPlace(f); }, true},
                                         Screen{"Operatio.PIC", 58, 1, 22, 1, 12, kOperationFields,
                                                [](int f) { return OperationFieldPlace(f); }, true},
                                         Screen{"MFGMESS.PIC", 80, 0, 16, 0, 1, kMessagesFields,
                                                MessagesFieldPlace, false},
                                         Screen{"LABL.PIC", 69, 1, 22, 1, 6, kLabelSetupFields,
                                                LabelSetupFieldPlace, true}),
                         [](const auto& param_info) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // STOCK.PIC becomes STOCK. Two files that differ only after the dot
                           // would clash.
                           const std::string& file = param_info.param.file;
                           return file.substr(0, file.find('.'));
                         });

// The places the field tables give, at the rows and columns users see.
TEST(FieldPlaceTest, ScreenRowsAndColumnsOfTheFieldTables) {
  struct Case {
    const char* what;
    FieldPlace place;
    int first_body_row;  // screen row of body line 1
    int row, column, width;
  };
  const Case cases[] = {
      {"sheet quantity", PartSizesFieldPlace(3), 2, 4, 74, 3},
      {"cost basis", PartSizesFieldPlace(6), 2, 6, 67, 11},
      {"piece 8 description", PartSizesFieldPlace(38), 2, 21, 40, 20},
      {"piece 1 quantity", PartSizesFieldPlace(9), 2, 14, 37, 2},
      {"row 48 quantity", AllPartSizesFieldPlace(191), 5, 52, 41, 3},  // scrolled out of view
      {"row 1 description", AllPartSizesFieldPlace(4), 5, 5, 47, 20},
      {"size 6 sheets in stock", StockSheetsFieldPlace(18), 2, 15, 54, 3},
      {"size 1 length", StockSheetsFieldPlace(1), 2, 10, 26, 8},
      {"customer state", CustomerFieldPlace(5), 5, 10, 60, 2},
      {"payment due", CustomerFieldPlace(10), 5, 20, 42, 8},
      {"company phone", CompanyFieldPlace(7), 9, 16, 48, 14},
      {"printer mode", OperationFieldPlace(4), 2, 7, 51, 12},
      {"efficiency", OperationFieldPlace(13), 2, 22, 61, 2},
      {"size variation", OperationFieldPlace(11), 2, 20, 62, 1},
      {"note 10 placement", MessagesFieldPlace(20), 5, 19, 61, 20},
      {"setup choice", LabelSetupFieldPlace(1), 2, 19, 62, 7},
      {"sample", LabelSetupFieldPlace(2), 2, 22, 66, 3},
      {"chars per line", LabelSetupFieldPlace(8), 2, 21, 23, 2},
  };
  for (const Case& c : cases) {
    // For row 48 of the part sizes, 5 + 48 - 1 gives screen row 52.
    EXPECT_EQ(c.first_body_row + c.place.body_line - 1, c.row) << c.what;
    EXPECT_EQ(c.place.column, c.column) << c.what;
    EXPECT_EQ(c.place.width, c.width) << c.what;
  }
}

}  // namespace
}  // namespace pw
