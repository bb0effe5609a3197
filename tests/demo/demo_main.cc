// pw-demo-form: the demonstration form on the terminal. Edits one field of
// each editor kind until Esc or F10, then reports the values on standard
// output. Print (F8) writes the form to the printer (the file LPT1 in the
// current folder) or to a disk file.
#include <cstdio>
#include <memory>
#include <string>

#include "demo_form.h"
#include "platform/printer_lpt1.h"
#include "platform/tty_terminal.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/toolkit_start.h"

int main() {
  std::string error;
  std::unique_ptr<pw::TtyTerminal> terminal = pw::TtyTerminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "pw-demo-form: %s\n", error.c_str());
    return 1;
  }
  pw::SetImageDirectory(pw::FindImageDirectory());
  pw::Lpt1Printer printer;
  pw::demo::DemoValues values;
  bool changed = false;
  bool shown = false;
  try {
    pw::Toolkit_Session toolkit(*terminal, &printer);
    shown = pw::demo::RunDemoForm(values, changed);
  } catch (const pw::ToolkitHalt&) {
    return 1;  // the terminal is put back as the program ends
  } catch (const pw::InputClosed&) {
    return 1;
  }
  terminal.reset();  // puts the terminal back before the report
  if (!shown) {
    std::fprintf(stderr, "pw-demo-form: the form could not be shown\n");
    return 1;
  }
  std::fputs(pw::demo::DescribeValues(values, changed).c_str(), stdout);
  return 0;
}
