#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pw {

// Status bits of the PC BIOS printer service.
inline constexpr std::uint8_t kPrinterTimeOut = 0x01;
inline constexpr std::uint8_t kPrinterIoError = 0x08;
inline constexpr std::uint8_t kPrinterSelected = 0x10;
inline constexpr std::uint8_t kPrinterOutOfPaper = 0x20;
inline constexpr std::uint8_t kPrinterNotBusy = 0x80;

// A printer counts as not ready when it timed out, reports an error or is
// out of paper.
inline bool PrinterNotReady(std::uint8_t status) {
  return (status & (kPrinterTimeOut | kPrinterIoError | kPrinterOutOfPaper)) != 0;
}

// Asked while the printer keeps the program waiting (a pipe's reader that
// takes no more, a busy device), every kPrinterWaitCheckMs: the reason to
// give the printout up, or an empty text to wait on.
using PrinterWaitCheck = std::function<std::string()>;
inline constexpr int kPrinterWaitCheckMs = 50;

// The first parallel port: a status request and raw output. Abstract so tests
// can put a fake printer in its place; the real one is Lpt1Printer.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;

  // BIOS-style status bits (see above).
  virtual std::uint8_t Status() = 0;

  // Sends the bytes exactly as given and flushes them. False when the printer
  // did not take all of them; LastError() then says why.
  virtual bool Send(std::string_view bytes) = 0;

  // The printout is over: the printer is let go, so that a print queue
  // reading it sees the job end here. False, with LastError(), when not all
  // of the printout reached the printer (its reader went away first).
  virtual bool EndPrintout() = 0;

  // The last Send or EndPrintout failed in a way that ends the printout:
  // whoever read the text went away (a print queue's pipe), and what was
  // sent is lost with it, or the wait for the printer was given up. The
  // printout cannot go on where it stopped.
  virtual bool PrintoutStopped() const { return false; }

  // While a Send or EndPrintout waits for the printer, `check` may give the
  // printout up: the call fails with its reason as LastError() and
  // PrintoutStopped(). An empty check waits for the printer's time-out.
  virtual void CheckWhileWaiting(PrinterWaitCheck) {}

  virtual std::string LastError() const = 0;
};

}  // namespace pw
