#pragma once

#include <cstdint>
#include <string>

#include "platform/printer.h"
#include "platform/terminal.h"
#include "toolkit/display/palette.h"

namespace pw {

// The mode the toolkit prefers, fixed in this program: 3 forces colour, 2 black and white; any other value keeps what the
// terminal offers.
inline constexpr std::uint8_t Preferred_Mode = 255;

// The palette variant for the terminal: colour where it shows colours,
// black and white otherwise, unless Preferred_Mode forces one.
PaletteVariant Select_Video_Mode(const Terminal& terminal);

// Takes over the terminal for the toolkit: the palette, a block cursor
// (overwrite), the mouse, the choice-field settings, the key legend, the
// Print command with its printer and file-name prompt; and arranges that
// Toolkit_Exit runs however the program ends. `printer` may be nullptr.
void Toolkit_Startup(Terminal& terminal, PrinterPort* printer);

// Leaves the terminal as the user had it: the mouse reset, the screen
// cleared in the colours found at start, the cursor shape of the start, the
// terminal's own modes restored. Runs once; later calls do nothing.
void Toolkit_Exit();

// Toolkit_Startup for its lifetime, Toolkit_Exit at its end (also when a
// halt unwinds past it). Make it after the terminal, so it ends first.
class Toolkit_Session {
 public:
  Toolkit_Session(Terminal& terminal, PrinterPort* printer) { Toolkit_Startup(terminal, printer); }
  ~Toolkit_Session() { Toolkit_Exit(); }
  Toolkit_Session(const Toolkit_Session&) = delete;
  Toolkit_Session& operator=(const Toolkit_Session&) = delete;
};

// The Print command's "Disk File" prompt: title "Destination File", width
// 40, default extension TXT, asking before another file is overwritten.
bool Ask_Print_File_Name(std::string& name);

}  // namespace pw
