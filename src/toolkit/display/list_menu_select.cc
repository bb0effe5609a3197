/*
 * Runs the highlight on one page until the menu ends or another page is needed. SelectionLoop
 * reads commands, Step and Move find the next item, and DrawHighlight repaints box and highlight.
 * When it returns kPage, Run calls TurnPage, which only changes first_ or leaves a search result;
 * LayOutPage then clamps and builds the page, and SelectionLoop brings position_ into range. The
 * toolkit's current command is shared throughout: it carries the key to TurnPage and the reason
 * for ending to the caller.
 */
#include <algorithm>
#include <cctype>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/list_menu_page.h"
#include "toolkit/display/message_box.h"

// The highlight, the keys and the mouse of a running list menu.
namespace pw {

namespace {

char FirstCharacterUpper(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\0') {
      ++i;
      continue;
    }
    // A leading blank counts as the first character, so an indented item is not found by its
    // letter. The cast is needed because toupper is undefined for negative values.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  return '\0';
}

}  // namespace

ListMenu::LoopEnd ListMenu::SelectionLoop() {
  Toolkit& tk = Tk();
  if (shown_ == 0) return LoopEnd::kMenu;  // a bar whose first item does not fit
  if (r_.look.help_line_mode == HelpLineMode::kKeyLegend) {
    ShowHelpLine(MenuKeyLegend(r_.look.help_key));
  } else if (r_.look.help_line_mode == HelpLineMode::kFixed && !r_.look.help_lines.empty()) {
    ShowHelpLine(r_.look.help_lines[0]);
  }

  // The position kept from the page before may lie beyond a shorter one: 15 on a page of 10 items
  // becomes 15 % 11 = 4.
  position_ %= shown_ + 1;
  if (position_ <= 0) position_ = 1;
  for (int tries = 1; Skipped(position_); ++tries) {
    // After shown_ steps every position has been tried, so without this limit a page of skipped
    // items would loop forever.
    if (tries > shown_) {
      Display_Message(MessageKind::kErrorNotice,
                      "Error! All menu entries are marked for skipping.");
      return LoopEnd::kMenu;
    }
    position_ = (position_ + 1) % (shown_ + 1);
    if (position_ == 0) position_ = 1;
  }

  // A click may still be pending when the menu starts; if it lies on an item, that item is chosen
  // without reading a command.
  if (tk.current_command == cmd::kMouseClick && MouseTest() == MouseHit::kItem) {
    DrawHighlight();
    tk.current_command = cmd::kSelect;
    return LoopEnd::kMenu;
  }
  DrawHighlight();
  if (r_.select_only) return LoopEnd::kMenu;

  for (;;) {
    ReadCommand();
    std::uint8_t c = tk.current_command;
    // Tested first, so an exit command ends the menu even if it is an arrow or page key.
    if (c < r_.exit_commands.size() && r_.exit_commands.test(c)) return LoopEnd::kMenu;
    // The change is stored in the toolkit too, since TurnPage gets its command from there. A space
    // can therefore never be a hot key or search letter.
    if (c == cmd::kCharacter && tk.last_key == ' ') c = tk.current_command = cmd::kDown;
    switch (c) {
      case cmd::kMouseClick:
        switch (MouseTest()) {
          case MouseHit::kItem:
            DrawHighlight();
            tk.current_command = cmd::kSelect;
            return LoopEnd::kMenu;
          case MouseHit::kOutside:
            tk.current_command = cmd::kMouseClick;
            return LoopEnd::kMenu;
          case MouseHit::kInsideNothing:
            break;
        }
        break;
      case cmd::kExit:
      case cmd::kHotCommand:
      case cmd::kSelect:
        return LoopEnd::kMenu;
      case cmd::kLeft:
      case cmd::kRight:
        if (Move(c)) return LoopEnd::kPage;
        break;
      case cmd::kUp:
        // In a menu of several pages, Up on the top line scrolls instead of wrapping; on the first
        // page TurnPage then changes nothing.
        if (multi_page_ && position_ <= std::min(shown_, columns_)) return LoopEnd::kPage;
        if (Move(c)) return LoopEnd::kPage;
        break;
      case cmd::kDown:
        if (multi_page_ && position_ + std::min(shown_, columns_) > shown_) return LoopEnd::kPage;
        if (Move(c)) return LoopEnd::kPage;
        break;
      case cmd::kPageUp:
      case cmd::kPageDown:
        if (multi_page_) return LoopEnd::kPage;
        break;
      case cmd::kCharacter: {
        if (r_.look.hot_key_mode == HotKeyMode::kLetterSearch) {
          tk.last_key = static_cast<std::uint8_t>(std::toupper(tk.last_key));
          return LoopEnd::kPage;
        }
        char typed = static_cast<char>(tk.last_key);
        // Zero marks positions without a hot letter, so it must not be looked up.
        if (typed == '\0') break;
        // The character as typed is tried before its capital, and the search starts at 1 because
        // entry 0 is unused.
        std::size_t found = hot_letters_.find(typed, 1);
        if (found == std::string::npos) {
          found = hot_letters_.find(static_cast<char>(std::toupper(tk.last_key)), 1);
        }
        if (found != std::string::npos && found <= static_cast<std::size_t>(shown_)) {
          position_ = static_cast<int>(found);
          DrawHighlight();
          tk.current_command = cmd::kSelect;
          return LoopEnd::kMenu;
        }
        break;
      }
      default:
        break;
    }
  }
}

int ListMenu::Step(std::uint8_t command, int p) const {
  int c = std::min(shown_, columns_);
  // f counts the items before the last line. With 11 items in 4 columns it is 8: Up from 2 goes to
  // 10, but from 4 to 8, as 12 does not exist. Down from 8 wraps to 4, Right from 11 to 9 and Left
  // from 9 to 11.
  int f = c * (rows_used_ - 1);
  int column = p % c == 0 ? c : p % c;
  switch (command) {
    case cmd::kLeft: return column == 1 ? std::min(p + c - 1, shown_) : p - 1;
    case cmd::kRight: return column == c ? p + 1 - c : p < shown_ ? p + 1 : f + 1;
    case cmd::kUp: {
      if (p > c) return p - c;
      int q = f + p;
      return q > shown_ ? q - c : q;
    }
    case cmd::kDown: {
      if (p > f) return p - f;
      int q = p + c;
      return q > shown_ ? q - f : q;
    }
    default: return p;
  }
}

bool ListMenu::Move(std::uint8_t command) {
  int c = std::min(shown_, columns_);
  int p = position_;
  for (int tries = 0; tries < shown_; ++tries) {
    p = Step(command, p);
    if (!Skipped(p)) {
      position_ = p;
      DrawHighlight();
      return false;
    }
    int row = (p - 1) / c + 1;
    // A skipped item on the first or last line of a longer menu asks for a page turn, so the
    // search can go on beyond this page.
    if (multi_page_ && (row == 1 || row == rows_used_)) {
      position_ = p;
      return true;
    }
  }
  return false;
}

ListMenu::MouseHit ListMenu::MouseTest() {
  Toolkit& tk = Tk();
  int row = tk.mouse_row - r_.row + 1, column = tk.mouse_column - r_.column + 1;
  if (row < 1 || row > box_.rows || column < 1 || column > box_.width) return MouseHit::kOutside;
  for (int p = 1; p <= shown_; ++p) {
    const CellPlace& cell = cells_[p];
    if (row == cell.row && column >= cell.column && column < cell.column + cell.width &&
        !Skipped(p)) {
      position_ = p;
      return MouseHit::kItem;
    }
  }
  // Clears the click, so a frame, gap or skipped item neither chooses nor closes anything.
  tk.current_command = cmd::kNone;
  return MouseHit::kInsideNothing;
}

void ListMenu::DrawHighlight() {
  Toolkit& tk = Tk();
  // Copying the whole box again wipes the old highlight, which is put on the screen and never into
  // box_. The shadow lies outside the box and is drawn just once.
  ShowBox(box_, {r_.row, r_.column});
  if (tk.form_window.shadow && !shadow_drawn_) {
    DrawShadow();
    shadow_drawn_ = true;
  }
  const CellPlace& cell = cells_[position_];
  int row = r_.row + cell.row - 1, column = r_.column + cell.column - 1;
  SetCursorPosition(row, column);
  SetAttributeRun(row, column, cell.width, r_.look.highlight_colour);
  int item = ItemNumber(first_ + position_ - 1);
  if (r_.look.help_key) {
    tk.form_window.field_index = item;
    tk.form_window.cursor_row = row;
    tk.form_window.cursor_column = column;
    tk.form_window.field_width = cell.width;
  }
  if (r_.look.help_line_mode == HelpLineMode::kPerItem && item >= 1 &&
      item <= static_cast<int>(r_.look.help_lines.size())) {
    ShowHelpLine(r_.look.help_lines[item - 1]);
  }
}

void ListMenu::ShowHelpLine(const std::string& text) {
  Toolkit& tk = Tk();
  int row = 25;
  switch (r_.look.help_line_place) {
    case HelpLinePlace::kAbove: row = r_.row - 1; break;
    case HelpLinePlace::kBelow: row = r_.row + box_.rows; break;
    case HelpLinePlace::kLine1: row = 1; break;
    case HelpLinePlace::kLine25: row = 25; break;
  }
  // A box at row 1 has no line above it, so its help text is not shown.
  if (row < 1 || row > 25) return;
  tk.message_line = row;
  ShowCentredStatus(text);
}

bool ListMenu::TurnPage(std::uint8_t command) {
  int c = std::min(shown_, columns_);
  auto next_page = [&] { return first_ + shown_ - 1 < count_; };
  auto skipped_after = [&](int first) {
    // Tells whether the unchanged page position would land on a skipped item if the page began at
    // first.
    int n = first + position_ - 1;
    return n >= 1 && n < static_cast<int>(r_.skip_set.size()) && r_.skip_set.test(n);
  };
  switch (command) {
    case cmd::kDown:
      if (!next_page()) return false;
      do {
        // Scrolls by one line of items while position_ stays, so the highlight keeps its place on
        // the screen and the items move under it.
        first_ += c;
      } while (skipped_after(first_) && first_ + capacity_ - 1 < count_);
      return true;
    case cmd::kUp:
      if (first_ <= 1) return false;
      do {
        first_ = std::max(1, first_ - c);
      } while (skipped_after(first_) && first_ > 1);
      return true;
    case cmd::kPageDown:
      if (!next_page()) return false;
      // May overshoot: with 50 items and 20 a page, 25 becomes 45, which LayOutPage clamps to 41.
      first_ += capacity_;
      return true;
    case cmd::kPageUp:
      first_ = std::max(1, first_ - capacity_);
      return true;
    case cmd::kCharacter:
      if (r_.look.hot_key_mode != HotKeyMode::kLetterSearch) return false;
      LetterSearch(static_cast<char>(Tk().last_key));
      return true;
    default: return false;
  }
}

void ListMenu::LetterSearch(char key) {
  int selection = first_ + position_ - 1;
  // Trying the next item first lets repeated presses walk through a group. In Adam, Bach, Berg,
  // Cage, B goes from Bach to Berg; pressed again, it finds no B next and the search from the top
  // returns to Bach.
  if (selection < count_ && FirstCharacterUpper(ItemText(selection + 1)) == key) {
    ++selection;
  } else {
    for (int n = 1; n <= count_; ++n) {
      // A skipped item ends the search; the highlight then moves past it.
      bool skipped = n < static_cast<int>(r_.skip_set.size()) && r_.skip_set.test(n);
      if (skipped || FirstCharacterUpper(ItemText(n)) == key) {
        selection = n;
        break;
      }
    }
  }
  // A hit on the current page moves just the highlight; otherwise the page is made to start at the
  // hit.
  if (selection < first_ || selection > first_ + shown_ - 1) first_ = selection;
  pending_selection_ = selection;
}

}  // namespace pw
