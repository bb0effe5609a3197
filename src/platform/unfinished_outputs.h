#pragma once

#include <string>

namespace pw {

// The temporary files of outputs that are not whole yet (AtomicOutputFile).
// A program ended by a signal or by exit() removes them, so that nothing
// half-written stays beside the files they were to replace. The program
// writes its files from one thread; the list changes only with signals
// held, so a handler may walk it.
void NoteUnfinishedOutput(const std::string& temporary_path);
void ForgetUnfinishedOutput(const std::string& temporary_path);

// Removes every temporary file noted and not forgotten. Async-signal-safe.
void RemoveUnfinishedOutputs();

}  // namespace pw
