/*
 * Holds the record operations that touch several fields together: swapping piece sizes, moving a
 * label format in or out, and counting filled slots.
 */
#include "records/records.h"

#include <algorithm>

namespace pw {

void JobData::SwapPieces(int i, int j) {
  if (i == j) return;
  auto& b = Bytes();
  const auto swap_field = [&](std::size_t base, std::size_t size) {
    std::swap_ranges(b.begin() + base + size * Element(i, kPieceSizes),
                     b.begin() + base + size * Element(i, kPieceSizes) + size,
                     b.begin() + base + size * Element(j, kPieceSizes));
  };
  // Offset and element size of descriptions, lengths, heights and quantities. They repeat the
  // numbers in the JobData accessors, so both must change together.
  swap_field(98, 21);
  swap_field(1127, 6);
  swap_field(1421, 6);
  swap_field(1715, 2);
}

LabelFormat LabelSetup::FormatAt(std::size_t off) const {
  return {Int16At(off), Int16At(off + 2), Int16At(off + 4),
          Int16At(off + 6), Int16At(off + 8), Int16At(off + 10)};
}

void LabelSetup::SetFormatAt(std::size_t off, const LabelFormat& f) {
  SetInt16At(off, f.first_label_spaces);
  SetInt16At(off + 2, f.label_spacing);
  SetInt16At(off + 4, f.labels_across);
  SetInt16At(off + 6, f.lines_between);
  SetInt16At(off + 8, f.label_height);
  SetInt16At(off + 10, f.chars_per_line);
}

// Stops at the first zero: piece numbers 3, 5, 0, 7 give 2.
int PlacementRecord::UsedSlots() const {
  int n = 0;
  while (n < kSlots && PieceNo(n + 1) != 0) ++n;
  return n;
}

}  // namespace pw
