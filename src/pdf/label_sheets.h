#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pdf/paper.h"

namespace pw {

// A sheet of adhesive labels for a page printer: `across` x `down` labels of
// one size at a fixed pitch from the page's top left corner. Millimetres.
struct LabelSheet {
  std::string name;
  Paper paper = Paper::kA4;
  int across = 0;
  int down = 0;
  double width = 0, height = 0;     // of a label
  double pitch_x = 0, pitch_y = 0;  // from one label's corner to the next one's
  double left = 0, top = 0;         // the first label's corner
  int PerSheet() const { return across * down; }
};

// Common stock: 3 x 7 and 3 x 8 and 2 x 7 on A4, 3 x 10, 2 x 10 and 2 x 5 on Letter.
std::span<const LabelSheet> CommonLabelSheets();

// A sheet by its name in the table ("a4-3x7", any letter case), or given
// as ACROSSxDOWN:WIDTHxHEIGHT:PITCHXxPITCHY:LEFTxTOP[:a4|letter] in
// millimetres ("3x7:63.5x38.1:66x38.1:7.2x15.1:a4"). The reason, when it
// is neither or its labels do not fit on the paper, in `problem`.
std::optional<LabelSheet> LabelSheetNamed(std::string_view text, std::string& problem);

}  // namespace pw
