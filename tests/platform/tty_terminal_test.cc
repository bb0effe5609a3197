/*
 * Runs TtyTerminal on a real pseudo-terminal. RunOnTerminal forks: the child owns the terminal and
 * runs the test's body, while the parent plays the emulator, types the keys and collects all
 * output. An expectation that fails in the child would not reach the parent's gtest, so a body
 * reports through its exit status and the parent judges that status and the output. The last test
 * adds a pipe, because its child ends by a signal.
 */
#include "platform/tty_terminal.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/screen_renderer.h"
#include "platform/terminal_modes.h"

namespace pw {
namespace {

// The status is the raw value from waitpid, to be read with WIFEXITED and its relatives. The
// output holds everything the child sent, control sequences included.
struct PtyRun {
  int status = 0;
  std::string output;
};

// Runs `body` with a TtyTerminal on a fresh pseudo-terminal of the given
// size; `keys` are typed once the terminal has started.
PtyRun RunOnTerminal(int rows, int columns, const std::string& keys,
                     const std::function<int(TtyTerminal&)>& body) {
  PtyRun run;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  int master = -1;
  // Emptied before the fork, so that the child inherits no pending gtest output.
  std::fflush(nullptr);
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    // Fixes the terminal kind and the colour mode whatever environment the tests are run from.
    setenv("TERM", "xterm-256color", 1);
    unsetenv("COLORTERM");
    std::string error;
    std::unique_ptr<TtyTerminal> terminal = TtyTerminal::Open(&error);
    if (!terminal) _exit(99);
    int status = body(*terminal);
    // _exit runs no destructors, so the terminal has to be given back before it.
    terminal.reset();
    _exit(status);
  }
  EXPECT_GT(child, 0);
  // Typed only once raw mode is on: the modes are sent after it.
  std::string started = EnterProgramModes(TerminalKind::kXtermLike);
  bool typed = false;
  char buffer[4096];
  for (;;) {
    pollfd ready = {master, POLLIN, 0};
    if (poll(&ready, 1, 5000) <= 0) break;
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child has gone
    run.output.append(buffer, static_cast<std::size_t>(got));
    // One read may bring only part of the sequences, so the search covers all output so far. Keys
    // sent before raw mode would be handled by the terminal driver, which turns 0x03 into SIGINT.
    if (!typed && run.output.find(started) != std::string::npos) {
      typed = true;
      EXPECT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
  }
  // The wait comes after the output has been drained, since a child blocked on a full terminal
  // buffer would never exit.
  waitpid(child, &run.status, 0);
  close(master);
  return run;
}

TEST(TtyTerminalTest, TakesOverAndGivesBackTheTerminal) {
  PtyRun run = RunOnTerminal(25, 80, "", [](TtyTerminal&) { return 7; });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 7);
  std::string enter = EnterProgramModes(TerminalKind::kXtermLike);
  std::string leave = LeaveProgramModes(TerminalKind::kXtermLike);
  // The enter modes must be the very first output and the leave modes the very last.
  EXPECT_EQ(run.output.rfind(enter, 0), 0u);
  ASSERT_GE(run.output.size(), leave.size());
  EXPECT_EQ(run.output.substr(run.output.size() - leave.size()), leave);
  EXPECT_EQ(run.output.find(kRequestSize80x25), std::string::npos);
}

// Keys that a cooked terminal would act on reach the program.
TEST(TtyTerminalTest, ControlKeysAreKeys) {
  // In cooked mode these would, among other things, interrupt, stop and resume output, suspend or
  // quit, and the carriage return would arrive as a line feed.
  std::string keys = "\x03\x13\x11\x1a\x16\x19\x0f\x1c\r";
  PtyRun run = RunOnTerminal(25, 80, keys, [&keys](TtyTerminal& terminal) {
    for (char expected : keys) {
      std::optional<InputEvent> event = terminal.NextEvent(2000);
      if (!event || event->key.character != static_cast<std::uint8_t>(expected)) return 1;
    }
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(TtyTerminalTest, EventWaitingSeesTypedKeysWithoutTakingThem) {
  PtyRun run = RunOnTerminal(25, 80, "\x1bOPx", [](TtyTerminal& terminal) {
    // The parent types only after it has seen the start sequences, so the keys may take a while.
    // The loop gives up after 200 waits.
    for (int tries = 0; !terminal.EventWaiting(); ++tries) {
      if (tries == 200) return 1;
      terminal.Wait(10);
    }
    // Asking twice shows that the first answer did not use up the key.
    if (!terminal.EventWaiting()) return 2;
    std::optional<InputEvent> f1 = terminal.NextEvent(0);
    // Escape, O, P is F1, which arrives as character 0 with scan code 59. The x right behind it
    // must remain a key of its own.
    if (!f1 || f1->key != KeyPress{0, 59}) return 3;
    std::optional<InputEvent> x = terminal.NextEvent(1000);
    if (!x || x->key != KeyPress{'x', 0}) return 4;
    return terminal.NextEvent(50).has_value() ? 5 : 0;
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(TtyTerminalTest, TooSmallAsksForTheSizeAndShowsTheNotice) {
  PtyRun run = RunOnTerminal(24, 80, "", [](TtyTerminal& terminal) {
    ScreenBytes screen{};
    // The Z is a marker that reaches the output only if the screen itself is drawn.
    screen[0] = 'Z';
    terminal.Present(screen);
    return 0;
  });
  EXPECT_NE(run.output.find(kRequestSize80x25), std::string::npos);
  EXPECT_NE(run.output.find("80 x 25 or larger."), std::string::npos);
  EXPECT_EQ(run.output.find('Z'), std::string::npos);  // nothing drawn under the notice
}

TEST(TtyTerminalTest, PresentSendsOnlyTheChange) {
  PtyRun run = RunOnTerminal(25, 80, "", [](TtyTerminal& terminal) {
    ScreenBytes screen{};
    terminal.Present(screen);
    // Row 3, column 5 counted from 1, which is the position in the expected move.
    screen[(2 * 80 + 4) * 2] = 'Q';
    screen[(2 * 80 + 4) * 2 + 1] = 0x1F;
    terminal.Present(screen);
    return 0;
  });
  std::string change = "\x1b[3;5H\x1b[0;97;44mQ\x1b[0m";
  std::size_t at = run.output.find(change);
  ASSERT_NE(at, std::string::npos);
  // The first clear after the change must also be the last of all. One is accepted there, as the
  // terminal is given back; a second would mean a redraw.
  EXPECT_EQ(run.output.find("\x1b[2J", at), run.output.rfind("\x1b[2J"));  // no redraw after
  // The first Q in the whole output is the one in the change, so the first Present did not send
  // it.
  EXPECT_EQ(run.output.find('Q'), at + change.find('Q'));
}

// The termination handler (the emergency save) runs to its end whatever
// arrives meanwhile: the hang-up's SIGHUP and SIGCONT, a SIGTERM, a SIGPIPE
// or SIGTTOU from the dead terminal. Then the terminal is given back and the
// program ends by the signal that came first.
TEST(TtyTerminalTest, TheTerminationHandlerRunsToItsEnd) {
  // Carries the handler's text past the death of the child and apart from the terminal output.
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);
  PtyRun run = RunOnTerminal(25, 80, "", [&saved](TtyTerminal& terminal) {
    close(saved[0]);
    terminal.OnTermination([&saved](int signal_number) {
      // If one of these ended the process, the text below would never be written.
      for (int later : {SIGHUP, SIGCONT, SIGTERM, SIGPIPE, SIGTTOU, SIGINT}) kill(getpid(), later);
      const std::string done = "saved " + std::to_string(signal_number);
      if (write(saved[1], done.data(), done.size()) < 0) _exit(98);
    });
    raise(SIGTERM);
    // Raising the signal only sets a flag; the handler runs in this call, which must not return.
    // If it did, the child would exit with 1 and fail the WIFSIGNALED check.
    terminal.CheckTermination();
    return 1;
  });
  // With the parent's write end closed, the read returns 0 instead of blocking when the child
  // wrote nothing.
  close(saved[1]);
  char buffer[64] = {};
  const ssize_t got = read(saved[0], buffer, sizeof buffer - 1);
  close(saved[0]);
  ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status;
  EXPECT_EQ(WTERMSIG(run.status), SIGTERM);
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0),
            "saved " + std::to_string(SIGTERM));
  const std::string leave = LeaveProgramModes(TerminalKind::kXtermLike);
  ASSERT_GE(run.output.size(), leave.size());
  EXPECT_EQ(run.output.substr(run.output.size() - leave.size()), leave);
}

}  // namespace
}  // namespace pw
