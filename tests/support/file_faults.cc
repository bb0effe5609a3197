/*
 * Builds sets of file calls in which one call fails with a chosen errno and the others stay the
 * system's own, and runs a function under a file size limit. Counters and flags sit behind shared
 * pointers, so copies of a call share them.
 */
#include "support/file_faults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <string_view>

namespace pw::test {

FileCalls WithFailingWrite(int err, std::size_t bytes_before) {
  FileCalls calls = FileCalls::System();
  auto left = std::make_shared<std::size_t>(bytes_before);
  calls.write = [left, err](int fd, const void* buffer, size_t size) -> ssize_t {
    if (*left == 0) {
      errno = err;
      return -1;
    }
    // With 10 bytes left, a write of 16 is cut short to 10, and the next one fails.
    const size_t n = size < *left ? size : *left;
    const ssize_t written = ::write(fd, buffer, n);
    if (written > 0) *left -= static_cast<std::size_t>(written);
    return written;
  };
  return calls;
}

FileCalls WithFailingFsync(int err) {
  FileCalls calls = FileCalls::System();
  calls.fsync = [err](int) {
    errno = err;
    return -1;
  };
  return calls;
}

FileCalls WithFailingClose(int err) {
  FileCalls calls = FileCalls::System();
  calls.close = [err](int fd) {
    ::close(fd);
    // Set after the real close, which frees the descriptor but may change errno itself.
    errno = err;
    return -1;
  };
  return calls;
}

FileCalls WithFailingRename(int err) {
  FileCalls calls = FileCalls::System();
  calls.rename = [err](const char*, const char*) {
    errno = err;
    return -1;
  };
  return calls;
}

FileCalls WithFailingRenameOnto(std::string suffix, int err, Failing failing) {
  FileCalls calls = FileCalls::System();
  auto spent = std::make_shared<bool>(false);
  calls.rename = [suffix = std::move(suffix), err, failing, spent](const char* from, const char* to) {
    if (!*spent && std::string_view(to).ends_with(suffix)) {
      *spent = failing == Failing::kOnce;
      errno = err;
      return -1;
    }
    return ::rename(from, to);
  };
  return calls;
}

FileCalls WithFailingOpen(int err) {
  FileCalls calls = FileCalls::System();
  calls.open = [err](const char*, int, mode_t) {
    errno = err;
    return -1;
  };
  return calls;
}

int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Ignoring the signal makes a write past the limit fail with EFBIG instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lim{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(254);
    ::_exit(body());
  }
  int status = 0;
  // A child ended by a signal gives -1; otherwise only the low eight bits of the body's result
  // come back.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace pw::test
