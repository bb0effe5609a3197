#pragma once

#include <string>

#include <termios.h>

// Process-wide: puts the terminal back however the program ends. Signal
// handlers only restore (crash signals) or set flags (the rest); the main
// loop does the work.
namespace pw::terminal_restore {

// Arms the restore of `fd` to `saved` settings, writing `leave_sequence`
// first. Installs handlers for SIGWINCH, the termination signals
// (termination_signals.h), SIGTSTP, SIGCONT and the crash signals (SIGSEGV,
// SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS), and an atexit handler. Returns
// false with the reason in `error` when the signal pipe cannot be made.
bool Arm(int fd, const termios& saved, const std::string& leave_sequence, std::string* error);

// Restores now, once; later calls do nothing until Arm again.
// Async-signal-safe.
void RestoreNow();

// A descriptor that becomes readable when a signal has arrived; give it to
// poll() beside the terminal.
int WakeFd();
// Empties the wake descriptor.
void DrainWake();

// SIGWINCH arrived since the last call.
bool TakeWindowResized();

// SIGCONT arrived since the last call: the program was stopped (SIGTSTP
// restores the terminal first) and must take the terminal over again, then
// Rearm.
bool TakeContinued();
// Arms the restore again with the settings of the last Arm.
void Rearm();

// The termination signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, ...)
// that arrived first, 0 if none. Later ones change nothing: the program ends
// when the main loop gets to it.
int PendingTermination();
// From here on the termination, stop and continue signals, SIGPIPE and the
// terminal's SIGTTOU/SIGTTIN wait: the work before the end (the emergency
// save, the restore) is not cut short.
void HoldSignalsForTheEnd();
// Restores the terminal, removes the temporary files of unfinished outputs
// and ends the program by `signal_number` (EndBySignal).
[[noreturn]] void EndBy(int signal_number);
// The terminal has hung up (read gave end of file): as if SIGHUP came.
void NoteHangup();

}  // namespace pw::terminal_restore
