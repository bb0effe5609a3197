#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace pw {

// Where printed pages go, line by line. Text is PC code page bytes, passed on
// as they are; every line ends in CR LF.
class LineWriter {
 public:
  virtual ~LineWriter() = default;

  // Characters of the current line, without a line end.
  virtual void Write(std::string_view text) = 0;
  virtual void EndLine() = 0;

  void Line(std::string_view text = {}) {
    Write(text);
    EndLine();
  }
  void EmptyLines(int count) {
    for (int i = 0; i < count; ++i) EndLine();
  }
  // A form feed (character 12) on a line of its own.
  void FormFeed() { Line("\f"); }
};

// Keeps the bytes as a printer would receive them: for report files and tests.
class TextLineWriter : public LineWriter {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  void EndLine() override { text_.append("\r\n"); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Sends each line to the printer when it ends, so the printer has every
// finished line at once. After the printer refuses text the rest of the
// printout is dropped; Failed() and Error() tell the caller, which reports it.
class PrinterLineWriter : public LineWriter {
 public:
  explicit PrinterLineWriter(PrinterPort& printer) : printer_(printer) {}
  ~PrinterLineWriter() override { Flush(); }
  PrinterLineWriter(const PrinterLineWriter&) = delete;
  PrinterLineWriter& operator=(const PrinterLineWriter&) = delete;

  void Write(std::string_view text) override { pending_.append(text); }
  void EndLine() override;
  // Sends a line begun but not ended (a label row as wide as the paper).
  void Flush();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  PrinterPort& printer_;
  std::string pending_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace pw
