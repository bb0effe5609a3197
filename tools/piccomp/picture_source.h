#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pw::piccomp {

// One picture as the source describes it, cells already in code page 437.
struct Picture {
  int number = 0;
  int width = 0;
  int header_lines = 0;
  int body_lines = 0;
  int footer_lines = 0;
  int visible_lines = 0;
  bool clear_screen = false;
  std::uint8_t clear_colour = 0;
  bool shadow = false;
  bool page_indicator = false;
  // (character, colour code) pairs, line after line.
  std::vector<std::uint8_t> cells;
};

struct ParseResult {
  std::vector<Picture> pictures;
  // "LINE: message" for every fault found; empty when the source is good.
  std::vector<std::string> errors;
};

// Reads a picture source (UTF-8 text). The format is described in
// pictures/README.md.
ParseResult ParsePictureSource(std::string_view text);

}  // namespace pw::piccomp
