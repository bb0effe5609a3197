#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/display/toolkit_state.h"

namespace pw {

// A bottom title that asks for the page indicator (PgUp, PgDn) in its place.
inline constexpr std::string_view kPageIndicatorTitle = "PUD";

// Positions 1..256 of a menu that are shown in the skip colour and that the
// highlight passes over.
using SkipSet = std::bitset<257>;

enum class HotKeyMode : std::uint8_t {
  kNone = 0,
  kFirstCapital = 1,
  kFirstCharacter = 2,
  kDigitLabels = 3,
  kLetterLabels = 4,
  kLetterSearch = 5,
};

enum class HelpLineMode : std::uint8_t { kNone = 0, kKeyLegend = 1, kFixed = 2, kPerItem = 3 };
enum class HelpLinePlace : std::uint8_t { kAbove = 0, kBelow = 1, kLine1 = 2, kLine25 = 3 };

// How a menu looks and what its help line and keys do; a bar menu hands its
// look whole to each of its lists.
struct MenuLook {
  HotKeyMode hot_key_mode = HotKeyMode::kNone;
  int minimum_width = 0;
  char fill_character = ' ';
  std::uint8_t frame_colour = 0x70;
  std::uint8_t item_colour = 0x70;
  std::uint8_t highlight_colour = 0x0F;
  std::uint8_t hot_letter_colour = 0x7F;
  std::uint8_t skip_colour = 0x07;
  std::uint8_t top_title_colour = 0x70;
  std::uint8_t bottom_title_colour = 0x70;
  std::span<const std::string> help_lines{};  // one per item
  HelpLineMode help_line_mode = HelpLineMode::kNone;
  HelpLinePlace help_line_place = HelpLinePlace::kLine25;
  bool help_key = false;
};

// Everything one call of the list menu engine needs. row, column,
// first_shown and selection are in/out.
struct MenuRequest {
  std::span<const std::string> items;  // colour-coded texts
  int item_count = 0;
  // Display position n shows item order_table[n - 1] (1-based item numbers),
  // whose first character is not shown.
  bool use_order_table = false;
  std::vector<int> order_table;
  SkipSet skip_set;
  int rows = 0;  // 0: up to 22, only as many as the first page needs
  int columns = 1;
  bool bar_mode = false;
  int bar_width = 0;
  bool restore_screen = true;
  bool centre = false;
  int frame_style = 1;
  int reference_row = 1;
  int reference_column = 1;
  int gap = 1;
  CommandSet exit_commands;
  std::string top_title;
  std::string bottom_title;  // or kPageIndicatorTitle
  bool select_only = false;
  MenuLook look;
  int row = 0;  // box row; 0 = place the box
  int column = 0;
  int first_shown = 0;  // 0 = the start of the page that holds the selection
  int selection = 1;
};

// Runs the menu; the current command tells why it ended: 83 chosen, 11 Esc
// or right button, 81 a hot command, 36 a click outside, or an exit command.
void RunMenu(MenuRequest& request);

// The key legend text shown by help line mode 1.
std::string MenuKeyLegend(bool help_key);

}  // namespace pw
