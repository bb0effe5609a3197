/*
 * Reads the terminal's size from the kernel, judges it against the 80 x 25 screen and words the
 * notice for one that is too small.
 */
#include "platform/terminal_size.h"

#include <sys/ioctl.h>

#include "platform/terminal.h"

namespace pw {

TerminalSize QueryTerminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_row, size.ws_col};
}

bool FitsScreen(TerminalSize size) {
  if (size.rows == 0 || size.columns == 0) return true;
  return size.rows >= kScreenRows && size.columns >= kScreenColumns;
}

// The notice names columns first: 24 rows by 80 columns reads "(now 80 x 24)".
std::string SizeNotice(TerminalSize size) {
  return "\x1b[0m\x1b[2J\x1b[?25l\x1b[1;1HPlease make the terminal" +
         std::string("\x1b[2;1H80 x 25 or larger.") + "\x1b[3;1H(now " +
         std::to_string(size.columns) + " x " + std::to_string(size.rows) + ")";
}

}  // namespace pw
