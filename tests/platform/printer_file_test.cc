/*
 * Checks the printer that writes its output to a named file. It is not ready until Open succeeds;
 * Open empties the file, and Send then adds bytes unchanged.
 */
#include "platform/printer_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(FilePrinterTest, StartsTheFileAfreshAndKeepsEveryByte) {
  char name[] = "/tmp/pw_fileprinter_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path file = fs::path(name) / "report.prn";
  std::ofstream(file) << "old contents";
  {
    FilePrinter printer(file.string());
    EXPECT_TRUE(PrinterNotReady(printer.Status()));
    // Sending before Open is refused, and the text does not turn up in the file later.
    EXPECT_FALSE(printer.Send("x"));
    ASSERT_TRUE(printer.Open());
    EXPECT_FALSE(PrinterNotReady(printer.Status()));
    ASSERT_TRUE(printer.Send("line\r\n\x0c\r\n\xdb"));
  }
  // Read after the printer is destroyed, and in binary mode so that the carriage returns and the
  // form feed are compared as written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "line\r\n\x0c\r\n\xdb");
  fs::remove_all(name);
}

TEST(FilePrinterTest, UnwritablePathIsReported) {
  FilePrinter printer("/nonexistent-folder/report.prn");
  EXPECT_FALSE(printer.Open());
  EXPECT_NE(printer.LastError().find("/nonexistent-folder/report.prn"), std::string::npos);
}

}  // namespace
}  // namespace pw
