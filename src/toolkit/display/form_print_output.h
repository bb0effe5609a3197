#pragma once

#include <string>
#include <string_view>

namespace pw {

// Where a printout goes: the output mode of the toolkit (0 screen, 1
// printer, 2 disk file). Setting a destination closes a destination file.
void Set_Destination_Screen();
void Set_Destination_Printer();
// Creates the file (remembered as the destination file name); false, with
// the DOS error shown and the screen as destination, when it cannot be made.
bool Set_Destination_File(const std::string& name);

// Sends text to the printer one character at a time; a printer that is not
// ready asks "Printer LPT1 not ready. Retry" and, unless the answer is Y,
// sets abort printing and stops.
void Send_To_Printer(std::string_view text);

// The printer notice: the printer stopped taking text in the middle of a
// printout, with the printer's reason.
void Show_Printer_Stopped();

// Writes text to the printer or the destination file; nothing once printing
// was aborted. A file error is shown and aborts the printout.
void Write_To_Destination(std::string_view text);

}  // namespace pw
