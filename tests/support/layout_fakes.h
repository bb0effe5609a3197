#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/layout_output.h"
#include "engine/layout_ports.h"
#include "engine/seeded_random.h"

namespace pw {

// Keeps every placement record appended, as the file would hold them.
class RecordingPlacements final : public PlacementSink {
 public:
  int Create() override;
  int Append(const PlacementRecord& record) override;
  int Close() override;

  std::vector<PlacementRecord> records;
  int creates = 0;
  int closes = 0;
};

class RecordingInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view text) override { notices.emplace_back(text); }
  void WaitAfterSheet() override { ++waits; }

  std::vector<std::string> notices;
  int waits = 0;
};

// A seeded generator that counts its draws.
class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(std::uint32_t seed = 1) : random_(seed) {}
  int Next12() override {
    ++draws;
    return random_.Next12();
  }
  int draws = 0;

 private:
  SeededRandom random_;
};

// Gives the draws it was made with, then 1 for ever.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
  int Next12() override {
    if (draws_.empty()) return 1;
    const int r = draws_.front();
    draws_.pop_front();
    return r;
  }

 private:
  std::deque<int> draws_;
};

// Logs what a run tells as short lines ("pattern 1 size 2 extra 0",
// "summary 3") and keeps the patterns it was shown.
class RecordingOutput final : public LayoutOutput {
 public:
  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override;

  std::vector<std::string> calls;
  std::vector<SheetPattern> patterns;
  std::vector<PlacementRecord> layouts;  // BestLayout of each pattern
  RunSummary summary{};
};

}  // namespace pw
