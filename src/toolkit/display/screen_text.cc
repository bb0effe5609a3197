/*
 * Builds text as character and attribute pairs and copies them to the screen or into the current
 * form line, as the output mode selects. Text past the right edge of the target is cut, and a
 * start position outside it writes nothing. ClearScreen also sets the attribute that later writes
 * use.
 */
#include "toolkit/display/screen_text.h"

#include <algorithm>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

void WritePlainText(int row, int column, std::string_view text) {
  Toolkit& tk = Tk();
  text = text.substr(0, std::min<std::size_t>(text.size(), 80));
  bool show_controls = tk.show_control_characters && tk.Field_Mode != 2 && tk.Field_Mode != 3;
  std::vector<std::uint8_t> cells;
  for (char ch : text) {
    auto c = static_cast<std::uint8_t>(ch);
    std::uint8_t attribute = tk.text_attribute;
    // Masking comes first, so a control character in a hidden entry also shows as a star in the
    // normal attribute.
    if (tk.hidden_entry) {
      c = '*';
    } else if (show_controls && c < 32) {
      // Shown as the letter of its Ctrl key: code 1 becomes 65, 'A'.
      c = static_cast<std::uint8_t>(c + 64);
      attribute = PaletteColour(pal::kControlCharacters);
    }
    cells.push_back(c);
    cells.push_back(attribute);
  }

  if (tk.output_mode == 0) {
    CellBuffer screen = Screen();
    if (!screen.Contains(row, column)) return;
    // Columns count from 1: at column 79 of an 80-column screen two cells are left, which is 4
    // bytes.
    std::size_t room = static_cast<std::size_t>(screen.width - column + 1) * 2;
    CopyCells(cells.data(), screen.Cell(row, column), std::min(cells.size(), room));
    // The cursor goes to the start of the text, not behind it.
    SetCursorPosition(row, column);
    return;
  }
  const FormWindow& window = tk.form_window;
  // Cells of the form line count from 0: column 8 in a window whose left is 5 is cell 3.
  int offset = column - window.left;
  if (window.form_line == nullptr || offset < 0 || offset >= window.width) return;
  std::size_t room = static_cast<std::size_t>(window.width - offset) * 2;
  CopyCells(cells.data(), window.form_line + static_cast<std::size_t>(offset) * 2,
            std::min(cells.size(), room));
}

void ClearScreen(std::uint8_t colour) {
  Toolkit& tk = Tk();
  tk.text_attribute = colour;
  ScreenBytes blank;
  for (std::size_t i = 0; i < blank.size(); i += 2) {
    blank[i] = ' ';
    blank[i + 1] = colour;
  }
  CopyCells(blank.data(), tk.screen_base, blank.size());
}

}  // namespace pw
