/*
 * Collects a pipe's bytes on a thread that Finish joins before it touches the text.
 */
#include "support/pipe_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace pw::test {

PipeReader::PipeReader(const std::string& fifo, std::chrono::microseconds pause) {
  // Non-blocking, as a plain read-only open would wait for a writer that only the next line
  // supplies.
  read_fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  holding_fd_ = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  if (read_fd_ < 0 || holding_fd_ < 0) throw std::runtime_error("cannot open the pipe " + fifo);
  ::fcntl(read_fd_, F_SETFL, ::fcntl(read_fd_, F_GETFL) & ~O_NONBLOCK);
  thread_ = std::thread([this, pause] {
    char chunk[4096];
    for (ssize_t n; (n = ::read(read_fd_, chunk, sizeof chunk)) > 0;) {
      text_.append(chunk, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(pause);
    }
  });
}

PipeReader::~PipeReader() { Finish(); }

std::string PipeReader::Finish() {
  // Must precede the join: read returns 0 only once no writer remains.
  if (holding_fd_ >= 0) ::close(holding_fd_);
  holding_fd_ = -1;
  if (thread_.joinable()) thread_.join();
  if (read_fd_ >= 0) ::close(read_fd_);
  read_fd_ = -1;
  return text_;
}

}  // namespace pw::test
