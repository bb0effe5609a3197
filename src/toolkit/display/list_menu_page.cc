/*
 * Works out the grid of a list menu and builds each page as a box in memory. The constructor fixes
 * item width, columns and page capacity for the whole run; Run then repeats three steps:
 * LayOutPage builds the page, SelectionLoop handles keys and mouse, TurnPage moves the first item
 * shown. Display positions count through the whole menu and page positions from 1 on the current
 * page, tied by display = first_ + page - 1. Selection, first item and box place are written back
 * into the caller's request.
 */
#include "toolkit/display/list_menu_page.h"

#include <algorithm>
#include <cctype>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"

namespace pw {

namespace {

constexpr int kMaxRows = 22;
constexpr int kMaxPageBytes = 2500;

int LeadingBlanks(const std::string& text) {
  std::size_t n = text.find_first_not_of(' ');
  return n == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(n);
}

// Index of the first visible character at or after from (passing colour
// switches), or npos.
std::size_t NextVisible(const std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    // A colour switch is a zero byte and the byte after it; both are passed over.
    if (text[i] == '\0') {
      ++i;
      continue;
    }
    return i;
  }
  return std::string::npos;
}

}  // namespace

ListMenu::ListMenu(MenuRequest& request) : r_(request), framed_(request.frame_style != 0) {
  count_ = std::max(0, std::min(r_.item_count, 256));
  int columns = std::clamp(r_.columns, 1, kMaxRows);
  rows_ = r_.rows == 0 ? kMaxRows : std::min(r_.rows, kMaxRows);

  int w = r_.look.minimum_width;
  for (int n = 1; n <= count_; ++n) w = std::max(w, TextLen(ItemText(n)));
  if (r_.look.hot_key_mode == HotKeyMode::kDigitLabels ||
      r_.look.hot_key_mode == HotKeyMode::kLetterLabels) {
    w += 3;
  }
  int bottom = r_.bottom_title == kPageIndicatorTitle ? 10 : TextLen(r_.bottom_title);
  int t = std::max(TextLen(r_.top_title), bottom);
  // Two cells are added to each item for the blanks between columns. With texts of 10 and three
  // framed columns, w is 12 and the window 38 wide; without a frame the last column drops its
  // blanks, giving 34.
  w = std::max(w, t / columns) + 2;
  width_ = w;

  // Five columns of w 20 would need 102 cells, so 79 / 20 = 3 are kept.
  if (!r_.bar_mode && columns * w + 2 > 80) columns = std::max(1, 79 / w);
  columns_ = std::max(1, std::min(columns, count_));
  window_width_ = r_.bar_mode ? r_.bar_width : framed_ ? columns_ * w + 2 : columns_ * w - 2;
  // A bar counts 256 bytes for each row, so it must ask for 1 to 9 rows: 0 stands for 22 rows, or
  // 5632 bytes, and halts here.
  int line_size = r_.bar_mode ? 256 : (w + 8) * columns_;
  if (rows_ * line_size > kMaxPageBytes) {
    Display_Message(MessageKind::kErrorNotice, "Menu buffer overflow.");
    throw ToolkitHalt("Menu buffer overflow.");
  }

  capacity_ = rows_ * columns_;
  multi_page_ = capacity_ < count_;
  if (!multi_page_) capacity_ = count_;

  // Wraps a selection past the end: with 10 items, 10 stays and 11 becomes 1.
  int selection = count_ == 0 ? 1 : r_.selection % (count_ + 1);
  if (selection == 0) selection = 1;
  r_.selection = selection;
  if (r_.first_shown == 0 && capacity_ > 0) {
    // With 20 items a page, selection 45 gives first item 41 and page position 5.
    r_.first_shown = ((selection - 1) / capacity_) * capacity_ + 1;
  }
  first_ = r_.first_shown;
  position_ = std::max(1, selection - first_ + 1);
}

int ListMenu::ItemNumber(int n) const {
  if (r_.use_order_table && n >= 1 && n <= static_cast<int>(r_.order_table.size())) {
    // Positions beyond the order table fall back to the item of the same number.
    return r_.order_table[n - 1];
  }
  return n;
}

std::string ListMenu::ItemText(int n) const {
  int item = ItemNumber(n);
  if (item < 1 || item > static_cast<int>(r_.items.size())) return "";
  const std::string& text = r_.items[item - 1];
  return r_.use_order_table ? text.substr(std::min<std::size_t>(1, text.size())) : text;
}

bool ListMenu::Skipped(int p) const {
  // The skip set goes by display position, not by the item number from the order table.
  int n = first_ + p - 1;
  return n >= 1 && n < static_cast<int>(r_.skip_set.size()) && r_.skip_set.test(n);
}

bool ListMenu::EndsMenu(std::uint8_t c) const {
  return c == cmd::kExit || c == cmd::kMouseClick || c == cmd::kHotCommand || c == cmd::kSelect ||
         (c < r_.exit_commands.size() && r_.exit_commands.test(c));
}

void ListMenu::Run() {
  // An empty menu has capacity 0, by which LayOutPage would divide.
  if (count_ == 0) return;
  for (;;) {
    LayOutPage();
    LoopEnd end = SelectionLoop();
    r_.selection = first_ + position_ - 1;
    // Stored on each pass, so the caller gets the last state whichever way the menu ends.
    r_.first_shown = first_;
    if (end == LoopEnd::kMenu || r_.select_only || EndsMenu(Tk().current_command)) return;
    TurnPage(Tk().current_command);
  }
}

void ListMenu::LayOutPage() {
  int last_page = ((count_ - 1) / capacity_) * capacity_ + 1;
  // Scrolling and letter search may set first_ too far on. With 50 items and 20 a page it is held
  // to 41 at most.
  first_ = std::clamp(first_, 1, last_page);
  shown_ = std::min(count_ - first_ + 1, capacity_);
  more_above_ = first_ > 1;
  more_below_ = first_ + shown_ - 1 < count_;
  int visible_columns = std::min(shown_, columns_);
  rows_used_ = (shown_ - 1) / visible_columns + 1;
  // With automatic rows, a single page is only as tall as its items need. Pages of a longer menu
  // keep the full height, so a short last page covers the one before.
  window_rows_ = r_.bar_mode ? 1 : (r_.rows == 0 && first_ == 1) ? rows_used_ : rows_;
  if (pending_selection_ != 0) {
    // Must follow the clamp: a search hit on item 45 sets first_ to 45, the clamp makes it 41, and
    // the position becomes 5.
    position_ = pending_selection_ - first_ + 1;
    pending_selection_ = 0;
  }
  BuildPageBox();
}

std::string ListMenu::CellText(int p, bool last_in_line) {
  std::string raw = ItemText(first_ + p - 1);
  HotKeyMode mode = r_.look.hot_key_mode;
  if (mode == HotKeyMode::kDigitLabels || mode == HotKeyMode::kLetterLabels) {
    char base = mode == HotKeyMode::kDigitLabels ? '0' : 'A';
    // Labels count from the page position, so each page starts again at 0 or A. The label is the
    // first visible character and so becomes the hot letter below.
    raw = std::string{static_cast<char>(base + p - 1)} + ": " + raw;
  }
  std::string text = raw;
  char hot = '\0';
  // A skipped item keeps a zero hot letter, so no key can choose it.
  if (Skipped(p)) {
    text = ColourSwitch(r_.look.skip_colour) + raw + ColourSwitch(r_.look.item_colour);
  } else if (mode != HotKeyMode::kNone && mode != HotKeyMode::kLetterSearch) {
    std::size_t from = r_.bar_mode ? static_cast<std::size_t>(LeadingBlanks(raw)) : 0;
    std::size_t at = NextVisible(raw, from);
    // The first capital wins; with none, the first visible character stays the hot letter.
    if (mode == HotKeyMode::kFirstCapital) {
      for (std::size_t i = at; i != std::string::npos; i = NextVisible(raw, i + 1)) {
        if (raw[i] >= 'A' && raw[i] <= 'Z') {
          at = i;
          break;
        }
      }
    }
    if (at != std::string::npos) {
      hot = raw[at];
      text = raw.substr(0, at) + ColourSwitch(r_.look.hot_letter_colour) + raw[at] +
             ColourSwitch(r_.look.item_colour) + raw.substr(at + 1);
    }
  }
  hot_letters_[p] = hot;
  if (!r_.bar_mode) {
    // Padding counts visible characters, as colour switches take bytes but no cells. The last item
    // in a line goes without the two blanks between columns.
    int pad = last_in_line ? width_ - 2 : width_;
    int visible = TextLen(text);
    if (pad > visible) text.append(pad - visible, ' ');
  }
  return text;
}

void ListMenu::BuildGridLines(std::vector<std::string>& lines) {
  int c = std::min(shown_, columns_);
  for (int p = 1; p <= shown_; ++p) {
    int row = (p - 1) / c, k = (p - 1) % c;
    bool last_in_line = k == c - 1 || p == shown_;
    lines[row] += CellText(p, last_in_line);
    // In a frame the cell starts on the blank before the text. With w 12, cells start at columns
    // 2, 14 and 26.
    cells_[p] = {row + 1 + (framed_ ? 1 : 0), 1 + (framed_ ? 1 : 0) + k * width_,
                 framed_ ? width_ : width_ - 2};
  }
}

void ListMenu::BuildBarLine(std::vector<std::string>& lines) {
  std::string& line = lines[0];
  int start = 0;  // 0-based offset of the cell from the box's left edge
  int width = 0;
  for (int p = 1; p <= shown_; ++p) {
    std::string raw = ItemText(first_ + p - 1);
    int lead = LeadingBlanks(raw);
    if (p == 1) {
      start = (framed_ ? 1 : 0) + lead;
    } else {
      // Framed cells include a blank on each side, so they touch; unframed ones lie two apart.
      // "File" and "Edit" get columns 2 and 8, both 6 wide, in a frame, or 1 and 7, both 4 wide,
      // without.
      start += width + (framed_ ? 0 : 2) + lead;
    }
    width = TextLen(raw) - lead + (framed_ ? 2 : 0);
    // The first item that does not fit ends the bar; shown_ may drop to 0, which SelectionLoop
    // checks.
    if (start + width >= 80) {
      shown_ = p - 1;
      break;
    }
    if (p > 1) line += "  ";
    line += CellText(p, false);
    cells_[p] = {framed_ ? 2 : 1, start + 1, width};
  }
}

void ListMenu::BuildPageBox() {
  // Sized before the lines are built, because CellText and the line builders store by page
  // position.
  cells_.assign(static_cast<std::size_t>(capacity_) + 1, CellPlace{});
  hot_letters_.assign(static_cast<std::size_t>(capacity_) + 1, '\0');
  std::vector<std::string> lines(static_cast<std::size_t>(window_rows_));
  if (r_.bar_mode) {
    BuildBarLine(lines);
  } else {
    BuildGridLines(lines);
  }
  BoxDescription d;
  d.lines = lines;
  d.style = r_.frame_style;
  d.fill_character = r_.look.fill_character;
  d.frame_colour = r_.look.frame_colour;
  d.text_colour = r_.look.item_colour;
  d.top_title = r_.top_title;
  d.bottom_title = r_.bottom_title;
  if (r_.bottom_title == kPageIndicatorTitle) {
    d.bottom_title = more_above_ && more_below_ ? "PgUp/PgDn"
                     : more_below_              ? "PgDn"
                     : more_above_              ? "PgUp"
                                                : "";
  }
  d.top_title_colour = r_.look.top_title_colour;
  d.bottom_title_colour = r_.look.bottom_title_colour;
  d.width = std::max(0, window_width_);
  box_ = BuildBox(d);

  // The box is placed once, for the first page; later pages reuse the row and column kept in the
  // request. DrawShadow reads the form window set here.
  if (!placed_) {
    placed_ = true;
    if (r_.row == 0 || r_.centre) {
      BoxPosition at = PlaceBox(r_.centre, box_.rows, box_.width, 24, 80, 1, 1, r_.reference_row,
                                r_.reference_column, r_.gap);
      // A box put right above its reference (the field being edited) goes
      // one row higher when it has a shadow, which would fall on the field.
      if (!r_.centre && Tk().form_window.shadow && at.row + box_.rows == r_.reference_row && at.row > 1) {
        --at.row;
      }
      r_.row = at.row;
      r_.column = at.column;
    }
    FormWindow& window = Tk().form_window;
    window.top = r_.row;
    window.left = r_.column;
    window.width = box_.width;
    window.height = box_.rows;
    window.header_lines = 0;
    window.footer_lines = 0;
    if (r_.bar_mode && box_.width == 80) window.shadow = false;
  }
}

}  // namespace pw
