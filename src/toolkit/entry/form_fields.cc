/*
 * Works out where a form line falls on the screen and whether a field is edited or drawn into the
 * buffer.
 */
#include "toolkit/entry/form_fields.h"

#include <algorithm>

#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {
namespace {

// Display mode for field states 0..3.
int DisplayModeOf(int state) { return std::clamp(state, 1, 3); }

}  // namespace

int Form_Row(int top, int line) {
  const int r = line - top;
  if (r >= 0 && r < Tk().form_window.height) return r + Tk().form_window.top;
  return 0;
}

void Field_Action(int state, int action) {
  if (action == 0 && state == 0) {
    Tk().Field_Mode = 0;
    Tk().output_mode = 0;
  } else {
    // An active field that is drawn, not edited, has state 0 and is raised to mode 1.
    Tk().Field_Mode = static_cast<std::uint8_t>(DisplayModeOf(state));
    Tk().output_mode = 3;
  }
}

}  // namespace pw
