#pragma once

#include <string>

#include <termios.h>

// Process-wide: puts the terminal back however the program ends. Signal
// handlers only restore (crash signals) or set flags (the rest); the main
// loop does the work.
namespace pw::terminal_restore {

// Arms the restore of `fd` to `saved` settings, writing `leave_sequence`
// first. Installs handlers for SIGWINCH, SIGINT, SIGTERM, SIGHUP, SIGTSTP,
// SIGCONT and the crash signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL),
// and an atexit handler. Returns false with the reason in `error` when the signal pipe
// cannot be made.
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

// SIGINT, SIGTERM or SIGHUP that arrived, 0 if none. A second one while the
// first is pending ends the program at once (after restoring).
int PendingTermination();
// The terminal has hung up (read gave end of file): as if SIGHUP came.
void NoteHangup();

}  // namespace pw::terminal_restore
