/*
 * Runs a one-line text editor in a small framed box. Each pass of the loop in Ask_Line draws the
 * box to suit the current text, calls Edit_Line, and then acts on tk.current_command, which also
 * tells the caller how the entry ended. Typing changes only the record; the caller's string is
 * written when the entry is accepted. Borrow and GiveBack enclose the loop, so the shared settings
 * changed for the editor return to the caller's values.
 */
#include "toolkit/entry/ask_file_line.h"

#include <algorithm>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/frame_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/justify_text.h"
#include "toolkit/entry/line_edit.h"

namespace pw {
namespace {

// What the line-input box borrows from its caller and gives back.
struct BorrowedState {
  std::uint8_t text_attribute;
  Field_Context_Record field_context;
  std::uint8_t arrow_context;
  bool resume_cursor;
  int saved_cursor;
  bool status_line_enabled;
};

BorrowedState Borrow() {
  Toolkit& tk = Tk();
  // The values follow the order of BorrowedState's fields, so the two must be changed together.
  return {tk.text_attribute,     Entry().Field_Context, tk.arrow_context,
          Entry().Resume_Cursor, Entry().Saved_Cursor,  tk.status_line_enabled};
}

// current_command is not put back, because it carries the result to the caller.
void GiveBack(const BorrowedState& s) {
  Toolkit& tk = Tk();
  tk.status_line_enabled = s.status_line_enabled;
  Entry().Resume_Cursor = s.resume_cursor;
  Entry().Saved_Cursor = s.saved_cursor;
  tk.arrow_context = s.arrow_context;
  Entry().Field_Context = s.field_context;
  tk.text_attribute = s.text_attribute;
}

struct BoxPlace {
  int row;
  int column;
  int width;
};

BoxDescription LineBox(int width, const std::string& title, const std::string& text) {
  BoxDescription d;
  d.lines = {""};
  d.style = 1;
  d.frame_colour = PaletteColour(pal::kPromptFrame);
  d.text_colour = PaletteColour(pal::kPromptText);
  d.top_title = title;
  d.top_title_colour = PaletteColour(pal::kPromptTitle);
  // The 4 is a frame column and a blank on each side of the text: 50 characters in a box of width
  // 40 widen it to 54, and 80 is the limit.
  d.width = std::min(std::max(width, static_cast<int>(text.size()) + 4), 80);
  return d;
}

BoxPlace PlaceLineBox(int row, int column, int width) {
  Toolkit& tk = Tk();
  BoxPosition at{row, column};
  if (row == 0) at = PlaceBox(false, 3, width, 25, 80, 1, 1, tk.cursor_row, tk.cursor_column, 1);
  // Moves the box left until it ends at column 80: width 54 at column 40 goes to column 27.
  if (at.column + width > 81) at.column = 81 - width;
  // Row 23 is the last one from which three lines fit on a 25-line screen.
  return {std::clamp(at.row, 1, 23), std::max(at.column, 1), width};
}

void DrawLineBox(const BoxPlace& place, const BoxDescription& d, const std::string& text) {
  Box box = BuildBox(d);
  ShowBox(box, {place.row, place.column});
  // The box is built with an empty line and the entry is written over it uncoded, two columns in,
  // past the frame and a blank.
  WritePlainText(place.row + 1, place.column + 2, text);
}

}  // namespace

void Ask_Line(int maximum, int width, int row, int column, const std::string& title, bool restore,
              bool accept_on_hot_key, int justification, std::string& text) {
  Toolkit& tk = Tk();
  const BorrowedState borrowed = Borrow();
  tk.arrow_context = 2;
  if (TextLen(title) > width) width = TextLen(title) + 4;
  width = std::max(width, 5);  // room for at least one character
  Entry().Field_Context.Empty_Allowed = true;
  Entry().Field_Context.Upper_Case = false;
  tk.text_attribute = PaletteColour(pal::kPromptText);
  tk.status_line_enabled = false;
  // With the 4 columns of border, 76 characters are the most that fit across the screen.
  if (maximum + 4 > 80) maximum = 76;

  Line_Edit_Record record;
  record.Overflow_Exits = true;
  record.Start_At_End = false;
  record.Exit_At_Last = true;
  record.Multi_Part = false;
  record.Part_Index = 1;
  record.Allowed.set();
  record.Text = text;
  // Edit_Line is entered anew on each pass, so the cursor's place is carried between passes in
  // Saved_Cursor, counted from 1.
  Entry().Resume_Cursor = true;
  Entry().Saved_Cursor = 1;

  SavedLines covered;
  bool first_pass = true;
  for (bool done = false; !done; first_pass = false) {
    const BoxDescription box = LineBox(width, title, record.Text);
    const BoxPlace place = PlaceLineBox(row, column, box.width);
    // Taken once, before the first drawing; a later pass would save the box itself instead of what
    // it covers.
    if (first_pass) covered = SaveLines(place.row, 3);
    DrawLineBox(place, box, record.Text);
    const int visible = std::min(place.width - 4, maximum);
    Edit_Line(place.row + 1, place.column + 2, visible, first_pass, record);

    const int length = static_cast<int>(record.Text.size());
    switch (tk.current_command) {
      // Text beyond maximum loses its last character. Text that just fills the visible part, with
      // the cursor at its end, gets a blank so that the next pass draws a wider box with a place
      // for the cursor. At width 20, 16 characters are visible; the 16th makes the text 17 long
      // and the box 21 wide.
      case cmd::kCharacter:
        if (length > maximum) {
          record.Text.pop_back();
        } else if (length == visible && Entry().Saved_Cursor == visible && length < maximum) {
          record.Text += ' ';
          ++Entry().Saved_Cursor;
        }
        break;
      case cmd::kClear:
        record.Text.clear();
        Entry().Saved_Cursor = 1;
        break;
      case cmd::kRestor:
        // text still holds the entry as passed in, since it is written only on the way out of the
        // loop.
        record.Text = text;
        Entry().Saved_Cursor = 1;
        break;
      case cmd::kExit:
        done = true;
        break;
      case cmd::kHotCommand:
        done = true;
        if (accept_on_hot_key) {
          Justify_Text(record.Text, 'N', maximum, justification);
          text = record.Text;
        }
        break;
      case cmd::kSelect:
      case cmd::kMouseClick:
        done = true;
        Justify_Text(record.Text, 'N', maximum, justification);
        text = record.Text;
        // A mouse click counts as acceptance, so the caller has a single command to test for.
        tk.current_command = cmd::kSelect;
        break;
      default:
        break;
    }
  }

  // When restore is false the box stays on the screen, but the borrowed settings are given back
  // either way.
  if (restore) RestoreLines(covered);
  GiveBack(borrowed);
}

}  // namespace pw
