// Grain, edge banding and part codes in cut lists: read from the common
// layouts, written back by the export, and the same job after both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutlist/cut_list_export.h"
#include "cutlist/cut_list_import.h"
#include "cutlist/edge_banding.h"

namespace pw::cutlist {
namespace {

// Gives an empty text where there is no problem, so it can be streamed into any assertion without
// reading the front of an empty vector.
std::string FirstProblem(const CutListImport& r) { return r.problems.empty() ? "" : r.problems.front().Message(); }

// The list's pieces with their details, as a job keeps them.
struct Imported {
  JobData job;
  // Indexed by the same piece numbers as the job, so the two must come from one import to match.
  PieceDetails details;
};
// Reports a refusal with EXPECT, since gtest's ASSERT macros need a function that returns void.
// After a refusal the job and details come back empty, and the caller's own checks run on those.
Imported Import(const std::string& text, CutListOptions options = {}) {
  const CutListImport r = ImportCutList(text, options);
  EXPECT_TRUE(r.change.has_value()) << FirstProblem(r);
  Imported out;
  if (r.change) ApplyJobChange(*r.change, out.job, &out.details);
  return out;
}

using Bands = std::array<std::string, 4>;  // L1, L2, W1, W2
// Puts the four edges in one array so that a single comparison covers them all and a failure shows
// which edge differs.
Bands BandsOf(const PieceDetails& d, int i) {
  return {d.Band(i, PieceEdge::kLength1), d.Band(i, PieceEdge::kLength2), d.Band(i, PieceEdge::kWidth1),
          d.Band(i, PieceEdge::kWidth2)};
}

// A digit before the letter counts edges and a digit after it names one: "1L-2W" bands L1 and both
// widths, "L1 W2" just those two. Repeated letters count up, so "L L" is both lengths. An empty
// Edges means a code that was understood as no banding; nullopt means the code is refused, as with
// "3L", since a piece has two length edges.
TEST(BandingCodeTest, CountsEdgeNamesAndNone) {
  using Edges = std::array<bool, 4>;
  struct Case {
    const char* code;
    std::optional<Edges> edges;
  } cases[] = {
      {"1L-2W", Edges{true, false, true, true}},   {"2L2W", Edges{true, true, true, true}},
      {"2l 1w", Edges{true, true, true, false}},   {"1L", Edges{true, false, false, false}},
      {"L1", Edges{true, false, false, false}},    {"L1 W2", Edges{true, false, false, true}},
      {"l1,l2", Edges{true, true, false, false}},  {"L L", Edges{true, true, false, false}},
      {"W", Edges{false, false, true, false}},     {"all", Edges{true, true, true, true}},
      {"", Edges{}},                               {"none", Edges{}},
      {"0", Edges{}},                              {"3L", std::nullopt},
      {"2X", std::nullopt},                        {"L3", std::nullopt},
      {"PVC", std::nullopt},                       {"1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseBandingCode(c.code), c.edges) << c.code;
}

TEST(CutListDetailsTest, OneColumnPerEdgeWithBandNamesOrMarks) {
  const Imported r = Import(
      "Length,Width,Qty,Name,Grain,Edge L1,Edge L2,Edge W1,Edge W2,Part #\n"
      "715,596,6,Door,yes,pvc2,PVC2,abs 1,abs 1,D-01\n"
      "720,560,4,Side,,x,,,,S-01\n");
  // 715 x 596 is 426140 and 720 x 560 is 403200, so Door keeps the first place.
  EXPECT_EQ(r.job.PieceDescription(1), "Door");  // larger area first
  EXPECT_TRUE(r.details.KeepsDirection(1));
  EXPECT_EQ(BandsOf(r.details, 1), (Bands{"PVC2", "PVC2", "ABS 1", "ABS 1"}));
  EXPECT_EQ(r.details.PartCode(1), "D-01");
  EXPECT_FALSE(r.details.KeepsDirection(2));
  // An "x" says that the edge is banded but not with what, so the band gets the general name EDGE.
  EXPECT_EQ(BandsOf(r.details, 2), (Bands{"EDGE", "", "", ""}));
  EXPECT_EQ(r.details.PartCode(2), "S-01");
}

TEST(CutListDetailsTest, ABandingCodeTakesTheBandColumnsBand) {
  const Imported r = Import(
      "Part Number,Description,Length,Width,Copies,Can Rotate,Banding,Edge Material\n"
      "101,Shelf,564,520,2,true,1L,\n"
      "102,Top,600,560,1,false,2L-1W,oak22\n"
      "103,,300,100,1,true,,\n");
  EXPECT_EQ(r.job.PieceDescription(1), "Top");
  EXPECT_TRUE(r.details.KeepsDirection(1));
  // 2L-1W covers L1, L2 and W1; W2 stays blank although the row names a material.
  EXPECT_EQ(BandsOf(r.details, 1), (Bands{"OAK22", "OAK22", "OAK22", ""}));
  EXPECT_EQ(BandsOf(r.details, 2), (Bands{"EDGE", "", "", ""}));
  EXPECT_EQ(r.details.PartCode(2), "101");
  // The part number is the description where none other is given.
  EXPECT_EQ(r.job.PieceDescription(3), "103");
  EXPECT_EQ(r.details.PartCode(3), "103");
}

// The first two rows agree in every detail and merge to 2 + 3 = 5. The third differs in its grain
// alone and the fourth in its banding alone, which leaves three sizes.
TEST(CutListDetailsTest, RowsThatDifferInTheirDetailsStaySizesOfTheirOwn) {
  const CutListImport r = ImportCutList(
      "Length,Width,Qty,Name,Grain,Banding\n600,300,2,Shelf,,1L\n600,300,3,Shelf,,1L\n"
      "600,300,1,Shelf,yes,1L\n600,300,1,Shelf,,2L\n",
      {});
  ASSERT_TRUE(r.change.has_value()) << FirstProblem(r);
  ASSERT_EQ(r.change->pieces.size(), 3u);
  EXPECT_EQ(r.change->pieces[0].quantity, 5);
}

TEST(CutListDetailsTest, BadCodesAreRefusedAndLongTextsCut) {
  const CutListImport bad = ImportCutList("Length,Width,Banding\n600,300,3L\n", {});
  EXPECT_FALSE(bad.change.has_value());
  EXPECT_EQ(FirstProblem(bad), "row 2: the banding '3L' is no banding code (such as 1L-2W, 2L2W or L1 W2)");

  const CutListImport cut = ImportCutList(
      "Length,Width,Edge L1,Part Code\n600,300,White PVC 2mm,CARCASS-SIDE-LEFT\n", {});
  ASSERT_TRUE(cut.change.has_value()) << FirstProblem(cut);
  // The job's band is in capitals, while the notice below quotes the cut text in the list's own
  // case.
  EXPECT_EQ(cut.change->pieces[0].bands[0], "WHITE PV");
  EXPECT_EQ(cut.change->pieces[0].part_code, "CARCASS-SIDE");
  EXPECT_EQ(cut.notices, (std::vector<std::string>{
                             "row 2: band 'White PVC 2mm' cut to 8 characters: White PV",
                             "row 2: part code 'CARCASS-SIDE-LEFT' cut to 12 characters: CARCASS-SIDE"}));
}

// A job with details of every kind, its sizes in the order of their area.
Imported KitchenJob() {
  Imported k;
  // The areas fall from 1260000 to 293280. An import numbers pieces by area, so sizes in another
  // order would come back under other numbers and the round trip would not compare equal.
  const double sides[][2] = {{2100, 600}, {715, 596}, {720, 560}, {564, 520}};
  const char* names[] = {"Tall side", "Door", "Base side", "Shelf"};
  for (int i = 1; i <= 4; ++i) {
    k.job.SetPieceLength(i, sides[i - 1][0]);
    k.job.SetPieceHeight(i, sides[i - 1][1]);
    k.job.SetPieceQuantity(i, static_cast<std::int16_t>(2 * i));
    k.job.SetPieceDescription(i, names[i - 1]);
  }
  k.job.SetSheetLength(1, 2800), k.job.SetSheetHeight(1, 2070), k.job.SetSheetQuantity(1, 20);
  k.job.SetSawKerf(3);
  k.details.SetKeepsDirection(2, true);
  for (PieceEdge e : kPieceEdges) k.details.SetBand(2, e, "OAK22");
  k.details.SetBand(3, PieceEdge::kLength1, "PVC,2");  // a separator in a band's name
  k.details.SetPartCode(1, "TS-1");
  // Quotation marks inside a part code have to survive the quoting of the exported field.
  k.details.SetPartCode(4, "SH \"4\"");
  return k;
}

TEST(CutListDetailsTest, ExportThenImportGivesTheSameJobAndDetails) {
  const Imported k = KitchenJob();
  for (char separator : {',', ';'}) {
    std::string error;
    const auto exported = ExportCutList(k.job, separator, error, &k.details);
    ASSERT_TRUE(exported.has_value()) << error;
    // The import is told neither the separator nor any option; it has to find both columns and
    // separator from the text.
    const Imported back = Import(exported->text);
    EXPECT_EQ(back.job, k.job) << separator;
    EXPECT_EQ(back.details, k.details) << separator;
  }
}

// Three rows of one size and no name, told apart by their bands alone: PVC, one that ends in a
// quotation mark, and none. Their areas are equal too, so the comparisons at the end also need the
// second import to number them as the first did.
TEST(CutListDetailsTest, SizesAlikeButForTheirBandsStayApartThroughExportAndImport) {
  const Imported first = Import(
      "Length,Width,Copies,Edge L1\n"
      "22 3/4,31,1,pvc\n"
      "22 3/4,31,1, 5mm\"\n"
      "22 3/4,31,2,\n");
  EXPECT_GT(first.job.PieceLength(3), 0);
  // A length of 0 marks an unused place: three sizes, none merged.
  EXPECT_EQ(first.job.PieceLength(4), 0);
  std::string error;
  const auto exported = ExportCutList(first.job, ',', error, &first.details);
  ASSERT_TRUE(exported.has_value()) << error;
  const Imported back = Import(exported->text);
  EXPECT_EQ(back.job, first.job);
  EXPECT_EQ(back.details, first.details);
}

TEST(CutListDetailsTest, AJobWithoutDetailsExportsAsBefore) {
  Imported k = KitchenJob();
  std::string error;
  const auto without = ExportCutList(k.job, ',', error);
  // Passing empty details must give the same text as passing none at all, so that no blank detail
  // columns appear.
  const PieceDetails none;
  const auto with_none = ExportCutList(k.job, ',', error, &none);
  ASSERT_TRUE(without && with_none);
  EXPECT_EQ(with_none->text, without->text);
  EXPECT_EQ(without->text.find("Grain"), std::string::npos);
  EXPECT_FALSE(Import(without->text).details.HasAny());
}

}  // namespace
}  // namespace pw::cutlist
