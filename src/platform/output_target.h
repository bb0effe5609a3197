#pragma once

#include <string>
#include <string_view>

namespace pw {

// What an output named by a resolved path lands on once its symbolic links
// are followed: replacing a file means replacing the file a link names, so
// the link stays a link.
struct OutputTarget {
  enum class Kind {
    kAbsent,  // nothing there yet (also the end of a dangling link)
    kFile,    // a plain file, to be replaced
    kStream,  // a device, a pipe, or an open stream the system names (/dev/stdout)
    kFolder,
    kLinkLoop,  // links that go round, or too many in a row
  };
  Kind kind = Kind::kAbsent;
  std::string path;  // where the links end; for a stream, the name to open
  bool linked = false;
  unsigned mode = 0;  // the permission bits of a file
};

OutputTarget FindOutputTarget(const std::string& resolved);

// The reason an output to `name` failed with the DOS error `code`, told more
// plainly where the target is a folder, a loop of links or a refused stream.
std::string OutputErrorText(std::string_view name, int code);

}  // namespace pw
