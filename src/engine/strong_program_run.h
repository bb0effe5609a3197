#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/strong_problem.h"
#include "records/records.h"

namespace pw {

// The program's own layout run made on a copy of the job, silently, read
// back as a solution of `problem` (the problem of that job), so that the
// strong optimizer never settles for less than the program would find. The
// pieces the problem keeps in their direction keep it in the run too.
// `stop`, asked between sheets, may end it early: then there is nothing.
// With an edge trim its pieces are read back from the trimmed sheet's corner,
// as the problem's layouts lie.
std::optional<StrongSolution> ProgramRunSolution(const JobData& job,
                                                 const OperationParameters& params,
                                                 const StrongProblem& problem, std::uint32_t seed,
                                                 const std::function<bool()>& stop = {},
                                                 double edge_trim = 0);

}  // namespace pw
