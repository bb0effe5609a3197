/*
 * Hands out the one settings record that callers share; a reset assigns over it in place, so
 * references taken earlier stay valid.
 */
#include "toolkit/display/form_print_settings.h"

namespace pw {

std::array<std::uint8_t, 256> Print_Settings_Record::Default_Printer_Translation() {
  std::array<std::uint8_t, 256> table;
  table.fill(' ');
  for (int c = 32; c <= 126; ++c) table[c] = static_cast<std::uint8_t>(c);
  // Box characters B3..DA by shape.
  static constexpr char kShapes[] = "|+|#++##" "==++++++" "+-+|#===" "=#=#=-=-" "++++#|++";
  static_assert(sizeof kShapes - 1 == 0xDA - 0xB3 + 1);
  // Code B3 reads index 0, '|', and DA reads index 39, '+'.
  for (int c = 0xB3; c <= 0xDA; ++c) table[c] = static_cast<std::uint8_t>(kShapes[c - 0xB3]);
  return table;
}

Print_Settings_Record& Print_Settings() {
  static Print_Settings_Record settings;
  return settings;
}

void Reset_Print_Settings() { Print_Settings() = Print_Settings_Record{}; }

}  // namespace pw
