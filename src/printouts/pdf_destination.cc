/*
 * Works out the file name of a report or labels PDF and takes the finished document to a file or a
 * print queue, as the printer setting says. The name is built again from the same two job names at
 * each step, so the readiness check, the overwrite question and the write agree on it. MayWrite
 * has to come before Deliver: for a file printout Deliver writes without asking, so an existing
 * file would be replaced unasked.
 */
#include "printouts/pdf_destination.h"

#include <cctype>
#include <cstdint>
#include <span>

#include "platform/cp437.h"
#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "toolkit/display/printer_notice.h"

namespace pw {

namespace {

std::string_view Suffix(PdfPrintout what) {
  return what == PdfPrintout::kReport ? "-report.pdf" : "-labels.pdf";
}

// "The report is in NAME", "The labels are in NAME".
std::string WrittenText(PdfPrintout what, const std::string& name) {
  return (what == PdfPrintout::kReport ? "The report is in " : "The labels are in ") + name;
}

// The job name is converted from code page 437 to UTF-8 for the queue. A job without a name gives
// "PANELWISE labels".
std::string QueueTitle(std::string_view job_name, PdfPrintout what) {
  const std::string job = Cp437ToUtf8(job_name);
  const std::string printout = what == PdfPrintout::kReport ? "report" : "labels";
  return job.empty() ? "PANELWISE " + printout : job + " " + printout;
}

// The last component's extension (".usr") taken off, the folder kept.
std::string WithoutExtension(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t point = name.rfind('.');
  // A point before the last slash belongs to a folder: in "jobs.old/CABINET" the point is at 4 and
  // the slash at 8, so the name stays whole.
  if (point == std::string_view::npos || (slash != std::string_view::npos && point < slash))
    return std::string(name);
  return std::string(name.substr(0, point));
}

// A job name as a file name: letters, digits, '-' and '_' kept, runs of
// anything else one '_'.
std::string FileNameOf(std::string_view job_name) {
  // "Kitchen #2 (oak)" becomes "Kitchen_2_oak": leading and trailing '_' are dropped, and a name
  // with nothing left becomes "job".
  std::string name;
  for (char c : job_name) {
    const bool keep = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    if (keep)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "job" : name;
}

}  // namespace

std::string PdfFileName(std::string_view job_file_name, std::string_view job_name,
                        PdfPrintout what) {
  const std::string stem =
      job_file_name.empty() ? FileNameOf(job_name) : WithoutExtension(job_file_name);
  return stem + std::string(Suffix(what));
}

PdfDestination::PdfDestination(const PrinterSettings& settings, PrintQueues& queues,
                               MessageSink& messages, std::string job_file_name,
                               std::string job_name)
    : settings_(settings),
      queues_(queues),
      messages_(messages),
      job_file_name_(std::move(job_file_name)),
      job_name_(std::move(job_name)) {}

bool PdfDestination::NotReady(PdfPrintout what) {
  if (settings_.kind == PrinterKind::kPdfFile)
    return !FolderTakesFile(PdfFileName(job_file_name_, job_name_, what));
  // The queue's reason is dropped here, since the caller only learns whether it is ready.
  std::string reason;
  return !queues_.Accepting(settings_.queue, reason);
}

bool PdfDestination::MayWrite(PdfPrintout what) {
  return settings_.kind != PrinterKind::kPdfFile || MayReplace(what);
}

bool PdfDestination::MayReplace(PdfPrintout what) {
  // Without an existing file the question is skipped; any answer but 'Y' leaves the file alone.
  return !FileExists(PdfFileName(job_file_name_, job_name_, what)) ||
         messages_.Display_Message(MessageKind::kYesNo,
                                   "File Exists.  Over write existing file?") == 'Y';
}

bool PdfDestination::WriteFile(PdfPrintout what, const std::string& pdf) {
  const std::string name = PdfFileName(job_file_name_, job_name_, what);
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(pdf.data()), pdf.size());
  if (const int code = SafeWriteFile(name, bytes)) {
    messages_.Display_Message(MessageKind::kErrorNotice, DosErrorText(code));
    return false;
  }
  messages_.Display_Message(MessageKind::kTimedNotice, WrittenText(what, name));
  return true;
}

bool PdfDestination::Deliver(PdfPrintout what, const std::string& pdf) {
  if (settings_.kind == PrinterKind::kPdfFile) return WriteFile(what, pdf);
  std::string reason;
  if (queues_.Submit(settings_.queue, QueueTitle(job_name_, what), pdf, reason)) return true;
  // The queue refused the document, so MayReplace asks now what MayWrite passed over for a queue.
  // The result is false even when the file is then written.
  messages_.Display_Message(MessageKind::kErrorNotice, PrinterStoppedText(reason));
  if (MayReplace(what)) WriteFile(what, pdf);
  return false;
}

}  // namespace pw
