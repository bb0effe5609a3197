#include "engine/guillotine_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pw {
namespace {

struct Box {
  double lo[2];  // [0] x, [1] y
  double hi[2];
};

// Splits `boxes` by cuts perpendicular to `axis` (cuts at fixed y for axis
// 1) into the groups whose extents along the axis do not overlap.
std::vector<std::vector<Box>> Split(std::vector<Box> boxes, int axis) {
  std::sort(boxes.begin(), boxes.end(), [axis](const Box& a, const Box& b) { return a.lo[axis] < b.lo[axis]; });
  std::vector<std::vector<Box>> groups;
  double reach = 0;
  for (const Box& b : boxes) {
    const double slack = 1e-9 * std::max(1.0, std::fabs(reach));
    if (groups.empty() || b.lo[axis] >= reach - slack) {
      groups.emplace_back();
      reach = b.hi[axis];
    }
    groups.back().push_back(b);
    reach = std::max(reach, b.hi[axis]);
  }
  return groups;
}

// Stages needed when the next stage cuts perpendicular to `axis`.
int Stages(const std::vector<Box>& boxes, int axis) {
  if (boxes.size() <= 1) return 0;
  const auto groups = Split(boxes, axis);
  if (groups.size() == 1) {
    if (Split(boxes, 1 - axis).size() == 1) return -1;
    const int rest = Stages(boxes, 1 - axis);
    return rest < 0 ? -1 : 1 + rest;
  }
  int deepest = 0;
  for (const auto& g : groups) {
    const int s = Stages(g, 1 - axis);
    if (s < 0) return -1;
    deepest = std::max(deepest, s);
  }
  return 1 + deepest;
}

}  // namespace

int GuillotineStages(const PlacementRecord& layout) {
  std::vector<Box> boxes;
  const int used = layout.UsedSlots();
  for (int n = 1; n <= used; ++n)
    boxes.push_back(Box{{layout.LeftX(n), layout.BottomY(n)}, {layout.RightX(n), layout.TopY(n)}});
  return Stages(boxes, 1);
}

}  // namespace pw
