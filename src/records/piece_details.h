#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_image.h"

namespace pw {

// The four edges of a piece as it is entered: the two that run along its
// length and the two along its height. Laid as entered (never turned), L1
// is the bottom edge, L2 the top, W1 the left and W2 the right.
enum class PieceEdge : int { kLength1 = 0, kLength2 = 1, kWidth1 = 2, kWidth2 = 3 };
inline constexpr std::array<PieceEdge, 4> kPieceEdges{PieceEdge::kLength1, PieceEdge::kLength2,
                                                      PieceEdge::kWidth1, PieceEdge::kWidth2};
// "L1", "L2", "W1", "W2".
std::string_view EdgeName(PieceEdge edge);
inline bool IsLengthEdge(PieceEdge edge) {
  return edge == PieceEdge::kLength1 || edge == PieceEdge::kLength2;
}

// What a real job carries per piece size beyond JobData: whether the piece
// keeps its direction (its grain runs along its length, so it is never
// turned), the band on each of its edges, and a part code. Kept beside the
// job file, never in it; all zero bytes is a job without details.
//
// Piece size i (1..48) takes 50 bytes from (i - 1) x 50:
//   0   flags     bit 0: keeps its direction
//   1   4 x string[8]  band of L1, L2, W1, W2 ("" = no band)
//   37  string[12]     part code
class PieceDetails : public ByteImage<2400> {
 public:
  static constexpr int kPieces = 48;
  static constexpr int kBandLength = 8;
  static constexpr int kPartCodeLength = 12;

  bool KeepsDirection(int i) const { return (ByteAt(Base(i)) & kKeepsDirectionBit) != 0; }
  std::string Band(int i, PieceEdge edge) const {
    return StringAt(BandOffset(i, edge), kBandLength);
  }
  std::string PartCode(int i) const { return StringAt(Base(i) + 37, kPartCodeLength); }

  void SetKeepsDirection(int i, bool keeps);
  // The band as BandName leaves it.
  void SetBand(int i, PieceEdge edge, std::string_view band);
  // Blanks at the ends dropped, cut to kPartCodeLength.
  void SetPartCode(int i, std::string_view code);

  // Whether piece size i (whether any) carries a detail.
  bool HasDetails(int i) const;
  bool HasAny() const;
  bool HasBands() const;

  // Exchanges the details of piece sizes i and j (1..48), as
  // JobData::SwapPieces exchanges the sizes.
  void SwapPieces(int i, int j);
  void ClearPiece(int i);

 private:
  static constexpr std::size_t kEntrySize = 50;
  static constexpr std::uint8_t kKeepsDirectionBit = 1;
  static std::size_t Base(int i) { return kEntrySize * Element(i, kPieces); }
  static std::size_t BandOffset(int i, PieceEdge edge) {
    return Base(i) + 1 + 9 * static_cast<std::size_t>(edge);
  }
};

// A band's short name as a job keeps it: blanks at the ends dropped, upper
// case, cut to PieceDetails::kBandLength; "" for none.
std::string BandName(std::string_view text);

}  // namespace pw
