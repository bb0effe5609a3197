/*
 * Writes finished output to a file or standard output and reads the paper option. WriteOutput and
 * ParsePaper return nothing on success and otherwise a message ready to show; CannotWrite builds
 * the message for a failed file.
 */
#include "output_files.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "platform/output_target.h"
#include "platform/safe_write.h"

namespace pw::batch {

std::optional<std::string> WriteOutput(const std::string& name, std::string_view bytes, std::string_view what) {
  if (name == "-") {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (std::fflush(stdout) != 0) return "cannot write the " + std::string(what) + " to standard output";
    return std::nullopt;
  }
  const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // A nonzero code means failure and is handed on to be put into words.
  if (const int code = SafeWriteFile(name, data, NonFileTarget::kWrittenThrough))
    return CannotWrite(what, name, code);
  return std::nullopt;
}

std::string CannotWrite(std::string_view what, std::string_view name, int code) {
  std::string text = "cannot write ";
  if (!what.empty()) text.append(what).append(" ");
  return text.append(name).append(": ").append(OutputErrorText(name, code));
}

// On a bad value the paper is left empty, whatever it held before.
std::optional<std::string> ParsePaper(const std::string& value, std::optional<Paper>& paper) {
  paper = PaperNamed(value);
  if (!paper) return "--paper takes 'a4' or 'letter', not '" + value + "'";
  return std::nullopt;
}

}  // namespace pw::batch
