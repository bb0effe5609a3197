#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

namespace pw {
namespace {

bool Blocked(int signal_number) {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, signal_number) == 1;
}

// A search's worker thread leaves every ending signal to the main thread,
// whose handler then saves and restores with the workers held; the main
// thread keeps taking them.
TEST(TerminationSignalsTest, AWorkerLeavesEveryEndingSignalToTheMainThread) {
  int blocked_in_worker = 0;
  std::thread worker([&] {
    LeaveTerminationSignalsToTheMainThread();
    for (const int s : TerminationSignals()) blocked_in_worker += Blocked(s);
  });
  worker.join();
  EXPECT_EQ(blocked_in_worker, static_cast<int>(TerminationSignals().size()));
  for (const int s : {SIGHUP, SIGTERM, SIGQUIT, SIGUSR1}) EXPECT_FALSE(Blocked(s)) << s;
}

}  // namespace
}  // namespace pw
