#include "printing/svg_files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "printing/svg_drawing.h"
#include "printing/svg_index.h"
#include "platform/atomic_output_file.h"
#include "platform/dos_error.h"

namespace pw {

namespace {

// The run's files, each written whole beside the one it replaces before any
// takes its place: a failure on the way leaves the folder of the run before.
class DrawingFolder {
 public:
  explicit DrawingFolder(std::string& failed) : failed_(failed) {}

  int Add(const std::string& path, const std::string& text) {
    auto file = std::make_unique<AtomicOutputFile>();
    int code = file->Create(path);
    if (code == 0)
      code =
          file->Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (code == 0) code = file->Complete();
    if (code != 0) return Failed(path, code);
    files_.push_back({path, std::move(file)});
    return 0;
  }

  int PutInPlace() {
    for (Pending& p : files_) {
      if (const int code = p.file->Commit()) return Failed(p.path, code);
    }
    return 0;
  }

 private:
  struct Pending {
    std::string path;
    std::unique_ptr<AtomicOutputFile> file;
  };

  int Failed(const std::string& path, int code) {
    failed_ = path;
    return code;
  }

  std::string& failed_;
  std::vector<Pending> files_;
};

}  // namespace

int WriteLayoutDrawings(std::string_view folder, const std::vector<DrawnPattern>& patterns,
                        const RunSummary& summary, const JobData& job, std::string_view job_name,
                        bool fractional, std::string& failed, const PieceDetails* details) {
  const std::filesystem::path dir{std::string(folder)};
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      failed = std::string(folder);
      return DosErrorFromErrno(ec.value(), IoDirection::kWrite);
    }
  }
  DrawingFolder files(failed);
  for (const DrawnPattern& p : patterns) {
    if (const int code =
            files.Add((dir / PatternFileName(p)).string(), PatternSvg(p, job, fractional, details)))
      return code;
  }
  // The index last, so that it never shows a drawing not yet in place.
  if (const int code =
          files.Add((dir / "index.html").string(),
                    LayoutIndexHtml(patterns, summary, job, job_name, fractional, details))) {
    return code;
  }
  return files.PutInPlace();
}

}  // namespace pw
