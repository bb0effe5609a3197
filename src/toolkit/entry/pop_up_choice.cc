/*
 * Shows or edits a field whose value is the number of one text in a backslash-separated list.
 * Pop_Up_Choice splits the list, brings the value into range and then blanks, draws or edits the
 * field according to Field_Mode. Editing loops over commands that come either from a list menu or
 * from single keys, and leaves in current_command how the field was left. Settings travel through
 * the shared Entry() and Tk() state, so the caller fills in the field context and hot letters
 * before each call; the hot letters are cleared on return.
 */
#include "toolkit/entry/pop_up_choice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/list_menu.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/open_edits.h"
#include "toolkit/entry/status_line.h"

namespace pw {
namespace {

// A list longer than this gets the page indicator as its bottom title.
constexpr int kMostVisibleChoices = 22;

std::string Default_Prompt() {
  return " " + kToggle + "Space Bar" + kToggle + "-Next item    " + kToggle + "Alt-M" + kToggle +
         "-Automatic menus";
}

// Gives one more choice than there are separators, so the result is never empty and its size can
// be used as a divisor.
std::vector<std::string> Split_Choices(const std::string& list) {
  std::vector<std::string> choices(1);
  for (char c : list) {
    if (c == '\\') {
      choices.emplace_back();
    } else {
      choices.back() += c;
    }
  }
  return choices;
}

void Write_In(std::uint8_t colour, const std::string& text) {
  Tk().text_attribute = colour;
  WritePlainText(Entry().Field_Context.Row, Entry().Field_Context.Col, text);
}

// value_ is a 0-based index that must lie within choices_, as Draw uses it unchecked.
class ChoiceField {
 public:
  ChoiceField(std::vector<std::string> choices, int value)
      : choices_(std::move(choices)), value_(value) {}

  int Value() const { return value_; }

  void Draw(std::uint8_t colour) const {
    std::string text = choices_[static_cast<std::size_t>(value_)];
    // Cut or padded to the field's width, so a short choice wipes out the rest of a longer one
    // drawn before it.
    text.resize(static_cast<std::size_t>(std::max(Entry().Field_Context.Width, 0)), ' ');
    Write_In(colour, text);
  }

  void Edit() {
    Toolkit& tk = Tk();
    const int entry_value = value_;
    // Noted before the default goes in, since afterwards Prompt is no longer empty.
    const bool own_prompt = Entry().Field_Context.Prompt.empty();
    if (own_prompt) Entry().Field_Context.Prompt = Default_Prompt();
    SetCursorShape(CursorShape::kHidden);
    // Skipped when the list is about to open with its own key legend in place of the prompt.
    if (!(Entry().Automatic_Menus && own_prompt)) Refresh_Status_Line();
    // Lets Exit close the list for this visit only, while the shared Automatic_Menus setting stays
    // on for later fields.
    bool local_automatic = Entry().Automatic_Menus;
    const int count = static_cast<int>(choices_.size());
    for (bool done = false; !done;) {
      Draw(Entry().Field_Context.Edit_Color);
      if (Entry().Automatic_Menus && local_automatic) {
        RunList(own_prompt);
        if (tk.current_command == cmd::kExit) {
          local_automatic = false;
          // Cleared so that the Exit which closed the list is not also handled below as a command
          // to the field.
          tk.current_command = cmd::kNone;
          Refresh_Status_Line();
        }
      } else {
        SetCursorPosition(Entry().Field_Context.Row,
                          Entry().Field_Context.Col + Entry().Field_Context.Width - 1);
        ReadCommand();
      }
      const int command = tk.current_command;
      switch (command) {
        case cmd::kCharacter: {
          // Keys are raised to upper case, so Hot_Key_Letters must hold capitals to match.
          const char key = static_cast<char>(std::toupper(tk.last_key));
          const auto hot = Entry().Hot_Key_Letters.find(key);
          if (key == ' ') {
            // Wraps round: with three choices, 2 is followed by 0.
            value_ = (value_ + 1) % count;
            if (Entry().Field_Context.Space_Exits) {
              done = true;
              tk.current_command = cmd::kEditCurrentField;
            }
          } else if (hot != std::string::npos) {
            // A letter's position is the number of its choice, so with "NY" the key y gives 1; the
            // remainder keeps a surplus letter in range.
            value_ = static_cast<int>(hot) % count;
            done = true;
            tk.current_command = cmd::kNextField;
          }
          break;
        }
        case cmd::kTogglePopUp:
          // With the list in use this switches the shared setting off. After Exit has closed the
          // list, or when the setting was off, it switches it on and the next pass opens the list.
          if (local_automatic) {
            Entry().Automatic_Menus = !Entry().Automatic_Menus;
            Refresh_Status_Line();
          } else {
            Entry().Automatic_Menus = true;
          }
          local_automatic = Entry().Automatic_Menus;
          break;
        case cmd::kCursorLeft:
          done = true;
          tk.current_command = cmd::kPrvFld;
          break;
        case cmd::kCursorRight:
        case cmd::kSelect:
          done = true;
          tk.current_command = cmd::kNextField;
          break;
        case cmd::kAbort:
          // If the user declines, the loop goes on with the current choice kept.
          if (Confirm_Abort()) {
            value_ = entry_value;
            done = true;
          }
          break;
        case cmd::kRestor:
          // Unlike a confirmed abort, this stays in the field, and the next pass redraws the old
          // choice.
          value_ = entry_value;
          break;
        case cmd::kBotmLn:
          Refresh_Status_Line();
          break;
        default:
          // The keypad's minus and plus do not leave a choice.
          if (LeavesField(command) && command != cmd::kPadMinus && command != cmd::kPadPlus) {
            done = true;
          }
          break;
      }
    }
    // Compares the end with the start, so stepping all the way round to the first choice counts as
    // unchanged.
    Entry().Field_Changed = value_ != entry_value;
    Draw(Entry().Field_Context.Show_Color);
    SetCursorShape(tk.block_cursor);
  }

 private:
  // Runs the list as a menu beside the field and leaves its closing command in current_command for
  // Edit to act on.
  void RunList(bool own_prompt) {
    Toolkit& tk = Tk();
    MenuRequest request;
    request.items = choices_;
    request.item_count = static_cast<int>(choices_.size());
    request.rows = 0;
    request.columns = 1;
    request.restore_screen = true;
    request.look.hot_key_mode = static_cast<HotKeyMode>(Entry().Hot_Key_Mode);
    request.frame_style = 1;
    request.look.fill_character = ' ';
    request.look.frame_colour = PaletteColour(pal::kPopUpFrame);
    request.look.item_colour = PaletteColour(pal::kPopUpItem);
    request.look.highlight_colour = PaletteColour(pal::kPopUpHighlight);
    request.look.hot_letter_colour = PaletteColour(pal::kPopUpHotLetter);
    request.reference_row = Entry().Field_Context.Row;
    request.reference_column = Entry().Field_Context.Col;
    request.gap = Entry().Field_Context.Width;
    if (request.item_count > kMostVisibleChoices) request.bottom_title = kPageIndicatorTitle;
    if (own_prompt) {
      request.look.help_line_mode = HelpLineMode::kKeyLegend;
      request.look.help_line_place = HelpLinePlace::kLine25;
    }
    for (int command : {1, 29, 30, 31, 32, 33, 34, 35, 37, 72, 73, 89})
      request.exit_commands.set(command);
    // The menu counts from 1 and value_ from 0, hence the shift here and back again below.
    request.selection = value_ + 1;
    RunMenu(request);
    // A reference, so the changes below reach the switch in Edit, which takes the two cursor
    // commands as previous and next field.
    std::uint8_t& command = tk.current_command;
    if (tk.arrow_context == 2 && command == cmd::kLeft) command = cmd::kCursorLeft;
    if (tk.arrow_context == 2 && command == cmd::kRight) command = cmd::kCursorRight;
    // After these commands the highlighted item is dropped and value_ stays as it was before the
    // list opened.
    if (command != cmd::kNone && command != cmd::kAbort && command != cmd::kExit &&
        command != cmd::kMouseClick && command != cmd::kTogglePopUp) {
      value_ = request.selection - 1;
    }
  }

  std::vector<std::string> choices_;
  int value_;
};

}  // namespace

void Reset_Pop_Up() {
  Entry().Hot_Key_Letters.clear();
  Entry().Hot_Key_Mode = 0;
}

// The value is written back even when the field is only drawn, so a number outside the list comes
// back wrapped into it.
void Pop_Up_Choice(std::int16_t& value) {
  Toolkit& tk = Tk();
  if (tk.Field_Mode == 3) {
    Write_In(Entry().Field_Context.Alt_Color,
             std::string(static_cast<std::size_t>(std::max(Entry().Field_Context.Width, 0)), ' '));
    Reset_Pop_Up();
    return;
  }
  std::string list = Entry().Field_Context.Mask;
  int working = value;
  // A required field whose list starts with a blank choice cannot be set
  // back to no choice once it has one.
  const bool hide_blank = list.size() >= 2 && list[0] == ' ' && list[1] == '\\' &&
                          !Entry().Field_Context.Empty_Allowed && working > 0;
  if (hide_blank) {
    // Dropping the blank and its separator moves the other choices down by one: in " \A\B", B goes
    // from 2 to 1 and is raised again on the way out.
    list.erase(0, 2);
    --working;
  }
  std::vector<std::string> choices = Split_Choices(list);
  if (static_cast<int>(choices.size()) > Max_Pop_Up_Entries) {
    Display_Message(MessageKind::kErrorNotice, "You must increase Max_Pop_Up_Entries in s-M");
    // The field is passed over as if the user had moved on, with value untouched.
    tk.current_command = cmd::kNextField;
    Entry().Field_Changed = false;
    Reset_Pop_Up();
    return;
  }
  const int count = static_cast<int>(choices.size());
  // The second remainder handles negatives: with three choices, -1 becomes 2, and 5 also becomes
  // 2.
  working = ((working % count) + count) % count;
  ChoiceField field(std::move(choices), working);
  if (tk.Field_Mode == 0) {
    // At a hang-up the choice shown is the one taken.
    const OpenEdit open(
        [&] { value = static_cast<std::int16_t>(field.Value() + (hide_blank ? 1 : 0)); });
    field.Edit();
  } else {
    field.Draw(tk.Field_Mode == 1 ? Entry().Field_Context.Show_Color
                                  : Entry().Field_Context.Alt_Color);
    Entry().Field_Changed = false;
  }
  working = field.Value();
  if (hide_blank) ++working;
  value = static_cast<std::int16_t>(working);
  Reset_Pop_Up();
}

void Edit_Yes_No(std::uint8_t& flag) {
  Entry().Field_Context.Mask = "No\\Yes";
  Entry().Field_Context.Width = 3;
  Entry().Hot_Key_Mode = 1;
  Entry().Hot_Key_Letters = "NY";
  std::int16_t value = flag;
  // Pop_Up_Choice's own OpenEdit is newer and so finishes first, putting the shown choice in value
  // before this one copies it to flag.
  const OpenEdit open([&] { flag = static_cast<std::uint8_t>(value); });
  Pop_Up_Choice(value);
  flag = static_cast<std::uint8_t>(value);
}

}  // namespace pw
