#include "platform/terminal_restore.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/termination_signals.h"
#include "platform/unfinished_outputs.h"

namespace pw::terminal_restore {

namespace {

// Fixed storage: the handlers may touch nothing that allocates.
constexpr std::size_t kLeaveCapacity = 512;
char g_leave[kLeaveCapacity];
std::size_t g_leave_length = 0;
termios g_saved{};
int g_fd = -1;
std::atomic<bool> g_armed{false};
int g_wake[2] = {-1, -1};
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_termination = 0;
volatile sig_atomic_t g_continued = 0;
bool g_installed = false;

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS};

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone; nothing left to restore
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

void Wake() {
  int saved_errno = errno;
  char byte = 1;
  if (g_wake[1] >= 0 && write(g_wake[1], &byte, 1) < 0) {
    // Full pipe: a wake-up is pending already.
  }
  errno = saved_errno;
}

void DieBy(int signal_number) {
  RestoreNow();
  RemoveUnfinishedOutputs();
  signal(signal_number, SIG_DFL);
  raise(signal_number);  // delivered, by default action, when the handler returns
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

// The first one is kept: a hang-up brings more (the kernel's SIGHUP after the
// read that saw it, the shell's, SIGTERM from a session manager), and none
// of them may end the program before the main loop has saved the job.
void OnTermination(int signal_number) {
  if (g_termination == 0) g_termination = signal_number;
  Wake();
}

void OnCrash(int signal_number) { DieBy(signal_number); }

// Stopped from outside (SIGTSTP; the keyboard cannot send it in raw mode):
// the shell gets its terminal back as it was; SIGCONT asks the main loop to
// take it over again.
void OnStop(int signal_number) {
  RestoreNow();
  int saved_errno = errno;
  struct sigaction stop {
  }, ours{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(signal_number, &stop, &ours);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);  // stops here until SIGCONT
  sigaction(signal_number, &ours, nullptr);
  errno = saved_errno;
}

void OnContinue(int) {
  g_continued = 1;
  Wake();
}

bool Install(int signal_number, void (*handler)(int), int flags, std::string* error) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  if (sigaction(signal_number, &action, nullptr) != 0) {
    *error = std::string("sigaction: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool InstallOnce(std::string* error) {
  if (g_installed) return true;
  if (pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    *error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  bool ok = Install(SIGWINCH, OnResize, SA_RESTART, error);
  for (int s : TerminationSignals()) ok = ok && Install(s, OnTermination, SA_RESTART, error);
  for (int s : kCrashSignals) ok = ok && Install(s, OnCrash, SA_RESETHAND, error);
  ok = ok && Install(SIGTSTP, OnStop, SA_RESTART, error);
  ok = ok && Install(SIGCONT, OnContinue, SA_RESTART, error);
  if (!ok) return false;
  std::atexit(RestoreNow);
  g_installed = true;
  return true;
}

}  // namespace

bool Arm(int fd, const termios& saved, const std::string& leave_sequence, std::string* error) {
  if (leave_sequence.size() > kLeaveCapacity) {
    *error = "terminal restore sequence too long";
    return false;
  }
  g_armed = false;
  std::memcpy(g_leave, leave_sequence.data(), leave_sequence.size());
  g_leave_length = leave_sequence.size();
  g_saved = saved;
  g_fd = fd;
  if (!InstallOnce(error)) return false;
  g_armed = true;
  return true;
}

void RestoreNow() {
  if (!g_armed.exchange(false)) return;
  int saved_errno = errno;
  WriteAll(g_fd, g_leave, g_leave_length);
  tcsetattr(g_fd, TCSANOW, &g_saved);
  errno = saved_errno;
}

int WakeFd() { return g_wake[0]; }

void DrainWake() {
  char buffer[64];
  while (g_wake[0] >= 0 && read(g_wake[0], buffer, sizeof buffer) > 0) {
  }
}

bool TakeWindowResized() {
  if (g_resized == 0) return false;
  g_resized = 0;
  return true;
}

bool TakeContinued() {
  if (g_continued == 0) return false;
  g_continued = 0;
  return true;
}

void Rearm() { g_armed = g_fd >= 0; }

int PendingTermination() { return g_termination; }

void HoldSignalsForTheEnd() {
  sigset_t held;
  sigemptyset(&held);
  for (int s : TerminationSignals()) sigaddset(&held, s);
  // A dead terminal answers writes and tcsetattr with these or with EIO.
  for (int s : {SIGCONT, SIGPIPE, SIGTSTP, SIGTTOU, SIGTTIN}) sigaddset(&held, s);
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

void EndBy(int signal_number) {
  RestoreNow();
  RemoveUnfinishedOutputs();
  EndBySignal(signal_number);
}

void NoteHangup() {
  if (g_termination == 0) g_termination = SIGHUP;
}

}  // namespace pw::terminal_restore
