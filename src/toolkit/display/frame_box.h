#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/display/cells.h"

namespace pw {

// Frame styles 0..5: none, single, double, double sides, double top and
// bottom, blank (the fill character).
struct FrameChars {
  std::uint8_t horizontal, top_left, bottom_left, top_right, bottom_right, vertical;
};
FrameChars FrameStyle(int style, char fill_character);

struct BoxDescription {
  std::vector<std::string> lines;  // colour-coded
  int style = 1;
  char fill_character = ' ';
  std::uint8_t frame_colour = 0x07;
  std::uint8_t text_colour = 0x07;
  std::string top_title;
  std::string bottom_title;
  std::uint8_t top_title_colour = 0x07;
  std::uint8_t bottom_title_colour = 0x07;
  int width = 0;  // 0: computed
};

// A built box: width x rows cells.
struct Box {
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> cells;
  CellBuffer Buffer() { return {cells.data(), width, rows}; }
};

Box BuildBox(const BoxDescription& description);

struct BoxPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const BoxPosition&, const BoxPosition&) = default;
};

// Where a box of the given size goes: centred in the area, or just below,
// above or beside the reference cell.
BoxPosition PlaceBox(bool centre, int height, int width, int area_height, int area_width,
                     int area_top, int area_left, int reference_row, int reference_column,
                     int gap);

// Copies a built box onto the screen with its top left corner at position.
void ShowBox(Box& box, BoxPosition position);

// Drop shadow of the current form window.
void DrawShadow();

}  // namespace pw
