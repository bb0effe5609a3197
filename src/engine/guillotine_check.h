#pragma once

#include "records/records.h"

namespace pw {

// The program's own patterns need at most this many stages of guillotine
// cuts: main strips, their pieces and end region, its sub-strips, their
// pieces and end region, its strips, their pieces.
inline constexpr int kProgramCutStages = 6;

// How many stages of guillotine cuts free the pieces of a sheet layout: a
// stage cuts every region left by the stage before straight through, the
// first stage across the sheet's height (cuts along x that make strips),
// the next one at right angles, and so on; a region that needs no cut in a
// stage's direction passes to the next stage whole. Cuts that only trim waste
// off a single piece are not counted. Returns -1 when some region holds
// pieces that no straight cut separates.
int GuillotineStages(const PlacementRecord& layout);

}  // namespace pw
