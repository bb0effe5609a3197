/*
 * Sends the pending text in one call, keeps only the first error and clears the text even after a
 * failure.
 */
#include "printing/line_writer.h"

namespace pw {

void PrinterLineWriter::EndLine() {
  pending_.append("\r\n");
  Flush();
}

void PrinterLineWriter::Flush() {
  if (pending_.empty()) return;
  if (!failed_ && !printer_.Send(pending_)) {
    failed_ = true;
    error_ = printer_.LastError();
  }
  pending_.clear();
}

}  // namespace pw
