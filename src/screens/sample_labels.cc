/*
 * Lays out sample labels once for the screen and, if the user wants it, once more for the printer.
 * Both passes go through PrintSampleLabelRows, so the screen shows the same rows that are printed.
 * The answer about the printer is taken before the sample is drawn but acted on only after a key
 * is pressed.
 */
#include "screens/sample_labels.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "printouts/check_printer_ready.h"
#include "printouts/printout.h"
#include "printing/label_row.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw {
namespace {

constexpr int kScreenColumns = 80;
constexpr int kLastSampleRow = 24;
constexpr std::uint8_t kSampleColour = 0x07;

// The printed lines as screen rows: a line longer than the paper goes on in
// the next row, as the printer would wrap it.
std::vector<std::string> ScreenRows(std::string_view printed) {
  // A line of 200 characters gives rows of 80, 80 and 40. The inner loop runs at least once, so an
  // empty line still gives a blank row, while a line of exactly 80 gives one row and no blank
  // after it. A line end that closes the text adds no row.
  std::vector<std::string> rows;
  while (!printed.empty()) {
    const std::size_t end = printed.find("\r\n");
    std::string_view line = printed.substr(0, end);
    do {
      rows.emplace_back(line.substr(0, kScreenColumns));
      line.remove_prefix(std::min<std::size_t>(line.size(), kScreenColumns));
    } while (!line.empty());
    if (end == std::string_view::npos) break;
    printed.remove_prefix(end + 2);
  }
  return rows;
}

void ShowSample(const LabelFormat& format) {
  TextLineWriter sample;
  PrintSampleLabelRows(sample, format);
  int row = 1;
  for (const std::string& text : ScreenRows(sample.Text())) {
    // Rows past 24 are dropped, which keeps row 25 free for the prompt.
    if (row > kLastSampleRow) break;
    WritePlainText(row++, 1, text);
  }
}

}  // namespace

std::string LabelsTooWideQuestion(int width) {
  return "The labels are " + std::to_string(width) + " columns wide; the printer has " +
         std::to_string(kLabelPaperWidth) + ". Try the sample";
}

void PrintSampleLabels(const LabelFormat& format, PrinterPort& printer, bool& print_to_printer) {
  if (const int width = LabelRowWidth(format); width > kLabelPaperWidth) {
    // Any answer but Y leaves before the screen is cleared.
    if (Display_Message(MessageKind::kYesNo, LabelsTooWideQuestion(width)) != 'Y') return;
  }
  ClearScreen(kSampleColour);
  const bool to_printer = Display_Message(MessageKind::kYesNo, "Print Labels to Printer ") == 'Y';

  ShowSample(format);
  // Keys typed ahead would otherwise end the wait before the sample could be read.
  DiscardWaitingKeys();
  WritePlainText(25, 29, "Push Any Key to Continue");
  WaitForKey();

  if (!to_printer) return;
  ToolkitMessages messages;
  Printout printout(printer, messages);
  if (CheckPrinterReady(printer, messages, print_to_printer)) return;
  PrintSampleLabelRows(printout.Out(), format);
  printout.Finish();
}

}  // namespace pw
