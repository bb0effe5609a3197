/*
 * Holds one table of file calls for the whole program. System() fills it with the real calls,
 * CurrentFileCalls() hands it out by reference, and ScopedFileCalls swaps it for a while.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace pw {

FileCalls FileCalls::System() {
  FileCalls calls;
  calls.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
  calls.read = [](int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); };
  calls.write = [](int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); };
  calls.fsync = [](int fd) { return ::fsync(fd); };
  calls.close = [](int fd) { return ::close(fd); };
  calls.rename = [](const char* from, const char* to) { return std::rename(from, to); };
  return calls;
}

FileCalls& CurrentFileCalls() {
  static FileCalls calls = FileCalls::System();
  return calls;
}

// The old table is moved out before the new one goes in. Nested replacements must end in reverse
// order, or the wrong table is restored.
ScopedFileCalls::ScopedFileCalls(FileCalls replacement) : saved_(std::move(CurrentFileCalls())) {
  CurrentFileCalls() = std::move(replacement);
}

ScopedFileCalls::~ScopedFileCalls() { CurrentFileCalls() = std::move(saved_); }

}  // namespace pw
