#pragma once

#include <string>

namespace pw {

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};

// The size of the terminal on `fd`; 0 x 0 when it cannot tell.
TerminalSize QueryTerminalSize(int fd);

// Big enough for the 80 x 25 screen (an unknown size counts as big enough).
bool FitsScreen(TerminalSize size);

// What a terminal too small for the screen shows instead: a cleared screen
// and the size needed, in a few short lines from the top left.
std::string SizeNotice(TerminalSize size);

}  // namespace pw
