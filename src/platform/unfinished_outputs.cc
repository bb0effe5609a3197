#include "platform/unfinished_outputs.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pw {
namespace {

// Made on first use outside any handler and never freed: a handler or an
// exit handler may read it at any time after.
std::vector<std::string>* g_unfinished = nullptr;

class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

void NoteUnfinishedOutput(const std::string& temporary_path) {
  SignalsHeld held;
  if (g_unfinished == nullptr) {
    g_unfinished = new std::vector<std::string>;
    std::atexit(RemoveUnfinishedOutputs);
  }
  g_unfinished->push_back(temporary_path);
}

void ForgetUnfinishedOutput(const std::string& temporary_path) {
  SignalsHeld held;
  if (g_unfinished == nullptr) return;
  const auto found = std::find(g_unfinished->begin(), g_unfinished->end(), temporary_path);
  if (found != g_unfinished->end()) g_unfinished->erase(found);
}

void RemoveUnfinishedOutputs() {
  if (g_unfinished == nullptr) return;
  for (const std::string& path : *g_unfinished) ::unlink(path.c_str());
}

}  // namespace pw
