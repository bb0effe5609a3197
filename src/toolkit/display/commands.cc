/*
 * Turns keys and mouse clicks into one-byte commands and leaves them in the shared toolkit state.
 * A key goes through the control key or scan code table, a click through its screen position, and
 * the result may then be caught as a hot command or carried out on the spot. One click can be held
 * back in the toolkit state while a key is awaited; the next command read takes it before asking
 * the terminal. Separate functions drain the input without producing commands.
 */
#include "toolkit/display/commands.h"

#include <cctype>

#include "platform/pc_keys.h"
#include "toolkit/display/help_command.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

// Indexed by control character, with 0 for no command: 27 (Esc) gives 11, kExit. Character 17 has
// no entry because KeyCommand sends it to CtrlQCommand first.
std::array<std::uint8_t, 32> DefaultControlKeyTable() {
  std::array<std::uint8_t, 32> table{};
  const std::pair<int, std::uint8_t> entries[] = {{1, 42},  {2, 8},   {3, 77},  {4, 88},  {6, 43},
                                                  {7, 38},  {8, 82},  {9, 84},  {10, 6},  {13, 83},
                                                  {16, 10}, {18, 76}, {19, 87}, {20, 5},  {21, 1},
                                                  {22, 7},  {23, 74}, {25, 3},  {26, 75}, {27, 11}};
  for (auto [key, command] : entries) table[key] = command;
  return table;
}

// Indexed by scan code, with 0 for no command: 59 (F1) gives 6, kHelp. Entries 0 and 4 are reached
// from the grey minus and plus keys. KeyCommand's upper limit of 186 must follow the size of this
// table.
std::array<std::uint8_t, 187> DefaultScanCodeTable() {
  std::array<std::uint8_t, 187> table{};
  const std::pair<int, std::uint8_t> entries[] = {
      {0, 85},  {4, 86},  {15, 29}, {50, 89}, {59, 6},  {60, 9},  {61, 7},  {62, 5},   {63, 4},
      {64, 3},  {65, 8},  {66, 10}, {67, 2},  {68, 1},  {71, 39}, {72, 70}, {73, 76},  {75, 72},
      {77, 73}, {79, 40}, {80, 71}, {81, 77}, {82, 84}, {83, 38}, {94, 41}, {115, 42}, {116, 43}};
  for (auto [scan, command] : entries) table[scan] = command;
  return table;
}

// Indexed by command code, each name six characters wide. The blanks fill codes 19 to 28, so that
// the last name falls on 29, kPrvFld.
std::array<std::string, 30> DefaultCommandNames() {
  return {" None ", "Abort ", " Case ", "Clear ", "ClrEOF", "DelWrd", " Help ", "Ins/Ov",
          "Restor", "BotmLn", " Print", " Exit ", "InsRec", "DelRec", "First ", " Last ",
          " Prev ", " Next ", "Search", "      ", "      ", "      ", "      ", "      ",
          "      ", "      ", "      ", "      ", "      ", "PrvFld"};
}

namespace {

// Next input from the terminal. Clicks are the only events that may be
// pending when no mouse is present: they are dropped.
InputEvent NextInput() {
  Toolkit& tk = Tk();
  for (;;) {
    std::optional<InputEvent> event = tk.terminal->NextEvent(-1);
    // No event from an unlimited wait means the input has ended; the exception leaves the waiting
    // loops, which would otherwise spin.
    if (!event) throw InputClosed();
    if (event->kind == InputEvent::Kind::kMouse && !tk.mouse_present) continue;
    return *event;
  }
}

// A key, keeping any click that comes first for the next command read.
KeyPress NextKey() {
  for (;;) {
    InputEvent event = NextInput();
    if (event.kind == InputEvent::Kind::kKey) return event.key;
    // There is room for one click, so a later one replaces an earlier one.
    Tk().pending_mouse_event = event.mouse;
  }
}

std::uint8_t MouseCommand(const MouseRelease& mouse) {
  Toolkit& tk = Tk();
  if (mouse.row == 25) {
    if (mouse.button == MouseButton::kRight) return cmd::kBotmLn;
    static constexpr std::uint8_t kFirstKey[] = {0, pc_key::kF1, pc_key::kShiftF1, pc_key::kCtrlF1,
                                                 pc_key::kAltF1};
    if (tk.legend_set_shown < 1 || tk.legend_set_shown > 4) return cmd::kNone;
    // Each legend key is 8 columns wide: a click in column 17 gives (17 - 1) / 8 = 2, the third
    // key. It is added to the first scan code of the legend set shown, so the click finds the same
    // table entry as the key. Columns past 80 give 10 or more and are refused.
    int key = (mouse.column - 1) / 8;
    if (key < 0 || key > 9) return cmd::kNone;
    return tk.scan_code_table[kFirstKey[tk.legend_set_shown] + key];
  }
  return mouse.button == MouseButton::kLeft ? cmd::kMouseClick : cmd::kExit;
}

std::uint8_t CtrlQCommand() {
  // The second key counts as a letter in either case or with Ctrl held: S, s and Ctrl-S (19) all
  // go to the start of the field.
  switch (std::toupper(NextKey().character)) {
    case 'S':
    case 19:
      return cmd::kStartOfField;
    case 'D':
    case 4:
      return cmd::kEndOfField;
    case 'Y':
    case 25:
      return cmd::kClrEOF;
    case 'L':
    case 12:
      return cmd::kRestor;
    default:
      return cmd::kNone;
  }
}

std::uint8_t KeyCommand(const KeyPress& key) {
  Toolkit& tk = Tk();
  if (key.character == 0) {
    tk.last_key = key.scan;
    // Scan codes 0 and 4 stand for the pad keys only through the rule below.
    if (key.scan > 186 || key.scan == 0 || key.scan == 4) return cmd::kNone;
    std::uint8_t command = tk.scan_code_table[key.scan];
    // In arrow context 2 the arrows move between fields or within one: kDown is 71, so index 71 -
    // 70 = 1 gives kNextField. The array's order must follow the codes from kUp to kRight.
    if (command >= cmd::kUp && command <= cmd::kRight && tk.arrow_context == 2) {
      static constexpr std::uint8_t kFormArrows[] = {cmd::kPrvFld, cmd::kNextField,
                                                     cmd::kCursorLeft, cmd::kCursorRight};
      command = kFormArrows[command - cmd::kUp];
    }
    return command;
  }
  if (key.character == 17) return CtrlQCommand();
  if (key.character < 32) return tk.control_key_table[key.character];
  if (key.scan == pc_key::kGreyMinus || key.scan == pc_key::kGreyPlus) {
    // Grey minus gives index 0 and grey plus index 4, the two entries refused to ordinary scan
    // codes above. This test must come before the plain character case, or both keys would be
    // typed as text.
    return tk.scan_code_table[key.scan - pc_key::kGreyMinus];
  }
  tk.last_key = key.character;
  return cmd::kCharacter;
}

// Takes the next key as a literal control character. Ctrl-2, 2 and @ stand for character 0, which
// no plain key delivers; a key that is not a control character gives no command.
void ReadLiteral() {
  Toolkit& tk = Tk();
  tk.current_command = cmd::kCharacter;
  KeyPress key = NextKey();
  if (key.character == 0) {
    if (key.scan == pc_key::kCtrl2) {
      tk.last_key = 0;
    } else {
      tk.current_command = cmd::kNone;
    }
  } else if (key.character == '2' || key.character == '@') {
    tk.last_key = 0;
  } else if (key.character < 32) {
    tk.last_key = key.character;
  } else {
    tk.current_command = cmd::kNone;
  }
}

// Hot commands go back to the caller; Help, Print and the literal key are
// carried out here, wherever the user is.
void RunGlobalCommands() {
  Toolkit& tk = Tk();
  std::uint8_t command = tk.current_command;
  // Tested first, so a caller that makes Help or Print a hot command gets it back instead of
  // having it run here.
  if (command < tk.hot_command_set.size() && tk.hot_command_set.test(command)) {
    tk.hot_command = command;
    tk.current_command = cmd::kHotCommand;
  } else if (command == cmd::kHelp) {
    Help();
  } else if (command == cmd::kPrint) {
    if (tk.print_form) tk.print_form();
  } else if (command == cmd::kLiteral) {
    ReadLiteral();
  }
}

}  // namespace

bool LeavesField(int command) {
  return command == cmd::kHotCommand || command == cmd::kExit ||
         (command >= cmd::kPrvFld && command <= cmd::kNextField) ||
         (command >= cmd::kUp && command <= cmd::kPageDown) || command == cmd::kPadMinus ||
         command == cmd::kPadPlus;
}

void ReadCommand() {
  Toolkit& tk = Tk();
  tk.current_command = cmd::kNone;
  if (!tk.pending_mouse_event) {
    InputEvent event = NextInput();
    if (event.kind == InputEvent::Kind::kMouse) {
      tk.pending_mouse_event = event.mouse;
    } else {
      tk.current_command = KeyCommand(event.key);
      RunGlobalCommands();
      return;
    }
  }
  MouseRelease mouse = *tk.pending_mouse_event;
  // Cleared before the command runs, so that the same click is not taken again by a command read
  // inside it.
  tk.pending_mouse_event.reset();
  tk.mouse_row = mouse.row;
  tk.mouse_column = mouse.column;
  tk.current_command = MouseCommand(mouse);
  // A click on a key of the legend stands for pressing that key.
  if (mouse.row == 25 && mouse.button == MouseButton::kLeft) RunGlobalCommands();
}

void WaitForKey() { NextKey(); }

void DiscardWaitingKeys() {
  Toolkit& tk = Tk();
  tk.pending_mouse_event.reset();
  if (tk.terminal == nullptr) return;
  while (tk.terminal->EventWaiting()) {
    if (!tk.terminal->NextEvent(0)) break;
  }
}

bool EscapeTyped() {
  constexpr std::uint8_t kEscapeKey = 27;
  Terminal* terminal = Tk().terminal;
  while (terminal != nullptr && terminal->EventWaiting()) {
    const std::optional<InputEvent> event = terminal->NextEvent(0);
    if (!event) break;
    // Stops at the first Esc and leaves whatever was typed after it waiting; the events before it
    // are lost.
    if (event->kind == InputEvent::Kind::kKey && event->key.character == kEscapeKey) return true;
  }
  return false;
}

void MouseStartup() {
  Toolkit& tk = Tk();
  // Reset first, so that a repeated startup forgets an old click and a mouse that is gone or
  // switched off.
  tk.mouse_present = false;
  tk.mouse_cursor_shown = false;
  tk.pending_mouse_event.reset();
  if (tk.mouse_enabled && tk.terminal != nullptr) tk.mouse_present = tk.terminal->HasMouse();
}

void ShowMouseCursor() {
  if (Tk().mouse_present) Tk().mouse_cursor_shown = true;
}

void HideMouseCursor() { Tk().mouse_cursor_shown = false; }

}  // namespace pw
