// Cost of turning a screen change into terminal bytes, and of decoding a
// burst of typed keys: both run on every keystroke.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/key_decoder.h"
#include "platform/screen_renderer.h"

namespace {

pw::ScreenBytes BusyScreen() {
  pw::ScreenBytes screen{};
  for (std::size_t i = 0; i < screen.size(); i += 2) {
    screen[i] = static_cast<std::uint8_t>(0xB0 + (i / 2) % 40);
    screen[i + 1] = static_cast<std::uint8_t>((i / 14) & 0x7F);  // a new colour every 7 cells
  }
  return screen;
}

void FullRedraw(benchmark::State& state) {
  pw::ScreenBytes screen = BusyScreen();
  for (auto _ : state) {
    benchmark::DoNotOptimize(pw::RenderScreen(nullptr, screen, pw::ColourMode::kTrueColour));
  }
}
BENCHMARK(FullRedraw);

// A menu bar moving one line down: two rows change attribute.
void MenuBarMove(benchmark::State& state) {
  pw::ScreenBytes before = BusyScreen();
  pw::ScreenBytes after = before;
  for (int column = 10; column < 40; ++column) {
    after[((5 * 80) + column) * 2 + 1] = 0x70;
    after[((6 * 80) + column) * 2 + 1] = 0x1F;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(pw::RenderScreen(&before, after, pw::ColourMode::kSixteen));
  }
}
BENCHMARK(MenuBarMove);

void DecodeTypedBurst(benchmark::State& state) {
  std::string burst;
  for (int i = 0; i < 50; ++i) burst += "abc\x1bOP\x1b[15;5~\x1b[<0;10;5m\xc3\xa9\r";
  for (auto _ : state) {
    pw::KeyDecoder decoder;
    decoder.Feed(burst, 0);
    int events = 0;
    while (decoder.Next(0)) ++events;
    benchmark::DoNotOptimize(events);
  }
}
BENCHMARK(DecodeTypedBurst);

}  // namespace

BENCHMARK_MAIN();
