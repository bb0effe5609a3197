#pragma once

#include "shell/records.h"

namespace pw::batch {

// Leaves the job as the part sizes screen does when it closes: stock size 1
// with its longer side as the length, and piece sizes 1..48 ordered by
// decreasing area (a selection sort; sizes with no quantity or no area go
// behind, size 49 stays where it is).
void OrderAsPartSizesScreen(JobData& job);

}  // namespace pw::batch
