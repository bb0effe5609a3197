/*
 * Checks the printer-ready question loop and the line-buffering writer against a fake printer with
 * scripted status bytes and a byte limit. The user's answers are scripted too, so the number of
 * prompts and status requests shows where a loop stopped.
 */
#include "printouts/check_printer_ready.h"

#include <string>

#include <gtest/gtest.h>

#include "printing/line_writer.h"
#include "support/fake_printer.h"
#include "support/recording_messages.h"

namespace pw {
namespace {

using test::RecordingMessages;

TEST(CheckPrinterReadyTest, ReadyPrinterAsksNothing) {
  FakePrinter printer;
  RecordingMessages messages;
  bool print = true;
  EXPECT_FALSE(CheckPrinterReady(printer, messages, print));
  EXPECT_TRUE(print);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(CheckPrinterReadyTest, EachNotReadyBitAsksUntilTheUserGivesUp) {
  for (const std::uint8_t bit : {kPrinterTimeOut, kPrinterIoError, kPrinterOutOfPaper}) {
    SCOPED_TRACE(static_cast<int>(bit));
    FakePrinter printer;
    // The second status adds the selected bit to the error, which must not make the printer count
    // as ready.
    printer.statuses = {bit, static_cast<std::uint8_t>(bit | kPrinterSelected)};
    RecordingMessages messages;
    messages.answers = {'Y', 'N'};
    bool print = true;
    EXPECT_TRUE(CheckPrinterReady(printer, messages, print));
    EXPECT_FALSE(print);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0],
              (RecordingMessages::Shown{MessageKind::kYesNo, "Printer Not Ready, Continue Printing? "}));
    EXPECT_EQ(printer.status_requests, 2);
  }
}

TEST(CheckPrinterReadyTest, PrinterThatComesOnLineAfterARetryIsReady) {
  FakePrinter printer;
  // One bad status, then the fake reports ready, so a single Y is enough.
  printer.statuses = {kPrinterTimeOut};
  RecordingMessages messages;
  messages.answers = {'Y'};
  bool print = true;
  EXPECT_FALSE(CheckPrinterReady(printer, messages, print));
  EXPECT_TRUE(print);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(PrinterLineWriterTest, SendsWholeLinesAndStopsAfterAFailure) {
  FakePrinter printer;
  // The first line takes 5 bytes with its line end; the second needs 12 more, 17 in all, and so
  // passes the limit of 12.
  printer.accept_limit = 12;
  PrinterLineWriter out(printer);
  out.Write("abc");
  EXPECT_EQ(printer.sends, 0);
  out.EndLine();
  EXPECT_EQ(printer.received, "abc\r\n");
  out.Line("0123456789");
  EXPECT_TRUE(out.Failed());
  EXPECT_EQ(out.Error(), "paper jam");
  out.Line("never sent");
  // The third line does not reach the printer: once failed, the writer stops sending.
  EXPECT_EQ(printer.sends, 2);
  EXPECT_LE(PrinterStoppedText(std::string(200, 'x')).size(), 66u);
}

}  // namespace
}  // namespace pw
