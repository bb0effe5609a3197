/*
 * Compares the records of a finished run with the job before and after it and reports what
 * disagrees as lines of text. Run first works out from the stock counts which size each record
 * belongs to, then goes through the records, and last balances the quantities, which needs the
 * piece counts that CheckSheet has added up in placed_. A fault is noted and checking goes on, so
 * one mistake may show as several lines.
 */
#include "engine/layout_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pw {
namespace {

struct Box {
  double left, right, bottom, top;
};

// Slack for values that went through a 6-byte real (39-bit fraction).
double Slack(double scale) { return 1e-9 * std::max(1.0, std::fabs(scale)); }

// How far past its sheet's edge, as a share of the side, a piece may reach:
// the rounding of what adds up to it. A saw cuts nothing finer.
constexpr double kEdgeRounding = 1e-6;

// The slack grows with the larger value and has a floor: at 2500 it is 0.0000025, at 1 and below
// 0.000000001.
bool Near(double a, double b) {
  return std::fabs(a - b) <= Slack(std::max(std::fabs(a), std::fabs(b)));
}

bool SlotIsZero(const PlacementRecord& r, int n) {
  return r.PieceNo(n) == 0 && r.RightX(n) == 0 && r.LeftX(n) == 0 && r.TopY(n) == 0 &&
         r.BottomY(n) == 0;
}

class Checker {
 public:
  explicit Checker(const FinishedRun& run) : run_(run) {}

  std::vector<std::string> Run() {
    const std::vector<int> sizes = SheetSizes();
    placed_.fill(0);
    // With more records than sheets taken, the extra ones get size 0, which skips the edge test
    // but not the others.
    for (std::size_t s = 0; s < run_.sheets.size(); ++s)
      CheckSheet(static_cast<int>(s) + 1, run_.sheets[s], s < sizes.size() ? sizes[s] : 0);
    CheckQuantities();
    return faults_;
  }

 private:
  template <class... T>
  void Fault(const T&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    faults_.push_back(out.str());
  }

  std::vector<int> SheetSizes() {
    // SizesTaken yields nothing for a size whose count grew, so that case is caught here.
    for (int k = 1; k <= JobData::kSheetSizes; ++k) {
      const int used = run_.job_before.SheetQuantity(k) - run_.job_after.SheetQuantity(k);
      if (used < 0) Fault("stock size ", k, " grew by ", -used);
    }
    const std::vector<int> sizes = SizesTaken(run_.job_before, run_.job_after);
    if (sizes.size() != run_.sheets.size())
      Fault(sizes.size(), " sheets taken from stock but ", run_.sheets.size(), " records written");
    return sizes;
  }

  void CheckSheet(int sheet, const PlacementRecord& r, int size) {
    const int used = r.UsedSlots();
    for (int n = used + 1; n <= PlacementRecord::kSlots; ++n)
      if (!SlotIsZero(r, n))
        Fault("sheet ", sheet, " slot ", n, " is behind the used slots but not zero");
    const double length = size ? run_.job_before.SheetLength(size) : 0;
    const double height = size ? run_.job_before.SheetHeight(size) : 0;
    std::vector<Box> boxes;
    for (int n = 1; n <= used; ++n) {
      const int p = r.PieceNo(n);
      const Box b{r.LeftX(n), r.RightX(n), r.BottomY(n), r.TopY(n)};
      // Stored before the piece number is checked, so that index a in boxes stays slot a + 1, the
      // number CheckSeparation reports.
      boxes.push_back(b);
      if (p < 1 || p > kRunPieceSizes) {
        Fault("sheet ", sheet, " slot ", n, " holds piece number ", p);
        continue;
      }
      ++placed_[p];
      CheckPieceSize(sheet, n, p, b);
      // Right and top may pass the edge by a millionth of the side, 0.0025 on 2500, besides the
      // slack; left and bottom have the slack alone.
      if (size && (b.left < -Slack(length) || b.bottom < -Slack(height) ||
                   b.right > length * (1 + kEdgeRounding) + Slack(length) ||
                   b.top > height * (1 + kEdgeRounding) + Slack(height)))
        Fault("sheet ", sheet, " slot ", n, " lies outside the sheet");
    }
    CheckSeparation(sheet, boxes);
  }

  void CheckPieceSize(int sheet, int n, int p, const Box& b) {
    const double l = b.right - b.left, h = b.top - b.bottom;
    const double pl = run_.job_before.PieceLength(p), ph = run_.job_before.PieceHeight(p);
    // Written as a negation so that an edge that is not a number fails too.
    if (!(l > 0 && h > 0)) Fault("sheet ", sheet, " slot ", n, " has no area");
    const bool as_given = Near(l, pl) && Near(h, ph);
    const bool turned = Near(l, ph) && Near(h, pl);
    const bool kept = run_.details != nullptr && run_.details->KeepsDirection(p);
    // A square piece passes as given even where turning is forbidden, since both ways measure
    // alike.
    if (!as_given && !(turned && !run_.FixedOrientation && !kept))
      Fault("sheet ", sheet, " slot ", n, " is ", l, " x ", h, " but piece ", p, " is ", pl, " x ",
            ph);
  }

  void CheckSeparation(int sheet, const std::vector<Box>& boxes) {
    const double kerf = std::max(0.0, run_.job_before.SawKerf());  // never an overlap
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const Box& p = boxes[a];
        const Box& q = boxes[b];
        auto apart = [&](double low_end, double high_start) {
          return high_start - low_end >=
                 kerf - Slack(std::max(std::fabs(low_end), std::fabs(high_start)));
        };
        // One clear direction is enough. With a kerf of 4, a right edge at 600 and a left edge at
        // 604 pass; at 603 the pair needs its gap in another direction.
        if (!(apart(p.right, q.left) || apart(q.right, p.left) || apart(p.top, q.bottom) ||
              apart(q.top, p.bottom)))
          Fault("sheet ", sheet, " slots ", a + 1, " and ", b + 1, " are not a kerf apart");
      }
  }

  void CheckQuantities() {
    for (int i = 1; i <= kRunPieceSizes; ++i) {
      const int wanted = run_.job_before.PieceQuantity(i);
      const int left = run_.pieces_left[i].Qty;
      // Entry i of the run's table stays piece size i, so 7 placed and 3 left balance a job
      // quantity of 10.
      if (placed_[i] + left != wanted)
        Fault("piece ", i, ": ", placed_[i], " placed + ", left, " left, job wants ", wanted);
    }
  }

  const FinishedRun& run_;
  std::array<int, kRunPieceSizes + 1> placed_{};
  std::vector<std::string> faults_;
};

}  // namespace

// Sheets are taken size by size, so the records of size 1 come first.
std::vector<int> SizesTaken(const JobData& before, const JobData& after) {
  // Stock of 5 and 3 before, 2 and 2 after, gives 1, 1, 1, 2.
  std::vector<int> sizes;
  for (int k = 1; k <= JobData::kSheetSizes; ++k)
    for (int n = after.SheetQuantity(k); n < before.SheetQuantity(k); ++n) sizes.push_back(k);
  return sizes;
}

std::vector<std::string> CheckLayoutBooks(const FinishedRun& run) { return Checker(run).Run(); }

}  // namespace pw
