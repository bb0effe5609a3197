#pragma once

#include <array>

#include "engine/best_fit.h"
#include "engine/layout_ports.h"
#include "engine/piece_table.h"

namespace pw {

inline constexpr int kGroups = 10;
inline constexpr int kMembers = 8;

// A set of piece sizes of similar height that share a strip. A member slot
// with PieceNo 0 is empty; members are filled from 1 upward.
struct HeightGroup {
  std::array<PieceEntry, kMembers + 1> Member{};  // index 0 unused
};
using GroupTable = std::array<HeightGroup, kGroups + 1>;  // index 0 unused

// A piece size whose length or height is no more than this takes no part in
// a run: a strip could hold it without end, and it has no area to speak of.
inline constexpr double kSmallestPieceSide = 0.001;
inline bool TakesPart(const PieceEntry& p) {
  return p.Qty > 0 && p.Length > kSmallestPieceSide && p.Height > kSmallestPieceSide;
}

struct GroupRules {
  double Tolerance = 0.78;  // members' heights lie in [Tolerance x H1, H1]
  int Trial = 1;            // trials 2, 4 and 5 draw the first members at random
  bool FixedOrientation = false;
};

// Clears Groups and forms up to 10 groups from the remaining pieces for a
// free region; may turn entries of Pieces. A group's first member, which
// every strip of the group holds, must fit the room RoomLength x RoomHeight
// that the region leaves inside the sheet's edge; the other members, which a
// strip holds only where they fit, no longer than the region's length.
void BuildGroups(GroupTable& Groups, PieceTable& Pieces, double RegionLength, double RoomLength,
                 double RoomHeight, const GroupRules& rules, RandomSource& random);

// Moves piece size p into group g as member m.
void AddMember(GroupTable& Groups, PieceTable& Pieces, int g, int m, int p);

// Takes the counts of the strip just placed from the members' quantities.
void DeductStrip(GroupTable& Groups, int g, const BestFitItems& fit);

// Gives every member's remaining quantity back to the piece table.
void ReturnGroupQuantities(const GroupTable& Groups, PieceTable& Pieces);

}  // namespace pw
