/*
 * Holds the single toolkit state that the display and entry code share, and resets it.
 * ResetToolkit must run before anything is written to the screen, since screen_base is null until
 * then.
 */
#include "toolkit/display/toolkit_state.h"

#include "toolkit/display/commands.h"

namespace pw {

Toolkit& Tk() {
  static Toolkit toolkit;
  return toolkit;
}

void ResetToolkit(Terminal* terminal, PaletteVariant variant) {
  Toolkit& tk = Tk();
  tk = Toolkit{};
  tk.terminal = terminal;
  // Has to follow the assignment above, which sets screen_base to null.
  tk.screen_base = tk.video.data();
  tk.palette = BuiltInPalette(variant);
  tk.control_key_table = DefaultControlKeyTable();
  tk.scan_code_table = DefaultScanCodeTable();
  tk.command_names = DefaultCommandNames();
  // The window's status colours are taken from the palette, so it must be filled first.
  tk.form_window.status_normal_colour = tk.palette[pal::kStatusNormal];
  tk.form_window.status_highlight_colour = tk.palette[pal::kStatusHighlight];
}

std::uint8_t PaletteColour(int number) {
  if (number < 1 || number > 128) return 0;
  return Tk().palette[number];
}

}  // namespace pw
