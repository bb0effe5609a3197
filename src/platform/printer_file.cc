/*
 * Keeps one descriptor on a named file: Open truncates it, Send carries on where the previous one
 * stopped, and the destructor closes it. Failures leave their text in error_, which the next
 * successful Open clears.
 */
#include "platform/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pw {

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

bool FilePrinter::Open() {
  if (fd_ >= 0) close(fd_);
  fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    error_ = path_ + ": " + std::strerror(errno);
    return false;
  }
  error_.clear();
  return true;
}

std::uint8_t FilePrinter::Status() {
  return fd_ >= 0 ? kPrinterSelected | kPrinterNotBusy : kPrinterTimeOut;
}

bool FilePrinter::Send(std::string_view bytes) {
  if (fd_ < 0) {
    if (error_.empty()) error_ = path_ + ": not open";
    return false;
  }
  // A write may take only part: of 1000 bytes with 600 taken, the view shrinks to the last 400.
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = path_ + ": " + std::strerror(n < 0 ? errno : EIO);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace pw
