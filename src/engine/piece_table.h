#pragma once

#include <array>
#include <cstdint>

namespace pw {

// One entry of the working piece table: a piece size as it currently lies.
struct PieceEntry {
  double Length = 0;            // along x
  double Height = 0;            // along y
  std::int16_t Qty = 0;         // pieces of this size still to place
  std::int16_t PieceNo = 0;     // index into the job's piece list; 0 for an empty entry
  bool KeepsDirection = false;  // never turned, whatever FixedOrientation says

  friend bool operator==(const PieceEntry&, const PieceEntry&) = default;
};

// Entries 1..49 are used (index 0 is unused so the code reads like the
// 1-based tables it works on); only 1..48 take part in a run.
inline constexpr int kRunPieceSizes = 48;
inline constexpr int kPieceTableSize = 49;
using PieceTable = std::array<PieceEntry, kPieceTableSize + 1>;

// Whether a piece may be turned under a run's FixedOrientation.
inline bool MayTurn(const PieceEntry& p, bool fixed_orientation) {
  return !fixed_orientation && !p.KeepsDirection;
}

// Turning a piece exchanges its length and height.
inline void Turn(PieceEntry& p) {
  const double l = p.Length;
  p.Length = p.Height;
  p.Height = l;
}

}  // namespace pw
