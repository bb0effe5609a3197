/*
 * Checks a cut list by geometry alone, keeping the rectangles the sheet is in so far and splitting
 * one of them at each sound cut. A part remembers the stage and axis of the cut that made it, and
 * the next cut through it is judged by these. Faults are gathered as text and the replay goes on,
 * so one wrong cut can bring further faults after it. When the cuts are done, the parts left are
 * matched against the placed pieces.
 */
#include "support/cut_replay.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

constexpr double kEps = 1e-7;

struct Rect {
  double x0, y0, x1, y1;
};

struct Part {
  Rect r;
  int level = 0;  // stage of the cut that made it; 0 the sheet and what trims leave of it
  char axis = '-';  // that cut's axis
};

// The tolerance grows with the first value but not below kEps: about 0.0000096 at 96, and
// 0.0000001 for values up to 1.
bool Near(double a, double b) { return std::fabs(a - b) <= kEps * std::max(1.0, std::fabs(a)); }

bool Equal(const Rect& a, const Rect& b) {
  return Near(a.x0, b.x0) && Near(a.y0, b.y0) && Near(a.x1, b.x1) && Near(a.y1, b.y1);
}

// Rectangles that only share an edge do not overlap: both directions need more than kEps in
// common.
bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kEps && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kEps;
}

std::string Named(const SawCut& c) { return "cut " + std::to_string(c.Number); }

}  // namespace

std::vector<std::string> ReplayCuts(const PlacementRecord& layout, const CutFrame& frame,
                                    const std::vector<SawCut>& cuts) {
  std::vector<std::string> faults;
  std::vector<Rect> pieces;
  double far_x = frame.Length, far_y = frame.Height;
  for (int n = 1; n <= layout.UsedSlots(); ++n) {
    // Slots without a positive width and height are passed over and not counted, so the piece
    // numbers in the faults can differ from the slot numbers.
    if (!(layout.RightX(n) > layout.LeftX(n)) || !(layout.TopY(n) > layout.BottomY(n))) continue;
    pieces.push_back(Rect{layout.LeftX(n), layout.BottomY(n), layout.RightX(n), layout.TopY(n)});
    // The starting part is stretched to take in a piece that reaches past the frame.
    far_x = std::max(far_x, layout.RightX(n));
    far_y = std::max(far_y, layout.TopY(n));
  }
  const double kerf = std::max(0.0, frame.Kerf);
  std::vector<Part> parts{Part{Rect{0, 0, far_x, far_y}}};
  bool staged = false;

  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const SawCut& c = cuts[i];
    if (c.Number != static_cast<int>(i) + 1) faults.push_back(Named(c) + " is numbered out of turn");
    const bool along_x = c.Axis == CutAxis::kX;  // the line x = At
    const Rect band = along_x ? Rect{c.At, c.From, c.At + kerf, c.To} : Rect{c.From, c.At, c.To, c.At + kerf};
    // The band is the material the saw removes. The line is a little wider, so a cut with kerf 0,
    // whose band has no width, still finds the part it crosses.
    const Rect line = along_x ? Rect{c.At - kEps, c.From, c.At + std::max(kerf, 2 * kEps), c.To}
                              : Rect{c.From, c.At - kEps, c.To, c.At + std::max(kerf, 2 * kEps)};
    std::vector<std::size_t> crossed;
    for (std::size_t p = 0; p < parts.size(); ++p)
      if (Overlap(line, parts[p].r)) crossed.push_back(p);
    if (crossed.size() != 1) {
      faults.push_back(Named(c) + " runs across " + std::to_string(crossed.size()) + " parts");
      // The cut is left out and the parts stay whole, as there is no single part to split.
      continue;
    }
    // This reference goes stale at the erase below, so the new parts are made before it.
    Part& part = parts[crossed[0]];
    const Rect r = part.r;
    const double lo = along_x ? r.x0 : r.y0, hi = along_x ? r.x1 : r.y1;
    const double from = along_x ? r.y0 : r.x0, to = along_x ? r.y1 : r.x1;
    if (!Near(c.From, from) || !Near(c.To, to)) faults.push_back(Named(c) + " does not run from edge to edge");
    if (!Near(c.Fence, c.At - lo)) faults.push_back(Named(c) + " has the fence at the wrong distance");
    const char axis = along_x ? 'x' : 'y';
    if (c.Stage == 0) {
      if (staged || part.level != 0) faults.push_back(Named(c) + " trims after the stages began");
    } else {
      staged = true;
      // A part made by a stage 1 cut along x may be cut again at stage 1 along x, or at stage 2
      // along y. The uncut sheet has axis '-', so its first stage may run either way.
      const bool same_run = part.level == c.Stage && part.axis == axis;
      const bool next_stage = part.level == c.Stage - 1 && part.axis != axis;
      if (!same_run && !next_stage) faults.push_back(Named(c) + " is not at the stage of its part");
    }
    for (std::size_t n = 0; n < pieces.size(); ++n)
      if (Overlap(band, pieces[n])) faults.push_back(Named(c) + " runs through piece " + std::to_string(n + 1));
    const int level = c.Stage;
    std::vector<Part> made;
    // With kerf 0.125, a cut at 30 through a part from 0 to 96 leaves 0 to 30 and 30.125 to 96. A
    // remainder no wider than kEps is dropped.
    if (c.At - lo > kEps) made.push_back(Part{along_x ? Rect{r.x0, r.y0, c.At, r.y1} : Rect{r.x0, r.y0, r.x1, c.At}, level, axis});
    if (hi - (c.At + kerf) > kEps)
      made.push_back(Part{along_x ? Rect{c.At + kerf, r.y0, r.x1, r.y1} : Rect{r.x0, c.At + kerf, r.x1, r.y1}, level, axis});
    if (c.Stage == 0)
      for (Part& m : made) m.level = 0, m.axis = '-';
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(crossed[0]));
    parts.insert(parts.end(), made.begin(), made.end());
  }

  for (std::size_t n = 0; n < pieces.size(); ++n) {
    const auto freed = std::count_if(parts.begin(), parts.end(), [&](const Part& p) { return Equal(p.r, pieces[n]); });
    if (freed != 1) faults.push_back("piece " + std::to_string(n + 1) + " is not a part of its own");
  }
  for (const Part& p : parts) {
    const bool piece = std::any_of(pieces.begin(), pieces.end(), [&](const Rect& q) { return Equal(p.r, q); });
    if (piece) continue;
    for (std::size_t n = 0; n < pieces.size(); ++n)
      if (Overlap(p.r, pieces[n])) {
        // One fault is enough for a part, however many pieces it holds.
        faults.push_back("a part holds piece " + std::to_string(n + 1) + " with more beside it");
        break;
      }
  }
  return faults;
}

}  // namespace pw
