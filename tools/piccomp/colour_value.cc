/*
 * Turns a colour written in words or as two hex digits into a text screen attribute byte.
 * ParseColourValue evens out case and spacing, tries the text as hex, and otherwise splits it at "
 * on " and looks up both names. The helpers compare with lower case and single spaces, so
 * Normalised has to run before them.
 */
#include "colour_value.h"

#include <array>
#include <cctype>
#include <string>

namespace pw::piccomp {

namespace {

// The sixteen colours of a PC text screen, by their attribute bits.
constexpr std::array<std::string_view, 16> kColourNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",
    "brown",     "light grey", "dark grey",   "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",   "white",
};

// A space is added when the next character arrives, which drops leading and trailing ones: "  Red
// ON blue " gives "red on blue".
std::string Normalised(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::optional<int> ColourNumber(std::string_view name) {
  if (name == "light gray") name = "light grey";
  if (name == "dark gray") name = "dark grey";
  // The position in the table is the colour's number, so its order matters: "red" gives 4.
  for (std::size_t i = 0; i < kColourNames.size(); ++i) {
    if (kColourNames[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Hex(std::string_view text) {
  if (text.starts_with("0x")) text.remove_prefix(2);
  // Exactly two digits after the optional prefix: "1f" and "0x1f" both give 31, "f" gives nothing.
  if (text.size() != 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    value *= 16;
    if (c >= '0' && c <= '9') value += c - '0';
    else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
    else return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<std::uint8_t> ParseColourValue(std::string_view text) {
  const std::string words = Normalised(text);
  if (auto hex = Hex(words)) return hex;
  std::string_view rest = words;
  int blink = 0;
  if (rest.starts_with("blinking ")) {
    blink = 0x80;
    rest.remove_prefix(9);
  }
  const std::size_t on = rest.find(" on ");
  if (on == std::string_view::npos) return std::nullopt;
  const auto fore = ColourNumber(rest.substr(0, on));
  const auto back = ColourNumber(rest.substr(on + 4));
  // The background has bits 4 to 6, since bit 7 is the blinking, so the colours from 8 up cannot
  // be used there.
  if (!fore || !back || *back > 7) return std::nullopt;
  // "blinking yellow on blue" gives 0x80 | 1 << 4 | 14, which is 0x9e.
  return static_cast<std::uint8_t>(blink | (*back << 4) | *fore);
}

}  // namespace pw::piccomp
