#include "platform/printer_lpt1.h"

#include <fcntl.h>
#include <poll.h>
#include <linux/lp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

class Lpt1PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/pw_lpt1_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

// Reads a pipe to its end on another thread.
std::future<std::string> ReadPipe(const fs::path& fifo) {
  return std::async(std::launch::async, [fifo] {
    std::string got;
    const int fd = open(fifo.c_str(), O_RDONLY);
    if (fd < 0) return got;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return got;
  });
}

TEST_F(Lpt1PrinterTest, MissingPortFileIsCreatedAtFirstOutputAndGrowsByEachPrintout) {
  {
    Lpt1Printer printer(dir_);
    EXPECT_FALSE(PrinterNotReady(printer.Status()));
    EXPECT_FALSE(fs::exists(dir_ / "LPT1")) << "a status request alone prints nothing";
    ASSERT_TRUE(printer.Send("first\r\n"));
    EXPECT_EQ(Read(dir_ / "LPT1"), "first\r\n");
    ASSERT_TRUE(printer.Send("second\r\n\x0c\r\n"));
  }
  Lpt1Printer next_session(dir_);
  ASSERT_TRUE(next_session.Send("\x82\xe1 third\r\n"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "LPT1"));
  EXPECT_EQ(Read(dir_ / "LPT1"), "first\r\nsecond\r\n\x0c\r\n\x82\xe1 third\r\n");
}

TEST_F(Lpt1PrinterTest, PortFileIsFoundWhateverItsLetterCase) {
  std::ofstream(dir_ / "lpt1") << "old\r\n";
  Lpt1Printer printer(dir_);
  ASSERT_TRUE(printer.Send("new\r\n"));
  EXPECT_EQ(Read(dir_ / "lpt1"), "old\r\nnew\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "LPT1"));
}

TEST_F(Lpt1PrinterTest, RemovedPortFileIsCreatedAgain) {
  Lpt1Printer printer(dir_);
  ASSERT_TRUE(printer.Send("one\r\n"));
  fs::remove(dir_ / "LPT1");
  ASSERT_TRUE(printer.Send("two\r\n"));
  EXPECT_EQ(Read(dir_ / "LPT1"), "two\r\n");
}

TEST_F(Lpt1PrinterTest, LinkToAFileSendsTheTextThere) {
  fs::create_symlink(dir_ / "paper.txt", dir_ / "LPT1");
  std::ofstream(dir_ / "paper.txt") << "";
  Lpt1Printer printer(dir_);
  EXPECT_FALSE(PrinterNotReady(printer.Status()));
  ASSERT_TRUE(printer.Send("page\r\n"));
  EXPECT_EQ(Read(dir_ / "paper.txt"), "page\r\n");
}

TEST_F(Lpt1PrinterTest, LinkToACharacterDeviceIsReadyAndTakesText) {
  fs::create_symlink("/dev/null", dir_ / "LPT1");
  Lpt1Printer printer(dir_);
  EXPECT_FALSE(PrinterNotReady(printer.Status()));
  EXPECT_TRUE(printer.Send("to the device\r\n"));
}

TEST_F(Lpt1PrinterTest, UnopenablePortIsNotReadyAndCreatesNothing) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"dangling link", [](const fs::path& d) { fs::create_symlink(d / "gone", d / "LPT1"); }},
      {"directory", [](const fs::path& d) { fs::create_directory(d / "Lpt1"); }},
      {"pipe without reader", [](const fs::path& d) { mkfifo((d / "LPT1").c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.make(dir_);
    Lpt1Printer printer(dir_);
    EXPECT_EQ(printer.Status() & kPrinterTimeOut, kPrinterTimeOut);
    EXPECT_FALSE(printer.Send("lost\r\n"));
    EXPECT_FALSE(printer.LastError().empty());
    EXPECT_FALSE(fs::exists(dir_ / "gone"));
  }
}

TEST_F(Lpt1PrinterTest, ReadOnlyPortFileIsNotReady) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  std::ofstream(dir_ / "LPT1") << "";
  fs::permissions(dir_ / "LPT1", fs::perms::owner_read);
  Lpt1Printer printer(dir_);
  EXPECT_TRUE(PrinterNotReady(printer.Status()));
}

TEST_F(Lpt1PrinterTest, PipeReaderGetsEveryByte) {
  const fs::path fifo = dir_ / "LPT1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto reader = ReadPipe(fifo);
  std::string sent;
  {
    Lpt1Printer printer(dir_);
    // The reader opens the pipe at its own pace; until then it is not ready.
    for (int i = 0; i < 200 && PrinterNotReady(printer.Status()); ++i) usleep(5000);
    ASSERT_FALSE(PrinterNotReady(printer.Status()));
    // Far more than a pipe holds, so the writer has to wait for the reader.
    for (int line = 0; line < 20000; ++line) {
      const std::string text = "line " + std::to_string(line) + " \xb0\xdb\r\n";
      ASSERT_TRUE(printer.Send(text)) << printer.LastError();
      sent += text;
    }
  }
  EXPECT_EQ(reader.get(), sent);
}

// Waits until a reader has the pipe open (it opens at its own pace).
bool WaitReady(Lpt1Printer& printer) {
  for (int i = 0; i < 400 && PrinterNotReady(printer.Status()); ++i) usleep(5000);
  return !PrinterNotReady(printer.Status());
}

// The print queue of the README reads LPT1 to its end, once per job: each
// printout must reach it whole and end there, while the program runs on.
TEST_F(Lpt1PrinterTest, EachPrintoutReachesAPipeReaderAsAJobOfItsOwn) {
  const fs::path fifo = dir_ / "LPT1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::future<std::string> job = ReadPipe(fifo);
  Lpt1Printer printer(dir_);  // let go before the readers are waited for
  for (const std::string text : {"labels of the first run\r\n", "labels of the second run\r\n"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(WaitReady(printer));
    ASSERT_TRUE(printer.Send(text)) << printer.LastError();
    EXPECT_TRUE(printer.EndPrintout()) << printer.LastError();
    ASSERT_EQ(job.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the job did not end";
    EXPECT_EQ(job.get(), text);
    job = ReadPipe(fifo);
  }
  ASSERT_TRUE(WaitReady(printer));
  EXPECT_TRUE(printer.EndPrintout());  // a printout with nothing in it
  EXPECT_EQ(job.get(), "");
}

// A reader that leaves before it has taken the whole printout: with the text
// still in the pipe (found at the end of the printout or at its next line),
// or in the middle of a text larger than a pipe holds (the write meets a
// closed pipe; SIGPIPE must not end the process). The printout fails with
// the reader named, nothing more of it goes out, not even to a new reader,
// and the next printout goes to that one.
TEST_F(Lpt1PrinterTest, AReaderLeavingMidPrintoutFailsItAndOnlyIt) {
  struct Case {
    const char* name;
    bool long_text;
    bool found_at_end;
  };
  const Case cases[] = {
      {"text left in the pipe, found at the end", false, true},
      {"text left in the pipe, found at the next line", false, false},
      {"in the middle of a long text", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path fifo = dir_ / "LPT1";
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Lpt1Printer printer(dir_);
    ASSERT_FALSE(PrinterNotReady(printer.Status()));
    if (c.long_text) {
      std::future<void> leaving = std::async(std::launch::async, [reader] {
        char buffer[3000];
        std::size_t got = 0;
        while (got < sizeof buffer) {
          pollfd p{reader, POLLIN, 0};
          poll(&p, 1, 1000);
          const ssize_t n = read(reader, buffer, sizeof buffer - got);
          if (n > 0) got += static_cast<std::size_t>(n);
        }
        close(reader);
      });
      EXPECT_FALSE(printer.Send(std::string(1 << 20, 'x')));
      leaving.get();
    } else {
      ASSERT_TRUE(printer.Send("a label row\r\n")) << printer.LastError();
      close(reader);
      if (c.found_at_end) {
        EXPECT_FALSE(printer.EndPrintout());
      } else {
        EXPECT_FALSE(printer.Send("the next\r\n"));
      }
    }
    EXPECT_TRUE(printer.PrintoutStopped());
    EXPECT_NE(printer.LastError().find("nobody is reading"), std::string::npos) << printer.LastError();

    const int next_reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(next_reader, 0);
    if (!c.found_at_end) {
      EXPECT_TRUE(PrinterNotReady(printer.Status()));
      EXPECT_FALSE(printer.Send("rest of the broken printout\r\n"));
      EXPECT_FALSE(printer.EndPrintout());
    }
    ASSERT_FALSE(PrinterNotReady(printer.Status()));
    ASSERT_TRUE(printer.Send("next\r\n")) << printer.LastError();
    char buffer[64] = {};
    const ssize_t got = read(next_reader, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "next\r\n");
    EXPECT_TRUE(printer.EndPrintout());  // the reader has it all
    close(next_reader);
  }
}

TEST_F(Lpt1PrinterTest, StalledReaderTimesOut) {
  const fs::path fifo = dir_ / "LPT1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Lpt1Printer printer(dir_, 50);
  const std::string block(1 << 20, 'x');
  EXPECT_FALSE(printer.Send(block));
  EXPECT_NE(printer.LastError().find("timed out"), std::string::npos);
  close(reader);
}

// A reader that holds the pipe and takes nothing keeps the printer waiting,
// in the middle of a text larger than a pipe holds or at the end of one
// that fits: the wait check is asked on the way, and its reason ends the
// printout at once, long before the time-out.
TEST_F(Lpt1PrinterTest, TheWaitCheckGivesAStalledPrintoutUp) {
  const fs::path fifo = dir_ / "LPT1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const bool long_text : {true, false}) {
    SCOPED_TRACE(long_text ? "in a long text" : "at the end");
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Lpt1Printer printer(dir_, 30000);
    int asked = 0;
    printer.CheckWhileWaiting([&asked] { return ++asked < 3 ? std::string() : std::string("Esc pressed"); });
    const auto start = std::chrono::steady_clock::now();
    if (long_text) {
      EXPECT_FALSE(printer.Send(std::string(1 << 20, 'x')));
    } else {
      ASSERT_TRUE(printer.Send("a label row\r\n"));
    }
    EXPECT_FALSE(printer.EndPrintout());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(printer.LastError(), "Esc pressed");
    close(reader);
  }
}

TEST(BiosStatusFromLpTest, MapsParallelPortLines) {
  struct Case {
    int lp;
    std::uint8_t bios;
  };
  const Case cases[] = {
      // on line, no error, not busy: ready
      {LP_PBUSY | LP_PSELECD | LP_PERRORP, kPrinterNotBusy | kPrinterSelected},
      // busy but on line: still ready by the BIOS rule
      {LP_PSELECD | LP_PERRORP, kPrinterSelected},
      // off line counts as time-out
      {LP_PBUSY | LP_PERRORP, kPrinterNotBusy | kPrinterTimeOut},
      // error line low
      {LP_PBUSY | LP_PSELECD, kPrinterNotBusy | kPrinterSelected | kPrinterIoError},
      // out of paper (the printer also signals an error)
      {LP_PBUSY | LP_PSELECD | LP_POUTPA,
       kPrinterNotBusy | kPrinterSelected | kPrinterOutOfPaper | kPrinterIoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lp);
    EXPECT_EQ(BiosStatusFromLp(c.lp), c.bios);
  }
  EXPECT_FALSE(PrinterNotReady(BiosStatusFromLp(LP_PSELECD | LP_PERRORP)));
  EXPECT_TRUE(PrinterNotReady(BiosStatusFromLp(LP_PBUSY | LP_PSELECD | LP_POUTPA)));
}

}  // namespace
}  // namespace pw
