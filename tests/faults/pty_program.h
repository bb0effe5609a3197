#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace pw::test {

// The real program on a fresh pseudo-terminal, in a folder of the caller's
// choosing, for tests of how it ends: keys are written to it as a user
// would type them, its output is read as a terminal would show it.
class PtyProgram {
 public:
  // Starts the program built beside the tests in `folder`.
  explicit PtyProgram(const std::string& folder);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  void Type(std::string_view keys);
  // Reads output until `text` has appeared since the last call, or the
  // time is up; false then.
  bool WaitFor(std::string_view text, int timeout_ms = 5000);

  // Reads output until the program has been quiet for quiet_ms: the screen
  // is drawn by difference, so longer texts seldom arrive whole.
  void Settle(int quiet_ms = 300);

  void Signal(int signal_number);
  // The terminal goes away: the master side is closed, as when the window
  // or the connection is closed.
  void HangUp();
  // Waits for the program to end; its wait status, or -1 after timeout_ms.
  int Wait(int timeout_ms = 5000);
  // Whether the terminal has its line mode and echo back (the master side
  // must still be open).
  bool TerminalRestored() const;

 private:
  void ReadAvailable(int timeout_ms);

  pid_t child_ = -1;
  int master_ = -1;
  int slave_ = -1;  // kept open to look at the modes after the program ends
  std::string output_;
  std::size_t seen_ = 0;
};

// The program built beside the tests.
std::string ProgramPath();

}  // namespace pw::test
