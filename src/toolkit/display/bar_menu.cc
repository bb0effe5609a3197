/*
 * Runs a tree of menus, a bar or list with nested lists, and reports the chosen item. The items
 * stand in tree order with the level in the first byte, so an item's children follow it directly.
 * Run loops over BuildList, which collects one level's entries, and RunLevel, which shows them;
 * the command then leads down, back, sideways or out. Going back or sideways restarts from the
 * first level and walks towards target_, drawing on a hidden page that is copied to the screen at
 * the next level shown there.
 */
#include "toolkit/display/bar_menu.h"

#include <array>
#include <cstring>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"

namespace pw {

namespace {

// position_ counts within one level's list, while highlighted_, target_ and first_child_ are item
// numbers from 1; list_ translates between them.
class BarMenu {
 public:
  explicit BarMenu(BarMenuRequest& request)
      : r_(request), count_(static_cast<int>(request.items.size())) {}
  void Run();

 private:
  int Level(int item) const {
    const std::string& text = r_.items[item - 1];
    return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  }
  bool ItemSkipped(int item) const {
    return item < static_cast<int>(r_.skip_set.size()) && r_.skip_set.test(item);
  }
  int Highlighted(int level) const { return highlighted_[level]; }
  void ResetToBar();
  bool BuildList();
  void RunLevel(bool shown_only);
  void GoDown();
  bool Sideways(std::uint8_t command);
  void DropBack(bool click);
  // On a bar item without a list, left and right come back to Run just while a sideways walk is
  // on.
  bool SidewaysAllowed() const {
    return (level_ == 1 && r_.bar_mode) || (level_ == 0 && walk_ == Walk::kSideways);
  }
  bool Dropping() const {
    return walk_ == Walk::kDroppingBack || walk_ == Walk::kDroppingBackToClick;
  }

  // Why the lists are being walked from the bar without input, or what the
  // level the walk reached carries over into its input.
  enum class Walk {
    kNone,
    kOpeningPath,          // to the item the caller gave
    kDroppingBack,         // to the level above the one Esc closed
    kDroppingBackToClick,  // the same for a click outside, which is then replayed
    kReplayClick,          // the level reached takes that click as its first input
    kSideways,             // to the next bar item's list; stays until another key
  };

  BarMenuRequest& r_;
  int count_;
  ScreenBytes background_{};
  ScreenBytes working_{};
  bool working_used_ = false;

  int level_ = 0;
  std::array<int, 4> position_{1, 1, 1, 1};
  std::array<int, 4> first_shown_{0, 0, 0, 0};
  std::array<int, 4> highlighted_{0, 0, 0, 0};
  std::vector<int> list_;
  SkipSet list_skip_;
  std::vector<int> bar_list_;
  bool found_ = false;
  int first_child_ = 1;
  int target_ = 1;
  Walk walk_ = Walk::kOpeningPath;
  int drop_level_ = 0;
  int reference_row_ = 1;
  int reference_column_ = 1;
  int gap_ = 0;
};

void BarMenu::ResetToBar() {
  level_ = 0;
  first_child_ = 1;
  // The lists that were open are gone from the page: the next interactive
  // level shows it.
  working_ = background_;
  // Makes RunLevel copy the page even if nothing is drawn on it first, which wipes the closed
  // lists.
  working_used_ = true;
  if (r_.bar_row > 0) {
    reference_row_ = r_.bar_row - 1;
    reference_column_ = r_.bar_column;
    gap_ = 0;
  } else {
    reference_row_ = r_.reference_row;
    reference_column_ = r_.reference_column;
    gap_ = r_.gap;
  }
}

// Example: levels 0 1 1 0 1 and target 5. At level 0 the list is items 1 and 4, and position ends
// at 2, since item 4 is the last before the target; found_ stays false. GoDown then sets
// first_child_ to 5, and the next call finds the target at position 1. An empty list means the
// item above has no children.
bool BarMenu::BuildList() {
  list_.clear();
  list_skip_.reset();
  found_ = false;
  int position = 0;
  for (int item = first_child_; item <= count_ && Level(item) >= level_; ++item) {
    if (Level(item) != level_) continue;
    list_.push_back(item);
    int p = static_cast<int>(list_.size());
    if (ItemSkipped(item)) list_skip_.set(p);
    if (item == target_) {
      position = p;
      found_ = true;
    } else if (!found_ && item < target_) {
      position = p;  // the item whose subtree holds the target
    }
  }
  if (level_ == 0) bar_list_ = list_;
  if (position != 0) position_[level_] = position;
  return !list_.empty();
}

void BarMenu::RunLevel(bool shown_only) {
  Toolkit& tk = Tk();
  // A walk stays hidden, except that with show_path_only the final pass after the opening walk
  // goes to the screen.
  bool off_screen = shown_only && !(r_.show_path_only && walk_ != Walk::kOpeningPath);
  if (off_screen) {
    tk.screen_base = working_.data();
    working_used_ = true;
    tk.current_command = cmd::kNone;
  } else {
    tk.screen_base = tk.video.data();
    if (working_used_) CopyCells(working_.data(), tk.video.data(), working_.size());
    working_used_ = false;
    if (walk_ == Walk::kReplayClick && !shown_only) tk.current_command = cmd::kMouseClick;
  }

  bool bar = level_ == 0 && r_.bar_mode;
  MenuRequest m;
  m.items = r_.items;
  m.item_count = static_cast<int>(list_.size());
  m.use_order_table = true;
  m.order_table = list_;
  m.skip_set = list_skip_;
  m.rows = bar ? 1 : r_.list_rows;
  m.columns = bar ? static_cast<int>(list_.size()) : r_.list_columns;
  m.bar_mode = bar;
  m.bar_width = bar ? r_.bar_width : 0;
  m.restore_screen = false;
  m.centre = level_ == 0 && r_.centre_bar;
  m.frame_style = bar ? r_.bar_frame_style : r_.list_frame_style;
  m.reference_row = reference_row_;
  m.reference_column = reference_column_;
  m.gap = gap_;
  m.exit_commands = r_.exit_commands;
  // Makes left and right end RunMenu, so that Run can hand them to Sideways.
  if (SidewaysAllowed()) m.exit_commands.set(cmd::kLeft).set(cmd::kRight);
  if (level_ == 0) {
    m.top_title = r_.top_title;
    m.bottom_title = r_.bottom_title;
  } else {
    if (r_.parent_titles) m.top_title = r_.items[Highlighted(level_ - 1) - 1].substr(1);
    if (r_.bottom_title == kPageIndicatorTitle) m.bottom_title = kPageIndicatorTitle;
  }
  m.select_only = shown_only;
  m.look = r_.look;
  m.first_shown = first_shown_[level_];
  m.selection = position_[level_];
  RunMenu(m);
  position_[level_] = m.selection;
  first_shown_[level_] = m.first_shown;
  // RunMenu answers with a position in list_; this turns it into the item number.
  highlighted_[level_] = list_[m.selection - 1];
  if (!shown_only && walk_ == Walk::kReplayClick) walk_ = Walk::kNone;
}

void BarMenu::GoDown() {
  Toolkit& tk = Tk();
  int previous = level_;
  int item = Highlighted(level_);
  ++level_;
  reference_row_ = tk.cursor_row;
  // A list opened from another list is set 5 columns right of the cursor: 20 gives 25, but 77
  // would give 82 and stays at 77.
  int column = tk.cursor_column + (previous == 0 && r_.bar_mode ? 0 : 5);
  reference_column_ = column >= 80 ? tk.cursor_column : column;
  gap_ = 0;
  first_child_ = item + 1;
  // A fresh descent starts on the first entry; a walk keeps the stored position and target_.
  if (walk_ == Walk::kNone || walk_ == Walk::kReplayClick) {
    position_[level_] = 1;
    first_shown_[level_] = 0;
    target_ = first_child_;
  }
}

bool BarMenu::Sideways(std::uint8_t command) {
  int bars = static_cast<int>(bar_list_.size());
  int p = position_[0];
  for (int steps = 1;; ++steps) {
    // After a full round even the starting item has proved disabled.
    if (steps > bars) {
      Display_Message(MessageKind::kErrorNotice, "All menu entries disabled.");
      return false;
    }
    // Wraps both ways: with 4 bar items, right from 4 gives 1, and left from 1 gives (1 + 4 - 2) %
    // 4 + 1 = 4.
    p = command == cmd::kRight ? p % bars + 1 : (p + bars - 2) % bars + 1;
    if (!ItemSkipped(bar_list_[p - 1])) break;
  }
  int bar_item = bar_list_[p - 1];
  position_[0] = p;
  for (int level = 1; level < 4; ++level) {
    position_[level] = 1;
    first_shown_[level] = 0;
  }
  // Aiming at the first child opens the list; an item without one is its own target and keeps the
  // input on the bar.
  target_ = bar_item < count_ && Level(bar_item + 1) == 1 ? bar_item + 1 : bar_item;
  walk_ = Walk::kSideways;
  ResetToBar();
  return true;
}

void BarMenu::DropBack(bool click) {
  drop_level_ = level_ - 1;
  target_ = Highlighted(drop_level_);
  walk_ = click ? Walk::kDroppingBackToClick : Walk::kDroppingBack;
  ResetToBar();
}

void BarMenu::Run() {
  Toolkit& tk = Tk();
  CursorShape saved_shape = tk.cursor_shape;
  SetCursorShape(CursorShape::kHidden);
  ScreenBytes saved_screen = SaveScreen();
  background_ = r_.background != nullptr ? *r_.background : saved_screen;

  // Brings a number past the end into range: with 5 items, 7 becomes 1, and 6 becomes 0 and then
  // 1.
  int selection = r_.selection % (count_ + 1);
  if (selection == 0) selection = 1;
  // Bounded by count_, so it ends even with every item disabled.
  for (int tries = 0; ItemSkipped(selection) && tries < count_; ++tries) {
    selection = selection % count_ + 1;
  }
  target_ = selection;
  ResetToBar();

  while (count_ > 0) {
    if (!BuildList()) {
      // GoDown has already raised level_, so an empty list means the item one level up has no
      // children and is the choice.
      if (level_ > 0) r_.selection = Highlighted(level_ - 1);
      break;
    }
    bool shown_only = !found_ || Dropping() || walk_ == Walk::kOpeningPath || r_.show_path_only;
    RunLevel(shown_only);
    if (shown_only) {
      if (Dropping() && level_ == drop_level_) {
        walk_ = walk_ == Walk::kDroppingBackToClick ? Walk::kReplayClick : Walk::kNone;
      } else if (walk_ == Walk::kOpeningPath && found_) {
        walk_ = Walk::kNone;
      } else if (r_.show_path_only && found_) {
        break;
      } else {
        GoDown();
      }
      continue;
    }

    std::uint8_t command = tk.current_command;
    bool was_sideways = walk_ == Walk::kSideways;
    bool allowed_sideways = SidewaysAllowed();
    if (was_sideways) walk_ = Walk::kNone;
    // Tested before left and right, so a caller's exit command wins over moving sideways.
    if (command == cmd::kHotCommand ||
        (command < r_.exit_commands.size() && r_.exit_commands.test(command))) {
      r_.selection = Highlighted(level_);
      break;
    }
    if ((command == cmd::kLeft || command == cmd::kRight) && allowed_sideways) {
      if (!Sideways(command)) break;
      continue;
    }
    if (command == cmd::kSelect) {
      GoDown();
    } else if (command == cmd::kExit || command == cmd::kMouseClick) {
      if (level_ == 0) {
        r_.selection = Highlighted(0);
        break;
      }
      DropBack(command == cmd::kMouseClick);
    } else {
      // Other commands rebuild the same list on the same entry, with sideways movement still on.
      if (was_sideways) walk_ = Walk::kSideways;
      target_ = Highlighted(level_);
    }
  }

  // Points drawing back at the screen, since the last level may have gone to working_, which dies
  // with the menu.
  tk.screen_base = tk.video.data();
  if (r_.restore_screen) RestoreScreen(saved_screen);
  SetCursorShape(saved_shape);
}

}  // namespace

void RunBarMenu(BarMenuRequest& request) {
  BarMenu menu(request);
  menu.Run();
}

}  // namespace pw
