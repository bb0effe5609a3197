/*
 * Sends the text of a printed form to the printer or a disk file, as the toolkit's output mode
 * says: 0 for the screen, 1 for the printer, 2 for the file. A destination must be set before text
 * is written, and setting another one closes the open file. A failure in printing or writing sets
 * the shared abort flag, after which further writes do nothing; nothing here clears it.
 */
#include "toolkit/display/form_print_output.h"

#include <cstdint>
#include <span>

#include "platform/file_system.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/printer_notice.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

OutputFile& DestinationFile() {
  static OutputFile file;
  return file;
}
bool destination_file_open = false;

void CloseDestinationFile() {
  if (!destination_file_open) return;
  // Cleared before the close, so the file counts as closed even when closing reports an error.
  destination_file_open = false;
  if (const int code = DestinationFile().Close()) {
    ShowIOError(code);
    RemoveFile(Print_Settings().destination_file_name);
  }
}

// True once the printer took the character; false when the user gave up or
// the printer's reader went away.
bool SendOne(char c) {
  Print_Settings_Record& s = Print_Settings();
  for (;;) {
    // Without a printer the status counts as a time-out, so the user is asked to retry instead of
    // a null pointer being used.
    const std::uint8_t status = s.printer != nullptr ? s.printer->Status() : kPrinterTimeOut;
    if (!PrinterNotReady(status) && s.printer->Send(std::string_view(&c, 1))) return true;
    // No retry: the rest of the form would reach a print queue as a job of its own.
    if (s.printer != nullptr && s.printer->PrintoutStopped()) {
      Show_Printer_Stopped();
      return false;
    }
    // Ports count from 0, so port 0 is shown as LPT1. Any answer but Y gives up.
    if (Display_Message(MessageKind::kYesNo, "Printer LPT" + std::to_string(s.printer_port + 1) +
                                                 " not ready. Retry") != 'Y') {
      return false;
    }
  }
}

}  // namespace

void Show_Printer_Stopped() {
  const PrinterPort* printer = Print_Settings().printer;
  Display_Message(MessageKind::kErrorNotice,
                  PrinterStoppedText(printer != nullptr ? printer->LastError() : std::string()));
}

void Set_Destination_Screen() {
  CloseDestinationFile();
  Tk().output_mode = 0;
}

void Set_Destination_Printer() {
  CloseDestinationFile();
  Tk().output_mode = 1;
}

bool Set_Destination_File(const std::string& name) {
  Print_Settings().destination_file_name = name;
  CloseDestinationFile();
  if (const int code = DestinationFile().Create(name)) {
    // Falls back to the screen, so that later text is not written to a file that was never opened.
    Tk().output_mode = 0;
    ShowIOError(code);
    return false;
  }
  destination_file_open = true;
  Tk().output_mode = 2;
  return true;
}

void Send_To_Printer(std::string_view text) {
  Print_Settings_Record& s = Print_Settings();
  // Sent one character at a time, so a retry repeats only the character that was refused, not
  // those already taken.
  for (char c : text) {
    if (!SendOne(c)) {
      s.abort_printing = true;
      return;
    }
  }
}

void Write_To_Destination(std::string_view text) {
  Print_Settings_Record& s = Print_Settings();
  // Lets a caller go on through the rest of the form after a failure without a new message for
  // each piece of text. In screen mode neither branch applies and nothing is written.
  if (s.abort_printing) return;
  if (Tk().output_mode == 1) {
    Send_To_Printer(text);
  } else if (Tk().output_mode == 2) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const int code = DestinationFile().Write(std::span(bytes, text.size()))) {
      ShowIOError(code);
      s.abort_printing = true;
    }
  }
}

}  // namespace pw
