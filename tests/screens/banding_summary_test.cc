// The summary view's banding: every piece of every sheet cut, band by band.
#include <gtest/gtest.h>

#include "screens/sheet_view_summary.h"

namespace pw {
namespace {

// Builds a job and one laid-out sheet by hand, adds its banding to a summary and compares the
// lines, then repeats the call with nothing to band.
TEST(BandingSummaryTest, EveryPieceOfEverySheetCutIsAddedUpBandByBand) {
  JobData job;
  job.SetPieceLength(1, 715), job.SetPieceHeight(1, 596);
  job.SetPieceLength(2, 720), job.SetPieceHeight(2, 560);
  PieceDetails details;
  for (PieceEdge e : kPieceEdges) details.SetBand(1, e, "OAK");
  details.SetBand(2, PieceEdge::kLength1, "PVC");
  SheetViewBook book;
  book.summary_lines = {"Summary Page"};
  ViewedSheet sheet;
  sheet.ExtraSheets = 2;  // three sheets cut alike
  sheet.layout.SetPieceNo(1, 1);
  sheet.layout.SetPieceNo(2, 2);
  sheet.layout.SetPieceNo(3, 2);
  book.sheets.push_back(sheet);

  AddBandingToSummary(book, job, details, false);
  // OAK is on all four edges of piece 1: 2 x (715 + 596) = 2622 a sheet, 7866 on three sheets. PVC
  // is on one 720 edge of piece 2, cut twice a sheet: 6 edges, 4320.
  EXPECT_EQ(book.summary_lines, (std::vector<std::string>{"Summary Page", "", "  Edge banding",
                                                           "  Band             Edges          Length",
                                                           "  OAK                 12         7866.00",
                                                           "  PVC                  6         4320.00"}));
  // With no sheets and no bands, not even the heading is added.
  SheetViewBook plain;
  AddBandingToSummary(plain, job, PieceDetails{}, false);
  EXPECT_TRUE(plain.summary_lines.empty());
}

}  // namespace
}  // namespace pw
