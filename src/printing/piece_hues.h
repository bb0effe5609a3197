#pragma once

#include <algorithm>

namespace pw {

// Wherever a sheet is drawn in colour, the pieces of one size share a hue,
// and the sizes take the six hues in turn, so the screen and the paper agree.
enum class PieceHue { kGreen, kCyan, kRed, kMagenta, kBrown, kBlue };
inline constexpr int kPieceHues = 6;

inline PieceHue PieceHueOf(int piece_no) {
  return static_cast<PieceHue>((std::max(piece_no, 1) - 1) % kPieceHues);
}

}  // namespace pw
