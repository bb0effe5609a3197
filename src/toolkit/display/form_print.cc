/*
 * Prints the current form window to the printer or a disk file. Print_Form asks for the
 * destination, sets it and calls Print_Current_Form, which turns buffer lines into text and writes
 * them through the output functions. Colours become printer effects, whose current state is kept
 * in effects_on. A failure sets abort_printing, which stops the line loop; the destination then
 * returns to the screen and the covered message line is restored.
 */
#include "toolkit/display/form_print.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/form_print_output.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/shorten_path.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

// Bit e is set while effect e is switched on in the printer. It must follow the codes sent, since
// SetPrinterEffects sends just the differences.
std::uint8_t effects_on = 0;

void SetPrinterEffects(std::uint8_t attribute) {
  const Print_Settings_Record& s = Print_Settings();
  std::uint8_t wanted = s.attribute_effects[attribute];
  // An attribute with no effects of its own takes those of the form window.
  if (wanted == 0) wanted = Tk().form_window.print_effects;
  for (int e = 0; e < 8; ++e) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << e);
    // With effects 3 on and 5 wanted, bit 0 is left alone, the off code of effect 1 and the on
    // code of effect 2 are sent, and effects_on ends as 5.
    if ((wanted & bit) && !(effects_on & bit)) {
      Send_To_Printer(s.effect_on_codes[e]);
      effects_on |= bit;
    } else if (!(wanted & bit) && (effects_on & bit)) {
      Send_To_Printer(s.effect_off_codes[e]);
      effects_on &= static_cast<std::uint8_t>(~bit);
    }
  }
}

void SendInitialisation() {
  Print_Settings_Record& s = Print_Settings();
  const std::string& init = s.printer_initialisation;
  // F and a name mean a file to send, once as long as initialisation_sent stays set. Other text,
  // including a lone F, is sent for every printout.
  if (init.size() >= 2 && init[0] == 'F') {
    if (!s.initialisation_sent) {
      const std::string file = init.substr(1);
      std::vector<std::uint8_t> bytes;
      if (ReadFileBytes(file, bytes) != 0) {
        // The flag stays false here, so the next printout tries the file again.
        Display_Message(MessageKind::kErrorNotice,
                        file + " not found. Printing w/o initialization.");
      } else {
        for (std::uint8_t b : bytes) {
          if (s.abort_printing) break;
          Send_To_Printer(std::string(1, static_cast<char>(b)));
        }
        s.initialisation_sent = true;
      }
    }
  } else {
    Send_To_Printer(init);
  }
  effects_on = 0;
}

std::string TargetText(bool to_printer) {
  const Print_Settings_Record& s = Print_Settings();
  if (to_printer) return "the printer ...";
  std::string name = s.destination_file_name;
  name = Shorten_Path(name, 56);
  return name.substr(0, 55);
}

// One buffer line as it goes to the destination, without its line end.
std::string LineText(const std::uint8_t* cells, int width, bool to_printer, std::uint8_t& attribute) {
  const Print_Settings_Record& s = Print_Settings();
  // The left margin: a window at column 5 gets 4 blanks.
  std::string text(static_cast<std::size_t>(std::max(Tk().form_window.left - 1, 0)), ' ');
  for (int i = 0; i < width; ++i) {
    const std::uint8_t c = cells != nullptr ? cells[2 * i] : ' ';
    // A line without cells prints as blanks in the current attribute, so it causes no effect
    // change.
    const std::uint8_t a = cells != nullptr ? cells[2 * i + 1] : attribute;
    if (to_printer && a != attribute) {
      // Text gathered so far must go out before the new effect codes, or it would print in the new
      // effects. The caller thus gets just the part after the last change.
      Write_To_Destination(text);
      text.clear();
      SetPrinterEffects(a);
    }
    attribute = a;
    if (c >= 32 && c <= 126) {
      text += static_cast<char>(c);
    } else if (to_printer) {
      text += s.graphics_prefix + static_cast<char>(s.translation[c]) + s.graphics_suffix;
    } else {
      // A text file takes the code page's own characters; an empty cell is a blank.
      text += c == 0 ? ' ' : static_cast<char>(c);
    }
  }
  return text;
}

bool AskedYes(const std::string& question) {
  return Display_Message(MessageKind::kYesNo, question) == 'Y';
}

}  // namespace

void Print_Current_Form(bool ask_form_feed) {
  Toolkit& tk = Tk();
  Print_Settings_Record& s = Print_Settings();
  const FormWindow& w = tk.form_window;
  const bool to_printer = tk.output_mode == 1;
  // Body lines count from 1, header lines run up to 0. With 2 header, 20 body and 1 footer line
  // the loop runs from -1 to 21.
  const int first_line = 1 - w.header_lines;
  const int last_line = w.body_lines + w.footer_lines;

  s.abort_printing = false;
  std::uint8_t attribute = 0;
  if (to_printer) {
    SendInitialisation();
    // Starts in the effects of the first cell, so the margin and that cell need no change of
    // attribute.
    const std::uint8_t* first = Form_Buffer_Line(w, first_line);
    attribute = first != nullptr ? first[1] : tk.text_attribute;
    SetPrinterEffects(attribute);
  }
  // Saved before the notice is drawn over it.
  const SavedLines status_row = SaveLines(tk.message_line, 1);
  if (s.show_sending_notice) {
    Display_Message(MessageKind::kStatusLine, " Sending the form to " + TargetText(to_printer));
  }

  for (int i = 1; i < w.top; ++i) Write_To_Destination("\r\n");
  for (int line = first_line; line <= last_line && !s.abort_printing; ++line) {
    Write_To_Destination(LineText(Form_Buffer_Line(w, line), w.width, to_printer, attribute) + "\r\n");
  }

  if (to_printer && !s.abort_printing) {
    // Effects are switched off before the form feed so that they do not carry over into the next
    // printout.
    for (int e = 0; e < 8; ++e) {
      if (effects_on & (1u << e)) Send_To_Printer(s.effect_off_codes[e]);
    }
    effects_on = 0;
    const bool feed = ask_form_feed ? AskedYes("Form Feed") : s.form_feed;
    if (feed) Send_To_Printer(s.form_feed_text);
  }
  // Each form is a job of its own for a print queue.
  if (to_printer && s.printer != nullptr && !s.printer->EndPrintout() && !s.abort_printing) {
    Show_Printer_Stopped();
  }
  Set_Destination_Screen();
  RestoreLines(status_row);
}

void Print_Form() {
  Toolkit& tk = Tk();
  Print_Settings_Record& s = Print_Settings();
  if (!tk.form_window.printable) return;

  const CommandSet hot_commands = tk.hot_command_set;
  const CursorShape shape = tk.cursor_shape;
  // Makes Print a hot command during the questions, so that pressing it again returns to them
  // instead of starting a second Print_Form.
  tk.hot_command_set.set(cmd::kPrint);
  const bool ask_form_feed = s.ask_form_feed;

  tk.answer_keys = "PD";
  const char answer = Display_Message(
      MessageKind::kChoiceEsc, "Send form to: " + kToggle + "P" + kToggle + "-Printer, " + kToggle +
                                   "D" + kToggle + "-Disk File.");
  std::uint8_t command = cmd::kNone;
  if (answer == 'P') {
    Set_Destination_Printer();
    Print_Current_Form(ask_form_feed);
  } else if (answer == 'D' && s.ask_destination_file) {
    // A copy, so giving up the question leaves the remembered name as it was.
    std::string name = s.destination_file_name;
    if (s.ask_destination_file(name)) {
      if (Set_Destination_File(name)) Print_Current_Form(false);
    } else if (tk.current_command == cmd::kHotCommand && tk.hot_command != cmd::kPrint) {
      command = cmd::kHotCommand;
    }
  }

  // Set after the dialogs, which read commands of their own and overwrite the current one.
  tk.current_command = command;
  tk.hot_command_set = hot_commands;
  SetCursorShape(shape);
}

// Until this hook is set, RunGlobalCommands does nothing for Print.
void Install_Form_Printing() { Tk().print_form = Print_Form; }

}  // namespace pw
