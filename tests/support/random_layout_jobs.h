#pragma once

// Jobs drawn from a seed for tables of whole layout runs (the golden layouts
// and the edge census): inch or millimetre jobs, one to three stock sizes,
// kerfs a workshop uses, pieces on the grid a tape measure reads (1/16" or
// 1 mm), some of them a whole share of a sheet's side or a grid step past
// it, with random settings. Drawn from the generator's raw output, which the
// standard fixes, so a seed gives the same job with every library.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/layout_ports.h"
#include "records/records.h"
#include "support/job_builder.h"

namespace pw {

// The group building's draws from a seed, counted; like the job, the same
// with every library.
class PortableRandom final : public RandomSource {
 public:
  explicit PortableRandom(std::uint32_t seed) : engine_(seed) {}
  int Next12() override {
    ++draws;
    return static_cast<int>(engine_() % 12);
  }
  int draws = 0;

 private:
  std::mt19937 engine_;
};

// A length as the shortest text that reads back as the same double.
inline std::string LengthText(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

struct DrawnJob {
  JobData job;
  OperationParameters params;
  std::string description;  // one line: units, kerf, settings, stock, pieces
};

namespace drawn_job_detail {

class Draw {
 public:
  explicit Draw(std::uint32_t seed) : rng_(seed) {}
  int Pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1)); }
  bool OneIn(int n) { return Pick(1, n) == 1; }
  template <class T, std::size_t N>
  T From(const T (&values)[N]) {
    return values[Pick(0, static_cast<int>(N) - 1)];
  }

 private:
  std::mt19937 rng_;
};

struct Units {
  const char* name;
  double step;  // the grid pieces and random sheets lie on
  double sheets[5][2];  // stock sizes a supplier sells
  double kerfs[5];
  double shortest_sheet[2], longest_sheet[2];  // random stock: length, height
};

inline constexpr Units kInches{"inch", 1.0 / 16,
                               {{96, 48}, {97, 49}, {120, 60}, {144, 60}, {92, 48}},
                               {0, 0.0625, 0.125, 0.1875, 0.25}, {40, 20}, {144, 72}};
inline constexpr Units kMillimetres{"mm", 1,
                                    {{2800, 2070}, {2440, 1220}, {3050, 1530}, {2500, 1250}, {4100, 2070}},
                                    {0, 3, 3.2, 4, 4.8}, {1000, 600}, {3600, 2100}};

// A length on the grid in [lo, hi].
inline double OnGrid(Draw& d, const Units& u, double lo, double hi) {
  const int a = static_cast<int>(std::ceil(lo / u.step)), b = static_cast<int>(std::floor(hi / u.step));
  return d.Pick(std::max(1, a), std::max(1, b)) * u.step;
}

// One side of a piece: mostly random; sometimes k pieces and their kerfs
// fill the side `whole` to the grid, or go a grid step past it.
inline double PieceSide(Draw& d, const Units& u, double whole, double kerf) {
  if (d.OneIn(4)) {
    const int k = d.Pick(1, 4);
    double side = std::floor((whole - (k - 1) * kerf) / k / u.step) * u.step;
    if (d.OneIn(2)) side += u.step;
    if (side > 0) return side;
  }
  return OnGrid(d, u, whole / 40, whole * 0.7);
}

}  // namespace drawn_job_detail

// Iterations 0: drawn too (1..5).
inline DrawnJob DrawLayoutJob(std::uint32_t seed, int iterations = 0) {
  using namespace drawn_job_detail;
  Draw d(seed);
  const Units& u = d.OneIn(2) ? kInches : kMillimetres;
  const double kerf = d.From(u.kerfs);

  std::vector<Stock> stock;
  const int sizes = d.Pick(1, 3);
  for (int k = 0; k < sizes; ++k) {
    Stock s{0, 0, d.Pick(1, 8)};
    if (d.OneIn(2)) {
      const auto& sheet = u.sheets[d.Pick(0, 4)];
      s.length = sheet[0];
      s.height = sheet[1];
    } else {
      s.length = OnGrid(d, u, u.shortest_sheet[0], u.longest_sheet[0]);
      s.height = OnGrid(d, u, u.shortest_sheet[1], u.longest_sheet[1]);
    }
    stock.push_back(s);
  }

  std::vector<Piece> pieces;
  const int kinds = d.Pick(1, 16);
  for (int i = 0; i < kinds; ++i) {
    const Stock& s = stock[static_cast<std::size_t>(d.Pick(0, sizes - 1))];
    Piece p{PieceSide(d, u, s.length, kerf), PieceSide(d, u, s.height, kerf), d.OneIn(5) ? d.Pick(1, 30) : d.Pick(1, 6)};
    if (d.OneIn(8) && p.length <= s.height) p.height = p.length;  // a square
    if (d.OneIn(4)) std::swap(p.length, p.height);  // entered the other way round
    pieces.push_back(p);
  }
  // As the entry screen leaves them: largest area first.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.length * a.height > b.length * b.height; });

  static constexpr int kTargets[] = {75, 85, 90, 95, 98, 100};
  DrawnJob out;
  out.job = MakeJob(stock, pieces, kerf);
  out.params.SetSizeVariation(static_cast<std::int16_t>(d.Pick(1, 3)));
  out.params.SetIterations(static_cast<std::int16_t>(iterations > 0 ? iterations : d.Pick(1, 5)));
  out.params.SetEfficiencyTarget(d.From(kTargets));
  out.params.SetFixedOrientation(d.OneIn(3));

  std::string& t = out.description;
  t = std::string(u.name) + " kerf " + LengthText(kerf) + (out.params.FixedOrientation() ? " fixed" : " turning") +
      " variation " + std::to_string(out.params.SizeVariation()) + " iterations " +
      std::to_string(out.params.Iterations()) + " target " + LengthText(out.params.EfficiencyTarget()) + "; stock";
  for (const Stock& s : stock)
    t += " " + LengthText(s.length) + "x" + LengthText(s.height) + "x" + std::to_string(s.qty);
  t += "; pieces";
  for (const Piece& p : pieces)
    t += " " + LengthText(p.length) + "x" + LengthText(p.height) + "x" + std::to_string(p.qty);
  return out;
}

}  // namespace pw
