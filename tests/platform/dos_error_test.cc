/*
 * Pins down how errno values become DOS error codes and how those codes become the texts shown to
 * the user. A code without a text of its own falls back to "Error: " and its number, as 106 and 0
 * do.
 */
#include "platform/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace pw {
namespace {

TEST(DosErrorTextTest, TableTexts) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found."},      {3, "Path not found."},
      {4, "Too many files open."}, {5, "File access denied."},
      {15, "Invalid drive."},      {100, "Disk read error."},
      {101, "Disk write error."},  {103, "File not open."},
      {150, "Disk is write-protected."},
      {152, "Drive not ready."},   {255, "User requested break."},
      {106, "Error: 106"},         {0, "Error: 0"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(DosErrorText(code), text) << code;
}

// One errno with the codes expected for reading and for writing. Most rows give the same code
// twice; EIO and EPROTO give 100 on a read and 101 on a write, while ENOSPC gives 101 both ways.
struct ErrnoCase {
  int err;
  int read_code;
  int write_code;
};

TEST(DosErrorFromErrnoTest, MapsByErrnoAndDirection) {
  const ErrnoCase cases[] = {
      {0, 0, 0},
      {ENOENT, 2, 2},
      {ENOTDIR, 3, 3},
      {ENAMETOOLONG, 3, 3},
      {EMFILE, 4, 4},
      {ENFILE, 4, 4},
      {EACCES, 5, 5},
      {EPERM, 5, 5},
      {EISDIR, 5, 5},
      {EROFS, 150, 150},
      {EIO, 100, 101},
      {ENOSPC, 101, 101},
      {EFBIG, 101, 101},
      {EDQUOT, 101, 101},
      {ENODEV, 152, 152},
      {ENXIO, 152, 152},
      {EBADF, 103, 103},
      {EPROTO, 100, 101},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosErrorFromErrno(c.err, IoDirection::kRead), c.read_code) << c.err;
    EXPECT_EQ(DosErrorFromErrno(c.err, IoDirection::kWrite), c.write_code) << c.err;
  }
}

}  // namespace
}  // namespace pw
