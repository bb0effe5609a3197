#pragma once

namespace pw {

// The Print command: on a printable form window, asks "Send form to:"
// printer or disk file and prints the window there. Does nothing on a form
// that is not printable. The command reader runs it (install with
// Install_Form_Printing).
void Print_Form();

// Prints the current form window, header to footer, to the destination set
// (printer or file) and sets the destination back to the screen.
// ask_form_feed: ask "Form Feed" instead of following the form feed setting.
void Print_Current_Form(bool ask_form_feed);

// Lets the command reader run Print_Form for F8 and Ctrl-P.
void Install_Form_Printing();

}  // namespace pw
