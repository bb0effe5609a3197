// Every output the batch tool writes to a name the user gives follows
// symbolic links to the file they name, which it replaces while the link
// stays; a device, a pipe or standard output named as a file takes the
// output as a stream where the output is one by nature (not a job file).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "support/pipe_reader.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

namespace fs = std::filesystem;

// lstat examines the name itself, where stat would follow the link and report on its target. A
// name that does not exist gives false.
bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// One way of making a command write a file. The command is held by reference, so it has to outlive
// the row, as the k...Command objects do.
struct Output {
  const char* what;
  const BatchCommand& command;
  std::vector<std::string> args;  // "OUT" stands for the output's name
  bool stream;                    // a pipe takes it; a job file is refused one
  bool dated;                     // holds the time of the run: compared by size
};

// The fixed seed makes repeated layouts place the pieces alike, without which a second run could
// not be compared with the first. The labels rows need placements from an earlier layout, which
// SetUp runs.
std::vector<Output> Outputs() {
  return {
      {"export", kExportCommand, {"CABINET.usr", "OUT"}, true, false},
      {"layout --report", kLayoutCommand, {"CABINET.usr", "--seed", "1", "--report", "OUT"}, true, false},
      {"layout --cuts", kLayoutCommand, {"CABINET.usr", "--seed", "1", "--cuts", "OUT"}, true, false},
      {"layout --placements", kLayoutCommand, {"CABINET.usr", "--seed", "1", "--placements", "OUT"}, true, false},
      {"layout --pdf", kLayoutCommand, {"CABINET.usr", "--seed", "1", "--pdf", "OUT"}, true, true},
      {"labels --report", kLabelsCommand, {"CABINET.usr", "--report", "OUT"}, true, false},
      {"labels --pdf", kLabelsCommand, {"CABINET.usr", "--pdf", "OUT"}, true, true},
      {"layout --job-out", kLayoutCommand, {"CABINET.usr", "--seed", "1", "--job-out", "OUT"}, false, false},
  };
}

int RunWritingTo(const Output& output, const std::string& name) {
  std::vector<std::string_view> args;
  for (const std::string& a : output.args) args.push_back(a == "OUT" ? std::string_view(name) : a);
  return RunCommand(output.command, args);
}

class BatchLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSampleJobAndLabelFormat();
    // Run without --placements, the layout leaves its placements in the current folder for the
    // labels rows to use.
    ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1"}), kExitDone);
    fs::create_directory("real");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  }

  // An empty reference fails at once, since two empty outputs would otherwise count as equal. That
  // ASSERT leaves only this helper, and the calling test goes on. Dated outputs differ in the
  // digits of their time but not in length, so their sizes are compared.
  void ExpectAlike(const Output& output, const std::string& got, const std::string& plain) {
    ASSERT_FALSE(plain.empty());
    if (output.dated) {
      EXPECT_EQ(got.size(), plain.size());
    } else {
      EXPECT_EQ(got, plain);
    }
  }

  // As a member it is constructed before SetUp runs, so the relative names used there already land
  // in the temporary folder.
  test::TempFolder folder;
};

// A run to an ordinary file gives the expected bytes; the same command then writes through a link,
// first to an existing target and then to a missing one.
TEST_F(BatchLinksTest, EveryOutputReplacesTheFileALinkNamesAndKeepsTheLink) {
  for (const Output& output : Outputs()) {
    SCOPED_TRACE(output.what);
    ASSERT_EQ(RunWritingTo(output, "plain"), kExitDone);
    const std::string plain = ReadText("plain");
    WriteText("real/target", "old");
    fs::create_symlink("real/target", "link");
    // The link was made as "link" but is named here in capitals. The checks below hold only if the
    // tool finds the existing entry whatever its case, instead of making a second file called
    // LINK.
    ASSERT_EQ(RunWritingTo(output, "LINK"), kExitDone);
    EXPECT_TRUE(IsLink("link")) << "the link became a file";
    ExpectAlike(output, ReadText("real/target"), plain);
    // The target has to be alone in its folder, so a temporary file left beside it would fail
    // here.
    EXPECT_EQ(test::ListFolder("real"), std::vector<std::string>{"target"});

    // With its target removed the link dangles, and the run has to create the file where the link
    // points.
    fs::remove("real/target");
    ASSERT_EQ(RunWritingTo(output, "link"), kExitDone) << "a dangling link makes its target";
    EXPECT_TRUE(IsLink("link"));
    ExpectAlike(output, ReadText("real/target"), plain);
    // Link and target go before the next row, because create_symlink throws when the name is
    // already taken.
    fs::remove("link");
    fs::remove("real/target");
  }
}

// The link and the pipe are shared by the rows, so a row that replaced either with a file would
// spoil those after it; both are checked at the end of each pass.
TEST_F(BatchLinksTest, AStreamOutputGoesThroughALinkToAPipeAndAJobFileIsRefused) {
  fs::create_symlink("pipe", "to-pipe");
  for (const Output& output : Outputs()) {
    SCOPED_TRACE(output.what);
    ASSERT_EQ(RunWritingTo(output, "plain"), kExitDone);
    // The reader has to exist before the command runs, since opening a named pipe for writing
    // normally blocks until somebody opens it for reading.
    test::PipeReader reader("pipe");
    testing::internal::CaptureStderr();
    const int status = RunWritingTo(output, "to-pipe");
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string read = reader.Finish();
    if (output.stream) {
      EXPECT_EQ(status, kExitDone);
      ExpectAlike(output, read, ReadText("plain"));
    } else {
      // The job file is refused before a single byte reaches the pipe.
      EXPECT_EQ(status, kExitUnusable);
      EXPECT_EQ(read, "");
      EXPECT_NE(errors.find("cannot write job to-pipe: it is a device or a pipe, not a file\n"),
                std::string::npos)
          << errors;
    }
    EXPECT_TRUE(IsLink("to-pipe"));
    EXPECT_TRUE(fs::is_fifo("pipe"));
  }
}

// Here a leads to b and b back to a, so neither ever reaches a file. The captured text is compared
// whole, which fixes the wording, the order of the three messages and that nothing else is
// printed.
TEST_F(BatchLinksTest, LoopsAndFoldersAreRefusedWithTheReason) {
  fs::create_symlink("b", "a");
  fs::create_symlink("a", "b");
  fs::create_symlink("real", "to-folder");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCommand(kExportCommand, {"CABINET.usr", "a"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kExportCommand, {"CABINET.usr", "to-folder"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--placements", "a"}),
            kExitUnusable);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "panelwise-batch export: cannot write cut list a: its symbolic links go round in a loop\n"
            "panelwise-batch export: cannot write cut list to-folder: it is a link to a folder, not "
            "to a file\n"
            "panelwise-batch layout: cannot write placements a: its symbolic links go round in a loop\n");
  // Nothing may have been written into the folder through the link to it.
  EXPECT_TRUE(fs::is_empty("real"));
}

// The batch tool run as a program whose standard output is `out`, as a
// shell's `>` or `>>` would make it.
int RunWithStandardOutput(const std::vector<std::string>& args, int out) {
  // The argument array is built before the fork, so the child has nothing left to allocate. execv
  // wants pointers to non-const char, hence the casts; program and args own the text and stay
  // alive throughout.
  const std::string program = std::string(PANELWISE_BUILD_DIR) + "/panelwise-batch";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // _exit ends the child without running the test program's exit handlers or flushing its copied
    // buffers. The codes 96 and 98 tell a failed dup2 from a failed execv.
    if (::dup2(out, STDOUT_FILENO) < 0) ::_exit(96);
    ::execv(program.c_str(), argv.data());
    ::_exit(98);
  }
  // Stays -1 if waitpid fails, so the callers' comparison with 0 fails too.
  int status = -1;
  ::waitpid(child, &status, 0);
  // This is the raw wait status and not the exit code: 0 means a normal exit with code 0, while
  // _exit(98) would show as 98 * 256 = 25088.
  return status;
}

// Should a fault ever replace /dev/stdout, it is put back (which only root
// could have broken or can mend) and the test fails.
void ExpectDevStdoutStillALink() {
  if (IsLink("/dev/stdout")) return;
  ADD_FAILURE() << "/dev/stdout is a link no more";
  ::unlink("/dev/stdout");
  ::symlink("/proc/self/fd/1", "/dev/stdout");
}

TEST_F(BatchLinksTest, DevStdoutTakesTheOutputWhateverStandardOutputIs) {
  if (!IsLink("/dev/stdout")) GTEST_SKIP() << "this system has no /dev/stdout link";
  // The output name has to come last in each row, because the loop swaps the last argument for
  // "plain" to get the expected text.
  const std::vector<std::vector<std::string>> commands = {
      {"export", "CABINET.usr", "/dev/stdout"},
      {"layout", "CABINET.usr", "--seed", "1", "--placements", "run.lbl", "--report", "/dev/stdout"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> plain_args = args;
    plain_args.back() = "plain";
    // The reference run writes to a real file and has its standard output thrown away.
    const int plain_out = ::open("/dev/null", O_WRONLY);
    ASSERT_EQ(RunWithStandardOutput(plain_args, plain_out), 0);
    ::close(plain_out);
    const std::string plain = ReadText("plain");

    for (const bool appended : {false, true}) {
      SCOPED_TRACE(appended ? "appended to a file (>>)" : "a new file (>)");
      WriteText("out.txt", "before\n");
      // O_TRUNC drops the "before" line as a shell's > does, so the output alone is expected;
      // O_APPEND keeps it, so it has to stand in front of the output. A tool that replaced or
      // emptied the file itself would lose it.
      const int out = ::open("out.txt", O_WRONLY | (appended ? O_APPEND : O_TRUNC));
      ASSERT_GE(out, 0);
      EXPECT_EQ(RunWithStandardOutput(args, out), 0);
      ::close(out);
      ExpectDevStdoutStillALink();
      EXPECT_EQ(ReadText("out.txt"), (appended ? "before\n" : "") + plain);
    }

    SCOPED_TRACE("a pipe");
    test::PipeReader reader("pipe");
    // This open would block without the reader started just above.
    const int out = ::open("pipe", O_WRONLY);
    ASSERT_GE(out, 0);
    EXPECT_EQ(RunWithStandardOutput(args, out), 0);
    ::close(out);
    ExpectDevStdoutStillALink();
    // A pipe reports its end only when no write end is left open, so the parent's own copy is
    // closed before the reader is asked to finish.
    EXPECT_EQ(reader.Finish(), plain);
  }
}

}  // namespace
}  // namespace pw::batch
