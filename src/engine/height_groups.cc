/*
 * Gathers piece sizes of similar height into groups. BuildGroups picks a first member that fits
 * the room, then fills the group with sizes whose height lies in a band below the first one's. A
 * size's quantity moves into the group when it joins and is zero in the piece table meanwhile;
 * DeductStrip lowers the group's copy, and ReturnGroupQuantities writes what is left back to the
 * table.
 */
#include "engine/height_groups.h"

namespace pw {
namespace {

bool FitsAsItLies(const PieceEntry& p, double length, double height) {
  return p.Height <= height && p.Length <= length;
}
bool FitsTurned(const PieceEntry& p, double length, double height) {
  return p.Length <= height && p.Height <= length;
}

// Takes piece size p as a first member if it fits the region, turning it when
// only the turned piece fits and turning is allowed.
bool TakeIfFits(PieceEntry& p, double length, double height, bool fixed) {
  if (!TakesPart(p)) return false;
  if (FitsAsItLies(p, length, height)) return true;
  if (MayTurn(p, fixed) && FitsTurned(p, length, height)) {
    Turn(p);
    return true;
  }
  return false;
}

int RandomFirstMember(PieceTable& Pieces, double length, double height, bool fixed,
                      RandomSource& random) {
  // Draws may repeat or hit sizes that do not fit, so the tries are limited; 0 then sends the
  // caller to the sequential search.
  for (int attempt = 0; attempt < 10; ++attempt) {
    int r = 0;
    while (r == 0) r = random.Next12();
    if (TakeIfFits(Pieces[r], length, height, fixed)) return r;
  }
  return 0;
}

int SequentialFirstMember(PieceTable& Pieces, double length, double height, bool fixed) {
  for (int p = 1; p <= kRunPieceSizes; ++p)
    if (TakeIfFits(Pieces[p], length, height, fixed)) return p;
  return 0;
}

// The band is widened by a relative 1e-9 so that a height equal to the
// tolerance times H1 in decimal (20 x 0.78 = 15.6) is taken in binary too.
bool InBand(double h, double h1, double tolerance) {
  const double low = tolerance * h1;
  return h <= h1 && h >= low - 1e-9 * low;
}

int NextMember(PieceTable& Pieces, double h1, double length, const GroupRules& rules) {
  for (int p = 1; p <= kRunPieceSizes; ++p) {
    PieceEntry& e = Pieces[p];
    if (!TakesPart(e)) continue;
    // The piece as it lies is tried first, so one that suits both ways is not turned. With h1 = 20
    // and tolerance 0.78, a piece 18 long and 12 high misses the band but joins turned, at height
    // 18, if 12 <= length.
    if (InBand(e.Height, h1, rules.Tolerance) && e.Length <= length) return p;
    if (MayTurn(e, rules.FixedOrientation) && InBand(e.Length, h1, rules.Tolerance) &&
        e.Height <= length) {
      Turn(e);
      return p;
    }
  }
  return 0;
}

}  // namespace

void BuildGroups(GroupTable& Groups, PieceTable& Pieces, double RegionLength, double RoomLength,
                 double RoomHeight, const GroupRules& rules, RandomSource& random) {
  Groups = GroupTable{};
  const bool random_trial = rules.Trial == 2 || rules.Trial >= 4;
  for (int g = 1; g <= kGroups; ++g) {
    int p = 0;
    if (random_trial)
      p = RandomFirstMember(Pieces, RoomLength, RoomHeight, rules.FixedOrientation, random);
    if (p == 0) p = SequentialFirstMember(Pieces, RoomLength, RoomHeight, rules.FixedOrientation);
    if (p == 0) continue;
    AddMember(Groups, Pieces, g, 1, p);
    // Read from the member, after any turn, so the band follows the height as placed.
    const double h1 = Groups[g].Member[1].Height;
    for (int m = 2; m <= kMembers; ++m) {
      const int q = NextMember(Pieces, h1, RegionLength, rules);
      if (q != 0) AddMember(Groups, Pieces, g, m, q);
    }
  }
}

void AddMember(GroupTable& Groups, PieceTable& Pieces, int g, int m, int p) {
  // Copy before clearing: the member now holds the only record of the quantity.
  Groups[g].Member[m] = Pieces[p];
  Pieces[p].Qty = 0;
}

void DeductStrip(GroupTable& Groups, int g, const BestFitItems& fit) {
  for (int m = 1; m <= kMembers; ++m)
    Groups[g].Member[m].Qty = static_cast<std::int16_t>(Groups[g].Member[m].Qty - fit.ItemCount[m]);
}

void ReturnGroupQuantities(const GroupTable& Groups, PieceTable& Pieces) {
  for (int g = 1; g <= kGroups; ++g)
    for (int m = 1; m <= kMembers; ++m) {
      const PieceEntry& member = Groups[g].Member[m];
      // Only the quantity goes back; a turn made while grouping stays in the table.
      if (member.PieceNo > 0) Pieces[member.PieceNo].Qty = member.Qty;
    }
}

}  // namespace pw
