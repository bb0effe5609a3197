#include "engine/strong_layout_run.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/height_groups.h"
#include "engine/strong_program_run.h"
#include "engine/strong_search.h"

namespace pw {
namespace {

// The pages draw a sheet in the frame the program's own run lays it out in:
// its size x 1.001.
constexpr double kDrawnEnlargement = 1.001;
// The program's own run, made for the never-worse comparison, may use this
// share of the time limit; the search has the rest.
constexpr double kComparisonShare = 0.25;

int PiecesOf(const StrongProblem& problem) {
  int n = 0;
  for (const StrongPiece& p : problem.pieces) n += p.Qty;
  return n;
}

}  // namespace

StrongProblem ProblemOf(const JobData& job, const OperationParameters& params, double edge_trim,
                        const PieceDetails* details) {
  StrongProblem problem;
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    const PieceEntry p{job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i),
                       static_cast<std::int16_t>(i)};
    if (TakesPart(p))
      problem.pieces.push_back(
          StrongPiece{i, p.Length, p.Height, p.Qty, KeepsDirection(details, i)});
  }
  const double trimmed = 2 * edge_trim;
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    const double length = job.SheetLength(k) - trimmed, height = job.SheetHeight(k) - trimmed;
    if (job.SheetQuantity(k) > 0 && length > 0 && height > 0)
      problem.stock.push_back(StrongStock{k, length, height, job.SheetQuantity(k)});
  }
  problem.SawKerf = std::max(0.0, job.SawKerf());
  problem.MayTurn = !params.FixedOrientation();
  problem.MaxPiecesPerSheet = PlacementRecord::kSlots;
  return problem;
}

StrongLayoutRun::StrongLayoutRun(const LayoutRunInput& input, const LayoutRunPorts& ports,
                                 const StrongLimits& limits)
    : in_(input),
      interaction_(ports.interaction),
      limits_(limits),
      emitter_(
          LayoutContext{input.job, input.messages, input.params, input.EdgeTrim, input.details},
          ports) {}

void StrongLayoutRun::RunLayout() {
  const JobData& job = in_.job;
  for (int i = 1; i <= kRunPieceSizes; ++i)
    Pieces_[i] = PieceEntry{job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i),
                            static_cast<std::int16_t>(i), KeepsDirection(in_.details, i)};
  Pieces_[kPieceTableSize] = PieceEntry{};
  emitter_.Start();

  const StrongProblem problem = ProblemOf(job, in_.params, in_.EdgeTrim, in_.details);
  StrongSolution solution = Search(problem);
  if (limits_.Finished) limits_.Finished();
  if (solution.sheets.empty()) {
    interaction_.Notice(kNoSheetsNotice);
  } else {
    for (const Pattern& p : Group(solution)) Emit(p, problem.stock[p.stock_index]);
    if (PiecesLeftIn(Pieces_) >= 1) interaction_.Notice(kInsufficientSheetsNotice);
  }

  emitter_.Finish(Pieces_);
}

// The program's own run first, within its share of the limit (dropped when
// it needs more), then the search in the time left; the best of the two.
// Progress counts the whole time against the whole limit.
StrongSolution StrongLayoutRun::Search(const StrongProblem& problem) const {
  SteadyStrongClock steady;
  StrongClock& clock = limits_.Clock ? *limits_.Clock : steady;
  const double start = clock.Now();
  const double share_end = start + limits_.Seconds * kComparisonShare;
  double last_report = start;
  const int pieces = PiecesOf(problem);
  const auto stop = [&] {
    const double now = clock.Now();
    if (limits_.Progress && now - last_report >= kStrongReportEvery) {
      last_report = now;
      limits_.Progress(StrongProgress{now - start, limits_.Seconds, 0, pieces});
    }
    return now >= share_end || (limits_.Cancelled && limits_.Cancelled());
  };
  std::optional<StrongSolution> program =
      ProgramRunSolution(in_.job, in_.params, problem, limits_.Seed, stop, in_.EdgeTrim);

  StrongLimits rest = limits_;
  const double used = clock.Now() - start;
  rest.Seconds = std::max(0.0, limits_.Seconds - used);
  if (limits_.Progress) {
    // The search's first report comes a report's time after it starts.
    limits_.Progress(StrongProgress{used, limits_.Seconds, 0, pieces});
    rest.Progress = [&](const StrongProgress& p) {
      limits_.Progress(
          StrongProgress{p.Seconds + used, limits_.Seconds, p.BestSheets, p.PiecesLeft});
    };
  }
  StrongSolution solution = SolveStrong(problem, rest);
  if (program && BetterSolution(problem, *program, solution)) solution = std::move(*program);
  return solution;
}

namespace {

bool SamePieces(const SheetLayout& a, const SheetLayout& b) {
  if (a.Plan >= 0 && a.Plan == b.Plan) return a.StockIndex == b.StockIndex;
  return a.StockIndex == b.StockIndex &&
         std::equal(a.pieces->begin(), a.pieces->end(), b.pieces->begin(), b.pieces->end(),
                    [](const PlacedPiece& p, const PlacedPiece& q) {
                      return p.PieceNo == q.PieceNo && p.Left == q.Left && p.Bottom == q.Bottom &&
                             p.Right == q.Right && p.Top == q.Top;
                    });
}

// The bits of the coordinates themselves: the library's hash of a double
// runs a byte hash for each, which on the largest jobs cost a tenth of the
// time limit.
std::size_t HashOf(const SheetLayout& sheet) {
  std::size_t h = static_cast<std::size_t>(sheet.StockIndex);
  // Boost's hash_combine, with the 64-bit golden ratio.
  constexpr std::size_t kGoldenRatio = 0x9e3779b97f4a7c15ULL;
  const auto mix = [&h](std::size_t v) { h ^= v + kGoldenRatio + (h << 6) + (h >> 2); };
  for (const PlacedPiece& p : *sheet.pieces) {
    mix(static_cast<std::size_t>(p.PieceNo));
    mix(std::bit_cast<std::uint64_t>(p.Left));
    mix(std::bit_cast<std::uint64_t>(p.Bottom));
  }
  return h;
}

}  // namespace

// Identical sheets of one stock size become one pattern cut on several
// sheets, in the order their first sheet was found. Found by a hash: the
// largest jobs have thousands of sheets and patterns.
std::vector<StrongLayoutRun::Pattern> StrongLayoutRun::Group(const StrongSolution& solution) const {
  std::vector<Pattern> patterns;
  std::vector<const SheetLayout*> first_sheets;               // of each pattern
  std::unordered_multimap<std::size_t, std::size_t> by_hash;  // to indexes into patterns
  std::size_t last = 0;                                       // the pattern of the sheet before
  for (const SheetLayout& sheet : solution.sheets) {
    // A pattern's sheets mostly follow one another: the one before is
    // compared first, without a hash.
    if (!patterns.empty() && SamePieces(*first_sheets[last], sheet)) {
      ++patterns[last].sheets;
      continue;
    }
    const std::size_t hash = HashOf(sheet);
    bool found = false;
    for (auto [at, end] = by_hash.equal_range(hash); at != end && !found; ++at) {
      if (SamePieces(*first_sheets[at->second], sheet)) {
        ++patterns[at->second].sheets;
        last = at->second;
        found = true;
      }
    }
    if (found) continue;
    Pattern p{sheet.StockIndex, PlacementRecord{}, 0, 1};
    int slot = 0;
    const double trim = in_.EdgeTrim;  // the solution's corner on the whole sheet
    for (const PlacedPiece& piece : *sheet.pieces) {
      ++slot;
      p.record.SetPieceNo(slot, static_cast<std::int16_t>(piece.PieceNo));
      p.record.SetLeftX(slot, trim + piece.Left);
      p.record.SetRightX(slot, trim + piece.Right);
      p.record.SetBottomY(slot, trim + piece.Bottom);
      p.record.SetTopY(slot, trim + piece.Top);
      p.used_area += (piece.Right - piece.Left) * (piece.Top - piece.Bottom);
    }
    last = patterns.size();
    by_hash.emplace(hash, last);
    patterns.push_back(p);
    first_sheets.push_back(&sheet);
  }
  return patterns;
}

// Takes the stock and the pieces of all the pattern's sheets, then tells it.
void StrongLayoutRun::Emit(const Pattern& pattern, const StrongStock& stock) {
  JobData& job = in_.job;
  const int size = stock.Size;
  job.SetSheetQuantity(size, static_cast<std::int16_t>(job.SheetQuantity(size) - pattern.sheets));
  const int used = pattern.record.UsedSlots();
  for (int n = 1; n <= used; ++n) {
    PieceEntry& p = Pieces_[pattern.record.PieceNo(n)];
    p.Qty = static_cast<std::int16_t>(p.Qty - pattern.sheets);
  }
  FoundPattern found;
  found.CurSize = size;
  // The pieces lie on the whole sheet, whatever the trim took off it.
  found.CurLength = job.SheetLength(size) * kDrawnEnlargement;
  found.CurHeight = job.SheetHeight(size) * kDrawnEnlargement;
  found.ExtraSheets = pattern.sheets - 1;
  found.UsedArea = pattern.used_area;
  found.CostedArea = pattern.used_area;
  found.Layout = &pattern.record;
  emitter_.Emit(found);
}

}  // namespace pw
