#include "engine/cut_sequence.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pw {
namespace {

// How far past the sheet the searches lay pieces (the sheet is enlarged by
// this factor for their fit tests).
constexpr double kSearchEnlargement = 1.001;

// A millionth of a piece's place: far below any real size, far above rounding.
constexpr double kThinnestPiece = 1e-6;

// Rounding, not measurement: edges that differ by less are one edge.
double Slack(double v) { return 1e-9 * std::max(1.0, std::fabs(v)); }

struct Box {
  double lo[2];  // [0] x, [1] y
  double hi[2];
};

bool Same(double a, double b) {
  return std::fabs(a - b) <= Slack(std::max(std::fabs(a), std::fabs(b)));
}

bool Fills(const Box& piece, const Box& region) {
  return Same(piece.lo[0], region.lo[0]) && Same(piece.lo[1], region.lo[1]) &&
         Same(piece.hi[0], region.hi[0]) && Same(piece.hi[1], region.hi[1]);
}

struct Group {
  double lo = 0, hi = 0;  // along the axis the cuts are made at
  std::vector<Box> pieces;
};

// The pieces in runs along axis `a` that a cut at a fixed `a` may part: no
// two runs closer than a kerf, so that a cut between them harms neither.
std::vector<Group> GroupsAlong(std::vector<Box> pieces, int a, double kerf) {
  std::sort(pieces.begin(), pieces.end(),
            [a](const Box& p, const Box& q) { return p.lo[a] < q.lo[a]; });
  std::vector<Group> groups;
  for (const Box& p : pieces) {
    if (groups.empty() || p.lo[a] < groups.back().hi + kerf - Slack(groups.back().hi)) {
      if (groups.empty()) groups.push_back(Group{p.lo[a], p.hi[a], {}});
      groups.back().hi = std::max(groups.back().hi, p.hi[a]);
    } else {
      groups.push_back(Group{p.lo[a], p.hi[a], {}});
    }
    groups.back().pieces.push_back(p);
  }
  return groups;
}

class CutTree {
 public:
  explicit CutTree(double kerf) : kerf_(kerf) {}

  // Cuts `region` at fixed values of axis `a` (0: lines x = ..., 1: lines
  // y = ...) into the runs of its pieces and the waste beside them, then
  // each run at stage + 1 the other way. `may_turn`: a region whose pieces
  // need no cut along `a` is cut the other way at this stage instead.
  bool Cut(const Box& region, const std::vector<Box>& pieces, int a, int stage,
           const std::string& part, bool may_turn) {
    if (pieces.empty()) return true;
    if (pieces.size() == 1 && Fills(pieces.front(), region)) return true;
    const std::vector<Group> groups = GroupsAlong(pieces, a, kerf_);
    if (groups.size() == 1 && Same(groups[0].lo, region.lo[a]) && Same(groups[0].hi, region.hi[a]))
      return may_turn && Cut(region, pieces, 1 - a, stage, part, false);

    double near = region.lo[a];
    std::vector<Box> children;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const Group& run = groups[g];
      if (!Same(run.lo, near)) {
        // Closer than a kerf to the cut before, or waste too thin for a
        // cut of its own: the blade would run outside the part it cuts.
        if (run.lo - kerf_ < near - Slack(near)) return false;
        Add(region, a, stage, part, run.lo - kerf_, near, true);
        near = run.lo;
      }
      Box child = region;
      child.lo[a] = run.lo;
      child.hi[a] = run.hi;
      children.push_back(child);
      if (!Same(run.hi, region.hi[a])) {
        Add(region, a, stage, part, run.hi, near, g + 1 == groups.size());
        near = run.hi + kerf_;
      }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::string name = (part.empty() ? "" : part + ".") + std::to_string(g + 1);
      if (!Cut(children[g], groups[g].pieces, 1 - a, stage + 1, name, false)) return false;
    }
    return true;
  }

  void AddTrim(const Box& region, int a, double at, double near) {
    Add(region, a, 0, "sheet", at, near, true);
  }

  std::vector<SawCut>& Cuts() { return cuts_; }

 private:
  void Add(const Box& region, int a, int stage, const std::string& part, double at, double near,
           bool waste) {
    SawCut c;
    c.Stage = stage;
    c.Axis = a == 0 ? CutAxis::kX : CutAxis::kY;
    c.At = at;
    c.From = region.lo[1 - a];
    c.To = region.hi[1 - a];
    c.Fence = at - near;
    c.Part = part.empty() ? "sheet" : part;
    c.TrimsWaste = waste;
    cuts_.push_back(c);
  }

  double kerf_;
  std::vector<SawCut> cuts_;
};

CutTotals TotalsOf(const std::vector<SawCut>& cuts) {
  CutTotals t;
  for (const SawCut& c : cuts) {
    ++t.Cuts;
    t.Length += c.To - c.From;
    t.Stages = std::max(t.Stages, c.Stage);
  }
  return t;
}

}  // namespace

void JobCutTotals::Add(const CutSequence& sheet, int sheets) {
  if (!sheet.Cuttable()) {
    SheetsWithoutCuts += sheets;
    return;
  }
  Totals.Cuts += sheets * sheet.Totals.Cuts;
  Totals.Length += sheets * sheet.Totals.Length;
  Totals.Stages = std::max(Totals.Stages, sheet.Totals.Stages);
}

CutSequence CutSequenceOf(const SheetPattern& sheet, double kerf) {
  static const PlacementRecord kEmpty{};
  return CutSequenceOf(sheet.BestLayout ? *sheet.BestLayout : kEmpty,
                       CutFrame{sheet.SheetLength, sheet.SheetHeight, sheet.EdgeTrim, kerf});
}

CutSequence CutSequenceOf(const PlacementRecord& layout, const CutFrame& frame) {
  std::vector<CutPiece> pieces;
  const int used = layout.UsedSlots();
  for (int n = 1; n <= used; ++n)
    pieces.push_back(
        CutPiece{layout.LeftX(n), layout.BottomY(n), layout.RightX(n), layout.TopY(n)});
  return CutSequenceOf(pieces, frame);
}

CutSequence CutSequenceOf(const std::vector<CutPiece>& placed, const CutFrame& frame) {
  const double kerf = std::max(0.0, frame.Kerf);
  const double trim = std::max(0.0, frame.Trim);
  std::vector<Box> pieces;
  double reach[2] = {0, 0};
  for (const CutPiece& p : placed) {
    const Box b{{p.Left, p.Bottom}, {p.Right, p.Top}};
    if (!(b.hi[0] > b.lo[0]) || !(b.hi[1] > b.lo[1])) continue;
    // Thinner than any saw can part from its neighbour: a damaged record.
    for (int a = 0; a < 2; ++a)
      if (b.hi[a] - b.lo[a] <= kThinnestPiece * std::max(1.0, std::fabs(b.hi[a]))) {
        CutSequence refused;
        refused.Failure = kPieceWithoutSizeText;
        return refused;
      }
    pieces.push_back(b);
    for (int a = 0; a < 2; ++a) reach[a] = std::max(reach[a], b.hi[a]);
  }

  CutSequence result;
  const double size[2] = {frame.Length, frame.Height};
  Box sheet{{0, 0}, {std::max(size[0], reach[0]), std::max(size[1], reach[1])}};
  Box usable{{trim, trim}, {0, 0}};
  for (int a = 0; a < 2; ++a) {
    usable.hi[a] = trim > 0 ? std::max(size[a] - trim, reach[a]) : sheet.hi[a];
    const double allowed = size[a] - trim + size[a] * (kSearchEnlargement - 1);
    for (const Box& p : pieces)
      if (p.lo[a] < trim - Slack(trim) || p.hi[a] > allowed + Slack(allowed)) {
        result.Failure = kPieceInTrimText;
        return result;
      }
  }

  CutTree trims(kerf);
  if (trim > 0) {
    // Along y first, across the sheet's whole length; then along x across
    // what is left. The kerf of the near cut falls in the trim.
    for (int a : {1, 0}) {
      trims.AddTrim(sheet, a, trim - kerf, sheet.lo[a]);
      sheet.lo[a] = trim;
      if (usable.hi[a] < sheet.hi[a] - Slack(sheet.hi[a])) {
        trims.AddTrim(sheet, a, usable.hi[a], trim);
        sheet.hi[a] = usable.hi[a];
      }
    }
  }

  bool found = false;
  std::vector<SawCut> best;
  for (int a : {1, 0}) {
    CutTree tree(kerf);
    if (!tree.Cut(usable, pieces, a, 1, "", true)) continue;
    const CutTotals t = TotalsOf(tree.Cuts()), b = TotalsOf(best);
    if (!found || std::tie(t.Stages, t.Cuts, t.Length) < std::tie(b.Stages, b.Cuts, b.Length))
      best = tree.Cuts();
    found = true;
  }
  if (!found) {
    result.Failure = kNotGuillotineText;
    return result;
  }
  result.Cuts = std::move(trims.Cuts());
  result.Cuts.insert(result.Cuts.end(), best.begin(), best.end());
  for (std::size_t i = 0; i < result.Cuts.size(); ++i)
    result.Cuts[i].Number = static_cast<int>(i) + 1;
  result.Totals = TotalsOf(result.Cuts);
  return result;
}

}  // namespace pw
