#pragma once

namespace pw {

// The screen row of body line `line` of the form window when it shows body
// lines from `top` on; 0 when the line is scrolled out of view.
int Form_Row(int top, int line);

// The decision a form makes before it calls a field's editor: state 0
// (active) to 3 gives the display mode; action 0 edits an active field on the
// screen, anything else draws the field into the form buffer.
void Field_Action(int state, int action);

}  // namespace pw
