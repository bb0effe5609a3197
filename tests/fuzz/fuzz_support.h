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
#include "shell/program_state.h"
#include "shell/records.h"

namespace pw::fuzz {

// Stops the run with `what` on stderr.
[[noreturn]] void Fail(std::string_view what);

// The process's scratch folder, made (once) and entered; every run starts
// with it empty.
const std::string& EnterEmptyScratchFolder();

// For its lifetime, any file opened for writing or renamed to a place
// outside the scratch folder stops the run.
class WriteGuard {
 public:
  WriteGuard();

 private:
  ScopedFileCalls calls_;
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

// Every piece placed or left, placements inside the enlarged sheet and apart.
void CheckBooks(const JobData& before, const JobData& after, const std::vector<PlacementRecord>& sheets,
                const PieceTable& left, bool fixed_orientation);

}  // namespace pw::fuzz
