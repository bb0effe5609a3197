#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace pw::test {

// Reads a named pipe to its end on a thread of its own, as a print queue or
// a shell's `cat` would. The pipe is open for reading from the start (so a
// writer finds a reader at once), and held open for writing until Finish()
// (so that no end is seen before the writer under test has come and gone).
class PipeReader {
 public:
  // `pause` is waited after each read, for a reader slower than the writer.
  explicit PipeReader(const std::string& fifo,
                      std::chrono::microseconds pause = std::chrono::microseconds(0));
  ~PipeReader();
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // Everything written to the pipe.
  std::string Finish();

 private:
  int read_fd_ = -1;
  int holding_fd_ = -1;
  std::string text_;
  std::thread thread_;
};

}  // namespace pw::test
