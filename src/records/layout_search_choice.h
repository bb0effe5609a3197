#pragma once

#include <cstdint>
#include <string_view>

#include "records/byte_image.h"

namespace pw {

// Which layout search the runs use. Kept in the program's settings file, so
// that Op.set stays the 27 bytes older copies of the program read; earlier
// copies kept it in a file of its own, which is still read.
inline constexpr std::string_view kLayoutSearchChoiceFile = "Search.set";

enum class LayoutSearch : std::int16_t { kStandard = 0, kStrong = 1 };

inline constexpr int kFewestStrongSeconds = 1;
inline constexpr int kMostStrongSeconds = 60;
inline constexpr int kDefaultStrongSeconds = 10;

// Bytes 0-1: the search as a choice code (0 Standard, 1 Strong); bytes 2-3:
// the strong search's time limit in whole seconds. All zero, as a missing
// file leaves it, means the program's own search.
class LayoutSearchChoice : public ByteImage<4> {
 public:
  LayoutSearch Search() const {
    return Int16At(0) == 1 ? LayoutSearch::kStrong : LayoutSearch::kStandard;
  }
  std::int16_t StrongSeconds() const { return Int16At(2); }

  void SetSearch(LayoutSearch search) { SetInt16At(0, static_cast<std::int16_t>(search)); }
  void SetStrongSeconds(std::int16_t seconds) { SetInt16At(2, seconds); }

  // The limit a run uses: a value no screen lets the user type (0 from a
  // missing file, anything a damaged one holds) gives the default.
  int StrongSecondsToUse() const {
    const int seconds = StrongSeconds();
    return seconds >= kFewestStrongSeconds && seconds <= kMostStrongSeconds ? seconds
                                                                            : kDefaultStrongSeconds;
  }
};

}  // namespace pw
