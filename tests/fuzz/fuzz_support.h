#pragma once

// What every fuzz target shares: a scratch folder that is the current folder,
// a guard on where files may be written, and the invariants checked after
// each run. A broken invariant aborts with a line on stderr, so libFuzzer
// keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/piece_table.h"
#include "platform/file_calls.h"
#include "platform/headless_terminal.h"
#include "platform/printer.h"
#include "records/program_state.h"
#include "records/records.h"

namespace pw::fuzz {

// Stops the run with `what` on stderr.
[[noreturn]] void Fail(std::string_view what);

// The process's scratch folder, made (once) and entered; every run starts
// with it empty. With depth > 0 the folder entered lies that many levels
// below the top of the scratch tree, so that names walking up ("..") still
// land inside it.
const std::string& EnterEmptyScratchFolder(int depth = 0);

// What happens to a write (open for writing, rename, removal) outside the
// scratch tree: the run stops, or the call fails with EACCES as a
// read-only folder would (for targets where the user may walk anywhere).
enum class OutsideWrite { kFail, kRefuse };

// For its lifetime, writes outside the scratch tree are treated as `policy`
// says.
class WriteGuard {
 public:
  explicit WriteGuard(OutsideWrite policy = OutsideWrite::kFail);
  ~WriteGuard();
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;

 private:
  ScopedFileCalls calls_;
};

// Keys come as the user types them, one after the program waits for the
// last: a look for waiting keys sees none, so the program's discarding of
// keys typed ahead drops nothing. A loop that keeps looking sees the next
// key on its third look, as if the user had typed it meanwhile.
class TypingTerminal final : public HeadlessTerminal {
 public:
  bool EventWaiting() override { return ++looks_ > 2 && HeadlessTerminal::EventWaiting(); }
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    looks_ = 0;
    return HeadlessTerminal::NextEvent(timeout_ms);
  }

 private:
  int looks_ = 0;
};

// A key of the keyboard for a fuzz byte: Enter, Esc, Tab, the cursor and
// function keys, Alt-M and Alt-X, letters, digits and signs.
KeyPress KeyFromByte(std::uint8_t byte);

// A printer that is always ready and takes everything, keeping only the
// count: a job from a file may print hundreds of megabytes of labels.
class CountingPrinter final : public PrinterPort {
 public:
  std::uint8_t Status() override { return kPrinterSelected | kPrinterNotBusy; }
  bool Send(std::string_view bytes) override {
    bytes_ += bytes.size();
    return true;
  }
  bool EndPrintout() override { return true; }
  std::string LastError() const override { return {}; }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

// Bytes taken from the front of a fuzz input; zeros once it runs out.
class InputBytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}
  std::uint8_t Byte();
  std::uint16_t Word();
  // Up to n bytes (fewer at the end).
  std::span<const std::uint8_t> Take(std::size_t n);
  std::span<const std::uint8_t> Rest() const { return rest_; }

 private:
  std::span<const std::uint8_t> rest_;
};

void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadFile(const std::string& name);

// The job in memory is what a save then a retrieve gives back.
void CheckSaveRetrieve(const Session& session);

// The placement records of a file, in order.
std::vector<PlacementRecord> ReadPlacements(std::string_view name);

// Every piece placed or left, placements inside the sheet and apart, and
// none that keeps its direction by `details` turned.
void CheckBooks(const JobData& before, const JobData& after, const std::vector<PlacementRecord>& sheets,
                const PieceTable& left, bool fixed_orientation, const PieceDetails* details = nullptr);

}  // namespace pw::fuzz
