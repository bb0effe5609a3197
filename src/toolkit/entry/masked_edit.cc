/*
 * Edits a value through a mask that mixes input positions with literals; the value holds only the
 * input positions. Edit_Masked draws the field and, in edit mode, lets a MaskedEditor run the line
 * editor on one part after another, turning each ending command into a move between parts or out
 * of the field. Edit_Text, Edit_Phone and Edit_Zip prepare the shared field context and go through
 * the same path. Row, column, colours and justification are read from that context, so it must be
 * set before the call.
 */
#include "toolkit/entry/masked_edit.h"

#include <utility>
#include <vector>

#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/justify_text.h"
#include "toolkit/entry/line_edit.h"
#include "toolkit/entry/mask.h"
#include "toolkit/entry/open_edits.h"
#include "toolkit/entry/status_line.h"

namespace pw {
namespace {

// Works directly on the caller's string. With several parts the value is kept exactly total_
// characters long from Normalise on, because each part is found by its fixed start. The part list
// must not be empty.
class MaskedEditor {
 public:
  MaskedEditor(std::string& value, std::vector<Mask_Part> parts)
      : value_(value),
        parts_(std::move(parts)),
        total_(Total_Length(parts_)),
        blank_(static_cast<std::size_t>(total_), ' ') {}

  bool MultiPart() const { return parts_.size() > 1; }

  void Normalise() {
    if (!MultiPart()) {
      value_ = value_.substr(0, static_cast<std::size_t>(parts_[0].length));
      Justify_Text(value_, Entry().Field_Context.Pad_Char, parts_[0].length,
                   Entry().Field_Context.Justify);
    } else {
      value_ = value_.substr(0, static_cast<std::size_t>(total_));
      value_.resize(static_cast<std::size_t>(total_), ' ');
    }
  }

  void Draw(bool show_literals) const {
    WritePlainText(Entry().Field_Context.Row, Entry().Field_Context.Col,
                   Masked_Display_Text(Entry().Field_Context.Mask, parts_, value_, show_literals));
  }

  // Returns whether the user altered the value since it was last as given.
  bool Edit(bool confirm_abort, bool clear_on_first_key) {
    // Taken after Normalise, so restoring or aborting brings back a value of the length the parts
    // rely on.
    entry_value_ = value_;
    const std::string& entry_value = entry_value_;
    bool altered = false;
    // The record and the part index are members, with local names here, so that TakeAsEntered can
    // reach the half-typed part while this loop is still waiting for a key.
    Line_Edit_Record& record = record_;
    record.Overflow_Exits = false;
    record.Multi_Part = MultiPart();
    // A cursor-left or backspace left over from an earlier field would otherwise start the first
    // part at its end.
    Tk().current_command = cmd::kNone;
    const std::size_t last = parts_.size() - 1;
    std::size_t& k = part_;  // the part being edited, 0-based here
    k = 0;
    bool left_first_part = false;
    bool done = false;
    while (!done) {
      const Mask_Part& part = parts_[k];
      if (k == last) {
        record.Exit_At_Last = Entry().Field_Context.Exit_At_End;
        record.Start_At_End = false;
      } else {
        // Earlier parts end when their last cell is typed, so typing flows on into the next one.
        // Coming back with cursor-left or backspace puts the cursor at the part's end, and that is
        // why those commands are not reset after the move.
        record.Exit_At_Last = true;
        record.Start_At_End =
            Tk().current_command == cmd::kDeleteLeft || Tk().current_command == cmd::kCursorLeft;
      }
      record.Part_Index = static_cast<int>(k) + 1;
      record.Allowed = Mask_Code_Characters(part.code);
      record.Text = PartText(part);
      // Typing over the whole field is for a field freshly entered: once the
      // user has moved to a later part, coming back to part 1 to correct it
      // must not wipe the other parts.
      if (Edit_Line(Entry().Field_Context.Row, Entry().Field_Context.Col + part.offset, part.length,
                    clear_on_first_key && !left_first_part, record))
        altered = true;
      StorePart(part, record.Text);
      // Storing justifies the part, which may have moved its characters, so the cells are drawn
      // again.
      Draw(true);
      if (k > 0) left_first_part = true;
      // A character as the ending command means the part's last cell was typed. On the last part
      // it becomes a next-field command, which the switch then treats like any other.
      if (Tk().current_command == cmd::kCharacter) {
        if (k != last) {
          ++k;
          Tk().current_command = cmd::kNone;
        } else {
          Tk().current_command = cmd::kNextField;
        }
      }
      switch (Tk().current_command) {
        case cmd::kSelect:
          if (Complete()) {
            done = true;
            Tk().current_command = cmd::kNextField;
          }
          break;
        case cmd::kCursorLeft:
          if (k > 0) {
            --k;
          } else if (Complete()) {
            done = true;
            Tk().current_command = cmd::kPrvFld;
          }
          break;
        case cmd::kCursorRight:
          if (k != last) {
            ++k;
          } else if (Complete()) {
            done = true;
            Tk().current_command = cmd::kNextField;
          }
          break;
        case cmd::kDeleteLeft:
          if (k > 0) {
            --k;
            // The backspace deletes the last character of the part before. The start is 1-based,
            // so the index is start + length - 2: for a part of 3 starting at 4 that is 5, the
            // sixth character.
            value_[static_cast<std::size_t>(parts_[k].start + parts_[k].length - 2)] = ' ';
            altered = true;
            Draw(true);
          }
          break;
        case cmd::kAbort:
          // When the user declines to abort, the loop goes on with the same part.
          if (!confirm_abort || Confirm_Abort()) {
            done = true;
            value_ = entry_value;
            altered = false;
          }
          break;
        case cmd::kRestor:
          value_ = entry_value;
          altered = false;
          Draw(true);
          k = 0;
          left_first_part = false;
          break;
        case cmd::kClear:
          // Also reached when the first key types over a field of several parts: the line editor
          // asks for the clearing, and the waiting key is then typed into part 1. A single part
          // becomes empty rather than blank.
          value_ = MultiPart() ? blank_ : std::string();
          altered = true;
          Draw(true);
          k = 0;
          left_first_part = false;
          break;
        default:
          // A command that does not leave the field, or an incomplete value, brings the user back
          // to the same part.
          if (LeavesField(Tk().current_command) && Complete()) done = true;
          break;
      }
    }
    Tk().text_attribute = Entry().Field_Context.Show_Color;
    Draw(false);
    return altered;
  }

  const std::string& Blank() const { return blank_; }

  // What Enter would leave in the value while an edit runs: the part being
  // typed stored, and the whole kept only when it is complete, else the
  // value the field had. Shows nothing.
  void TakeAsEntered() {
    StorePart(value_, parts_[part_], record_.Text);
    // Completed justifies the parts as it checks them, so it works on a copy that is kept only if
    // it passes.
    std::string entered = value_;
    value_ = Completed(entered) ? entered : entry_value_;
  }

 private:
  std::string PartText(const Mask_Part& part) const { return PartText(value_, part); }
  std::string PartText(const std::string& value, const Mask_Part& part) const {
    if (!MultiPart()) return value;
    return value.substr(static_cast<std::size_t>(part.start - 1),
                        static_cast<std::size_t>(part.length));
  }

  void StorePart(const Mask_Part& part, std::string text) {
    StorePart(value_, part, std::move(text));
  }
  void StorePart(std::string& value, const Mask_Part& part, std::string text) const {
    Justify_Text(text, Entry().Field_Context.Pad_Char, part.length, Entry().Field_Context.Justify);
    if (!MultiPart()) {
      value = text;
      return;
    }
    // Padding to the part's full length keeps the replacement from shifting the parts behind it.
    text.resize(static_cast<std::size_t>(part.length), ' ');
    value.replace(static_cast<std::size_t>(part.start - 1), static_cast<std::size_t>(part.length),
                  text);
  }

  // Whether `value` may leave the field; its parts are stored again, justified.
  bool Completed(std::string& value) const {
    // The comparison is by character order, so an empty value and a run of blanks up to the full
    // length both count as empty. Empty_Allowed alone then decides, without a look at the parts.
    if (value <= blank_) return Entry().Field_Context.Empty_Allowed;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      StorePart(value, parts_[i], PartText(value, parts_[i]));
      // Blank_Part_Allowed counts from 1, hence i + 1; the limit on parts in Parse_Mask keeps the
      // index within the array.
      if (!Part_Complete(PartText(value, parts_[i]), parts_[i].code,
                         Entry().Blank_Part_Allowed[i + 1])) {
        return false;
      }
    }
    return true;
  }

  bool Complete() {
    const bool complete = Completed(value_);
    if (!complete) {
      Display_Message(MessageKind::kTimedNotice, "Incomplete");
    }
    return complete;
  }

  std::string& value_;
  std::vector<Mask_Part> parts_;
  int total_;
  std::string blank_;
  std::string entry_value_;
  Line_Edit_Record record_;
  std::size_t part_ = 0;  // the part being edited, 0-based
};

}  // namespace

bool Edit_Masked(std::string& value, bool confirm_abort, bool clear_on_first_key) {
  Entry().Field_Context.Width = static_cast<int>(Entry().Field_Context.Mask.size());
  if (Tk().Field_Mode == 3) {
    Tk().text_attribute = Entry().Field_Context.Alt_Color;
    WritePlainText(Entry().Field_Context.Row, Entry().Field_Context.Col,
                   std::string(static_cast<std::size_t>(Entry().Field_Context.Width), ' '));
    return false;
  }
  // Mode 1 shows the field in Show_Color, mode 2 in Alt_Color; mode 0 edits it in Edit_Color.
  Tk().text_attribute = Tk().Field_Mode == 1   ? Entry().Field_Context.Show_Color
                        : Tk().Field_Mode == 2 ? Entry().Field_Context.Alt_Color
                                               : Entry().Field_Context.Edit_Color;
  auto parts = Parse_Mask(Entry().Field_Context.Mask);
  if (!parts) {
    const char* const text = "Too many subfields. Read about _Max_Number_of_Subfields.";
    Display_Message(MessageKind::kErrorNotice, text);
    throw ToolkitHalt(text);
  }
  if (parts->empty()) {
    // Nothing can be typed into a mask of literals only; show it and move on.
    WritePlainText(Entry().Field_Context.Row, Entry().Field_Context.Col,
                   Entry().Field_Context.Mask);
    value.clear();
    if (Tk().Field_Mode == 0) Tk().current_command = cmd::kNextField;
    return false;
  }
  MaskedEditor editor(value, std::move(*parts));
  // Several parts need blanks to hold their places, so "no padding" is switched to blank padding
  // for this call. The closing step puts the setting back and turns an all-blank value into the
  // empty one.
  const bool pad_was_none = editor.MultiPart() && Entry().Field_Context.Pad_Char == 'N';
  if (pad_was_none) Entry().Field_Context.Pad_Char = ' ';
  editor.Normalise();
  editor.Draw(Tk().Field_Mode == 0);
  // Gives the value back as the call's end does.
  const auto handed_back = [&] {
    if (!pad_was_none) return;
    Entry().Field_Context.Pad_Char = 'N';
    if (value == editor.Blank()) value.clear();
  };
  bool altered = false;
  if (Tk().Field_Mode == 0) {
    const OpenEdit open([&] {
      editor.TakeAsEntered();
      handed_back();
    });
    altered = editor.Edit(confirm_abort, clear_on_first_key);
  }
  handed_back();
  return altered;
}

void Edit_Text(std::string& value) {
  Entry().Field_Context.Mask = Expand_Compact_Mask(Entry().Field_Context.Mask);
  const std::string entry_value = value;
  Edit_Masked(value, true, true);
  // Compares the values instead of using the editor's result, so a change typed and then taken
  // back does not count.
  Entry().Field_Changed = value != entry_value;
}

void Edit_Phone(std::string& value) {
  // Lets the area code stay wholly blank. The flag is shared by all masked fields, so it must be
  // taken back after the edit.
  Entry().Blank_Part_Allowed[1] = true;
  // Gives three parts of 3, 3 and 4 positions, starting at 1, 4 and 7 of a ten-character value.
  Entry().Field_Context.Mask =
      "(" + Repeat_Code(5, 3) + ") " + Repeat_Code(4, 3) + "-" + Repeat_Code(4, 4);
  Entry().Field_Context.Justify = 0;
  Entry().Field_Context.Pad_Char = 'N';
  Edit_Text(value);
  Entry().Blank_Part_Allowed[1] = false;
}

void Edit_Zip(std::string& value) {
  Entry().Field_Context.Mask = Repeat_Code(4, 5);
  Entry().Field_Context.Justify = 0;
  // With blank padding a short entry is filled out to five characters, and Part_Complete then
  // judges those blanks.
  Entry().Field_Context.Pad_Char = ' ';
  Edit_Text(value);
}

}  // namespace pw
