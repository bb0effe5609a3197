/*
 * Works from two lists: a queue of single piece copies and the free rooms, at first the whole
 * sheet. Each copy that fits takes one room out of the list and puts back at most two smaller
 * ones, and nothing placed is moved later. The plan is judged only once the loop ends, by its
 * value and its stages of cuts.
 */
#include "engine/strong_split_sheet.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

struct Room {
  double x, y, length, height;
};

}  // namespace

SheetPlan BuildSplitSheet(const std::vector<PieceKind>& kinds, const std::vector<int>& left,
                          const SheetRules& rules) {
  const double eps = Tolerance(std::max(rules.Length, rules.Height));
  const double kerf = rules.SawKerf;
  const double sheet_area = rules.Length * rules.Height;
  // No more copies of a kind than its area lets onto the sheet.
  std::vector<int> order;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const double area = kinds[k].Length * kinds[k].Height;
    // With a sheet of area 10 and a piece of area 3 at most 3 copies queue up; a kind without area
    // gets none, which also avoids dividing by zero.
    const int most =
        area > 0 ? static_cast<int>(std::min<double>(rules.MaxPieces, sheet_area / area)) : 0;
    for (int n = 0; n < std::min(left[k], most); ++n) order.push_back(static_cast<int>(k));
  }
  // Stable, so that kinds of equal value keep their order and the same input gives the same
  // layout.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return kinds[a].Value > kinds[b].Value; });

  SheetPlan plan;
  std::vector<Room> rooms{Room{0, 0, rules.Length, rules.Height}};
  for (int k : order) {
    if (static_cast<int>(plan.pieces.size()) >= rules.MaxPieces || (rules.Stop && rules.Stop()))
      break;
    const PieceKind& p = kinds[k];
    int best = -1;
    bool turned = false;
    double best_waste = 0;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      for (bool turn : {false, true}) {
        if (turn && (!rules.MayTurn || p.KeepsDirection || p.Length == p.Height)) continue;
        const double l = turn ? p.Height : p.Length, h = turn ? p.Length : p.Height;
        if (l > rooms[r].length + eps || h > rooms[r].height + eps) continue;
        const double waste = rooms[r].length * rooms[r].height - l * h;
        if (best < 0 || waste < best_waste) {
          best = static_cast<int>(r);
          turned = turn;
          best_waste = waste;
        }
      }
    // A copy without a room is skipped, not the end: a later, smaller piece may still fit.
    if (best < 0) continue;
    // Copied, because the erase would invalidate a reference into the list.
    const Room room = rooms[best];
    rooms.erase(rooms.begin() + best);
    const double l = turned ? p.Height : p.Length, h = turned ? p.Length : p.Height;
    plan.pieces.push_back(PlacedPiece{p.PieceNo, room.x, room.y, room.x + l, room.y + h});
    plan.kinds.push_back(k);
    plan.Value += p.Value;
    plan.Area += l * h;
    const double right = room.length - l - kerf, above = room.height - h - kerf;
    // Cut across the whole room above the piece, or up its whole height
    // beside it: whichever leaves the larger room.
    const bool across =
        std::max(room.length * above, right * h) >= std::max(right * room.height, l * above);
    // In a 100 x 50 room a 60 x 20 piece without kerf leaves 40 and 30: cutting across gives 3000
    // at best, cutting up 2000, so the rooms become 40 x 20 and 100 x 30.
    const Room beside{room.x + l + kerf, room.y, right, across ? h : room.height};
    const Room top{room.x, room.y + h + kerf, across ? room.length : l, above};
    // Also drops sides that the kerf made negative.
    for (const Room& r : {beside, top})
      if (r.length > eps && r.height > eps) rooms.push_back(r);
  }
  if (plan.Value <= rules.Beat || !CutInProgramStages(plan)) return SheetPlan{};
  return plan;
}

}  // namespace pw
