// Cost of drawing a sheet of the on-screen view, done on every page turn:
// the drawing itself should stay well under a millisecond.

#include <benchmark/benchmark.h>

#include "platform/screen_renderer.h"
#include "screens/sheet_view.h"
#include "screens/sheet_view_drawing.h"

namespace {

// 200 pieces in 10 strips of 20 on a 96 x 48 sheet, kerf 0.125; every
// piece size its own description, so each label is built.
pw::PlacementRecord TwoHundredPieces() {
  pw::PlacementRecord r;
  int n = 0;
  for (int strip = 0; strip < 10; ++strip) {
    for (int k = 0; k < 20; ++k) {
      ++n;
      r.SetPieceNo(n, static_cast<std::int16_t>(1 + n % 48));
      r.SetLeftX(n, k * 4.8);
      r.SetRightX(n, k * 4.8 + 4.675);
      r.SetBottomY(n, strip * 4.8);
      r.SetTopY(n, strip * 4.8 + 4.675);
    }
  }
  return r;
}

pw::JobData DescribedJob() {
  pw::JobData job;
  for (int i = 1; i <= 48; ++i) job.SetPieceDescription(i, "Part " + std::to_string(i));
  return job;
}

void DrawSheetOf200Pieces(benchmark::State& state) {
  const pw::PlacementRecord layout = TwoHundredPieces();
  const pw::JobData job = DescribedJob();
  pw::ScreenBytes screen{};
  const pw::CellBuffer cells{screen.data(), pw::kScreenColumns, pw::kScreenRows};
  pw::SheetViewLook look;
  look.cross_hatch = state.range(0) != 0;
  for (auto _ : state) {
    pw::DrawSheetView(cells, 2, 23, layout, 96, 48, job, look);
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(DrawSheetOf200Pieces)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A page turn as the user sees it: the next sheet drawn, then only the cells
// that changed sent to the terminal.
void PageTurn(benchmark::State& state) {
  pw::SheetViewBook book;
  book.sheets.resize(2);
  book.sheets[0].SheetNo = 1;
  book.sheets[0].layout = TwoHundredPieces();
  book.sheets[1].SheetNo = 2;
  book.sheets[1].layout = TwoHundredPieces();
  book.sheets[1].layout.SetPieceNo(1, 7);
  for (pw::ViewedSheet& s : book.sheets) {
    s.SheetLength = 96;
    s.SheetHeight = 48;
  }
  const pw::JobData job = DescribedJob();
  pw::ScreenBytes first{}, second{};
  pw::DrawSheetViewPage({first.data(), pw::kScreenColumns, pw::kScreenRows}, book, {0, -1}, job,
                        pw::SheetViewLook{}, true);
  for (auto _ : state) {
    pw::DrawSheetViewPage({second.data(), pw::kScreenColumns, pw::kScreenRows}, book, {1, -1}, job,
                          pw::SheetViewLook{}, true);
    benchmark::DoNotOptimize(pw::RenderScreen(&first, second, pw::ColourMode::kSixteen));
  }
}
BENCHMARK(PageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
