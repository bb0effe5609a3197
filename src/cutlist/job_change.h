#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/piece_details.h"
#include "records/records.h"

namespace pw::cutlist {

struct StockSize {
  double length = 0;
  double height = 0;
  int quantity = 0;
};

struct PieceSize {
  double length = 0;
  double height = 0;
  int quantity = 0;
  std::string description;  // PC code page, at most JobData::kDescriptionLength
  // Its details, as PieceDetails keeps them.
  bool keeps_direction = false;
  std::array<std::string, 4> bands{};  // of edges L1, L2, W1, W2; "" for none
  std::string part_code{};

  bool HasDetails() const;
};

// What a cut list changes in a job. The pieces always replace the job's;
// the stock and the settings only when the list (or the user) gave them.
struct JobChange {
  std::vector<PieceSize> pieces;                // at most 48, in the list's order
  std::optional<std::vector<StockSize>> stock;  // at most 6; replaces all six
  std::optional<double> saw_kerf;
  std::optional<double> material_cost;
  std::optional<CostBasisCode> cost_basis;
};

// Makes the change in `job`, leaving its pieces ordered by decreasing area
// and stock size 1 with its longer side first, as the part sizes screen
// leaves them. The pieces' details, when given, become the list's.
void ApplyJobChange(const JobChange& change, JobData& job, PieceDetails* details = nullptr);

}  // namespace pw::cutlist
