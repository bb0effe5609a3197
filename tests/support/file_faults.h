#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <functional>
#include <string>

#include "platform/file_calls.h"

namespace pw::test {

// The system calls with one of them made to fail with `err`.
// The write lets `bytes_before` bytes through (over all calls) first.
FileCalls WithFailingWrite(int err, std::size_t bytes_before = 0);
FileCalls WithFailingFsync(int err);
// The descriptor is closed all the same, as the system does.
FileCalls WithFailingClose(int err);
FileCalls WithFailingRename(int err);
// Only the renames onto a target whose name ends in `suffix` fail: every
// one, or the first only.
enum class Failing { kEveryTime, kOnce };
FileCalls WithFailingRenameOnto(std::string suffix, int err, Failing failing = Failing::kEveryTime);
FileCalls WithFailingOpen(int err);

// Runs `body` in a child process whose files may not grow past `limit`
// bytes (SIGXFSZ ignored, so writes fail with EFBIG as on a full disk) and
// returns what the body returned, or -1 when the child did not exit normally.
int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body);

}  // namespace pw::test
