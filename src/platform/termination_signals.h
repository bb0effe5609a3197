#pragma once

#include <string>
#include <vector>

namespace pw {

// The signals that end a program by default and can be caught, apart from
// the crash signals and SIGPIPE: SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR, SIGIO, SIGSTKFLT
// and the real-time signals. Each ends the program only through its orderly
// end (the terminal restored, the job saved, no half-written file left).
const std::vector<int>& TerminationSignals();

// For a worker thread: the termination signals are left to the program's
// main thread, whose handler saves and restores with nothing running under it.
void LeaveTerminationSignalsToTheMainThread();

// A write past the file-size limit (ulimit -f) fails with EFBIG, a write
// error like a full disk, instead of SIGXFSZ ending the program.
void TreatFileSizeLimitAsWriteError();

// For a program without a terminal (the batch tool): a termination signal
// removes the temporary files of unfinished outputs, then ends the program
// by that signal. False with the reason in `error` when a handler cannot be
// installed.
bool RemoveUnfinishedOutputsOnTermination(std::string* error);

// Ends the program by `signal_number` as if it had not been caught, without
// a core dump: the end was orderly, there is nothing to look into. Status
// 128 + signal_number if the signal does not end it. Async-signal-safe.
[[noreturn]] void EndBySignal(int signal_number);

}  // namespace pw
