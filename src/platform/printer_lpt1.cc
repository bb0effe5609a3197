#include "platform/printer_lpt1.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

namespace pw {

namespace {

constexpr const char* kPortName = "LPT1";

// The entry of folder named LPT1 in any letter case; the exact spelling wins.
std::string FindPortFile(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, kPortName) != 0) continue;
    found = entry->d_name;
    if (found == kPortName) break;
  }
  closedir(dir);
  return found.empty() ? std::string() : folder + "/" + found;
}

// A write to a pipe whose reader has gone raises SIGPIPE; the printer reports
// that as a failed write instead, so the signal is held back and drained.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_only, &previous_);
  }
  ~SigpipeBlocked() {
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    const timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_only, nullptr, &no_wait) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

std::uint8_t BiosStatusFromLp(int lp_status) {
  std::uint8_t bios = 0;
  if (lp_status & LP_PBUSY) bios |= kPrinterNotBusy;
  if (lp_status & LP_PSELECD) {
    bios |= kPrinterSelected;
  } else {
    bios |= kPrinterTimeOut;  // off line
  }
  if (lp_status & LP_POUTPA) bios |= kPrinterOutOfPaper;
  if (!(lp_status & LP_PERRORP)) bios |= kPrinterIoError;
  return bios;
}

Lpt1Printer::Lpt1Printer(std::string folder, int write_timeout_ms)
    : folder_(std::move(folder)), write_timeout_ms_(write_timeout_ms) {}

Lpt1Printer::~Lpt1Printer() { Close(); }

std::uint8_t Lpt1Printer::Status() {
  constexpr std::uint8_t kReady = kPrinterSelected | kPrinterNotBusy;
  if (printout_stopped_) return kPrinterTimeOut;
  if (!EnsureOpen(false)) {
    // A missing LPT1 is created by the first output; the folder must allow it.
    if (fd_ < 0 && FindPortFile(folder_).empty() && access(folder_.c_str(), W_OK | X_OK) == 0) {
      error_.clear();
      last_failure_ends_printout_ = false;
      return kReady;
    }
    return kPrinterTimeOut;
  }
  if (kind_ == Kind::kDevice) {
    int lp_status = 0;
    if (ioctl(fd_, LPGETSTATUS, &lp_status) == 0) return BiosStatusFromLp(lp_status);
  }
  return kReady;
}

bool Lpt1Printer::Send(std::string_view bytes) {
  if (printout_stopped_) return false;
  if (!EnsureOpen(true)) return false;
  return WriteAll(bytes);
}

bool Lpt1Printer::EnsureOpen(bool create_if_missing) {
  if (fd_ >= 0 && kind_ == Kind::kPipe) return ReaderStillThere();
  if (fd_ >= 0 && StillUsable()) return true;
  Close();
  const std::string path = FindPortFile(folder_);
  if (path.empty()) {
    if (!create_if_missing) return Fail("LPT1 not found in " + folder_, 0);
    return OpenPath(folder_ + "/" + kPortName, true);
  }
  return OpenPath(path, false);
}

// A pipe whose reader left in the middle of a printout is not opened again
// for the rest of it: a print queue's next reader would take that as a job.
bool Lpt1Printer::ReaderStillThere() {
  pollfd p{fd_, POLLOUT, 0};
  if (poll(&p, 1, 0) >= 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) return true;
  const std::string where = path_;
  Close();
  return ReaderLeft(where);
}

// A file LPT1 that was removed or replaced is given up so that the next use
// looks at LPT1 afresh.
bool Lpt1Printer::StillUsable() {
  if (kind_ == Kind::kFile) {
    struct stat open_file {
    }, named{};
    if (fstat(fd_, &open_file) != 0) return false;
    const std::string path = FindPortFile(folder_);
    return !path.empty() && path == path_ && stat(path.c_str(), &named) == 0 &&
           named.st_dev == open_file.st_dev && named.st_ino == open_file.st_ino;
  }
  return true;
}

bool Lpt1Printer::OpenPath(const std::string& path, bool create) {
  // O_NONBLOCK makes a pipe without a reader or a busy device fail at once
  // instead of hanging the program; writes wait with poll() instead.
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (create) flags |= O_CREAT | O_EXCL;
  fd_ = open(path.c_str(), flags, 0666);
  if (fd_ < 0 && create && errno == EEXIST) {
    fd_ = open(path.c_str(), flags & ~(O_CREAT | O_EXCL));
  }
  if (fd_ < 0 && errno == ENXIO) return Fail(path + ": no reader or no device", 0);
  if (fd_ < 0) return Fail(path, errno);
  struct stat info {};
  if (fstat(fd_, &info) != 0) {
    const int err = errno;
    Close();
    return Fail(path, err);
  }
  if (S_ISFIFO(info.st_mode)) {
    kind_ = Kind::kPipe;
  } else if (S_ISCHR(info.st_mode)) {
    kind_ = Kind::kDevice;
  } else {
    kind_ = Kind::kFile;
  }
  path_ = path;
  error_.clear();
  last_failure_ends_printout_ = false;
  return true;
}

bool Lpt1Printer::WriteAll(std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  SigpipeBlocked guard;
  // The time-out runs from the last byte taken, so a slow printer is waited
  // for and a stalled one is not.
  auto deadline = Clock::now() + std::chrono::milliseconds(write_timeout_ms_);
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      deadline = Clock::now() + std::chrono::milliseconds(write_timeout_ms_);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        const std::string where = path_;
        Close();
        return Fail(where + ": printer timed out", 0);
      }
      if (WaitGivenUp()) return false;
      pollfd p{fd_, POLLOUT, 0};
      const int ready =
          poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left.count(), kPrinterWaitCheckMs)));
      if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
        const std::string where = path_;
        Close();
        return ReaderLeft(where);
      }
      // Some printer drivers report writable at once even when they are not;
      // a short rest keeps that from spinning.
      if (ready > 0) usleep(1000);
      continue;
    }
    const int err = n < 0 ? errno : EIO;
    const std::string where = path_;
    Close();
    if (err == EPIPE) return ReaderLeft(where);
    return Fail(where, err);
  }
  return true;
}

bool Lpt1Printer::EndPrintout() {
  const bool whole = !printout_stopped_ && (fd_ < 0 || kind_ != Kind::kPipe || WaitUntilRead());
  Close();
  printout_stopped_ = false;
  return whole;
}

// The pipe took the text into its buffer before anyone read it: the printout
// has reached the reader only once the buffer is empty. The wait ends when
// the reader stops taking text for the write time-out.
bool Lpt1Printer::WaitUntilRead() {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(write_timeout_ms_);
  int last_unread = -1;
  for (;;) {
    int unread = 0;
    if (ioctl(fd_, FIONREAD, &unread) != 0 || unread == 0) return true;
    pollfd p{fd_, POLLOUT, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
      const std::string where = path_;
      Close();
      return ReaderLeft(where);
    }
    if (unread != last_unread) {
      last_unread = unread;
      deadline = Clock::now() + std::chrono::milliseconds(write_timeout_ms_);
    } else if (Clock::now() >= deadline) {
      return Fail(path_ + ": printer timed out", 0);
    }
    if (WaitGivenUp()) return false;
    usleep(2000);
  }
}

void Lpt1Printer::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool Lpt1Printer::Fail(const std::string& what, int err) {
  error_ = err == 0 ? what : what + ": " + std::strerror(err);
  last_failure_ends_printout_ = false;
  return false;
}

bool Lpt1Printer::ReaderLeft(const std::string& where) {
  return StopPrintout(where + ": nobody is reading");
}

// Asks the wait check, no more often than it wants; true once it gave the
// printout up.
bool Lpt1Printer::WaitGivenUp() {
  if (!wait_check_) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_wait_check_ < std::chrono::milliseconds(kPrinterWaitCheckMs)) return false;
  last_wait_check_ = now;
  const std::string reason = wait_check_();
  if (reason.empty()) return false;
  Close();
  StopPrintout(reason);
  return true;
}

// Nothing more of this printout goes out, not even to a pipe's next reader,
// who would take the rest as a job of its own.
bool Lpt1Printer::StopPrintout(const std::string& reason) {
  Fail(reason, 0);
  last_failure_ends_printout_ = true;
  printout_stopped_ = true;
  return false;
}

}  // namespace pw
