#pragma once

#include <string>
#include <vector>

#include "engine/cut_sequence.h"
#include "records/records.h"

namespace pw {

// Saws a sheet by a cut list, one cut after another, as a sawyer would:
// every cut must run across exactly one part that exists at that point,
// from edge to edge, at the stage of the cut that made the part (or one
// more, at right angles), with the fence at its distance from the part's
// near edge, and its kerf through no piece. The trim cuts come before all
// others and cut only the sheet. After the last cut every placed piece must
// be one part and every other part waste. Shares no code with the cut
// tree. The faults found, empty when the list is sound.
std::vector<std::string> ReplayCuts(const PlacementRecord& layout, const CutFrame& frame,
                                    const std::vector<SawCut>& cuts);

}  // namespace pw
