#include "toolkit/display/key_legend.h"

#include <cstring>
#include <string>

#include "platform/pc_keys.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

constexpr std::uint8_t kFirstKey[] = {0, pc_key::kF1, pc_key::kShiftF1, pc_key::kCtrlF1,
                                      pc_key::kAltF1};
constexpr char kSetLetter[] = {' ', ' ', 'S', 'C', 'A'};
constexpr int kNumberColour[] = {0, 24, 26, 28, 30};
constexpr int kNameColour[] = {0, 25, 27, 29, 31};

}  // namespace

void BuildKeyLegends(std::bitset<5> left_out) {
  Toolkit& tk = Tk();
  tk.legend_chain.clear();
  for (int set = 1; set <= 4; ++set) {
    auto& line = tk.legend_lines[set];
    bool any = false;
    for (int k = 1; k <= 10; ++k) {
      std::uint8_t command = tk.scan_code_table[kFirstKey[set] + k - 1];
      any = any || command != 0;
      std::string number = k == 10 ? "10" : std::string{' ', static_cast<char>('0' + k)};
      if (k == 1) number[0] = kSetLetter[set];
      std::string name = command < tk.command_names.size() ? tk.command_names[command] : "";
      name.resize(6, ' ');
      // Each key takes 8 cells, 16 bytes: two for the number, six for the name, cut or padded. Ten
      // keys make the 160 bytes of a line.
      std::uint8_t* cell = line.data() + (k - 1) * 16;
      for (int i = 0; i < 8; ++i) {
        cell[2 * i] = static_cast<std::uint8_t>(i < 2 ? number[i] : name[i - 2]);
        cell[2 * i + 1] = PaletteColour(i < 2 ? kNumberColour[set] : kNameColour[set]);
      }
    }
    // A left-out set still gets its line; it is just missing from the chain.
    if (any && !left_out.test(set)) tk.legend_chain.push_back(set);
  }
}

void ShowKeyLegend(int set) {
  if (set < 1 || set > 4) return;
  CopyCells(Tk().legend_lines[set].data(), Screen().Cell(25, 1), 160);
  Tk().legend_set_shown = set;
}

}  // namespace pw
