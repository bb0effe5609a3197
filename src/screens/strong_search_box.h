#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/strong_problem.h"
#include "toolkit/display/cells.h"

namespace pw {

inline constexpr char kStrongSearchTitle[] = " Strong search ";
inline constexpr char kStrongSearchEscLine[] = "Esc stops the search, keeping the best so far";

// The lines the box shows for one report.
std::vector<std::string> StrongSearchLines(const StrongProgress& progress);

// The strong search's progress in a framed box in the middle of the screen,
// with Esc to stop it: Watch hands the search its reports, its cancel check
// and its end. The box opens at the first report and the screen under it is
// put back when the search is over (or the box is destroyed).
class StrongSearchBox {
 public:
  StrongSearchBox() = default;
  StrongSearchBox(const StrongSearchBox&) = delete;
  StrongSearchBox& operator=(const StrongSearchBox&) = delete;
  ~StrongSearchBox() { Close(); }

  // Sets the limits' Progress, Cancelled and Finished to this box's: each
  // report is shown and looks for Esc.
  void Watch(StrongLimits& limits);

  void Show(const StrongProgress& progress);
  // Reads the keys typed since the last look without waiting for one: true
  // once Esc was among them (other keys and clicks are dropped).
  bool EscPressed();
  void Close();

 private:
  std::optional<SavedLines> saved_;
  bool stopped_ = false;
};

}  // namespace pw
