#include "engine/strong_sheet_packing.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/guillotine_check.h"

namespace pw {
namespace {

// Free room on a sheet, and the cuts that made it: cuts across the sheet's
// height (lines along x) or up it, at a stage of cutting.
struct Room {
  double x, y, length, height;
  int stage;
  bool across;
  int sheet = 0;
  double area = 0;  // length x height, which the list of rooms goes by
};

Room RoomOf(double x, double y, double length, double height, int stage, bool across, int sheet) {
  return Room{x, y, length, height, stage, across, sheet, length * height};
}

// The whole sheet, as if stage 1 had cut across it: its first cuts across
// are stage 1, its first cuts up are stage 2.
Room SheetRoom(const SequenceSheet& s, int sheet) {
  return RoomOf(0, 0, s.Length, s.Height, 1, true, sheet);
}

int StageOfCut(const Room& r, bool across) { return r.across == across ? r.stage : r.stage + 1; }

struct Gene {
  int kind;
  bool other_cut;   // cut the room the other way than the rule says
  bool other_turn;  // in a room it fits either way, turned the other way
};

class Packer {
 public:
  Packer(const std::vector<PieceKind>& kinds, const std::vector<SequenceSheet>& sheets,
         const SequenceRules& rules)
      : kinds_(kinds), sheets_(sheets), rules_(rules) {
    for (const SequenceSheet& s : sheets)
      eps_ = std::max(eps_, Tolerance(std::max(s.Length, s.Height)));
  }

  // Area of the pieces that found no room; with `plans`, the layouts. The
  // order becomes the one later orders are decoded against.
  double Decode(const std::vector<Gene>& order, std::vector<SheetPlan>* plans,
                std::vector<int>* missed) {
    counts_.assign(sheets_.size(), 0);
    rooms_.clear();
    for (std::size_t s = 0; s < sheets_.size(); ++s)
      Add(SheetRoom(sheets_[s], static_cast<int>(s)));
    if (plans) plans->assign(sheets_.size(), SheetPlan{});
    std::vector<int> none;
    std::vector<int>& out = missed ? *missed : none;
    out.clear();
    marks_.resize(order.size() / kMarkEvery + 1);
    return PlaceFrom(order, 0, 0, marks_, plans, out);
  }

  // The same for an order that differs from the kept one first at `first`:
  // it starts from the kept order's state there. `kept_missed` are the kept
  // order's pieces left out.
  double DecodeChanged(const std::vector<Gene>& order, int first,
                       const std::vector<int>& kept_missed, std::vector<int>& missed) {
    trial_mark_ =
        std::min<std::size_t>(static_cast<std::size_t>(first) / kMarkEvery, marks_.size() - 1);
    const Mark& mark = marks_[trial_mark_];
    rooms_.assign(mark.rooms.begin(), mark.rooms.end());
    counts_ = mark.counts;
    missed.assign(kept_missed.begin(),
                  kept_missed.begin() + static_cast<std::ptrdiff_t>(mark.missed));
    trial_marks_.resize(marks_.size());
    return PlaceFrom(order, trial_mark_ * kMarkEvery, mark.left_out, trial_marks_, nullptr, missed);
  }

  // The order last given to DecodeChanged becomes the kept one.
  void KeepChanged() {
    for (std::size_t m = trial_mark_ + 1; m < marks_.size(); ++m)
      std::swap(marks_[m], trial_marks_[m]);
  }

 private:
  // The state before a piece of the order, every kMarkEvery pieces: marks
  // closer together leave less to decode again after a change and more to
  // copy at each.
  struct Mark {
    std::vector<Room> rooms;
    std::vector<int> counts;
    double left_out = 0;
    std::size_t missed = 0;  // pieces left out before it
  };
  static constexpr std::size_t kMarkEvery = 8;

  double PlaceFrom(const std::vector<Gene>& order, std::size_t from, double left_out,
                   std::vector<Mark>& marks, std::vector<SheetPlan>* plans,
                   std::vector<int>& missed) {
    SmallestFrom(order, from);
    for (std::size_t i = from; i < order.size(); ++i) {
      at_ = i;
      if (i % kMarkEvery == 0) {
        std::erase_if(rooms_, [&](const Room& r) { return !Usable(r, i); });
        Mark& mark = marks[i / kMarkEvery];
        mark.rooms.assign(rooms_.begin(), rooms_.end());
        mark.counts = counts_;
        mark.left_out = left_out;
        mark.missed = missed.size();
      }
      if (!Place(order[i], plans)) {
        const PieceKind& p = kinds_[order[i].kind];
        left_out += p.Length * p.Height;
        missed.push_back(static_cast<int>(i));
      }
    }
    return left_out;
  }

  // The sides of the smallest pieces from each place of the order on (the
  // shorter and longer sides when pieces may turn, else length and height):
  // a room too small for those is of no more use, and dropping it leaves
  // less to look through.
  void SmallestFrom(const std::vector<Gene>& order, std::size_t from) {
    smallest_.resize(order.size() + 1);
    smallest_[order.size()] = {std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::max()};
    for (std::size_t i = order.size(); i-- > from;) {
      const PieceKind& p = kinds_[order[i].kind];
      const auto [a, b] = SidesOf(p.Length, p.Height);
      smallest_[i] = {std::min(smallest_[i + 1].first, a), std::min(smallest_[i + 1].second, b)};
    }
  }

  std::pair<double, double> SidesOf(double length, double height) const {
    if (!rules_.MayTurn) return {length, height};
    return {std::min(length, height), std::max(length, height)};
  }

  // Whether some piece from place i of the order on may fit the room.
  bool Usable(const Room& r, std::size_t i) const {
    const auto [a, b] = SidesOf(r.length, r.height);
    return a + eps_ >= smallest_[i].first && b + eps_ >= smallest_[i].second;
  }

  struct Split {
    Room first, second;  // either may be empty
  };

  // The piece l x h in the corner of room r, the rest cut across first
  // (`across`) or up first. A room that would take a cut beyond the
  // program's stages is left as waste: its cut then only trims the piece
  // (the second cut always comes a stage after the first, so when the first
  // goes too deep both rooms go and the piece stands alone in its room).
  Split Cut(const Room& r, double l, double h, bool across) const {
    const double k = rules_.SawKerf;
    const double right = r.length - l - k, above = r.height - h - k;
    const bool cut_right = right > eps_, cut_above = above > eps_;
    Split s{Room{0, 0, 0, 0, 0, false}, Room{0, 0, 0, 0, 0, false}};
    const int sheet = r.sheet;
    if (across) {
      Room lower = r;
      if (cut_above) {
        const int stage = StageOfCut(r, true);
        s.second = RoomOf(r.x, r.y + h + k, r.length, above, stage, true, sheet);
        lower = RoomOf(r.x, r.y, r.length, h, stage, true, sheet);
      }
      if (cut_right)
        s.first =
            RoomOf(r.x + l + k, r.y, right, lower.height, StageOfCut(lower, false), false, sheet);
    } else {
      Room left = r;
      if (cut_right) {
        const int stage = StageOfCut(r, false);
        s.first = RoomOf(r.x + l + k, r.y, right, r.height, stage, false, sheet);
        left = RoomOf(r.x, r.y, l, r.height, stage, false, sheet);
      }
      if (cut_above)
        s.second = RoomOf(r.x, r.y + h + k, l, above, StageOfCut(left, true), true, sheet);
    }
    for (Room* room : {&s.first, &s.second})
      if (room->stage > kProgramCutStages) room->length = room->area = 0;
    return s;
  }

  // The rule: the cut that leaves the larger part as large as it can be.
  static bool RuleCutsAcross(const Room& r, double l, double h, double kerf) {
    const double right = r.length - l - kerf, above = r.height - h - kerf;
    return std::max(r.length * above, right * h) >= std::max(right * r.height, l * above);
  }

  // Keeps the rooms by area, so that the first room that holds a piece is
  // the least.
  void Add(const Room& r) {
    const auto after = std::upper_bound(rooms_.begin(), rooms_.end(), r.area,
                                        [](double area, const Room& x) { return area < x.area; });
    rooms_.insert(after, r);
  }

  bool Place(const Gene& g, std::vector<SheetPlan>* plans) {
    const PieceKind& p = kinds_[g.kind];
    const bool may_turn = rules_.MayTurn && !p.KeepsDirection && p.Length != p.Height;
    // No room of less area than this holds the piece.
    const double least = std::max(0.0, p.Length - eps_) * std::max(0.0, p.Height - eps_);
    auto r = std::partition_point(rooms_.begin(), rooms_.end(),
                                  [&](const Room& x) { return x.area < least; });
    bool turned = false;
    for (; r != rooms_.end(); ++r) {
      if (counts_[r->sheet] >= rules_.MaxPieces) continue;
      const bool fits_as_given = p.Length <= r->length + eps_ && p.Height <= r->height + eps_;
      const bool fits_turned =
          may_turn && p.Height <= r->length + eps_ && p.Length <= r->height + eps_;
      if (fits_as_given || fits_turned) {
        turned = fits_as_given && fits_turned ? g.other_turn : fits_turned;
        break;
      }
    }
    if (r == rooms_.end()) return false;
    const Room room = *r;
    rooms_.erase(r);
    const double l = turned ? p.Height : p.Length, h = turned ? p.Length : p.Height;
    const bool rule = RuleCutsAcross(room, l, h, rules_.SawKerf);
    const Split split = Cut(room, l, h, rule != g.other_cut);
    for (const Room& part : {split.first, split.second})
      if (part.length > eps_ && part.height > eps_ && Usable(part, at_ + 1)) Add(part);
    ++counts_[room.sheet];
    if (plans) {
      SheetPlan& plan = (*plans)[room.sheet];
      plan.pieces.push_back(PlacedPiece{p.PieceNo, room.x, room.y, room.x + l, room.y + h});
      plan.kinds.push_back(g.kind);
      plan.Value += p.Value;
      plan.Area += l * h;
    }
    return true;
  }

  const std::vector<PieceKind>& kinds_;
  const std::vector<SequenceSheet>& sheets_;
  const SequenceRules& rules_;
  double eps_ = 0;
  std::vector<Room> rooms_;  // of every sheet, least area first
  std::vector<int> counts_;
  std::vector<std::pair<double, double>> smallest_;  // from each place of the order on
  std::size_t at_ = 0;                               // the place of the piece being placed
  std::vector<Mark> marks_, trial_marks_;            // of the kept order and of the one tried
  std::size_t trial_mark_ = 0;                       // where the one tried starts to differ
};

// The moves, tried alike often: a piece left out moved ahead, two pieces
// swapped, or one room cut the other way (or one piece turned).
enum Move { kMoveAhead, kSwap, kCutOrTurn, kMoves };
// Where pieces may turn, the share of the last move that turns a piece
// instead of cutting its room the other way.
constexpr double kTurnChance = 0.5;

// A move that changes an order a little. Returns the first place where the
// order changed.
int Mutate(std::vector<Gene>& order, const std::vector<int>& missed, bool may_turn,
           std::mt19937& random) {
  const int n = static_cast<int>(order.size());
  std::uniform_int_distribution<int> any(0, n - 1);
  const int move = std::uniform_int_distribution<int>(0, kMoves - 1)(random);
  if (move == kMoveAhead && !missed.empty()) {
    const int from =
        missed[std::uniform_int_distribution<int>(0, static_cast<int>(missed.size()) - 1)(random)];
    const int to = std::uniform_int_distribution<int>(0, from)(random);
    std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
    return to;
  }
  if (move <= kSwap) {
    const int a = any(random), b = any(random);
    std::swap(order[a], order[b]);
    return std::min(a, b);
  }
  const int a = any(random);
  if (may_turn && std::bernoulli_distribution(kTurnChance)(random))
    order[a].other_turn ^= true;
  else
    order[a].other_cut ^= true;
  return a;
}

// Steps a search keeps in memory (late acceptance's list length): a step may
// be taken when it is no worse than the one taken this many steps before; a
// longer memory takes worse steps for longer, crossing wider valleys and
// settling later.
constexpr int kMemory = 50;
// A search that has found nothing better in so many steps is stuck in its
// valley: it starts again from its order shaken by so many swaps (found
// single full sheets about half as often again as one that never did).
constexpr long kStuckAfter = 20000;
constexpr int kShakeSwaps = 20;

void Shake(std::vector<Gene>& order, std::mt19937& random) {
  std::uniform_int_distribution<int> any(0, static_cast<int>(order.size()) - 1);
  for (int k = 0; k < kShakeSwaps; ++k) std::swap(order[any(random)], order[any(random)]);
}

}  // namespace

struct SheetPacking::Search {
  Search(const std::vector<PieceKind>& k, const std::vector<SequenceSheet>& s,
         const SequenceRules& r)
      : kinds(k), sheets(s), rules(r), packer(kinds, sheets, rules) {}
  std::vector<PieceKind> kinds;
  std::vector<SequenceSheet> sheets;
  SequenceRules rules;
  Packer packer;
  std::vector<Gene> order, trial;
  std::vector<int> missed, trial_missed;
  std::vector<double> memory;
  double current = 0;
  double best = 0;  // since the search last started again
  long step = 0;
  long stuck = 0;  // steps since it found better than `best`

  void StartAt(double value) {
    current = best = value;
    memory.assign(kMemory, value);
    stuck = 0;
  }
};

SheetPacking::SheetPacking(const std::vector<PieceKind>& kinds, const std::vector<int>& pieces,
                           const std::vector<SequenceSheet>& sheets, const SequenceRules& rules)
    : search_(std::make_unique<Search>(kinds, sheets, rules)) {
  Search& s = *search_;
  for (int k : pieces) s.order.push_back(Gene{k, false, false});
  // Largest first, the usual start for packing by hand.
  std::stable_sort(s.order.begin(), s.order.end(), [&](const Gene& a, const Gene& b) {
    return kinds[a.kind].Length * kinds[a.kind].Height >
           kinds[b.kind].Length * kinds[b.kind].Height;
  });
  s.StartAt(s.packer.Decode(s.order, nullptr, &s.missed));
}

SheetPacking::~SheetPacking() = default;

bool SheetPacking::Go(int tries, std::mt19937& random, const std::function<bool()>& stop) {
  Search& s = *search_;
  if (s.sheets.empty()) return s.order.empty();
  for (int t = 0; !s.missed.empty() && t < tries; ++t, ++s.step) {
    if (stop && stop()) break;
    s.trial = s.order;
    const int first = Mutate(s.trial, s.missed, s.rules.MayTurn, random);
    const double value = s.packer.DecodeChanged(s.trial, first, s.missed, s.trial_missed);
    double& then = s.memory[s.step % kMemory];
    if (value <= s.current || value <= then) {
      s.packer.KeepChanged();
      s.order.swap(s.trial);
      s.missed.swap(s.trial_missed);
      s.current = value;
    }
    then = std::min(then, s.current);
    if (s.current < s.best) {
      s.best = s.current;
      s.stuck = 0;
    } else if (++s.stuck >= kStuckAfter) {
      Shake(s.order, random);
      s.StartAt(s.packer.Decode(s.order, nullptr, &s.missed));
    }
  }
  return s.missed.empty();
}

std::vector<SheetPlan> SheetPacking::Plans() const {
  std::vector<SheetPlan> plans;
  search_->packer.Decode(search_->order, &plans, nullptr);
  return plans;
}

}  // namespace pw
