#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace pw {

// A printer that is a named file, started afresh: what a printer would
// receive, kept for reading (the batch tool's report files).
class FilePrinter : public PrinterPort {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Creates or empties the file. False, with LastError(), when it cannot.
  bool Open();

  // Ready while the file is open.
  std::uint8_t Status() override;
  bool Send(std::string_view bytes) override;
  // The file keeps every printout of the run, one after the other.
  bool EndPrintout() override { return true; }
  std::string LastError() const override { return error_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::string error_;
};

}  // namespace pw
