/*
 * Date and state entry: each editor fills in the shared field context, then has the masked editor
 * run again on the same value until a rule accepts it, the user aborts or the field is only being
 * drawn. The mask, padding and justification set here stay in the context after the call.
 */
#include "toolkit/entry/date_state_edit.h"

#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/date_state_rules.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/mask.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/open_edits.h"

namespace pw {
namespace {

bool ValidatesOn(int command) {
  return command == cmd::kHotCommand || command == cmd::kExit ||
         (command >= cmd::kPrvFld && command <= cmd::kNextField) ||
         (command >= cmd::kScrollUp && command <= cmd::kPageDown);
}

void EditUntilValid(std::string& value, bool (*valid)(std::string_view), const char* message) {
  const std::string entry_value = value;
  // At a hang-up, Enter on a value that is no date (or state) keeps the old one.
  const OpenEdit open([&] {
    if (Tk().Field_Mode == 0 && !valid(value)) value = entry_value;
  });
  for (;;) {
    Edit_Masked(value, true, true);
    // In the display modes the masked editor only draws, so there is no fresh command to judge and
    // a further pass would have nothing to wait for.
    if (Tk().Field_Mode != 0) break;
    if (Tk().current_command == cmd::kAbort) {
      // A refused entry typed in an earlier pass goes too.
      value = entry_value;
      break;
    }
    if (ValidatesOn(Tk().current_command)) {
      if (valid(value)) break;
      Display_Message(MessageKind::kTimedNotice, message);
    }
  }
  Entry().Field_Changed = value != entry_value;
}

}  // namespace

void Edit_Date(std::string& value) {
  const std::string digits = Repeat_Code(5, 2);
  Entry().Field_Context.Pad_Char = 'N';
  // Right justification turns a lone digit in a two-cell part into a blank and the digit, "5" into
  // " 5", a form that Valid_Date accepts.
  Entry().Field_Context.Justify = 2;
  Entry().Field_Context.Mask = digits + "/" + digits + "/" + digits;
  if (Tk().Field_Mode == 0 && Entry().Field_Context.Prompt.empty())
    Entry().Field_Context.Prompt = " Month/Day/Year";
  EditUntilValid(value, Valid_Date, "Invalid Date!");
}

void Edit_State(std::string& value) {
  Entry().Field_Context.Pad_Char = 'N';
  Entry().Field_Context.Upper_Case = true;
  Entry().Field_Context.Justify = 0;
  Entry().Field_Context.Mask = Repeat_Code(1, 2);
  if (Tk().Field_Mode == 0 && Entry().Field_Context.Prompt.empty())
    Entry().Field_Context.Prompt = " Two letter state code.";
  EditUntilValid(value, Valid_State, "Invalid state code!");
}

}  // namespace pw
