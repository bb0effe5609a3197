/*
 * Supplies the SVG tests with a finished layout run and with readers for the markup it leads to.
 * Constructing a DrawnRun performs the whole run: patterns collect in the recorder, placements go
 * to the named file, and the summary and piece table are copied out for the drawing functions. The
 * parsers turn the resulting SVG text back into numbers that can be compared with those records.
 */
#pragma once

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "engine/layout_run.h"
#include "records/placement_file_sink.h"
#include "printing/svg_pattern_recorder.h"
#include "support/layout_fakes.h"

namespace pw {

// A cabinet job: three stock sizes, kerf 1/8, pieces that need several
// sheets, some patterns repeated.
inline JobData CabinetJob() {
  // Sheets and pieces are numbered from 1, the arrays from 0. Two descriptions hold markup
  // characters on purpose, so that the escaping is exercised.
  JobData job;
  const double stock[][3] = {{96, 48, 6}, {120, 60, 2}, {60, 30, 10}};
  for (int k = 1; k <= 3; ++k) {
    job.SetSheetLength(k, stock[k - 1][0]);
    job.SetSheetHeight(k, stock[k - 1][1]);
    job.SetSheetQuantity(k, static_cast<std::int16_t>(stock[k - 1][2]));
  }
  const struct {
    double l, h;
    int q;
    const char* d;
  } pieces[] = {{30, 23.5, 6, "Side <L&R>"}, {34.5, 11.25, 8, "Shelf \"A\""}, {22, 15.75, 7, "Door"},
                {16, 4.5, 12, "Drawer front"}, {11, 3.25, 20, "Cleat"}, {23.875, 11.875, 64, "Panel"}};
  int i = 1;
  for (const auto& p : pieces) {
    job.SetPieceLength(i, p.l);
    job.SetPieceHeight(i, p.h);
    job.SetPieceQuantity(i, static_cast<std::int16_t>(p.q));
    job.SetPieceDescription(i, p.d);
    ++i;
  }
  job.SetSawKerf(0.125);
  job.SetMaterialCost(0.02);
  return job;
}

// One printing run of `job` writing the placement file `placements` in the
// current folder; the patterns as the drawings receive them.
struct DrawnRun {
  JobData job;
  MessageSet messages;
  OperationParameters params;
  SilentLayoutOutput silent;
  // Built from `silent`, so it has to be declared after it: members are initialised in declaration
  // order.
  PatternRecorder recorder{silent};
  RecordingInteraction interaction;
  CountingRandom random{3};
  RunSummary summary{};
  PieceTable pieces{};

  DrawnRun(const JobData& j, const std::string& placements, double edge_trim = 0,
           const PieceDetails* details = nullptr)
      : job(j) {
    params.SetSizeVariation(2);
    params.SetIterations(3);
    params.SetEfficiencyTarget(90);
    params.SetPrintSummary(true);
    PlacementFileSink sink(placements);
    // The run gets the member `job`, not the caller's `j`, so tests should use run.job afterwards.
    LayoutRun run(LayoutRunInput{job, messages, params, edge_trim, details},
                  LayoutRunPorts{recorder, sink, interaction, random});
    run.RunLayout();
    summary = run.Summary();
    pieces = run.Pieces();
    // `run` ends with this constructor, so the summary is pointed at the table kept here. A copied
    // DrawnRun would still point into the original.
    summary.Pieces = &pieces;
  }
};

// One piece of a drawing as its markup gives it.
struct SvgPiece {
  int slot = 0, piece = 0;
  double left = 0, right = 0, bottom = 0, top = 0;  // data-* attributes
  double x = 0, y = 0, width = 0, height = 0;  // its rectangle
};

inline std::vector<SvgPiece> ParseSvgPieces(const std::string& svg) {
  // Attribute order and spacing must match exactly; a piece written otherwise is silently skipped,
  // so callers should check the count. The title pattern stops at the first "<", which works
  // because descriptions are escaped.
  static const std::regex kPiece(
      "<g class=\"piece\" data-slot=\"([^\"]*)\" data-piece=\"([^\"]*)\" data-left=\"([^\"]*)\" "
      "data-right=\"([^\"]*)\" data-bottom=\"([^\"]*)\" data-top=\"([^\"]*)\"><title>[^<]*</title>"
      "<rect x=\"([^\"]*)\" y=\"([^\"]*)\" width=\"([^\"]*)\" height=\"([^\"]*)\"/>");
  std::vector<SvgPiece> out;
  for (std::sregex_iterator it(svg.begin(), svg.end(), kPiece), end; it != end; ++it) {
    const std::smatch& m = *it;
    const auto d = [&](int i) { return std::strtod(m[i].str().c_str(), nullptr); };
    // Groups 3 to 6 are the data edges and 7 to 10 the rectangle, in the member order of SvgPiece.
    out.push_back(SvgPiece{std::atoi(m[1].str().c_str()), std::atoi(m[2].str().c_str()), d(3), d(4), d(5),
                           d(6), d(7), d(8), d(9), d(10)});
  }
  return out;
}

// The value of `name`="..." on the root element.
inline std::string RootAttribute(const std::string& svg, const std::string& name) {
  // The match holds iterators into `svg`, which must outlive it. Excluding ">" keeps the search
  // within the opening tag.
  const std::smatch m = [&] {
    std::smatch found;
    std::regex_search(svg, found, std::regex("<svg [^>]*" + name + "=\"([^\"]*)\""));
    return found;
  }();
  // A missing attribute gives an empty string, on which std::stoi in a caller throws.
  return m.empty() ? std::string() : m[1].str();
}

}  // namespace pw
