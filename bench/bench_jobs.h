#pragma once

// The jobs the layout benchmarks run, from the quickest to the hardest a
// job file can hold, and the sinks they record to.

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "engine/layout_ports.h"
#include "support/job_builder.h"

namespace pw::bench {

class NullPlacements final : public PlacementSink {
 public:
  int Create() override { return 0; }
  int Append(const PlacementRecord&) override { return 0; }
  int Close() override { return 0; }
};

class KeptPlacements final : public PlacementSink {
 public:
  int Create() override {
    records.clear();
    return 0;
  }
  int Append(const PlacementRecord& r) override {
    records.push_back(r);
    return 0;
  }
  int Close() override { return 0; }
  std::vector<PlacementRecord> records;
};

class NullInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view) override {}
  void WaitAfterSheet() override {}
};

inline JobData Job(const std::vector<Stock>& stock, std::vector<Piece> pieces) {
  // As the entry screen leaves them: largest area first.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.length * a.height > b.length * b.height;
  });
  return MakeJob(stock, pieces, 0.125);
}

// One stock size, eight piece sizes, quantities up to 4.
inline JobData EntryScreenJob() {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> side(4, 40);
  std::uniform_int_distribution<int> qty(1, 4);
  std::vector<Piece> pieces;
  for (int i = 0; i < 8; ++i) pieces.push_back({side(rng), side(rng), qty(rng)});
  return Job({{96, 48, 50}}, pieces);
}

// Six stock sizes, 48 piece sizes large and small, quantities up to 30.
inline JobData FullJob() {
  std::mt19937 rng(48);
  std::uniform_real_distribution<double> large(12, 45), small(1.5, 12);
  std::uniform_int_distribution<int> qty(1, 30);
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i) {
    const bool big = i % 3 == 0;
    pieces.push_back({big ? large(rng) : small(rng), big ? large(rng) : small(rng), qty(rng)});
  }
  return Job(
      {{96, 48, 200}, {120, 60, 200}, {72, 36, 200}, {96, 60, 200}, {48, 48, 200}, {144, 60, 200}},
      pieces);
}

// 48 small piece sizes whose lengths and heights plus a kerf are even
// numbers, on a sheet whose sides plus a kerf are odd: no strip and no stack
// ever comes within 0.5 of its length, so no search stops early. Quantities
// in the thousands.
inline JobData HostileJob() {
  std::mt19937 rng(4800);
  std::uniform_int_distribution<int> half_side(1, 4);
  std::uniform_int_distribution<int> qty(1000, 3000);
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i)
    pieces.push_back({2.0 * half_side(rng) - 0.125, 2.0 * half_side(rng) - 0.125, qty(rng)});
  return Job({{97, 49, 30000}}, pieces);
}

// The most a job file holds: 48 sizes of 32,767 small pieces each, on six
// stock sizes of 32,767 sheets.
inline JobData LargestJob() {
  std::mt19937 rng(32767);
  std::uniform_int_distribution<int> half_side(1, 4);
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i)
    pieces.push_back({2.0 * half_side(rng) - 0.125, 2.0 * half_side(rng) - 0.125, 32767});
  return Job({{97, 49, 32767},
              {97, 49, 32767},
              {97, 49, 32767},
              {97, 49, 32767},
              {97, 49, 32767},
              {97, 49, 32767}},
             pieces);
}

}  // namespace pw::bench
