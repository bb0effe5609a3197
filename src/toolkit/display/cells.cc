/*
 * Reads and writes blocks of character and attribute cells through the toolkit's screen base, and
 * presents the video buffer to the terminal when a write touches it. CopyCells and CopyRectangle
 * do the moving; attribute runs and restores go through CopyCells, so they get its mouse and
 * terminal handling. While the screen base points to an off-screen page, writes there stay unseen
 * until they are copied to video. The cursor setters record their values in the toolkit state
 * first, then pass them on if a terminal exists.
 */
#include "toolkit/display/cells.h"

#include <algorithm>
#include <cstring>

#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

// Overlap test on half-open ranges: a block that ends exactly where the video buffer begins does
// not count.
bool InVideo(const std::uint8_t* p, std::size_t count) {
  const std::uint8_t* begin = Tk().video.data();
  const std::uint8_t* end = begin + Tk().video.size();
  return p < end && p + count > begin;
}

void ShowVideo() {
  Toolkit& tk = Tk();
  if (tk.terminal != nullptr) tk.terminal->Present(tk.video);
}

void ShowCursor() {
  Toolkit& tk = Tk();
  if (tk.terminal != nullptr) tk.terminal->SetCursor(tk.cursor_row, tk.cursor_column, tk.cursor_shape);
}

}  // namespace

CellBuffer Screen() { return {Tk().screen_base, kScreenColumns, kScreenRows}; }

void CopyCells(const std::uint8_t* source, std::uint8_t* destination, std::size_t count) {
  if (count == 0) return;
  bool was_shown = Tk().mouse_cursor_shown;
  HideMouseCursor();
  std::memmove(destination, source, count);
  if (was_shown) ShowMouseCursor();
  if (InVideo(destination, count)) ShowVideo();
}

void CopyRectangle(const CellBuffer& source, int source_row, int source_column,
                   int cells_per_row, int rows, const CellBuffer& destination,
                   int destination_row, int destination_column) {
  // Clip against both buffers so that a box near an edge can never write
  // outside its target.
  int skip_left = std::max({0, 1 - source_column, 1 - destination_column});
  // With source column 1, destination column -1 and 10 cells, skip_left is 2 and at most 8 cells
  // remain, starting at source column 3 and destination column 1.
  int cells = std::min({cells_per_row - skip_left,
                        source.width - (source_column + skip_left) + 1,
                        destination.width - (destination_column + skip_left) + 1});
  if (cells <= 0) return;
  // One move for the whole rectangle: the terminal sees it once.
  bool was_shown = Tk().mouse_cursor_shown;
  HideMouseCursor();
  bool to_video = false;
  for (int i = 0; i < rows; ++i) {
    int sr = source_row + i, dr = destination_row + i;
    // A row outside either buffer is skipped, not the whole copy, so later rows still land in
    // their places.
    if (sr < 1 || sr > source.height || dr < 1 || dr > destination.height) continue;
    std::uint8_t* target = destination.Cell(dr, destination_column + skip_left);
    std::size_t bytes = static_cast<std::size_t>(cells) * 2;
    std::memmove(target, source.Cell(sr, source_column + skip_left), bytes);
    to_video = to_video || InVideo(target, bytes);
  }
  if (was_shown) ShowMouseCursor();
  if (to_video) ShowVideo();
}

void SetAttributeRun(int row, int column, int count, std::uint8_t attribute) {
  CellBuffer screen = Screen();
  if (row < 1 || row > screen.height) return;
  int first = std::max(column, 1);
  int last = std::min(column + count - 1, screen.width);
  if (last < first) return;
  // The end pointer is two bytes past the start of the last cell, so that cell is included.
  // Attributes sit at the odd offsets.
  std::vector<std::uint8_t> cells(screen.Cell(row, first), screen.Cell(row, last) + 2);
  for (std::size_t i = 1; i < cells.size(); i += 2) cells[i] = attribute;
  CopyCells(cells.data(), screen.Cell(row, first), cells.size());
}

SavedLines SaveLines(int first_row, int count) {
  CellBuffer screen = Screen();
  first_row = std::clamp(first_row, 1, screen.height);
  // Asking for more lines than remain saves up to the last row; a count of 0 leaves no bytes,
  // which RestoreLines then passes over.
  count = std::clamp(count, 0, screen.height - first_row + 1);
  SavedLines saved;
  saved.first_row = first_row;
  saved.bytes.assign(screen.Cell(first_row, 1),
                     screen.Cell(first_row, 1) + static_cast<std::size_t>(count) * screen.width * 2);
  return saved;
}

// Writes to the screen base in force now, which must be the page the lines belong to.
void RestoreLines(const SavedLines& saved) {
  CopyCells(saved.bytes.data(), Screen().Cell(saved.first_row, 1), saved.bytes.size());
}

ScreenBytes SaveScreen() {
  ScreenBytes saved;
  std::memcpy(saved.data(), Tk().screen_base, saved.size());
  return saved;
}

void RestoreScreen(const ScreenBytes& saved) { CopyCells(saved.data(), Tk().screen_base, saved.size()); }

void SetCursorPosition(int row, int column) {
  Tk().cursor_row = row;
  Tk().cursor_column = column;
  ShowCursor();
}

void SetCursorShape(CursorShape shape) {
  Tk().cursor_shape = shape;
  ShowCursor();
}

}  // namespace pw
