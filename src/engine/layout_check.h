#pragma once

#include <string>
#include <vector>

#include "engine/piece_table.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// Everything a finished run leaves behind, for CheckLayoutBooks.
struct FinishedRun {
  const JobData& job_before;                   // the job as the run found it
  const JobData& job_after;                    // the same job after the run (stock consumed)
  const std::vector<PlacementRecord>& sheets;  // the placement records, in order
  const PieceTable& pieces_left;               // the run's piece table at the end
  bool FixedOrientation = false;
  const PieceDetails* details = nullptr;  // the pieces that keep their direction, never turned
};

// Checks that a run kept its books: every physical sheet taken from stock
// has one record, and the records lie in stock-size order; each used slot
// holds a piece of the job with its own length and height (turned only when
// turning is allowed and the piece does not keep its direction); used
// slots are contiguous and the rest are zero; every edge lies within the
// sheet as entered (a millionth of its side allowed for rounding); no two
// pieces overlap and a kerf separates neighbours; and for every piece size,
// the pieces on all records plus those left equal the job's quantity.
// Returns one line per fault found (empty when all is well). Edges are
// compared allowing for the rounding of the 6-byte reals they are stored in.
std::vector<std::string> CheckLayoutBooks(const FinishedRun& run);

// The stock size of each sheet a run took from stock, in the order of its
// placement records.
std::vector<int> SizesTaken(const JobData& before, const JobData& after);

}  // namespace pw
