#pragma once

#include "records/records.h"

namespace pw {

// Whether placements made for job `a` are a layout of job `b`: the same
// sheet sizes and kerf, and the same pieces in the same order (placements
// name a piece by its position), of the same sizes and quantities. The stock
// counts a run uses up, the costs and the descriptions take no part in
// where pieces lie.
bool LaysOutAlike(const JobData& a, const JobData& b);

}  // namespace pw
