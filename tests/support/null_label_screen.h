#pragma once

#include <string_view>

#include "printouts/label_printing.h"

namespace pw::test {

// Label printing's screen where nothing is shown.
class NullLabelScreen final : public LabelScreen {
 public:
  void ClearScreen() override {}
  void WriteLine(std::string_view) override {}
};

}  // namespace pw::test
