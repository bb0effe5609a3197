/*
 * Confines a fuzz run to a scratch directory tree, turns input bytes into keys and numbers, and
 * checks what the run left behind. A target has to enter the scratch folder before it relies on
 * the guard: the guard compares paths with the root recorded there, and an empty root is a prefix
 * of every path. While a guard lives, opens for writing and renames made through the file call
 * table, and unlink(), go through one path check that reads process-wide state. Broken invariants
 * end in Fail, which aborts the process.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/layout_check.h"
#include "records/job_file.h"
#include "records/placement_file.h"

namespace pw::fuzz {
namespace {

namespace fs = std::filesystem;

std::string& ScratchPath() {  // the top of the scratch tree
  static std::string path;
  return path;
}

// Plain flags, not a stack: the end of any guard switches the check off, so guards must not
// overlap.
bool guard_active = false;
OutsideWrite guard_policy = OutsideWrite::kFail;

// The absolute, lexically normal form of a path as the process would
// resolve it now; symbolic links inside the scratch folder are followed.
fs::path Resolved(const char* path) {
  fs::path p = fs::absolute(path).lexically_normal();
  std::error_code ignored;
  // On an error weakly_canonical gives an empty path, and the lexical form is used instead.
  const fs::path parent = fs::weakly_canonical(p.parent_path(), ignored);
  return parent.empty() ? p : parent / p.filename();
}

// False (with errno set) when the write is to be refused.
bool AllowWrite(const char* path) {
  if (!guard_active) return true;
  // An empty path (a typed name that starts with a literal NUL) names
  // nothing: the call fails by itself without writing.
  if (path[0] == '\0') return true;
  const fs::path target = Resolved(path);
  const fs::path root = fs::path(ScratchPath());
  // Compares whole path components, so with root /tmp/a the target /tmp/ab/x is outside, though a
  // string prefix test would let it in. The root itself is refused too.
  const auto [root_end, ignored] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  if (root_end != root.end() || target == root) {
    if (guard_policy == OutsideWrite::kFail) Fail("write outside the scratch folder: " + target.string());
    errno = EACCES;
    return false;
  }
  return true;
}

}  // namespace
}  // namespace pw::fuzz

// The program removes files with unlink(); this one, linked into every fuzz
// target, goes through the guard first.
extern "C" int unlink(const char* path) {
  if (!pw::fuzz::AllowWrite(path)) return -1;
  // A direct system call, since calling unlink() here would come straight back to this function.
  return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

namespace pw::fuzz {

// The view need not end in NUL, hence the explicit length. abort() skips the atexit handlers, so
// the scratch folder stays on disk after a failure.
void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const std::string& EnterEmptyScratchFolder(int depth) {
  static std::string entered;
  std::string& path = ScratchPath();
  if (path.empty()) {
    std::string pattern = (fs::temp_directory_path() / "pw-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    // Canonical, because targets are compared after the links in their parent folders are
    // resolved; a temp folder reached through a link would otherwise never match.
    path = fs::canonical(pattern).string();
    // Left behind on exit by libFuzzer's own _exit; clean it when we can.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(ScratchPath(), ignored);
    });
  }
  // Back to the top first: the last run may have left the process inside a level folder that is
  // about to be removed.
  fs::current_path(path);
  for (const auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
  // With depth 2 the run starts in level1/level2, so ../../x still lands at the top of the tree.
  fs::path folder = path;
  for (int level = 1; level <= depth; ++level) folder /= "level" + std::to_string(level);
  fs::create_directories(folder);
  fs::current_path(folder);
  entered = folder.string();
  return entered;
}

WriteGuard::WriteGuard(OutsideWrite policy)
    : calls_([] {
        FileCalls calls = FileCalls::System();
        calls.open = [](const char* path, int flags, mode_t mode) {
          // O_CREAT counts even without a write mode, as it can make a file; plain reads pass
          // unchecked.
          if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 && !AllowWrite(path)) return -1;
          return ::open(path, flags, mode);
        };
        calls.rename = [](const char* from, const char* to) {
          // Both names are checked, since a rename takes away the first and may replace the
          // second.
          if (!AllowWrite(from) || !AllowWrite(to)) return -1;
          return ::rename(from, to);
        };
        return calls;
      }()) {
  guard_active = true;
  guard_policy = policy;
}

WriteGuard::~WriteGuard() { guard_active = false; }

KeyPress KeyFromByte(std::uint8_t byte) {
  static constexpr KeyPress kKeys[] = {
      {13, 0},  {27, 0},  {9, 0},   {8, 0},   {' ', 0}, {0, 72},  {0, 80},  {0, 75},  {0, 77},
      {0, 73},  {0, 81},  {0, 71},  {0, 79},  {0, 82},  {0, 83},  {0, 15},  {0, 59},  {0, 60},
      {0, 61},  {0, 62},  {0, 63},  {0, 64},  {0, 65},  {0, 66},  {0, 67},  {0, 68},  {0, 50},
      {0, 45},  {0, 94},  {23, 0},  {26, 0},  {'Y', 0}, {'N', 0}, {'y', 0}, {'n', 0}, {'0', 0},
      {'1', 0}, {'2', 0}, {'4', 0}, {'9', 0}, {'.', 0}, {'-', 0}, {'*', 0}, {'a', 0}, {'e', 0},
      {'j', 0}, {'o', 0}, {'s', 0}, {'x', 0}, {'p', 0}, {'c', 0}, {'l', 0}, {'h', 0}, {'r', 0},
      {'f', 0}, {'g', 0}, {'u', 0}, {'/', 0}, {'?', 0}, {'-', 74}, {'+', 78}, {0, 133}, {0, 134},
      {0, 200}};
  // The table has 64 keys, so four byte values share each one: 65 gives index 1, Esc. Adding or
  // moving an entry changes what saved inputs type.
  return kKeys[byte % std::size(kKeys)];
}

std::uint8_t InputBytes::Byte() {
  if (rest_.empty()) return 0;
  const std::uint8_t b = rest_.front();
  rest_ = rest_.subspan(1);
  return b;
}

// Low byte first: 0x34 then 0x12 gives 0x1234. The separate statement fixes the order of the two
// reads.
std::uint16_t InputBytes::Word() {
  const std::uint16_t low = Byte();
  return static_cast<std::uint16_t>(low | (Byte() << 8));
}

// The result points into the caller's input, without a copy, so it is valid only as long as that
// buffer.
std::span<const std::uint8_t> InputBytes::Take(std::size_t n) {
  const std::size_t k = n < rest_.size() ? n : rest_.size();
  const std::span<const std::uint8_t> taken = rest_.first(k);
  rest_ = rest_.subspan(k);
  return taken;
}

void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  // After a failed open this writes nothing and the stream stays failed, so the check below
  // catches that too.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + name);
}

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) Fail("cannot read " + name);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void CheckSaveRetrieve(const Session& session) {
  const std::string name = "ROUNDTRP.usr";
  if (WriteJobFile(name, session.customer, session.job, session.messages) != 0) Fail("save failed");
  Session back;
  if (ReadJobFile(name, back.customer, back.job, back.messages) != 0) Fail("retrieve failed");
  if (back.customer.Bytes() != session.customer.Bytes() || back.job.Bytes() != session.job.Bytes() ||
      back.messages.Bytes() != session.messages.Bytes()) {
    Fail("save then retrieve changed the job");
  }
  std::filesystem::remove(name);
}

std::vector<PlacementRecord> ReadPlacements(std::string_view name) {
  std::vector<PlacementRecord> records;
  const int count = CountPlacementRecords(name);
  // Records are numbered from 1; a count of zero or less gives an empty list.
  for (int n = 1; n <= count; ++n) {
    PlacementRecord record;
    if (ReadPlacementRecord(name, n, record) != 0) Fail("placement record unreadable");
    records.push_back(record);
  }
  return records;
}

void CheckBooks(const JobData& before, const JobData& after, const std::vector<PlacementRecord>& sheets,
                const PieceTable& left, bool fixed_orientation, const PieceDetails* details) {
  const std::vector<std::string> faults =
      CheckLayoutBooks(FinishedRun{before, after, sheets, left, fixed_orientation, details});
  if (faults.empty()) return;
  std::string all;
  // All faults are joined before failing, so one abort reports every one found.
  for (const std::string& fault : faults) all += "\n  " + fault;
  Fail("layout books:" + all);
}

}  // namespace pw::fuzz
