#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace pw {

// The BIOS status bits for a status word of the Linux LPGETSTATUS request.
std::uint8_t BiosStatusFromLp(int lp_status);

// The printer as this system has it: the file named LPT1 (any letter case) in
// a folder. What LPT1 is decides where the text goes:
//  - missing: an ordinary file LPT1 is created at the first output and every
//    later printout is appended, exactly as a printer would receive it;
//  - a device, or a link to one (/dev/usb/lp0, /dev/lp0): the device, whose
//    LPGETSTATUS bits give the status where it answers that request;
//  - a named pipe: whoever reads it;
//  - anything that cannot be opened for writing without blocking (a pipe with
//    no reader, a dangling link, no permission, a busy device): not ready,
//    status time-out.
// LPT1 is held open from the first status request or output of a printout
// to its end, and let go then: a print queue reading a pipe gets each
// printout as a job of its own, once it is over. While LPT1 takes no more
// text, the wait check (CheckWhileWaiting) is asked on the way.
class Lpt1Printer : public PrinterPort {
 public:
  // write_timeout_ms: how long a device or a reader may refuse more text
  // before the printer counts as timed out.
  explicit Lpt1Printer(std::string folder = ".", int write_timeout_ms = 30000);
  ~Lpt1Printer() override;
  Lpt1Printer(const Lpt1Printer&) = delete;
  Lpt1Printer& operator=(const Lpt1Printer&) = delete;

  std::uint8_t Status() override;
  bool Send(std::string_view bytes) override;
  // For a pipe, waits until the reader has taken everything (a pipe holds
  // text nobody has read yet), then closes LPT1.
  bool EndPrintout() override;
  bool PrintoutStopped() const override { return last_failure_ends_printout_; }
  std::string LastError() const override { return error_; }
  void CheckWhileWaiting(PrinterWaitCheck check) override { wait_check_ = std::move(check); }

 private:
  enum class Kind { kFile, kDevice, kPipe };

  bool EnsureOpen(bool create_if_missing);
  bool StillUsable();
  bool ReaderStillThere();
  bool OpenPath(const std::string& path, bool create);
  bool WriteAll(std::string_view bytes);
  bool WaitUntilRead();
  bool ReaderLeft(const std::string& where);
  bool WaitGivenUp();
  bool StopPrintout(const std::string& reason);
  void Close();
  bool Fail(const std::string& what, int err);

  std::string folder_;
  int write_timeout_ms_;
  int fd_ = -1;
  Kind kind_ = Kind::kFile;
  std::string path_;
  std::string error_;
  PrinterWaitCheck wait_check_;
  std::chrono::steady_clock::time_point last_wait_check_{};
  bool last_failure_ends_printout_ = false;  // the last failure ended the printout
  bool printout_stopped_ = false;            // in this printout: nothing more goes out
};

}  // namespace pw
