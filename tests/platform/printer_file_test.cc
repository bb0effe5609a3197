/*
 * Checks that a report printed to a file appears under its name whole or not at all. The tests
 * take a FilePrinter through Open, Send and Close, then compare the file's bytes and the folder's
 * listing with what was there before. Close is the step that puts the new text in place, so a
 * failure up to and including it must leave the old report.
 */
#include "platform/printer_file.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

std::string Text(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(FilePrinterTest, TheReportTakesThePlaceOfTheOldFileWhenClosed) {
  test::TempFolder folder;
  test::WriteBytes("report.prn", {'o', 'l', 'd'});
  FilePrinter printer("report.prn");
  EXPECT_TRUE(PrinterNotReady(printer.Status()));
  EXPECT_FALSE(printer.Send("x"));
  ASSERT_TRUE(printer.Open());
  EXPECT_FALSE(PrinterNotReady(printer.Status()));
  ASSERT_TRUE(printer.Send("line\r\n\x0c\r\n"));
  ASSERT_TRUE(printer.Send("\xdb"));
  EXPECT_EQ(Text("report.prn"), "old") << "not before the report is over";
  ASSERT_TRUE(printer.Close()) << printer.LastError();
  EXPECT_EQ(Text("report.prn"), "line\r\n\x0c\r\n\xdb");
  EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"report.prn"});
}

TEST(FilePrinterTest, AFailedOrUnclosedReportLeavesTheOldFile) {
  test::TempFolder folder;
  test::WriteBytes("report.prn", {'o', 'l', 'd'});
  {
    // The inner scope destroys the printer without a Close, so the check below sees what its
    // destructor leaves behind.
    FilePrinter printer("report.prn");
    ASSERT_TRUE(printer.Open());
    ASSERT_TRUE(printer.Send("never closed"));
  }
  EXPECT_EQ(Text("report.prn"), "old");
  for (const FileCalls& fault : {test::WithFailingWrite(ENOSPC, 3), test::WithFailingClose(EIO)}) {
    ScopedFileCalls failing(fault);
    FilePrinter printer("report.prn");
    ASSERT_TRUE(printer.Open());
    // The result is not checked because a failing write may show here or later, while a failing
    // close cannot show yet. Close has to return false either way.
    printer.Send("more than fits");
    EXPECT_FALSE(printer.Close());
    EXPECT_EQ(printer.LastError(), "Disk write error.");
    EXPECT_EQ(Text("report.prn"), "old");
    EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"report.prn"});
  }
}

TEST(FilePrinterTest, UnwritablePathIsReported) {
  FilePrinter printer("/nonexistent-folder/report.prn");
  EXPECT_FALSE(printer.Open());
  EXPECT_EQ(printer.LastError(), "Path not found.");
  EXPECT_TRUE(PrinterNotReady(printer.Status()));
}

}  // namespace
}  // namespace pw
