#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/terminal.h"
#include "toolkit/display/form_window.h"
#include "toolkit/display/palette.h"
#include "toolkit/entry/entry_state.h"

namespace pw {

// A set of command codes 0..95.
using CommandSet = std::bitset<96>;

// The toolkit's two orderly stops ("Menu buffer overflow." and the like)
// end the program through this; main restores the terminal and exits.
class ToolkitHalt : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The terminal can no longer deliver input (it was closed).
class InputClosed : public std::runtime_error {
 public:
  InputClosed() : std::runtime_error("terminal input closed") {}
};

// Everything the toolkit keeps between calls: the screen, the palette, the
// form window, the keyboard and mouse layer, the message box settings and
// the data-entry state. One instance serves the program; tests reset it.
struct Toolkit {
  Terminal* terminal = nullptr;

  // Screen.
  ScreenBytes video{};
  std::uint8_t* screen_base = nullptr;  // where "the screen" is for all writes
  std::uint8_t text_attribute = 0x07;
  std::uint8_t output_mode = 0;  // 0 screen, 1 printer, 2 disk file, 3 form buffer
  bool hidden_entry = false;
  bool show_control_characters = false;
  std::uint8_t Field_Mode = 0;  // display mode of the data-entry fields
  int cursor_row = 1;
  int cursor_column = 1;
  CursorShape cursor_shape = CursorShape::kBlock;
  CursorShape normal_cursor = CursorShape::kUnderline;
  CursorShape block_cursor = CursorShape::kBlock;

  Palette palette{};
  FormWindow form_window;

  // Keyboard and mouse.
  std::uint8_t current_command = 0;
  std::uint8_t last_key = 0;
  std::uint8_t hot_command = 0;
  CommandSet hot_command_set;
  std::uint8_t arrow_context = 2;
  std::array<std::uint8_t, 32> control_key_table{};
  std::array<std::uint8_t, 187> scan_code_table{};
  std::array<std::string, 30> command_names;
  bool mouse_enabled = true;
  bool mouse_present = false;
  bool mouse_cursor_shown = false;
  std::optional<MouseRelease> pending_mouse_event;
  int mouse_row = 0;  // cell of the last click, 1-based
  int mouse_column = 0;
  int legend_set_shown = 0;  // 1..4, 0 = none
  std::array<std::array<std::uint8_t, 160>, 5> legend_lines{};  // sets 1..4
  std::vector<int> legend_chain;  // non-empty legend sets in cycling order
  // Runs the Print command; installed by form printing.
  std::function<void()> print_form;

  // Message box.
  std::string answer_keys;  // the answers of the choice kinds
  bool status_line_enabled = true;
  int message_line = 25;
  int beep_time = 80;
  int notice_time = 2000;

  // The data-entry layer's fields, editors and choices.
  EntryState entry;
};

// The program's one toolkit state.
Toolkit& Tk();

// Puts every setting back to its initial value, fills the palette from the
// chosen variant and installs the terminal.
void ResetToolkit(Terminal* terminal, PaletteVariant variant = PaletteVariant::kColour);

// The palette's attribute for a colour number 1..128 (0 outside).
std::uint8_t PaletteColour(int number);

}  // namespace pw
