/*
 * Moves whole buffers through a file descriptor, calling again from where the last transfer
 * stopped.
 */
#include "platform/fd_io.h"

#include <cerrno>

#include "platform/file_calls.h"

namespace pw {

int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = CurrentFileCalls().write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // The interrupted call moved nothing, so the same range is tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;  // no progress: the device took nothing
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int ReadUpTo(int fd, std::span<std::uint8_t> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    const ssize_t n = CurrentFileCalls().read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // End of file also returns 0; callers must compare `got` with the buffer size to notice a
    // short file.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace pw
