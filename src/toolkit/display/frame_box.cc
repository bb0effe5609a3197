/*
 * Builds boxes of character and attribute cells in memory, works out where they go on an 80-column
 * screen and copies them there. BuildBox fixes the size first, then writes frame, titles and text
 * into the box's own cells; nothing reaches the screen before ShowBox. PlaceBox is plain
 * arithmetic on 1-based rows and columns. DrawShadow takes its place from the shared form window,
 * so that must already describe the box when it is called.
 */
#include "toolkit/display/frame_box.h"

#include <algorithm>

#include "toolkit/display/coded_text.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

FrameChars FrameStyle(int style, char fill_character) {
  switch (style) {
    case 1: return {0xC4, 0xDA, 0xC0, 0xBF, 0xD9, 0xB3};
    case 2: return {0xCD, 0xC9, 0xC8, 0xBB, 0xBC, 0xBA};
    case 3: return {0xC4, 0xD6, 0xD3, 0xB7, 0xBD, 0xBA};
    case 4: return {0xCD, 0xD5, 0xD4, 0xB8, 0xBE, 0xB3};
    case 5: {
      auto f = static_cast<std::uint8_t>(fill_character);
      return {f, f, f, f, f, f};
    }
    default: return {' ', ' ', ' ', ' ', ' ', ' '};
  }
}

namespace {

void PutCell(Box& box, int row, int column, std::uint8_t character, std::uint8_t attribute) {
  // Cells outside the box are dropped, so a tiny box loses part of its frame and nothing is
  // written past the buffer.
  if (row < 1 || row > box.rows || column < 1 || column > box.width) return;
  std::uint8_t* cell = box.Buffer().Cell(row, column);
  cell[0] = character;
  cell[1] = attribute;
}

void DrawTitle(Box& box, int row, const std::string& title, std::uint8_t colour) {
  int t = TextLen(title);
  // A title that does not fit between the corners with a blank on each side is left out, not cut.
  // In a box 20 wide, a title of 6 fills columns 7 to 14 with its blanks, six frame cells on
  // either side.
  if (t < 1 || t > box.width - 4) return;
  WriteCodedText(box.Buffer(), row, (box.width - t) / 2, 0, ColourSwitch(colour) + " " + title + " ");
}

}  // namespace

Box BuildBox(const BoxDescription& d) {
  bool framed = d.style != 0;
  int margin = framed ? 2 : 0;
  Box box;
  box.width = d.width;
  if (box.width == 0) {
    // Titles count two more for their blanks. A framed box then adds frame and blank on both
    // sides: a longest line of 10 gives width 14.
    int widest = std::max(TextLen(d.top_title) + 2, TextLen(d.bottom_title) + 2);
    for (const std::string& line : d.lines) widest = std::max(widest, TextLen(line));
    box.width = std::max(1, widest) + 2 * margin;
  }
  box.rows = static_cast<int>(d.lines.size()) + margin;
  box.cells.assign(static_cast<std::size_t>(box.width) * box.rows * 2, d.text_colour);

  if (framed) {
    FrameChars f = FrameStyle(d.style, d.fill_character);
    PutCell(box, 1, 1, f.top_left, d.frame_colour);
    PutCell(box, 1, box.width, f.top_right, d.frame_colour);
    PutCell(box, box.rows, 1, f.bottom_left, d.frame_colour);
    PutCell(box, box.rows, box.width, f.bottom_right, d.frame_colour);
    for (int c = 2; c < box.width; ++c) {
      PutCell(box, 1, c, f.horizontal, d.frame_colour);
      PutCell(box, box.rows, c, f.horizontal, d.frame_colour);
    }
    for (int r = 2; r < box.rows; ++r) {
      PutCell(box, r, 1, f.vertical, d.frame_colour);
      PutCell(box, r, box.width, f.vertical, d.frame_colour);
    }
    DrawTitle(box, 1, d.top_title, d.top_title_colour);
    DrawTitle(box, box.rows, d.bottom_title, d.bottom_title_colour);
  }

  CellBuffer buffer = box.Buffer();
  for (std::size_t i = 0; i < d.lines.size(); ++i) {
    int row = static_cast<int>(i) + (framed ? 2 : 1);
    std::string text = framed ? " " + d.lines[i] : d.lines[i];
    WriteCodedText(buffer, row, framed ? 2 : 1, framed ? box.width - 2 : box.width, text);
  }
  return box;
}

BoxPosition PlaceBox(bool centre, int height, int width, int area_height, int area_width,
                     int area_top, int area_left, int reference_row, int reference_column,
                     int gap) {
  // Below is tried first, then above, then beside. With height 6, reference row 18 gives rows
  // 19..24 below; row 20 gives rows 14..19 above. Height 20 at row 12 fits neither way and goes
  // beside.
  int mode = centre ? 3 : reference_row + height <= 24 ? 0 : height < reference_row ? 1 : 2;
  int centred_row = height < area_height ? area_top + (area_height - height) / 2
                    : height > 22        ? 1
                                         : (24 - height) / 2 + 1;
  BoxPosition p;
  if (mode == 3) {
    p.row = centred_row;
    p.column = width < area_width ? area_left + (area_width - width) / 2
               : width > 78       ? 1
                                  : (80 - width) / 2 + 1;
    return p;
  }
  p.column = reference_column + width > 81 ? 81 - width : reference_column;
  switch (mode) {
    case 0: p.row = reference_row + 1; break;
    case 1: p.row = reference_row - height; break;
    default:
      p.row = centred_row;
      // The right side needs the last column to be 80 or less, then the left side is tried. If
      // neither has room, the column clamped above stays and the box may cover the reference cell.
      if (reference_column + gap + width <= 81) {
        p.column = reference_column + gap;
      } else if (width < reference_column) {
        p.column = reference_column - width;
      }
      break;
  }
  return p;
}

void ShowBox(Box& box, BoxPosition position) {
  CopyRectangle(box.Buffer(), 1, 1, box.width, box.rows, Screen(), position.row, position.column);
}

void DrawShadow() {
  const FormWindow& w = Tk().form_window;
  int r = w.top + w.height + w.footer_lines;
  if (r < 25) {
    std::vector<std::uint8_t> line;
    for (int i = 0; i < w.width - 1; ++i) {
      line.push_back(' ');
      line.push_back(0);
    }
    Box shadow{w.width - 1, 1, line};
    if (shadow.width > 0) ShowBox(shadow, {r, w.left + 1});
  } else {
    // Without room for the bottom strip, the right-hand strip ends at the window's last row.
    --r;
  }
  if (w.left + w.width <= 80) {
    for (int row = w.top - w.header_lines + 1; row <= r; ++row) {
      Box cell{1, 1, {' ', 0}};
      ShowBox(cell, {row, w.left + w.width});
    }
  }
}

}  // namespace pw
