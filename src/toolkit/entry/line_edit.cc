/*
 * Edits one run of characters in place on one screen row. Edit_Line sets the cursor shape and runs
 * a LineEditor, which reads one command at a time, changes the caller's record.Text and redraws
 * only the cells affected. The loop ends when a command sets done_, and that command stays in the
 * toolkit's state for the caller to act on. Insert mode, the saved cursor and a key to be typed
 * again live in the entry state, so they carry over from one edit to the next.
 */
#include "toolkit/entry/line_edit.h"

#include <algorithm>
#include <cctype>

#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/status_line.h"

namespace pw {
namespace {

// Bound on the text after an insertion, which holds even when Overflow_Exits lets it grow past the
// field's maximum.
constexpr std::size_t kLongestText = 80;

// Commands that end the edit wherever the cursor stands. Backspace and the cursor keys are not
// among them, as they end it only at an edge, which Carry_Out decides.
bool EndsLineEdit(int command) {
  switch (command) {
    case cmd::kAbort:
    case cmd::kClear:
    case cmd::kRestor:
    case cmd::kSelect:
      return true;
    default:
      return LeavesField(command);
  }
}

CursorShape ShapeForInsertMode() {
  return Entry().Insert_Mode ? CursorShape::kUnderline : CursorShape::kBlock;
}

class LineEditor {
 public:
  // A maximum below 1 is raised to 1, so that the range Start clamps to is never empty.
  LineEditor(int row, int column, int maximum, Line_Edit_Record& record)
      : row_(row), column_(column), maximum_(std::max(maximum, 1)), record_(record) {}

  // A resumed cursor takes precedence over Start_At_End. With 3 characters in a field of 5,
  // Start_At_End gives position 4; with 5 characters it gives 5, the last cell.
  int Start() const {
    const int length = Length();
    int c = 1;
    if (Entry().Resume_Cursor) {
      c = Entry().Saved_Cursor;
    } else if (record_.Start_At_End) {
      c = length < maximum_ ? length + 1 : maximum_;
    }
    // A cursor carried over from another text stays within this one.
    return std::clamp(c, 1, std::min(length + 1, maximum_));
  }

  // Returns whether a key altered the text.
  bool Run(bool clear_on_first_key) {
    c_ = Start();
    bool first_key = true;
    bool altered = false;
    while (!done_) {
      SetCursorPosition(row_, column_ + c_ - 1);
      // The key is still in last_key, so it is carried out again without reading. Clearing
      // first_key keeps Type from seeing another type-over, which would ask for the same key once
      // more without end.
      if (Entry().Refeed_Key) {
        Entry().Refeed_Key = false;
        Tk().current_command = cmd::kCharacter;
        first_key = false;
      } else {
        ReadCommand();
      }
      // Compared key by key: typing the same character over itself does not count as a change, but
      // a change that is later undone by hand does.
      const std::string before = record_.Text;
      refused_ = false;
      Carry_Out(first_key, clear_on_first_key);
      if (record_.Text != before) altered = true;
      // A refused key leaves the field as it found it, so the key after it
      // still types over a field not yet touched.
      if (!refused_) first_key = false;
    }
    Entry().Saved_Cursor = c_;
    return altered;
  }

 private:
  int Length() const { return static_cast<int>(record_.Text.size()); }
  // Positions outside the text count as blank, so loops that skip blanks need their own bound.
  bool BlankAt(int p) const { return p < 1 || p > Length() || record_.Text[p - 1] == ' '; }

  void Carry_Out(bool first_key, bool clear_on_first_key) {
    const int command = Tk().current_command;
    switch (command) {
      case cmd::kCharacter:
        Type(first_key, clear_on_first_key);
        break;
      case cmd::kCase:
        ChangeCase();
        break;
      case cmd::kStartOfField:
        c_ = 1;
        break;
      case cmd::kEndOfField:
        c_ = Length() < maximum_ ? Length() + 1 : maximum_;
        break;
      case cmd::kWordRight:
        c_ = WordRightTarget();
        break;
      case cmd::kWordLeft:
        c_ = WordLeftTarget();
        break;
      case cmd::kDeleteChar:
        Delete(1);
        break;
      case cmd::kDelWrd: {
        // Deletes up to the start of the next word: on the A of "AB CD" the target is 4, three
        // characters go and "CD" remains. A target equal to the cursor means no word follows, so
        // everything to the field's end goes.
        int target = WordRightTarget();
        if (target == c_) target = maximum_ + 1;
        Delete(target - c_);
        break;
      }
      case cmd::kClrEOF:
        Delete(maximum_ - c_ + 1);
        break;
      case cmd::kDeleteLeft:
        if (c_ > 1) {
          --c_;
          // In a later part the caller takes the backspace over into the part before; in part 1
          // there is nothing to delete and the edit goes on.
          Delete(1);
        } else if (record_.Part_Index > 1) {
          done_ = true;
        }
        break;
      case cmd::kInsOv:
        Entry().Insert_Mode = !Entry().Insert_Mode;
        SetCursorShape(ShapeForInsertMode());
        break;
      case cmd::kCursorLeft:
        if (c_ > 1)
          --c_;
        else
          done_ = true;
        break;
      case cmd::kCursorRight:
        // The cursor may stand at most one past the text, so typing never leaves a gap.
        if (c_ >= maximum_)
          done_ = true;
        else if (c_ <= Length())
          ++c_;
        break;
      case cmd::kInsertBlank:
        // Inserts whatever the insert mode is and leaves the cursor where it stands.
        Put(' ', true, false);
        break;
      case cmd::kBotmLn:
        Refresh_Status_Line();
        break;
      default:
        if (EndsLineEdit(command)) done_ = true;
        break;
    }
  }

  void Type(bool first_key, bool clear_on_first_key) {
    char ch = static_cast<char>(Tk().last_key);
    if (Entry().Field_Context.Upper_Case)
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The character is tested here too, so that a forbidden first key does not wipe the field
    // before Put refuses it.
    const bool type_over = first_key && record_.Allowed.test(static_cast<unsigned char>(ch)) &&
                           clear_on_first_key && record_.Part_Index == 1;
    if (type_over && record_.Multi_Part) {
      // The caller clears every part and has this key typed again in part 1.
      Put(ch, Entry().Insert_Mode, true);
      Tk().current_command = cmd::kClear;
      Entry().Refeed_Key = true;
      done_ = true;
      return;
    }
    if (type_over) Delete(maximum_ - c_ + 1);
    Put(ch, Entry().Insert_Mode, true);
  }

  // Goes through Put in overwrite mode, so the cursor moves on even over a character that has no
  // case. In an upper-case field capitals stay as they are.
  void ChangeCase() {
    if (c_ > Length()) return;
    const auto at = static_cast<unsigned char>(record_.Text[c_ - 1]);
    char ch = static_cast<char>(at);
    if (std::islower(at))
      ch = static_cast<char>(std::toupper(at));
    else if (std::isupper(at) && !Entry().Field_Context.Upper_Case)
      ch = static_cast<char>(std::tolower(at));
    Put(ch, false, true);
  }

  // Cuts the output at the field's last cell, so callers may pass text or trailing blanks that run
  // past it.
  void Show(int from_position, const std::string& cells) {
    const int room = maximum_ - from_position + 1;
    if (room <= 0) return;
    WritePlainText(row_, column_ + from_position - 1,
                   cells.substr(0, static_cast<std::size_t>(room)));
  }

  void Put(char ch, bool insert, bool move_on) {
    if (!record_.Allowed.test(static_cast<unsigned char>(ch))) {
      Display_Message(MessageKind::kTimedNotice, " Illegal Character !");
      refused_ = true;
      return;
    }
    std::string& text = record_.Text;
    if (c_ > Length()) {
      text += ch;
      Show(Length(), std::string(1, ch));
    } else if (insert) {
      text.insert(static_cast<std::size_t>(c_ - 1), 1, ch);
      if (text.size() > kLongestText) text.resize(kLongestText);
      // Without Overflow_Exits the last character drops off: X inserted at position 2 of "ABCDE"
      // in a field of 5 leaves "AXBCD".
      if (Length() > maximum_) {
        if (record_.Overflow_Exits)
          done_ = true;
        else
          text.resize(static_cast<std::size_t>(maximum_));
      }
      if (!done_) Show(c_, text.substr(static_cast<std::size_t>(c_ - 1)));
    } else {
      text[c_ - 1] = ch;
      Show(c_, std::string(1, ch));
    }
    if (c_ < maximum_) {
      if (move_on) ++c_;
    } else if (record_.Exit_At_Last) {
      done_ = true;
    }
  }

  // The n blanks after the remaining text wipe the cells it moved out of: deleting 2 at position 2
  // of "ABCDE" writes "DE" and two blanks from there. A count beyond the text's end is harmless,
  // as erase stops at the end.
  void Delete(int n) {
    if (n <= 0) return;
    std::string& text = record_.Text;
    if (c_ <= Length()) text.erase(static_cast<std::size_t>(c_ - 1), static_cast<std::size_t>(n));
    const std::string rest =
        c_ <= Length() ? text.substr(static_cast<std::size_t>(c_ - 1)) : std::string();
    Show(c_, rest + std::string(static_cast<std::size_t>(n), ' '));
  }

  // Gives p itself back when only blanks follow, which callers read as no further word.
  int SkipBlanks(int p) const {
    const int start = p;
    while (BlankAt(p) && p <= Length()) ++p;
    return p <= Length() ? p : start;
  }

  int WordRightTarget() const {
    if (BlankAt(c_)) return SkipBlanks(c_);
    for (int p = c_ + 1; p <= Length(); ++p) {
      if (BlankAt(p)) return SkipBlanks(p);
    }
    return Length() < maximum_ ? Length() + 1 : c_;
  }

  int WordLeftTarget() const {
    int c = c_;
    if (c <= 1) return c;
    // From the first letter of a word, stepping onto the blank before it makes the search find the
    // previous word: in "AB CD", position 5 leads to 4, and 4 leads to 1.
    if (BlankAt(c - 1)) --c;
    int q = c;
    while (BlankAt(q) && q != 1) --q;
    if (q <= 1) return 1;
    do {
      --q;
    } while (!BlankAt(q) && q != 1);
    return BlankAt(q) ? q + 1 : 1;
  }

  int row_;
  int column_;
  int maximum_;
  Line_Edit_Record& record_;
  int c_ = 1;
  bool done_ = false;
  bool refused_ = false;  // the key just carried out was not allowed
};

}  // namespace

bool Edit_Line(int row, int column, int maximum, bool clear_on_first_key,
               Line_Edit_Record& record) {
  const CursorShape noted = Tk().cursor_shape;
  SetCursorShape(ShapeForInsertMode());
  Refresh_Status_Line();
  LineEditor editor(row, column, maximum, record);
  const bool altered = editor.Run(clear_on_first_key);
  SetCursorShape(noted);
  return altered;
}

}  // namespace pw
