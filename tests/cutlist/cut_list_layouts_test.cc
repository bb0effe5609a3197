// Cut lists as other tools and spreadsheets write them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutlist/cut_list_import.h"

namespace pw::cutlist {
namespace {

struct Piece {
  // The height is what most of the lists here call the width.
  double length, height;
  int quantity;
  std::string description;
};

// An argument left out stays nullopt: nobody has chosen. A list that needs the choice, by mixing
// units or materials, is then refused with the question.
CutListOptions Options(std::optional<Unit> unit = std::nullopt, std::optional<std::string> material = std::nullopt,
                       std::optional<StockSize> sheet = std::nullopt) {
  CutListOptions o;
  o.unit = unit;
  o.material = std::move(material);
  o.sheet = sheet;
  return o;
}

// Takes the wording with its row prefix, so a comparison covers the text, the rows and the order
// of the messages at once.
std::vector<std::string> Messages(const CutListImport& r) {
  std::vector<std::string> out;
  for (const Problem& p : r.problems) out.push_back(p.Message());
  return out;
}

// The pieces of a job made from an empty one, in the job's order.
std::vector<Piece> PiecesOf(const JobData& job) {
  std::vector<Piece> out;
  // The bound is tested before the quantity, so no place past the last is read. The loop ends at
  // the first quantity of 0, so sizes kept but not cut would not show up here.
  for (int i = 1; i <= JobData::kPieceSizes && job.PieceQuantity(i) > 0; ++i)
    out.push_back({job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i), job.PieceDescription(i)});
  return out;
}

struct LayoutCase {
  // Becomes part of the gtest name, so it must be unique within the table and made of letters,
  // digits and underscores.
  std::string name;
  std::string text;
  CutListOptions options;
  std::vector<Piece> pieces;  // in the job's order: larger area first
};

// gtest finds this by argument lookup and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CutListLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CutListLayoutTest, ImportsToTheExpectedPieces) {
  const LayoutCase& c = GetParam();
  const CutListImport r = ImportCutList(c.text, c.options);
  // Stops here on a refusal, since the change read below would then be absent.
  ASSERT_TRUE(r.problems.empty()) << Messages(r).front();
  ASSERT_TRUE(r.change.has_value());
  JobData job;
  ApplyJobChange(*r.change, job);
  const std::vector<Piece> got = PiecesOf(job);
  // Must hold before the loop, which uses one index for both vectors.
  ASSERT_EQ(got.size(), c.pieces.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    // Converted sizes may differ in the last binary digits, so the lengths get a small tolerance.
    EXPECT_NEAR(got[i].length, c.pieces[i].length, 1e-9);
    EXPECT_NEAR(got[i].height, c.pieces[i].height, 1e-9);
    EXPECT_EQ(got[i].quantity, c.pieces[i].quantity);
    EXPECT_EQ(got[i].description, c.pieces[i].description);
  }
}

// A blank Enabled counts as on. A blank description falls back on the next column that has one:
// Label after PART_NAME, or the part number "2". A unit in a cell overrides the one in the header,
// and bare numbers take the header's unit or else the chosen one: under "Length (in)" the bare 10
// becomes 254 mm. 795 mm is 31.29921 in, kept as 31.2992. Rows merge when size and description
// agree, 2 + 3 = 5, but 300 x 600 is not the same size as 600 x 300. Thicknesses compare by value,
// so 3/4 picks up 0.75 too.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CutListLayoutTest,
    ::testing::Values(
        LayoutCase{"MillimetresWithEnabled",
                   "Length,Width,Qty,Material,Label,Enabled\n"
                   "720,560,2,Birch 18,Side,true\n"
                   "564,300,4,Birch 18,Shelf,FALSE\n"
                   "564,280,4,Birch 18,Shelf,no\n"
                   "400,100,1,Birch 18,Rail,0\n"
                   "800,100,1,Birch 18,Plinth,\n",
                   Options(),
                   {{720, 560, 2, "Side"}, {800, 100, 1, "Plinth"}}},
        LayoutCase{"InchesWithFractionsAndPartNumbers",
                   "Part #,Description,Thick,Length,Width,Copies,Material Name,Can Rotate,Banding,Notes\n"
                   "1,Side,3/4,23 1/2,11 1/4,2,Birch ply,true,L1,\n"
                   "2,,3/4,30,3/4,1,Birch ply,true,,\"top, front\"\n"
                   "3,Back,.75,30 1/16,23 15/16,1,Birch ply,true,,\n",
                   Options(),
                   {{30.0625, 23.9375, 1, "Back"}, {23.5, 11.25, 2, "Side"}, {30, 0.75, 1, "2"}}},
        LayoutCase{"SepLineQuotedWithUnits",
                   "Sep=,\r\n"
                   "\"Name\",\"Material\",\"Length\",\"Width\",\"Quantity\",\"Notes\"\r\n"
                   "\"Door\",\"Oak\",\"795 mm\",\"396 mm\",\"2\",\"\"\r\n"
                   "\"Shelf\",\"Oak\",\"762mm\",\"280 MM\",\"3\",\"adjustable\"\r\n",
                   Options(),
                   {{795, 396, 2, "Door"}, {762, 280, 3, "Shelf"}}},
        LayoutCase{"SemicolonSepLineAndDecimalComma",
                   "sep=;\n\"Name\";\"Length\";\"Width\";\"Pcs\"\n\"Top; left\";\"79,5 cm\";\"40 cm\";\"1\"\n",
                   Options(),
                   {{79.5, 40, 1, "Top; left"}}},
        LayoutCase{"TabsFromASpreadsheetWithHeaderUnits",
                   "Part name\tLength (mm)\tHeight (mm)\tCount\n"
                   "Side panel\t720\t560\t2\n"
                   "Door\t716 mm\t396\t2\n",
                   Options(),
                   {{720, 560, 2, "Side panel"}, {716, 396, 2, "Door"}}},
        LayoutCase{"HeaderNamesIgnoreCaseBlanksAndUnits",
                   " LENGTH [in] ,width(in), qty. ,PART_NAME,label\n24,12,3,,Shelf\n10,5,1,Drawer front,x\n",
                   Options(),
                   {{24, 12, 3, "Shelf"}, {10, 5, 1, "Drawer front"}}},
        LayoutCase{"InchesConvertedToMillimetres",
                   "Length (in),Width,Qty,Name\n23 1/2,12 in,1,Shelf\n10,254 mm,1,Rail\n",
                   Options(Unit::kMillimetre),
                   {{596.9, 304.8, 1, "Shelf"}, {254, 254, 1, "Rail"}}},
        LayoutCase{"BareNumbersAreTakenInTheChosenUnit",
                   "Length,Width,Qty,Name\n795 mm,40 cm,1,Door\n30,20,1,Bare\n",
                   Options(Unit::kCentimetre),
                   {{79.5, 40, 1, "Door"}, {30, 20, 1, "Bare"}}},
        LayoutCase{"MillimetresConvertedToInchesKeepFourDecimals",
                   "Length,Width,Qty,Name\n795 mm,12\",1,Door\n",
                   Options(Unit::kInch),
                   {{31.2992, 12, 1, "Door"}}},
        LayoutCase{"SameSizeAndDescriptionMerged",
                   "Length,Width,Qty,Name\n600,300,2,Shelf\n600,300,3,Shelf\n600,300,1,Base\n"
                   "300,600,1,Shelf\n",
                   Options(),
                   {{600, 300, 5, "Shelf"}, {600, 300, 1, "Base"}, {300, 600, 1, "Shelf"}}},
        LayoutCase{"NoQuantityColumnIsOnePieceARowThenMerged",
                   "Name,Length,Width\nDoor,700,400\nDoor,700,400\nSide,720,560\n",
                   Options(),
                   {{720, 560, 1, "Side"}, {700, 400, 2, "Door"}}},
        LayoutCase{"OneMaterialPickedWithoutRegardToCase",
                   "Length,Width,Qty,Material,Label\n720,560,2,Birch,Side\n600,400,3,MDF,Back\n"
                   "500,500,1,birch ,Top\n",
                   Options(std::nullopt, std::string("BIRCH")),
                   {{720, 560, 2, "Side"}, {500, 500, 1, "Top"}}},
        LayoutCase{"MaterialAndThicknessPickedTogether",
                   "Length,Width,Qty,Material,Thick,Name\n30,20,1,Birch,3/4,Thick one\n"
                   "30,20,1,Birch,1/2,Thin one\n40,20,1,Birch,0.75,Same thickness\n",
                   Options(std::nullopt, std::string("birch 3/4")),
                   {{40, 20, 1, "Same thickness"}, {30, 20, 1, "Thick one"}}},
        LayoutCase{"KindLayoutTakesABlankKindAsAPiece",
                   "kind,length,height,quantity,description,value\nsheet,96,48,1,,\n,30,20,2,Door,\n"
                   "piece,10,10,1,Block,\n",
                   Options(),
                   {{30, 20, 2, "Door"}, {10, 10, 1, "Block"}}}),
    [](const auto& param_info) { return param_info.param.name; });

struct RefusedCase {
  std::string name;
  std::string text;
  CutListOptions options;
  // The complete list in the order given, so an extra message fails the case as well as a missing
  // one.
  std::vector<std::string> messages;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class CutListRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// A refused list carries no notices either, since these tell what an import did.
TEST_P(CutListRefusedTest, NamesTheRowsAndChangesNothing) {
  const RefusedCase& c = GetParam();
  const CutListImport r = ImportCutList(c.text, c.options);
  EXPECT_FALSE(r.change.has_value());
  EXPECT_TRUE(r.notices.empty());
  EXPECT_EQ(Messages(r), c.messages);
}

// The sizes run from 101 x 50 up, on rows 2 to count + 1. With 50 of them the forty-ninth, the
// first one too many, is on row 50, which is the row the message names.
std::string ManySizes(int count) {
  std::string text = "Length,Width,Qty,Name\n";
  for (int i = 1; i <= count; ++i) text += std::to_string(100 + i) + ",50,1,p\n";
  return text + "101,50,1,p\n";  // merged with the first, so not a size of its own
}

// Thirty materials, each on one row; every other row in inches.
std::string ManyMaterials() {
  std::string text = "Length,Width,Material\n";
  // Odd numbers are in inches. The header pushes everything down one row, so M1 in inches is on
  // row 2 and M2 in millimetres on row 3. That makes 15 rows of each unit, of which a message
  // names 12 and counts 3 more.
  for (int i = 1; i <= 30; ++i) text += std::to_string(i) + (i % 2 ? " in" : " mm") + ",5,M" + std::to_string(i) + "\n";
  return text;
}

// Messages about the whole list come before those about single rows, which follow in row order. A
// row without any unit, such as 30,20, is not part of a mix, while a row can be named under both
// units when its cell and the header differ. Birch and birch are one material, 2 + 1 = 3 pieces,
// under the first spelling. A "sep=" line counts as row 1, so the header is row 2 and the data
// starts at row 3. Sizes are checked after conversion, 1000 m being 1000000 mm, but quoted as the
// list has them.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CutListRefusedTest,
    ::testing::Values(
        RefusedCase{"MixedUnits",
                    "Length,Width,Qty\n795 mm,400 mm,1\n31 in,12,1\n30,20,1\n12 in,10 in,1\n",
                    Options(),
                    {"the list mixes units: mm on row 2; in on rows 3, 5; choose the unit to convert them to"}},
        RefusedCase{"MixedUnitsFromHeaderAndCell", "Length (mm),Width (mm),Qty\n795,400,1\n31 in,400,1\n",
                    Options(), {"the list mixes units: mm on rows 2, 3; in on row 3; choose the unit to convert them to"}},
        RefusedCase{"SeveralMaterials",
                    "Length,Width,Qty,Material\n720,560,2,Birch\n600,400,3,MDF\n500,500,1,birch\n400,400,9,Oak,\n",
                    Options(),
                    {"the list holds 3 materials; choose one: Birch (3 pieces), MDF (3 pieces), Oak (9 pieces)"}},
        RefusedCase{"LongListsEndWithACount", ManyMaterials(), Options(),
                    {"the list holds 30 materials; choose one: M1 (1 piece), M2 (1 piece), M3 (1 piece), "
                     "M4 (1 piece), M5 (1 piece), M6 (1 piece), M7 (1 piece), M8 (1 piece), M9 (1 piece), "
                     "M10 (1 piece), M11 (1 piece), M12 (1 piece) and 18 more",
                     "the list mixes units: mm on rows 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25 and 3 more; "
                     "in on rows 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24 and 3 more; "
                     "choose the unit to convert them to"}},
        RefusedCase{"SeveralThicknesses",
                    "Length,Width,Qty,Material,Thick\n720,560,2,Birch,3/4\n600,400,1,Birch,1/2\n",
                    Options(),
                    {"the list holds 2 materials; choose one: Birch 3/4 (2 pieces), Birch 1/2 (1 piece)"}},
        RefusedCase{"MaterialNamedWithoutItsThickness",
                    "Length,Width,Qty,Material,Thick\n720,560,2,Birch,3/4\n600,400,1,Birch,1/2\n",
                    Options(std::nullopt, std::string("birch")),
                    {"'birch' comes in more than one thickness: Birch 3/4 (2 pieces), Birch 1/2 (1 piece); "
                     "name one with its thickness"}},
        RefusedCase{"MaterialNotInTheList", "Length,Width,Qty,Material\n720,560,2,Birch\n",
                    Options(std::nullopt, std::string("Oak")),
                    {"no piece is of the material 'Oak'; the list holds Birch (2 pieces)"}},
        RefusedCase{"MaterialOfAListWithoutMaterials", "Length,Width\n720,560\n",
                    Options(std::nullopt, std::string("Oak")),
                    {"row 1: the header row names no material column to choose 'Oak' by"}},
        RefusedCase{"EnabledNeitherYesNorNo", "Length,Width,Enabled\n720,560,true\n600,400,maybe\n",
                    Options(), {"row 3: the enabled 'maybe' is neither true nor false"}},
        RefusedCase{"ProblemsInTheFilesOrder", "Length,Width,Enabled,Material\n0,1,,A\n1,1,maybe,A\n1,1,,B\n",
                    Options(),
                    {"the list holds 2 materials; choose one: A (1 piece), B (1 piece)",
                     "row 2: the length 0 is out of bounds: it must be greater than 0 and at most 999999.99",
                     "row 3: the enabled 'maybe' is neither true nor false"}},
        RefusedCase{"UnknownUnitOnASize", "Length,Width\n12 ft,560\n", Options(),
                    {"row 2: the length '12 ft' is not a number"}},
        RefusedCase{"ConvertedSizeOutOfBounds", "Length,Width\n1000 m,5\n", Options(Unit::kMillimetre),
                    {"row 2: the length 1000 m is out of bounds: it must be greater than 0 and at most 999999.99"}},
        RefusedCase{"UnknownUnitInTheHeader", "Length (ft),Width\n1,1\n", Options(),
                    {"row 1: the unit 'ft' of the column 'Length' is none of mm, cm, m and in"}},
        RefusedCase{"WidthAndHeightBoth", "Length,Width,Height\n1,1,1\n", Options(),
                    {"row 1: the columns 'Width' and 'Height' both give the width"}},
        RefusedCase{"NoWidthColumn", "Name,Length,Qty\nDoor,700,1\n", Options(),
                    {"row 1: the header row names no width column (Width or Height)"}},
        RefusedCase{"MergedQuantityTooLarge", "Length,Width,Qty,Name\n60,30,600,Shelf\n60,30,400,Shelf\n",
                    Options(),
                    {"row 3: with row 2 (the same size and description) the quantity comes to 1000; "
                     "a job holds at most 999"}},
        RefusedCase{"MoreThan48SizesAfterMerging", ManySizes(50), Options(),
                    {"row 50: too many piece sizes: a layout cuts at most 48; the list holds 50"}},
        RefusedCase{"SheetBesideSheetRows", "kind,length,height,quantity\nsheet,96,48,1\npiece,10,10,1\n",
                    Options(std::nullopt, std::nullopt, StockSize{2440, 1220, 5}),
                    {"row 2: the list has stock sheets of its own; a sheet given beside it would replace them"}},
        RefusedCase{"EveryBadRowOfAForeignListNamed",
                    "sep=,\nName,Length,Width,Quantity\nA,0,1,1\nB,5,5,1\nC,5,x,1\nD,5,5,1000\n",
                    Options(),
                    {"row 3: the length 0 is out of bounds: it must be greater than 0 and at most 999999.99",
                     "row 5: the width 'x' is not a number",
                     "row 6: the quantity 1000 is out of bounds: it must be a whole number from 0 to 999"}}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(CutListNoticesTest, TellWhatTheImportDidBesideThePieces) {
  // The header is row 1. Row 3 is MDF and falls to the chosen material, rows 5 and 6 are switched
  // off by "no" and "0", and rows 2 and 4 merge to 2 + 1 = 3. Row 4 has a blank Enabled and still
  // counts.
  const CutListImport r = ImportCutList(
      "Length,Width,Qty,Material,Label,Enabled,Notes\n"
      "720,560,2,Birch,Side,true,\n600,300,1,MDF,Back,true,\n"
      "720,560,1,Birch,Side,,\n500,300,1,Birch,Rail,no,\n500,200,1,Birch,Rail,0,\n",
      Options(std::nullopt, std::string("birch")));
  ASSERT_TRUE(r.change.has_value()) << Messages(r).front();
  // The order of the notices is part of the check.
  EXPECT_EQ(r.notices, (std::vector<std::string>{"columns not read: Notes", "rows 5, 6 switched off: left out",
                                                 "only the rows of Birch were read; the list also holds MDF (1 piece)",
                                                 "rows 2, 4 are one piece size (720 x 560, Side): quantity 3"}));
  // Without a value the job keeps its own stock and kerf when the change is applied.
  EXPECT_FALSE(r.change->stock.has_value());
  EXPECT_FALSE(r.change->saw_kerf.has_value());
}

// The two columns ask opposite questions: a "no" under Can Rotate keeps the direction, a "no"
// under Grain lets the piece turn. L, W and yes all count as grain, and a blank Grain as none. The
// notice has one form for every piece and another that names rows, and is left out when no piece
// is held.
TEST(CutListNoticesTest, GrainKeepsThePiecesDirectionAndSaysWhich) {
  struct Case {
    std::string text;
    std::vector<bool> keeps;  // of the list's piece sizes, in its order
    std::string notice;       // how the notice starts; "" for none
  };
  // The sizes all differ, so no rows merge and there is one flag for each row.
  const Case cases[] = {
      {"Length,Width,Can Rotate\n1,1,false\n2,2,no\n", {true, true}, "every piece keeps its grain direction"},
      {"Length,Width,Grain\n1,1,L\n2,2,yes\n", {true, true}, "every piece keeps its grain direction"},
      {"Length,Width,Can Rotate\n1,1,true\n2,2,yes\n3,3,1\n", {false, false, false}, ""},
      {"Length,Width,Grain\n1,1,no\n2,2,\n3,3,none\n", {false, false, false}, ""},
      {"Length,Width,Can Rotate\n1,1,true\n2,2,false\n3,3,yes\n4,4,0\n", {false, true, false, true},
       "the pieces of rows 3, 5 keep their grain direction and are never turned; the others may turn"},
      {"Length,Width,Grain\n1,1,W\n2,2,no\n", {true, false}, "the pieces of row 2 keep their grain direction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CutListImport r = ImportCutList(c.text, Options());
    ASSERT_TRUE(r.change.has_value()) << Messages(r).front();
    std::vector<bool> keeps;
    // Read from the change, which still has the list's order; the order by area comes when it is
    // applied to a job. In the fifth case that order would put the 4 x 4 piece first.
    for (const PieceSize& p : r.change->pieces) keeps.push_back(p.keeps_direction);
    EXPECT_EQ(keeps, c.keeps);
    std::string found;
    for (const std::string& n : r.notices)
      if (n.find("grain direction") != std::string::npos) found = n;
    // An empty expectation needs its own test: every text starts with "", so starts_with would
    // pass whatever notice was found.
    if (c.notice.empty()) EXPECT_EQ(found, "");
    else EXPECT_TRUE(found.starts_with(c.notice)) << found;
  }
}

TEST(CutListStockTest, ASheetBesideTheListIsTheOnlyStock) {
  JobData job;
  // Three stock sizes are there beforehand, so the test can tell replacing them all from
  // overwriting the first.
  for (int k = 1; k <= 3; ++k) {
    job.SetSheetLength(k, 96);
    job.SetSheetHeight(k, 48);
    job.SetSheetQuantity(k, 4);
  }
  job.SetSawKerf(0.125);
  // The list names no stock, so any change to the sheets can come only from the options.
  const std::string list = "Length,Width\n30,20\n";
  const CutListImport kept = ImportCutList(list, Options());
  ASSERT_TRUE(kept.change.has_value());
  // Each import is applied to its own copy, so the second does not build on the first.
  JobData with_kept = job;
  ApplyJobChange(*kept.change, with_kept);
  EXPECT_EQ(with_kept.SheetQuantity(3), 4);
  EXPECT_EQ(with_kept.SawKerf(), 0.125);

  // Given with the shorter side first, to show that a sheet from the options is turned like one
  // from a list.
  const CutListImport given = ImportCutList(list, Options(std::nullopt, std::nullopt, StockSize{1220, 2440, 10}));
  ASSERT_TRUE(given.change.has_value());
  JobData with_given = job;
  ApplyJobChange(*given.change, with_given);
  EXPECT_EQ(with_given.SheetLength(1), 2440);  // longer side first
  EXPECT_EQ(with_given.SheetHeight(1), 1220);
  EXPECT_EQ(with_given.SheetQuantity(1), 10);
  EXPECT_EQ(with_given.SheetQuantity(2), 0);
  // The dimensions of the old sizes are cleared along with their quantities.
  EXPECT_EQ(with_given.SheetLength(2), 0);
  // Replacing the stock leaves the other settings of the job alone.
  EXPECT_EQ(with_given.SawKerf(), 0.125);
}

TEST(CutListChangeTest, ReplacesEveryPieceOfTheJobAndLeavesNoOldBytes) {
  JobData job;
  // Every place is filled, so whatever the change does not clear shows up in the bytes.
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    job.SetPieceLength(i, 9);
    job.SetPieceHeight(i, 9);
    job.SetPieceQuantity(i, 1);
    // Exactly 20 characters, the most a description holds, so the shorter "New" leaves a tail that
    // has to be cleared.
    job.SetPieceDescription(i, "old description here");
  }
  // Built by hand with pieces only, which tests the applying without the reading.
  JobChange change;
  change.pieces = {PieceSize{5, 4, 2, "New"}};
  ApplyJobChange(change, job);
  // The same single piece set in a new record. Equal bytes mean that the other places and the rest
  // of the first description are as if never used.
  JobData expected;
  expected.SetPieceLength(1, 5);
  expected.SetPieceHeight(1, 4);
  expected.SetPieceQuantity(1, 2);
  expected.SetPieceDescription(1, "New");
  EXPECT_EQ(job.Bytes(), expected.Bytes());
}

TEST(CutListSurveyTest, NamesTheQuestionsAListLeavesOpen) {
  // The last row is switched off, so neither its material nor its centimetres become a question:
  // of three units in the text two are left.
  const CutListQuestions mixed = SurveyCutList(
      "Length,Width,Qty,Material,Enabled\n795 mm,400,2,Birch,\n31 in,12,1,MDF,\n9 cm,9,5,Oak,no\n");
  EXPECT_TRUE(mixed.NeedsMaterial());
  ASSERT_EQ(mixed.materials.size(), 2u);  // the switched-off Oak row is no question
  EXPECT_EQ(mixed.materials[0].name, "Birch");
  // Counts pieces by their quantity, not rows.
  EXPECT_EQ(mixed.materials[0].pieces, 2);
  EXPECT_EQ(mixed.materials[1].name, "MDF");
  EXPECT_EQ(mixed.units, (std::vector<Unit>{Unit::kMillimetre, Unit::kInch}));
  EXPECT_FALSE(mixed.has_sheets);

  // A list with sheet rows of its own answers the stock question, and with no units or materials
  // in it nothing else is left to ask.
  const CutListQuestions own = SurveyCutList("kind,length,height,quantity\nsheet,96,48,1\npiece,3,3,1\n");
  EXPECT_FALSE(own.NeedsMaterial());
  EXPECT_FALSE(own.NeedsUnit());
  EXPECT_TRUE(own.has_sheets);
  EXPECT_FALSE(own.unreadable);
  // Broken quoting makes a list unreadable, unlike a list that can be read but gives no piece.
  EXPECT_TRUE(SurveyCutList("Length,\"open\n").unreadable);
}

}  // namespace
}  // namespace pw::cutlist
