// The spooler's clients as the program runs them, played by scripts.
#include "platform/print_queue.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pw {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// lp and lpstat of a folder put first on PATH: lp notes its arguments, its
// environment's LC_ALL and the document it was given.
class SpoolerQueuesTest : public ::testing::Test {
 protected:
  // The scripts' folder goes in front of PATH, so its lp and lpstat win over installed ones while
  // the scripts still find cp and sleep further along. The old value is kept first because
  // TearDown restores it.
  void SetUp() override {
    bin_ = folder_.path() + "/bin";
    std::filesystem::create_directory(bin_);
    old_path_ = std::getenv("PATH");
    setenv("PATH", (bin_ + ":" + old_path_).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", old_path_.c_str(), 1); }

  void Client(const std::string& name, const std::string& body) {
    // The stream is a temporary, so the script is written out and closed before chmod runs. Linux
    // refuses to execute a file that is still open for writing.
    const std::string path = bin_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
  }
  // Makes an lp that writes one argument to a line, so spaces inside an argument stay visible, and
  // takes the last argument for the document. It copies the document while it runs because the
  // file is gone once Submit returns. The text in says is put between single quotes, so it must
  // not contain one.
  void NotingLp(int exit_code, const std::string& says = "request id is shop-1 (1 file(s))") {
    const std::string at = folder_.path();
    Client("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + at + "/args\n"
                 "printf '%s' \"$LC_ALL\" > " + at + "/lc_all\n"
                 "for a in \"$@\"; do last=$a; done; cp \"$last\" " + at + "/document; echo \"$last\" > " + at + "/path\n"
                 "echo '" + says + "' >&2\nexit " + std::to_string(exit_code) + "\n");
  }

  test::TempFolder folder_;
  std::string bin_, old_path_;
};

TEST_F(SpoolerQueuesTest, LpGetsTheQueueAndTitleAsArgumentsAndTheDocumentAsAFile) {
  NotingLp(0);
  SpoolerQueues queues;
  std::string reason;
  // A shell that read this name as part of a command line would run touch and create pwned; passed
  // as one argument, it reaches lp unchanged.
  const std::string queue = "shop; touch pwned";
  ASSERT_TRUE(queues.Submit(queue, "Kitchen $(id) report", "%PDF-1.5 body", reason)) << reason;
  // The -- ends the options, so the path after it cannot be read as one. The path is not known
  // beforehand and is taken from the script's own note, which also supplies the final newline.
  EXPECT_EQ(FileText(folder_.path() + "/args"),
            "-d\nshop; touch pwned\n-t\nKitchen $(id) report\n--\n" + FileText(folder_.path() + "/path"));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/pwned"));
  EXPECT_EQ(FileText(folder_.path() + "/document"), "%PDF-1.5 body");
  EXPECT_EQ(FileText(folder_.path() + "/lc_all"), "C");
  std::string path = FileText(folder_.path() + "/path");
  // The newline that echo added is not part of the path.
  path.pop_back();
  EXPECT_FALSE(std::filesystem::exists(path)) << "the spooler's copy is removed after the job";
}

TEST_F(SpoolerQueuesTest, ARefusalIsToldInTheClientsOwnWords) {
  NotingLp(1, "lp: The printer or class does not exist.");
  SpoolerQueues queues;
  std::string reason;
  EXPECT_FALSE(queues.Submit("nowhere", "t", "%PDF", reason));
  EXPECT_EQ(reason, "lp: The printer or class does not exist.");
}

TEST_F(SpoolerQueuesTest, AcceptingIsWhatLpstatSaysOfTheQueue) {
  Client("lpstat",
         "case \"$2\" in\n"
         "  shop) echo \"shop accepting requests since Sun 03 Jan 2027\" ;;\n"
         "  paused) echo \"paused not accepting requests since Sun 03 Jan 2027 -\"; echo '\tRejecting Jobs' ;;\n"
         "  *) echo \"lpstat: Invalid destination name in list \\\"$2\\\".\" >&2; exit 1 ;;\n"
         "esac\n");
  SpoolerQueues queues;
  std::string reason;
  EXPECT_TRUE(queues.Accepting("shop", reason));
  EXPECT_FALSE(queues.Accepting("paused", reason));
  // The two lines lpstat printed become one: the line break and the tab before Rejecting are
  // reduced to a single space.
  EXPECT_EQ(reason, "paused not accepting requests since Sun 03 Jan 2027 - Rejecting Jobs");
  EXPECT_FALSE(queues.Accepting("other", reason));
  EXPECT_EQ(reason, "lpstat: Invalid destination name in list \"other\".");
  // The script would have answered an empty name with its Invalid destination text, so the
  // different reason shows that it does not come from lpstat.
  EXPECT_FALSE(queues.Accepting("", reason));
  EXPECT_EQ(reason, "no print queue is named");
}

TEST_F(SpoolerQueuesTest, AMissingOrSilentClientIsAReasonNotAHang) {
  setenv("PATH", bin_.c_str(), 1);  // nothing else: no lp at all
  SpoolerQueues queues(300);
  std::string reason;
  EXPECT_FALSE(queues.Submit("shop", "t", "%PDF", reason));
  EXPECT_EQ(reason, "the print spooler's lp is not installed");
  // The rest of PATH is needed again because the next script has to find sleep.
  setenv("PATH", (bin_ + ":" + old_path_).c_str(), 1);
  // exec puts sleep in the shell's place, so there is one process to end and no child left behind
  // holding the output open.
  Client("lpstat", "exec sleep 30\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(queues.Accepting("shop", reason));
  EXPECT_EQ(reason, "the print spooler did not answer");
  // The limit leaves room for a slow machine but stays far below the 30 seconds of the sleep, so
  // waiting for the client to finish would fail.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace pw
