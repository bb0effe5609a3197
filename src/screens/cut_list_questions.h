#pragma once

#include "cutlist/cut_list_import.h"
#include "records/records.h"

namespace pw {

// Asks what a cut list leaves open before it can be read, in this order:
// its material (a list of the materials with their piece counts), the unit
// to convert its sizes to when it writes more than one, and stock size 1
// when the list has no sheets and the job no stock yet. The answers go into
// options; false when the user left a question with Esc.
bool AskCutListQuestions(const cutlist::CutListQuestions& questions, const JobData& job,
                         cutlist::CutListOptions& options);

// Whether any of the job's sheet sizes has both sides.
bool HasStock(const JobData& job);

}  // namespace pw
