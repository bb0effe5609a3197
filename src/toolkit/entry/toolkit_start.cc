#include "toolkit/entry/toolkit_start.h"

#include <bitset>
#include <cstdlib>
#include <string>

#include "platform/terminal_restore.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/form_print.h"
#include "toolkit/display/form_print_output.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/key_legend.h"
#include "toolkit/display/printer_notice.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/ask_file_name.h"
#include "toolkit/entry/file_select_path.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

// What the screen looked like before the toolkit took it over. A terminal
// cannot be asked for its colours or cursor; its defaults are what the user
// had: white on black and the terminal's own (underline-like) cursor.
struct StartState {
  bool running = false;
  bool exit_handler_installed = false;
  std::uint8_t attribute = 0x07;
  CursorShape cursor = CursorShape::kUnderline;
};

StartState& Start() {
  static StartState state;
  return state;
}

void ExitHandler() { Toolkit_Exit(); }

// While the printer keeps the program waiting, Esc gives the printout up and
// a hang-up or SIGTERM ends the program as anywhere else.
std::string EscapeStopsPrinting() {
  return EscapeTyped() ? std::string(kPrintingStoppedWithEsc) : std::string();
}

}  // namespace

PaletteVariant Select_Video_Mode(const Terminal& terminal) {
  if (Preferred_Mode == 3) return PaletteVariant::kColour;
  if (Preferred_Mode == 2) return PaletteVariant::kBlackAndWhite;
  return terminal.HasColour() ? PaletteVariant::kColour : PaletteVariant::kBlackAndWhite;
}

bool Ask_Print_File_Name(std::string& name) {
  bool existed = false;
  Ask_File_Name(40, 0, 0, "Destination File", "TXT", true, true, false, true, existed, name);
  return Tk().current_command == cmd::kSelect;
}

void Toolkit_Startup(Terminal& terminal, PrinterPort* printer) {
  StartState& start = Start();
  if (!start.exit_handler_installed) {
    // Runs after main when the program ends through exit(); the terminal's
    // own restore was armed before and so runs after this one.
    std::atexit(ExitHandler);
    start.exit_handler_installed = true;
  }
  start.attribute = 0x07;
  start.cursor = CursorShape::kUnderline;

  ResetToolkit(&terminal, Select_Video_Mode(terminal));
  Toolkit& tk = Tk();
  tk.text_attribute = start.attribute;

  Reset_Print_Settings();
  Print_Settings_Record& print = Print_Settings();
  print.printer = printer;
  if (printer != nullptr) printer->CheckWhileWaiting(EscapeStopsPrinting);
  print.ask_destination_file = Ask_Print_File_Name;
  Set_Destination_Screen();
  Install_Form_Printing();

  tk.normal_cursor = CursorShape::kUnderline;
  tk.block_cursor = CursorShape::kBlock;
  SetCursorShape(tk.block_cursor);
  tk.form_window.status_normal_colour = PaletteColour(pal::kStatusNormal);
  tk.form_window.status_highlight_colour = PaletteColour(pal::kStatusHighlight);
  MouseStartup();
  Reset_Pop_Up();
  BuildKeyLegends(std::bitset<5>{}.set(2).set(3).set(4));
  start.running = true;
}

void Toolkit_Exit() {
  StartState& start = Start();
  if (!start.running) return;
  start.running = false;
  Toolkit& tk = Tk();
  if (tk.mouse_present) {
    HideMouseCursor();
    tk.mouse_present = false;
    tk.pending_mouse_event.reset();
  }
  Set_Destination_Screen();
  tk.output_mode = 0;
  if (Print_Settings().printer != nullptr) Print_Settings().printer->CheckWhileWaiting({});
  if (tk.terminal != nullptr) {
    ClearScreen(start.attribute);
    SetCursorPosition(1, 1);
    SetCursorShape(start.cursor);
  }
  tk.text_attribute = start.attribute;
  terminal_restore::RestoreNow();
  tk.terminal = nullptr;
}

}  // namespace pw
