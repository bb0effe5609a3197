// The drawings of a job with piece details: grain arrows, banded edges,
// part codes, and the banding each band takes in the index.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "printing/svg_drawing.h"
#include "printing/svg_index.h"
#include "support/temp_folder.h"
#include "svg_test_run.h"

namespace pw {
namespace {

// The cabinet job's doors (size 3) keep their grain, banded all round;
// its sides (size 1) have a part code and one banded length edge.
PieceDetails CabinetDetails() {
  PieceDetails d;
  d.SetKeepsDirection(3, true);
  for (PieceEdge e : kPieceEdges) d.SetBand(3, e, "OAK");
  d.SetPartCode(1, "S-1");
  d.SetBand(1, PieceEdge::kLength1, "PVC");
  return d;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Every piece group of the drawings, its opening tag and what follows up to its end.
std::vector<std::string> PieceGroups(const std::string& svg, int piece) {
  std::vector<std::string> out;
  const std::regex group("<g class=\"piece\" data-slot=\"[0-9]+\" data-piece=\"" + std::to_string(piece) +
                         "\"[^\\n]*</g>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), group), end; it != end; ++it) out.push_back(it->str());
  return out;
}

TEST(SvgDetailsTest, GrainBandsAndPartCodesAreDrawnOnTheirPieces) {
  test::TempFolder folder;
  const PieceDetails details = CabinetDetails();
  DrawnRun run(CabinetJob(), "BF.lbl", 0, &details);
  std::string svg;
  for (const DrawnPattern& p : run.recorder.Patterns()) svg += PatternSvg(p, run.job, false, &details);
  const std::vector<std::string> doors = PieceGroups(svg, 3), sides = PieceGroups(svg, 1);
  ASSERT_FALSE(doors.empty());
  ASSERT_FALSE(sides.empty());
  for (const std::string& door : doors) {
    EXPECT_EQ(Count(door, "data-keeps-direction=\"yes\""), 1) << door;
    EXPECT_EQ(Count(door, "<path class=\"grain\""), 1) << door;
    EXPECT_EQ(Count(door, "class=\"band\""), 4) << door;
    EXPECT_EQ(Count(door, "data-band=\"OAK\""), 4) << door;
    // Kept as entered: 22 along the sheet.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(door, m, std::regex("data-left=\"([^\"]*)\" data-right=\"([^\"]*)\"")));
    EXPECT_NEAR(std::stod(m[2].str()) - std::stod(m[1].str()), 22, 1e-6) << door;
  }
  for (const std::string& side : sides) {
    EXPECT_EQ(Count(side, "data-part-code=\"S-1\""), 1) << side;
    EXPECT_NE(side.find("<title>#1 S-1 "), std::string::npos) << side;
    EXPECT_EQ(Count(side, "data-edge=\"L1\" data-band=\"PVC\""), 1) << side;
    EXPECT_EQ(Count(side, "class=\"grain\""), 0) << side;
  }
  EXPECT_EQ(Count(svg, "data-keeps-direction"), static_cast<int>(doors.size()));
}

TEST(SvgDetailsTest, WithoutDetailsTheDrawingsAreAsBefore) {
  test::TempFolder folder;
  DrawnRun run(CabinetJob(), "BF.lbl");
  const PieceDetails none;
  for (const DrawnPattern& p : run.recorder.Patterns())
    EXPECT_EQ(PatternSvg(p, run.job, false, &none), PatternSvg(p, run.job, false));
  const std::string html = LayoutIndexHtml(run.recorder.Patterns(), run.summary, run.job, "Cabinets", false, &none);
  EXPECT_EQ(html, LayoutIndexHtml(run.recorder.Patterns(), run.summary, run.job, "Cabinets", false));
  EXPECT_EQ(html.find("Edge banding"), std::string::npos);
}

TEST(SvgDetailsTest, TheIndexAddsUpTheBandingOfEveryPieceCut) {
  test::TempFolder folder;
  const PieceDetails details = CabinetDetails();
  DrawnRun run(CabinetJob(), "BF.lbl", 0, &details);
  ASSERT_EQ(run.summary.PiecesLeft, 0);
  const std::string html =
      LayoutIndexHtml(run.recorder.Patterns(), run.summary, run.job, "Cabinets", false, &details);
  // Seven doors 22 x 15.75 banded all round; six sides 30 long, one edge each.
  EXPECT_NE(html.find("<tr><td>OAK</td><td class=\"n\">28</td><td class=\"n\">528.5</td></tr>"), std::string::npos)
      << html.substr(html.find("Edge banding"), 400);
  EXPECT_NE(html.find("<tr><td>PVC</td><td class=\"n\">6</td><td class=\"n\">180.0</td></tr>"), std::string::npos);
}

}  // namespace
}  // namespace pw
