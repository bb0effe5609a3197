// An output named through a symbolic link replaces the file the link names,
// beside that file, and the link stays; a device, a pipe or an open stream
// reached through links is written through or refused, never replaced.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_output_file.h"
#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "platform/output_target.h"
#include "platform/path_resolve.h"
#include "platform/safe_write.h"
#include "support/pipe_reader.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

const std::vector<std::uint8_t> kOld{'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew{'n', 'e', 'w', '!'};

// lstat looks at the link itself where stat would follow it. A name that does not exist counts as
// no link.
bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The calls with every rename's source folder noted.
FileCalls NotingRenames(std::vector<std::string>& from_folders) {
  FileCalls calls = FileCalls::System();
  // The system's rename is copied out before the member is replaced; a wrapper that called
  // calls.rename would call itself. The wrapper holds from_folders by reference, so the vector
  // must outlive the returned calls.
  const auto rename = calls.rename;
  calls.rename = [rename, &from_folders](const char* from, const char* to) {
    // The folder is made canonical so that a temporary file named by a relative path still
    // compares equal to the absolute folder the test expects.
    from_folders.push_back(fs::weakly_canonical(FolderOf(from)).string());
    return rename(from, to);
  };
  return calls;
}

TEST(OutputLinksTest, ASaveThroughLinksReplacesTheFileTheyNameBesideIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, text
    const char* saved_as;
    const char* target;  // where the new bytes go, within the folder
  };
  test::TempFolder folder;
  // Canonical, because the noted rename folders are canonical too and are compared with paths
  // built on this one.
  const std::string here = fs::canonical(".").string();
  const Case cases[] = {
      {"relative, named in another case", {{"link.txt", "real.txt"}}, "LINK.TXT", "real.txt"},
      {"relative, into a subfolder", {{"link.txt", "sub/real.txt"}}, "link.txt", "sub/real.txt"},
      {"absolute", {{"link.txt", here + "/sub/real.txt"}}, "link.txt", "sub/real.txt"},
      {"a chain", {{"a.txt", "b.txt"}, {"b.txt", "sub/c.txt"}, {"sub/c.txt", "real.txt"}}, "a.txt",
       "sub/real.txt"},
      {"dangling: the target is made", {{"link.txt", "sub/made.txt"}}, "link.txt", "sub/made.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, so each starts from a rebuilt state. A sub/made.txt left by an
    // earlier run of the loop would turn the dangling link into an ordinary one.
    fs::remove_all("sub");
    fs::remove("real.txt");
    fs::create_directory("sub");
    test::WriteBytes("real.txt", kOld);
    test::WriteBytes("sub/real.txt", kOld);
    ::chmod("sub/real.txt", 0640);
    // A relative link text is read from the folder of the link that holds it. In the chain, a.txt
    // leads to b.txt and on to sub/c.txt, whose text real.txt therefore means sub/real.txt and not
    // the real.txt beside a.txt.
    for (const auto& [name, text] : c.links) {
      fs::remove(name);
      fs::create_symlink(text, name);
    }
    std::vector<std::string> renamed_from;
    {
      // The inner block ends the life of the noting calls before the checks, while renamed_from,
      // which they write to, is declared outside and outlives them.
      ScopedFileCalls noting(NotingRenames(renamed_from));
      ASSERT_EQ(SafeWriteFile(c.saved_as, kNew), 0);
    }
    EXPECT_EQ(ReadBytes(c.target), kNew);
    for (const auto& [name, text] : c.links) {
      EXPECT_TRUE(IsLink(name)) << name << " is a link no more";
      EXPECT_EQ(fs::read_symlink(name).string(), text);
    }
    // Exactly one rename is expected, from the target's own folder. A rename cannot cross file
    // systems, so a temporary file made beside the link would fail whenever the link leads to
    // another one.
    EXPECT_EQ(renamed_from, std::vector<std::string>{FolderOf(here + "/" + c.target)})
        << "the temporary file is made beside the target";
    // Mode 0640 was set above because a newly made file would commonly get 0644, so a match shows
    // that the old file's mode was carried over.
    if (std::string(c.target) == "sub/real.txt") {
      EXPECT_EQ(fs::status(c.target).permissions(), fs::perms(0640)) << "it keeps its permissions";
    }
    for (const auto& [name, text] : c.links) fs::remove(name);
  }
}

TEST(OutputLinksTest, LoopsAndLinksToFoldersAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;
    int code;
    const char* reason;
  };
  const Case cases[] = {
      {"a loop of two", {{"a", "b"}, {"b", "a"}}, kDosPathNotFound,
       "its symbolic links go round in a loop"},
      {"a link to itself", {{"a", "a"}}, kDosPathNotFound, "its symbolic links go round in a loop"},
      {"a link to a folder", {{"a", "sub"}}, kDosAccessDenied, "it is a link to a folder, not to a file"},
      {"a dangling link into no folder", {{"a", "gone/x"}}, kDosPathNotFound, "Path not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, since all of them call their link a.
    test::TempFolder folder;
    fs::create_directory("sub");
    for (const auto& [name, text] : c.links) fs::create_symlink(text, name);
    // Writing through is meant for devices, pipes and streams; it must not let a loop or a link to
    // a folder pass, so both settings give the same code.
    for (const NonFileTarget non_file : {NonFileTarget::kRefused, NonFileTarget::kWrittenThrough}) {
      EXPECT_EQ(SafeWriteFile("a", kNew, non_file), c.code);
      // The code alone does not fix the text: a loop and a dangling link both give
      // kDosPathNotFound for the same name a. The reason depends on what is on disk, so it has to
      // be asked for while the links are still there.
      EXPECT_EQ(OutputErrorText("a", c.code), c.reason);
    }
    EXPECT_TRUE(IsLink("a"));
    EXPECT_TRUE(fs::is_empty("sub"));
  }
  test::TempFolder folder;
  fs::create_directory("sub");
  // The folder is found under a name in another case, and a folder named directly is worded
  // differently from a link to one.
  EXPECT_EQ(OutputErrorText("SUB", kDosAccessDenied), "it is a folder, not a file");
}

// A stream the system names (/dev/fd/N, or a link to /proc/self/fd/N, as
// /dev/stdout is) is the open file itself: appended to, never replaced.
TEST(OutputLinksTest, AnOpenStreamNamedByTheSystemIsWrittenThroughNeverReplaced) {
  test::TempFolder folder;
  test::WriteBytes("stream.txt", kOld);
  // Appending matters for the expected bytes: a descriptor opened without O_APPEND would start at
  // offset 0, over the old contents.
  const int fd = ::open("stream.txt", O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  const std::string fd_name = "/proc/self/fd/" + std::to_string(fd);
  fs::create_symlink(fd_name, "out");
  for (const std::string& name : {std::string("out"), "/dev/fd/" + std::to_string(fd)}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SafeWriteFile(name, kNew), kDosAccessDenied) << "a save makes no file of a stream";
    ASSERT_EQ(SafeWriteFile(name, kNew, NonFileTarget::kWrittenThrough), 0);
  }
  ::close(fd);
  EXPECT_TRUE(IsLink("out"));
  EXPECT_EQ(fs::read_symlink("out").string(), fd_name);
  // Two names with one written-through save each give the old 3 bytes followed by the new 4 bytes
  // twice, 11 in all. The refused saves must add nothing.
  std::vector<std::uint8_t> expected = kOld;
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), kNew.begin(), kNew.end());
  EXPECT_EQ(ReadBytes("stream.txt"), expected);
  EXPECT_EQ(test::ListFolder("."), (std::vector<std::string>{"out", "stream.txt"}));
}

TEST(OutputLinksTest, ADeviceOrAPipeThroughALinkIsWrittenThroughOrRefused) {
  test::TempFolder folder;
  fs::create_symlink("/dev/null", "null");
  ASSERT_EQ(SafeWriteFile("null", kNew, NonFileTarget::kWrittenThrough), 0);
  EXPECT_EQ(SafeWriteFile("null", kNew), kDosAccessDenied);
  EXPECT_TRUE(IsLink("null"));
  // A rename over /dev/null could succeed for a privileged user and leave a regular file there, so
  // the device itself is checked as well as the link.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  fs::create_symlink("pipe", "to-pipe");
  // Nobody reads the pipe yet, so a save that opened it and waited would hang here instead of
  // being refused.
  EXPECT_EQ(SafeWriteFile("to-pipe", kNew), kDosAccessDenied);
  // Far more than a pipe holds, to a reader slower than the writer: waited for.
  const std::vector<std::uint8_t> much = test::RandomBytes(300 * 1024, 7);
  // The reader comes before the save because a pipe without a reader is refused, not waited for.
  // The 307200 bytes exceed the usual 65536 of a Linux pipe, so the writer meets a full pipe along
  // the way.
  test::PipeReader reader("pipe", std::chrono::microseconds(200));
  ASSERT_EQ(SafeWriteFile("TO-PIPE", much, NonFileTarget::kWrittenThrough), 0);
  const std::string read = reader.Finish();
  EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.end()), much);
  EXPECT_TRUE(IsLink("to-pipe"));
  EXPECT_EQ(test::ListFolder("."), (std::vector<std::string>{"null", "pipe", "to-pipe"}));
}

// A job saved with its label file through links: both links stay.
TEST(OutputLinksTest, AFileAndItsCompanionSavedThroughLinksKeepTheLinks) {
  test::TempFolder folder;
  fs::create_directory("real");
  test::WriteBytes("real/job.usr", kOld);
  test::WriteBytes("real/job.lbl", kOld);
  test::WriteBytes("labels.new", kNew);
  fs::create_symlink("real/job.usr", "job.usr");
  fs::create_symlink("real/job.lbl", "job.lbl");
  // labels.new supplies the companion's bytes and job.lbl is the name they are saved under.
  ASSERT_EQ(SafeWriteWithCompanion("job.usr", kNew, "job.lbl", "labels.new"), 0);
  EXPECT_TRUE(IsLink("job.usr"));
  EXPECT_TRUE(IsLink("job.lbl"));
  EXPECT_EQ(ReadBytes("real/job.usr"), kNew);
  EXPECT_EQ(ReadBytes("real/job.lbl"), kNew);
  // The folder of the targets is listed, not that of the links, because temporary files are made
  // beside the targets.
  EXPECT_EQ(test::ListFolder("real"), (std::vector<std::string>{"job.lbl", "job.usr"}));
}

}  // namespace
}  // namespace pw
