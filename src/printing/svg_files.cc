/*
 * Writes the drawings of a finished run and then their index into one folder, stopping at the
 * first failure. The index comes last, so it is written only when all the drawings have succeeded.
 * Files written before a failure stay in the folder.
 */
#include "printing/svg_files.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "printing/svg_drawing.h"
#include "printing/svg_index.h"
#include "platform/dos_error.h"
#include "platform/safe_write.h"

namespace pw {

namespace {

int Write(const std::string& path, const std::string& text) {
  return SafeWriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

int WriteLayoutDrawings(std::string_view folder, const std::vector<DrawnPattern>& patterns,
                        const RunSummary& summary, const JobData& job, std::string_view job_name,
                        bool fractional, std::string& failed) {
  const std::filesystem::path dir{std::string(folder)};
  std::error_code ec;
  // The error_code overloads report trouble in ec instead of throwing, so it can be returned as a
  // DOS code. Missing parent folders are made as well.
  if (!std::filesystem::is_directory(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      failed = std::string(folder);
      return DosErrorFromErrno(ec.value(), IoDirection::kWrite);
    }
  }
  for (const DrawnPattern& p : patterns) {
    const std::string path = (dir / PatternFileName(p)).string();
    if (const int code = Write(path, PatternSvg(p, job, fractional))) {
      failed = path;
      return code;
    }
  }
  const std::string index = (dir / "index.html").string();
  if (const int code = Write(index, LayoutIndexHtml(patterns, summary, job, job_name, fractional))) {
    failed = index;
    return code;
  }
  return 0;
}

}  // namespace pw
