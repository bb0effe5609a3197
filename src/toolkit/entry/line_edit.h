#pragma once

#include <string>

#include "toolkit/entry/field_context.h"

namespace pw {

// One run of characters being edited on one row; the caller owns it.
struct Line_Edit_Record {
  // An insertion past the maximum ends the edit and leaves the longer text;
  // otherwise the text is cut back to the maximum.
  bool Overflow_Exits = false;
  bool Start_At_End = false;
  bool Exit_At_Last = false;  // typing on the last position ends the edit
  bool Multi_Part = false;    // the type-over of the first key is the caller's
  int Part_Index = 1;
  Char_Set Allowed;
  std::string Text;
};

// Edits record.Text in the cells column .. column + maximum - 1 of row; the
// caller has drawn it. Returns with the ending command in the current
// command and the final cursor position in Saved_Cursor. True when a key
// altered the text (moving the cursor over it alters nothing).
bool Edit_Line(int row, int column, int maximum, bool clear_on_first_key, Line_Edit_Record& record);

}  // namespace pw
