/*
 * Gathers the signals that should end the program in good order and provides what is done with
 * them: handle, block or die by them. The handler installed here deletes unfinished outputs before
 * it calls EndBySignal, which does not return.
 */
#include "platform/termination_signals.h"

#include <signal.h>
#include <sys/prctl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/unfinished_outputs.h"

namespace pw {
namespace {

std::vector<int> MakeTerminationSignals() {
  std::vector<int> signals{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                           SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGIO,   SIGSTKFLT};
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) signals.push_back(s);
  return signals;
}

void OnTerminationWithoutTerminal(int signal_number) {
  RemoveUnfinishedOutputs();
  EndBySignal(signal_number);
}

}  // namespace

const std::vector<int>& TerminationSignals() {
  static const std::vector<int> signals = MakeTerminationSignals();
  return signals;
}

void TreatFileSizeLimitAsWriteError() { signal(SIGXFSZ, SIG_IGN); }

bool RemoveUnfinishedOutputsOnTermination(std::string* error) {
  struct sigaction action {};
  action.sa_handler = OnTerminationWithoutTerminal;
  sigfillset(&action.sa_mask);  // one signal at a time does the work
  for (int s : TerminationSignals()) {
    if (sigaction(s, &action, nullptr) != 0) {
      *error = std::string("sigaction: ") + std::strerror(errno);
      return false;
    }
  }
  return true;
}

void EndBySignal(int signal_number) {
  // A process that is not dumpable leaves no core, even for SIGQUIT, whose default action writes
  // one.
  prctl(PR_SET_DUMPABLE, 0);
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  // Inside the signal's own handler it is blocked, so raise only leaves it pending and the
  // unblocking below delivers it.
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);  // a held one ends the program here
  // Skips the atexit handlers; SIGTERM (15) would give status 143.
  std::_Exit(128 + signal_number);
}

void LeaveTerminationSignalsToTheMainThread() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal_number : TerminationSignals()) sigaddset(&held, signal_number);
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

}  // namespace pw
