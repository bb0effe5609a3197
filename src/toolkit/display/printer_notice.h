#pragma once

#include <string>
#include <string_view>

namespace pw {

// Why a printout stopped that Esc gave up while the printer kept the
// program waiting.
inline constexpr std::string_view kPrintingStoppedWithEsc = "Esc pressed";

// The notice for a printer that stopped taking text in the middle of a
// printout, short enough for a message box.
inline std::string PrinterStoppedText(const std::string& reason) {
  // A notice box holds 76 characters, " Press ESC" included.
  constexpr std::size_t kBoxText = 66;
  std::string text = "Printing stopped, the printer took no more text: " + reason;
  if (text.size() > kBoxText) text.resize(kBoxText);
  return text;
}

}  // namespace pw
