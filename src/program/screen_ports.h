#pragma once

#include <string_view>

#include "engine/layout_ports.h"
#include "printouts/label_printing.h"

namespace pw {

// The layout run's notices as error notices that wait for Esc, and its
// pause after a sheet: three short tones, then one key.
class ScreenLayoutInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view text) override;
  void WaitAfterSheet() override;
};

// Label printing's progress lines, written one under the other from the
// top of the screen; the screen scrolls up once the last row is used.
class ScreenLabelProgress final : public LabelScreen {
 public:
  void ClearScreen() override;
  void WriteLine(std::string_view text) override;

 private:
  int row_ = 1;
};

}  // namespace pw
