#pragma once

#include <vector>

#include "engine/strong_sheet.h"

namespace pw {

// Lays out one sheet a piece at a time, the most valuable first, each in the
// corner of the free room it leaves least of, the rest of that room cut in
// two by one straight cut so that the larger part is as large as it can be:
// the guillotine packing with best area fit and the maximal-area split rule
// (Jylänki, "A thousand ways to pack the bin", 2010).
// Catches layouts that strips miss when the sheet holds a few big pieces.
// A layout that needs more stages of cuts than the program's patterns is
// given up (an empty plan), and so is one worth no more than `rules.Beat`.
// `rules.HeightWeight`, `Transposed` and `Quick`
// play no part.
SheetPlan BuildSplitSheet(const std::vector<PieceKind>& kinds, const std::vector<int>& left,
                          const SheetRules& rules);

}  // namespace pw
