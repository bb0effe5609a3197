#pragma once

namespace pw {

// The Help command, run by the command reader for command 6. Looks for
// context help in the current form window; screens here carry none, so it
// leaves the screen as it was and the caller sees command 6.
void Help();

}  // namespace pw
