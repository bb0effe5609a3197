#include "platform/terminal_restore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace pw {
namespace {

constexpr const char* kLeave = "<leave>";

struct ChildResult {
  int status = 0;
  std::string output;
  bool canonical_again = false;
};

// Runs `body` in a child whose terminal is a fresh pseudo-terminal, switched
// to raw mode and armed to be restored; reports how the child ended, what it
// wrote and whether the terminal got its canonical mode back.
ChildResult RunOnPty(const std::function<void()>& body) {
  ChildResult result;
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(grantpt(master), 0);
  EXPECT_EQ(unlockpt(master), 0);
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  EXPECT_GE(slave, 0);
  termios saved{};
  tcgetattr(slave, &saved);
  EXPECT_TRUE(saved.c_lflag & ICANON);

  fflush(nullptr);  // or the child would print gtest's buffered output again
  pid_t child = fork();
  if (child == 0) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &raw);
    std::string error;
    if (!terminal_restore::Arm(slave, saved, kLeave, &error)) _exit(99);
    body();
    _exit(0);
  }
  waitpid(child, &result.status, 0);
  fcntl(master, F_SETFL, O_NONBLOCK);
  char buffer[256];
  ssize_t got;
  while ((got = read(master, buffer, sizeof buffer)) > 0) result.output.append(buffer, got);
  termios after{};
  tcgetattr(slave, &after);
  result.canonical_again = (after.c_lflag & ICANON) != 0;
  close(slave);
  close(master);
  return result;
}

TEST(TerminalRestoreTest, ExitRestoresOnce) {
  ChildResult r = RunOnPty([] {
    terminal_restore::RestoreNow();
    terminal_restore::RestoreNow();
    exit(0);
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(r.output, kLeave);
  EXPECT_TRUE(r.canonical_again);
}

TEST(TerminalRestoreTest, ExitWithoutRestoreRestoresThroughAtexit) {
  ChildResult r = RunOnPty([] { exit(3); });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 3);
  EXPECT_EQ(r.output, kLeave);
  EXPECT_TRUE(r.canonical_again);
}

TEST(TerminalRestoreTest, CrashSignalsRestoreThenKill) {
  for (int signal_number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    ChildResult r = RunOnPty([signal_number] { raise(signal_number); });
    ASSERT_TRUE(WIFSIGNALED(r.status)) << signal_number;
    EXPECT_EQ(WTERMSIG(r.status), signal_number);
    EXPECT_EQ(r.output, kLeave) << signal_number;
    EXPECT_TRUE(r.canonical_again) << signal_number;
  }
}

// A termination signal only raises a flag for the main loop, which saves the
// job before it ends; what follows it (the hang-up's SIGHUP after the closed
// terminal was noticed, a SIGTERM, the kernel's SIGHUP and SIGCONT) must not
// end the program before that. The first one is the one it ends by.
TEST(TerminalRestoreTest, TerminationSignalsSetAFlagThatLaterOnesLeaveAlone) {
  struct Case {
    const char* name;
    void (*events)();
    int first;
  };
  const Case cases[] = {
      {"SIGTERM", [] { raise(SIGTERM); }, SIGTERM},
      {"SIGHUP then SIGTERM", [] { raise(SIGHUP); raise(SIGTERM); }, SIGHUP},
      {"hang-up noted, then SIGHUP", [] { terminal_restore::NoteHangup(); raise(SIGHUP); }, SIGHUP},
      {"SIGINT, SIGHUP, SIGCONT, SIGINT",
       [] { raise(SIGINT); raise(SIGHUP); raise(SIGCONT); raise(SIGINT); }, SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int first = c.first;
    void (*events)() = c.events;
    ChildResult r = RunOnPty([events, first] {
      events();
      _exit(terminal_restore::PendingTermination() == first ? 42 : 1);
    });
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 42);
    EXPECT_EQ(r.output, "");  // untouched until the main loop acts
  }
}

TEST(TerminalRestoreTest, ResizeWakesThePoller) {
  ChildResult r = RunOnPty([] {
    raise(SIGWINCH);
    char byte;
    bool woke = read(terminal_restore::WakeFd(), &byte, 1) == 1;
    _exit(woke && terminal_restore::TakeWindowResized() && !terminal_restore::TakeWindowResized()
              ? 42 : 1);
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 42);
}

}  // namespace
}  // namespace pw
