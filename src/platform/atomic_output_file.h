#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pw {

// What becomes of a target that exists and is no plain file (a device such
// as /dev/null, a named pipe, an open stream such as /dev/stdout), which
// cannot be replaced: it is refused ("File access denied."), or written
// directly, as a stream.
enum class NonFileTarget { kRefused, kWrittenThrough };

// An output that takes the place of its file only once it is whole: the
// bytes go to a temporary file in the target's folder, which Commit()
// flushes to the device and renames over the target. Until then the target
// keeps its old bytes whatever happens (a full disk, a refused write, the
// program killed); a temporary file that is not committed is removed, also
// when a signal ends the program (unfinished_outputs.h). The name is
// resolved like every other, so an existing file spelled in another case is
// the one replaced; it keeps its permissions. Symbolic links are followed to
// the file they name (OutputTarget), which is the one replaced, beside
// itself: the link stays. A folder or a loop of links is refused. Each call returns 0 or the
// DOS error code; after a failure every later call returns that code.
class AtomicOutputFile {
 public:
  AtomicOutputFile() = default;
  ~AtomicOutputFile();
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  // Starts the output; one begun before and not committed is dropped.
  int Create(std::string_view name, NonFileTarget non_file = NonFileTarget::kRefused);
  int Write(std::span<const std::uint8_t> bytes);
  // Flushes and closes the temporary file: the output is on the device but
  // not yet in place (for several files put in place together).
  int Complete();
  // Completes the output if need be and puts it in place; on failure the
  // target stays as it was.
  int Commit();

 private:
  int OpenStream();
  int OpenTemporary(int target_mode, bool target_exists);
  int Fail(int code);
  void DropTemporary();
  void SyncFolder() const;

  std::string target_;
  std::string temporary_;  // empty while writing through or after Commit
  int fd_ = -1;
  int error_ = 0;
  bool open_ = false;
  bool completed_ = false;
};

}  // namespace pw
