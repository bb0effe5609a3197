/*
 * Edits the fixed 50-byte entries that hold each piece size's direction flag, bands and part code.
 * Text is normalised on the way in and its field zeroed first, which lets the queries find details
 * by looking for non-zero bytes. Piece numbers pass through Base, which throws outside 1..48.
 */
#include "records/piece_details.h"

#include <algorithm>

namespace pw {
namespace {

std::string_view WithoutEndBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string_view EdgeName(PieceEdge edge) {
  static constexpr std::string_view kNames[] = {"L1", "L2", "W1", "W2"};
  return kNames[static_cast<int>(edge)];
}

// Blanks are trimmed twice because the cut can expose a new one: "white a edge" is cut to "white a
// " and ends as "WHITE A". Only the letters a to z are raised.
std::string BandName(std::string_view text) {
  std::string name(WithoutEndBlanks(text).substr(0, PieceDetails::kBandLength));
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::string(WithoutEndBlanks(name));
}

void PieceDetails::SetKeepsDirection(int i, bool keeps) {
  // The other flag bits are read first and written back unchanged.
  const std::uint8_t flags = ByteAt(Base(i));
  SetByteAt(Base(i), static_cast<std::uint8_t>(keeps ? flags | kKeepsDirectionBit
                                                     : flags & ~kKeepsDirectionBit));
}

// A string is cleared before it is written, so that no byte of an earlier
// value stays behind a shorter one and equal details are equal records.
void PieceDetails::SetBand(int i, PieceEdge edge, std::string_view band) {
  // For piece 2 and edge W1 this is 50 + 1 + 9 x 2 = 69, the band's length byte.
  const std::size_t at = BandOffset(i, edge);
  std::fill_n(Bytes().begin() + static_cast<std::ptrdiff_t>(at), kBandLength + 1, std::uint8_t{0});
  SetStringAt(at, kBandLength, BandName(band));
}

void PieceDetails::SetPartCode(int i, std::string_view code) {
  // The same offset as in PartCode: one flag byte and four bands of nine bytes come before it.
  const std::size_t at = Base(i) + 37;
  std::fill_n(Bytes().begin() + static_cast<std::ptrdiff_t>(at), kPartCodeLength + 1,
              std::uint8_t{0});
  const std::string_view trimmed = WithoutEndBlanks(code);
  SetStringAt(at, kPartCodeLength, WithoutEndBlanks(trimmed.substr(0, kPartCodeLength)));
}

bool PieceDetails::HasDetails(int i) const {
  const auto from = Bytes().begin() + static_cast<std::ptrdiff_t>(Base(i));
  return std::any_of(from, from + kEntrySize, [](std::uint8_t b) { return b != 0; });
}

bool PieceDetails::HasAny() const {
  return std::any_of(Bytes().begin(), Bytes().end(), [](std::uint8_t b) { return b != 0; });
}

bool PieceDetails::HasBands() const {
  // Asks for each band by itself, since a piece with only a flag or part code makes HasAny true
  // without having a band.
  for (int i = 1; i <= kPieces; ++i)
    for (PieceEdge e : kPieceEdges)
      if (!Band(i, e).empty()) return true;
  return false;
}

void PieceDetails::SwapPieces(int i, int j) {
  // swap_ranges needs ranges that do not overlap, and a piece swapped with itself would overlap
  // completely.
  if (i == j) return;
  auto& b = Bytes();
  std::swap_ranges(b.begin() + static_cast<std::ptrdiff_t>(Base(i)),
                   b.begin() + static_cast<std::ptrdiff_t>(Base(i) + kEntrySize),
                   b.begin() + static_cast<std::ptrdiff_t>(Base(j)));
}

void PieceDetails::ClearPiece(int i) {
  std::fill_n(Bytes().begin() + static_cast<std::ptrdiff_t>(Base(i)), kEntrySize, std::uint8_t{0});
}

}  // namespace pw
