/*
 * Runs a program as a child on its own pseudo-terminal and plays the user at the other end. The
 * constructor opens both sides, then forks and execs. Output collects in output_ through
 * ReadAvailable, which typing, settling and waiting also use to drain the master, and WaitFor
 * searches it from seen_ onward. Once Wait has reaped the child, child_ is -1 and the destructor
 * has nothing left to kill.
 */
#include "faults/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace pw::test {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as no limit at all.
int MillisecondsLeft(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::string ProgramPath() { return std::string(PANELWISE_BUILD_DIR) + "/panelwise"; }

PtyProgram::PtyProgram(const std::string& folder) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const std::string slave_name = ptsname(master_);
  slave_ = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
  if (slave_ < 0) throw std::runtime_error("cannot open " + slave_name);
  const winsize size{25, 80, 0, 0};
  ioctl(slave_, TIOCSWINSZ, &size);
  const std::string program = ProgramPath();

  child_ = fork();
  if (child_ == 0) {
    // The child must lead a session of its own before it can take the terminal as its controlling
    // one, which is what brings it SIGHUP when the master closes.
    setsid();
    const int tty = open(slave_name.c_str(), O_RDWR);  // becomes the controlling terminal
    if (tty < 0 || chdir(folder.c_str()) != 0) _exit(97);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(tty, 2);
    // Drops the inherited master too: a copy left open here would keep the terminal alive after
    // HangUp closes the parent's.
    closefrom(3);
    setenv("TERM", "xterm", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  fcntl(master_, F_SETFL, O_NONBLOCK);
}

PtyProgram::~PtyProgram() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void PtyProgram::Type(std::string_view keys) {
  // One key at a time, as typed: an Esc alone must not run into what follows.
  for (std::size_t at = 0; at < keys.size(); ++at) {
    std::size_t length = 1;
    // An escape sequence goes out in one write up to its final character: for "\x1b[5~" the '~' is
    // found at 3, so length is 4.
    if (keys[at] == '\x1b' && at + 1 < keys.size() && keys[at + 1] == '[') {
      length = keys.find_first_of("~ABCDHFPQRS", at + 2) - at + 1;
    }
    if (write(master_, keys.data() + at, length) < 0) return;
    at += length - 1;
    // Here at stands on the last byte sent, so the longer pause follows a lone Esc and not a
    // sequence.
    ReadAvailable(keys[at] == '\x1b' ? 120 : 30);
  }
}

void PtyProgram::ReadAvailable(int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  char buffer[4096];
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, MillisecondsLeft(end)) <= 0) return;
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(got));
  }
}

bool PtyProgram::WaitFor(std::string_view text, int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const std::size_t found = output_.find(text, seen_);
    if (found != std::string::npos) {
      seen_ = found + text.size();
      return true;
    }
    if (MillisecondsLeft(end) == 0) return false;
    ReadAvailable(std::min(50, MillisecondsLeft(end)));
  }
}

void PtyProgram::Settle(int quiet_ms) {
  const std::size_t before = output_.size();
  ReadAvailable(quiet_ms);
  // The value of before stays put, so after the first growth the loop ends by the break, on a
  // round that added nothing. There is no overall time limit.
  while (output_.size() != before) {
    const std::size_t now = output_.size();
    ReadAvailable(quiet_ms);
    if (output_.size() == now) break;
  }
}

void PtyProgram::Signal(int signal_number) { kill(child_, signal_number); }

void PtyProgram::HangUp() {
  close(master_);
  // With -1 here Wait sleeps instead of reading, and the destructor does not close the descriptor
  // again.
  master_ = -1;
}

int PtyProgram::Wait(int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      return status;
    }
    if (MillisecondsLeft(end) == 0) return -1;
    if (master_ >= 0) {
      ReadAvailable(20);  // a program blocked on a full terminal would never end
    } else {
      usleep(20000);
    }
  }
}

bool PtyProgram::TerminalRestored() const {
  termios modes{};
  if (tcgetattr(slave_, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}

}  // namespace pw::test
