#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pw::cutlist {

// The edges a cut list's banding code bands, in the order L1, L2, W1, W2
// (the two along the length, the two along the width): counts per side
// ("1L-2W", "2L2W", "2L 1W", "1L"), the edges by name ("L1", "L1 W2",
// "L1,L2"), "all" for the four, or none ("", "none", "no", "0", "-").
// nullopt for anything else. Case and the blanks, "-", "+", ",", ";" and "/"
// between the parts do not matter.
std::optional<std::array<bool, 4>> ParseBandingCode(std::string_view text);

// The band a per-edge field gives: "" for none ("", "no", "none", "n", "0",
// "false", "-"), `marked` for a mark ("yes", "y", "x", "1", "true"), else the
// band's own name as written.
std::string EdgeFieldBand(std::string_view text, std::string_view marked);

// The band of a banding code, or of an edge only marked, when the list names none.
inline constexpr std::string_view kDefaultBand = "EDGE";

}  // namespace pw::cutlist
