#pragma once

#include <sys/types.h>

#include <functional>

namespace pw {

// The system calls the file layer makes, held so tests can put a failing
// call in place of a real one (a write that reports a full disk, a rename
// that is refused). Each behaves like the system call: -1 with errno set on
// failure.
struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, void* buffer, size_t size)> read;
  std::function<ssize_t(int fd, const void* buffer, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;

  static FileCalls System();
};

// The calls in force; the system's own unless a test replaced them.
FileCalls& CurrentFileCalls();

// Puts `replacement` in force for its lifetime, then restores the calls.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls replacement);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls saved_;
};

}  // namespace pw
