#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/atomic_output_file.h"
#include "platform/printer.h"

namespace pw {

// A printer that is a named file, or standard output: what a printer would
// receive, kept for reading (the batch tool's report files). A named file
// takes the place of the old one only when Close() ends the report whole;
// a report that fails or is never closed leaves the old file as it was.
// Standard output is a stream, written as the report goes.
class FilePrinter : public PrinterPort {
 public:
  // The path that names standard output.
  static constexpr std::string_view kStandardOutput = "-";

  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Starts the report. False, with LastError(), when it cannot.
  bool Open();

  // Ready while the report is open.
  std::uint8_t Status() override;
  bool Send(std::string_view bytes) override;
  // The file keeps every printout of the run, one after the other.
  bool EndPrintout() override { return true; }
  // Ends the report and puts it in place. False, with LastError(), when any
  // of it could not be written; the old file stays then.
  bool Close();
  // The DOS text of the first failure, e.g. "Disk write error.".
  std::string LastError() const override { return error_; }

 private:
  bool Kept(int code);

  std::string path_;
  AtomicOutputFile file_;
  bool open_ = false;
  std::string error_;
};

}  // namespace pw
