#pragma once

#include <span>
#include <string>

#include "toolkit/display/list_menu.h"

namespace pw {

// A tree of menu items in one flat table: the first character of each text is
// its level (the byte 0..3), the rest its caption. Level 0 items form the bar.
struct BarMenuRequest {
  std::span<const std::string> items;
  SkipSet skip_set;  // item numbers
  int list_rows = 0;
  int list_columns = 1;
  bool bar_mode = true;
  int bar_width = 0;
  bool restore_screen = true;
  bool centre_bar = false;
  int bar_frame_style = 4;
  int list_frame_style = 1;
  int bar_row = 1;  // 0: place the bar by the reference
  int bar_column = 1;
  int reference_row = 1;
  int reference_column = 1;
  int gap = 1;
  CommandSet exit_commands;
  std::string top_title;
  std::string bottom_title{kPageIndicatorTitle};
  bool parent_titles = false;
  bool show_path_only = false;
  MenuLook look{.hot_key_mode = HotKeyMode::kFirstCapital,
                .item_colour = 0x74,
                .highlight_colour = 0x4F,
                .top_title_colour = 0x0F,
                .bottom_title_colour = 0x07,
                .help_line_mode = HelpLineMode::kPerItem};
  const ScreenBytes* background = nullptr;  // drawn under the menu; null: the screen
  int selection = 1;                        // in: where to open; out: the choice
};

// Runs the menu from the bar down to the chosen item; reopens the whole path
// to the item given in the selection.
void RunBarMenu(BarMenuRequest& request);

}  // namespace pw
