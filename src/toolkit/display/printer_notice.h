#pragma once

#include <string>

namespace pw {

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
