#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/strong_sheet.h"

namespace pw {

struct SequenceSheet {
  double Length = 0;
  double Height = 0;
};

struct SequenceRules {
  double SawKerf = 0;
  bool MayTurn = false;
  int MaxPieces = 200;
};

// A search for a layout of every piece of `pieces` (kind indices, one per
// piece) on `sheets`: all the pieces of a solution on one sheet fewer. The
// pieces go in an order, each into the least free room of any sheet that
// holds it, the rest of the room cut in two (a best-fit decoder of a
// sequence, as in the sequence-based heuristics for bin packing); every cut
// keeps within the stages of the program's own patterns. The search over
// orders (and over which way each room is cut and, where it fits either way,
// each piece turned) is late-acceptance hill climbing (Burke & Bykov, "The
// late acceptance hill-climbing heuristic", European Journal of Operational
// Research 258, 2017): it takes an order whose pieces left out cover no more
// area than before, or than some steps before, so that it can cross flat
// ground (the list of steps kept lowered only when the current is lower).
// When it has long found nothing better it starts again from its order
// shaken, as iterated local search does (Lourenço, Martin & Stützle,
// "Iterated local search", Handbook of Metaheuristics, 2003). The search can
// be taken up again where it stopped.
class SheetPacking {
 public:
  SheetPacking(const std::vector<PieceKind>& kinds, const std::vector<int>& pieces,
               const std::vector<SequenceSheet>& sheets, const SequenceRules& rules);
  ~SheetPacking();
  // Tries up to `tries` more orders, asking `stop` before each; true once
  // an order gives every piece a place.
  bool Go(int tries, std::mt19937& random, const std::function<bool()>& stop = {});
  // The layouts of the order found, one per sheet (some may be empty).
  std::vector<SheetPlan> Plans() const;

 private:
  struct Search;
  std::unique_ptr<Search> search_;
};

}  // namespace pw
