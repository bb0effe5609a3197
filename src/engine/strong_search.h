#pragma once

// The strong optimizer, and the known methods it builds on:
// - Whole solutions built sheet by sheet again and again, the value of each
//   piece corrected after each by the fill of the sheets it ended on: the
//   sequential value correction of Mukhacheva, Belov, Kartak & Mukhacheva
//   ("Linear one-dimensional cutting-packing problems: numerical experiments
//   with the sequential value correction method (SVC) and a modified
//   branch-and-bound method (MBB)", Pesquisa Operacional 20, 2000), as
//   Belov, Scheithauer & Mukhacheva carried it to two dimensions ("One-
//   dimensional heuristics adapted for two-dimensional rectangular strip
//   packing", Journal of the Operational Research Society 59, 2008).
// - The least filled sheet laid out again with one or two others until it
//   empties: the target-bin neighbourhood of the tabu search of Lodi,
//   Martello & Vigo ("Heuristic and metaheuristic approaches for a class of
//   two-dimensional bin packing problems", INFORMS Journal on Computing 11,
//   1999), without its tabu lists.
// - A whole small solution on one sheet fewer: late-acceptance hill climbing
//   over the order of a best-fit decoder (strong_sheet_packing.h).
// - The lower bounds L1 and L2 of Martello & Vigo ("Exact solution of the
//   two-dimensional finite bin packing problem", Management Science 44, 1998),
//   on a square sheet of the longer side where pieces may turn.
// - Searches side by side on every core: an algorithm portfolio
//   (strong_portfolio.h).
//   strong_problem.h       the problem, the solution, the limits and the clock
//   strong_portfolio.*     searches from several seeds side by side
//   strong_row_knapsack.*  the best row of pieces along one strip
//   strong_sheet.*         one sheet of guillotine strips chosen by that knapsack
//   strong_split_sheet.*   one sheet of pieces placed one by one in the free rooms
//   strong_sheet_packing.* all pieces of a few sheets onto one sheet fewer
//   strong_search.*        whole solutions, the lower bounds and the best kept
//   strong_program_run.*   the program's own run read back as a solution
// StrongLayoutRun (strong_layout_run.*) turns a solution into the run's output.

#include "engine/strong_problem.h"

namespace pw {

// The pieces' area over the sheet's (each grown by one kerf, as a cut takes
// it), when every sheet is of the first stock size; 0 when the stock has more
// than one size.
int SheetAreaBound(const StrongProblem& problem);

// The fewest sheets any layout can need, for stock of one size (0 for more):
// the area bound, the pieces over the most a sheet may hold, pieces of which
// no two share a sheet, the pieces tall
// (wide) enough that they must all lie side by side, and those big pieces
// together with the smaller ones that cannot lie beside the biggest of them.
int SheetLowerBound(const StrongProblem& problem);

// The pieces that fit no stock size, either way where they may turn: no
// layout places them.
int PiecesFittingNoStock(const StrongProblem& problem);

// Lays out the pieces on as few sheets as it can find. In turns: builds
// complete solutions sheet by sheet again and again, each time raising the
// value of the pieces that ended on poorly filled sheets so that later
// solutions place them earlier; then lays out the least filled sheet of the
// turn's best solution again together with one or two others, keeping each
// new layout that leaves it no fuller, until it empties and a sheet is saved;
// a solution of a few sheets is in between laid out again as a whole on all
// but its least filled sheet. Each sheet is the best of strips either way
// and of pieces placed one by one. Keeps the best (fewest pieces left over,
// then fewest sheets, then the least stock area, then the fullest sheets,
// then the fewest cuts and the least cut length). A quick solution comes first,
// so that the search never has to run far past its limit for one.
StrongSolution SolveStrong(const StrongProblem& problem, const StrongLimits& limits);

// Whether `a` is better than `b` by the order SolveStrong keeps the best in:
// of two alike in that, the one with fewer cuts, then less cut length.
bool BetterSolution(const StrongProblem& problem, const StrongSolution& a, const StrongSolution& b);

}  // namespace pw
