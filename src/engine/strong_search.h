#pragma once

#include "engine/strong_problem.h"

namespace pw {

// The fewest sheets any layout can need when every sheet is of the first
// stock size: the pieces' area over the sheet's, and the pieces of which no
// two fit on one sheet. 0 when the stock has more than one size.
int SheetLowerBound(const StrongProblem& problem);

// Lays out the pieces on as few sheets as it can find: builds complete
// solutions sheet by sheet again and again, each time raising the value of
// the pieces that ended on poorly filled sheets so that later solutions
// place them earlier, and keeps the best (fewest pieces left over, then
// fewest sheets, then the least stock area, then the fullest sheets).
StrongSolution SolveStrong(const StrongProblem& problem, const StrongLimits& limits);

// Whether `a` is better than `b` by the order SolveStrong keeps the best in.
bool BetterSolution(const StrongProblem& problem, const StrongSolution& a, const StrongSolution& b);

}  // namespace pw
