/*
 * Chooses what the bottom line shows from one index kept in the entry state: 0 stands for the
 * field prompt, a higher value for a key legend. Refreshing redraws the current choice, and the
 * index moves on only when BotmLn is the command and cycling is allowed.
 */
#include "toolkit/entry/status_line.h"

#include <algorithm>
#include <vector>

#include "toolkit/display/commands.h"
#include "toolkit/display/key_legend.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {
namespace {

// The prompt (0) followed by the legend sets of the chain, as a ring.
std::uint8_t NextBottomLine(std::uint8_t index) {
  std::vector<int> ring{0};
  for (int set : Tk().legend_chain) {
    if (set >= 1 && set <= 4) ring.push_back(set);
  }
  // The last legend, or an index no longer in the chain, leads back to the prompt: chain 2, 3
  // gives 0, 2, 3, 0.
  const auto at = std::find(ring.begin(), ring.end(), index);
  if (at == ring.end() || at + 1 == ring.end()) return 0;
  return static_cast<std::uint8_t>(*(at + 1));
}

}  // namespace

void Refresh_Status_Line() {
  Toolkit& tk = Tk();
  if (!tk.status_line_enabled) return;
  if (tk.current_command == cmd::kBotmLn && Entry().Legend_Cycling_Allowed) {
    Entry().Bottom_Line_Index = NextBottomLine(Entry().Bottom_Line_Index);
  }
  if (Entry().Bottom_Line_Index == 0) {
    // A prompt of just "N" blanks the line.
    ShowCentredStatus(Entry().Field_Context.Prompt == "N" ? std::string()
                                                          : Entry().Field_Context.Prompt);
    return;
  }
  ShowKeyLegend(Entry().Bottom_Line_Index);
}

bool Confirm_Abort() { return Display_Message(MessageKind::kYesNo, "Abort") == 'Y'; }

}  // namespace pw
