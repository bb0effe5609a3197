/*
 * Turns what a cut list writes about banded edges into data: a code for the whole piece becomes
 * four flags, and a single edge's field becomes a band name. The code is stripped of separators
 * and put in upper case, then read left to right in one of two notations. The field is matched
 * against fixed words and otherwise taken as a name.
 */
#include "cutlist/edge_banding.h"

#include <algorithm>
#include <cctype>

#include "cutlist/cut_list_source.h"

namespace pw::cutlist {
namespace {

bool OneOf(const std::string& folded, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), folded) != words.end();
}

// Index of each side's first edge in the order L1, L2, W1, W2; its second edge is the next index.
constexpr int kLength1 = 0, kWidth1 = 2;

}  // namespace

std::optional<std::array<bool, 4>> ParseBandingCode(std::string_view text) {
  std::string code;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '-' || c == '+' || c == ',' || c == ';' || c == '/') continue;
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  std::array<bool, 4> edges{};
  if (code.empty() || code == "NONE" || code == "NO" || code == "0") return edges;
  if (code == "ALL") return std::array<bool, 4>{true, true, true, true};
  // The first character settles the notation for the whole code, so "2L W1", which mixes the two,
  // gives nullopt.
  const bool counts = std::isdigit(static_cast<unsigned char>(code.front())) != 0;
  for (std::size_t at = 0; at < code.size();) {
    if (counts) {
      // A count, then its side: "2L".
      if (at + 1 >= code.size() || (code[at] != '1' && code[at] != '2')) return std::nullopt;
      const char side = code[at + 1];
      if (side != 'L' && side != 'W') return std::nullopt;
      const int first = side == 'L' ? kLength1 : kWidth1;
      edges[first] = true;
      if (code[at] == '2') edges[first + 1] = true;
      at += 2;
    } else {
      // A side, then which of its two edges: "L1"; a side alone is the
      // first of its edges not yet banded ("L L" bands both).
      const char side = code[at];
      if (side != 'L' && side != 'W') return std::nullopt;
      const int first = side == 'L' ? kLength1 : kWidth1;
      // "L2 L" bands L2 and then, as L1 is still free, L1.
      int which = edges[first] ? 1 : 0;
      if (at + 1 < code.size() && (code[at + 1] == '1' || code[at + 1] == '2')) {
        which = code[at + 1] - '1';
        ++at;
      }
      edges[first + which] = true;
      ++at;
    }
  }
  return edges;
}

std::string EdgeFieldBand(std::string_view text, std::string_view marked) {
  const std::string folded = Folded(text);
  if (OneOf(folded, {"", "no", "none", "n", "0", "false", "-"})) return "";
  if (OneOf(folded, {"yes", "y", "x", "1", "true"})) return std::string(marked);
  // Trimmed from the original text, since the folded copy has lost the name's case.
  std::string_view name = text;
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return std::string(name);
}

}  // namespace pw::cutlist
