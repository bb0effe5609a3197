#include "platform/printer_file.h"

#include <unistd.h>

#include <span>

#include "platform/dos_error.h"
#include "platform/fd_io.h"
#include "platform/output_target.h"

namespace pw {

bool FilePrinter::Open() {
  error_.clear();
  open_ = true;
  if (path_ == kStandardOutput) return true;
  // A device or a pipe named as the report is written as a stream.
  return Kept(file_.Create(path_, NonFileTarget::kWrittenThrough));
}

std::uint8_t FilePrinter::Status() {
  return open_ ? kPrinterSelected | kPrinterNotBusy : kPrinterTimeOut;
}

bool FilePrinter::Send(std::string_view bytes) {
  if (!open_) return Kept(kDosFileNotOpen);
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  if (path_ == kStandardOutput)
    return Kept(DosErrorFromErrno(WriteAll(STDOUT_FILENO, data), IoDirection::kWrite));
  return Kept(file_.Write(data));
}

bool FilePrinter::Close() {
  if (!open_) return Kept(kDosFileNotOpen);
  open_ = false;
  return path_ == kStandardOutput || Kept(file_.Commit());
}

// True for 0. A failure closes the report; the first one is the one told.
bool FilePrinter::Kept(int code) {
  if (code == 0) return true;
  if (error_.empty()) error_ = OutputErrorText(path_, code);
  open_ = false;
  return false;
}

}  // namespace pw
