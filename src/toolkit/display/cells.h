#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/terminal.h"

namespace pw {

// A block of (character, attribute) cells, width cells per row. Rows and
// columns are 1-based.
struct CellBuffer {
  std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;

  std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * 2; }
  bool Contains(int row, int column) const {
    return row >= 1 && row <= height && column >= 1 && column <= width;
  }
  std::uint8_t* Cell(int row, int column) const {
    return data + (static_cast<std::size_t>(row - 1) * width + (column - 1)) * 2;
  }
};

// "The screen" as all writes see it: the video buffer, or the off-screen
// page that the screen base points to while a menu composes.
CellBuffer Screen();

// Moves count bytes; when the destination is the video buffer the terminal
// is shown the result.
void CopyCells(const std::uint8_t* source, std::uint8_t* destination, std::size_t count);

// Copies a rectangle of cells between two buffers, one row at a time; the
// parts that fall outside either buffer are left off.
void CopyRectangle(const CellBuffer& source, int source_row, int source_column,
                   int cells_per_row, int rows, const CellBuffer& destination,
                   int destination_row, int destination_column);

// Replaces the attributes of count screen cells, keeping the characters.
void SetAttributeRun(int row, int column, int count, std::uint8_t attribute);

// Saved copies of screen lines (rows first..first + count - 1).
struct SavedLines {
  int first_row = 1;
  std::vector<std::uint8_t> bytes;
};
SavedLines SaveLines(int first_row, int count);
void RestoreLines(const SavedLines& saved);
ScreenBytes SaveScreen();
void RestoreScreen(const ScreenBytes& saved);

// Text cursor: position (kept even while hidden) and shape.
void SetCursorPosition(int row, int column);
void SetCursorShape(CursorShape shape);

}  // namespace pw
