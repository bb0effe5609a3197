// libFuzzer target for the job data file: any bytes as NAME.usr are
// retrieved, checked and laid out with the sheet pages on a printer, then
// their labels are printed. The first 2603 bytes are the file; what follows
// is taken as the operation parameters (27 bytes) and a few choices, so the
// settings a run depends on are fuzzed with the job, then as the pieces that
// keep their direction (6 bytes, a bit each) and the rest as NAME.dtl.
//
// Checked on every run: a file that cannot be read leaves the job as it
// was; the job survives a save and a retrieve; every piece is placed or
// left, never lost or doubled, and placements stay apart inside the
// sheet; no piece that keeps its direction is turned; a details file is
// read only whole and undamaged, and reads back as it was written; nothing
// is written outside the scratch folder.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/layout_run.h"
#include "records/placement_file_sink.h"
#include "fuzz/fuzz_support.h"
#include "printing/printed_layout_output.h"
#include "printouts/label_printing.h"
#include "printouts/report_printing.h"
#include "records/details_file.h"
#include "records/job_checks.h"
#include "records/job_file.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pw;
  fuzz::EnterEmptyScratchFolder();
  fuzz::WriteGuard guard;
  fuzz::InputBytes input(data, size);
  fuzz::WriteFile("JOB.usr", input.Take(kJobFileRecordSize));

  Session session;
  session.customer.SetName1("In memory");
  const Session before = session;
  const int code = ReadJobFile("JOB.usr", session.customer, session.job, session.messages);
  if (code != 0) {
    if (session.customer.Bytes() != before.customer.Bytes() || session.job.Bytes() != before.job.Bytes() ||
        session.messages.Bytes() != before.messages.Bytes()) {
      fuzz::Fail("a failed retrieve changed the job");
    }
    return 0;
  }
  fuzz::CheckSaveRetrieve(session);

  const std::span<const std::uint8_t> operation = input.Take(OperationParameters::kSize);
  if (operation.size() == OperationParameters::kSize) {
    std::copy(operation.begin(), operation.end(), session.operation.Bytes().begin());
  } else {
    session.operation.SetSizeVariation(1);
    session.operation.SetIterations(1);
    session.operation.SetEfficiencyTarget(90);
  }
  const std::uint8_t choices = input.Byte();
  session.FractionalFormat = (choices & 1) != 0;
  const std::span<const std::uint8_t> kept = input.Take(6);
  for (std::size_t i = 0; i < PieceDetails::kPieces && i / 8 < kept.size(); ++i)
    session.details.SetKeepsDirection(static_cast<int>(i) + 1, (kept[i / 8] >> (i % 8) & 1) != 0);
  const std::span<const std::uint8_t> companion = input.Rest();
  fuzz::WriteFile("JOB.dtl", companion);
  PieceDetails read;
  if (LoadJobDetails("JOB.usr", read).outcome == DetailsOutcome::kRead) {
    const std::vector<std::uint8_t> written = DetailsFileBytes(read);
    if (!std::equal(companion.begin(), companion.end(), written.begin(), written.end()))
      fuzz::Fail("a details file read back otherwise than it was");
  } else if (read.HasAny()) {
    fuzz::Fail("a details file not read left details");
  }
  if (SaveJobDetails("JOB2.usr", session.details) != 0 || LoadJobDetails("JOB2.usr", read).outcome ==
      DetailsOutcome::kDamaged || read != session.details)
    fuzz::Fail("the details did not survive a save and a read");

  test::RecordingMessages messages;
  if (!CheckJobInput(session.job, messages)) return 0;

  fuzz::CountingPrinter printer;
  {
    const DateTime now{};
    Printout cover(printer, messages);
    PrintCoverReport(session, cover, messages, now);
    cover.Finish();
  }
  const JobData job_before = session.job;
  PrinterLineWriter out(printer);
  PrintedLayoutOutput pages(out, session.FractionalFormat);
  PlacementFileSink placements;
  RecordingInteraction interaction;
  CountingRandom random(choices);
  LayoutRun run(LayoutRunInput{session.job, session.messages, session.operation, 0, &session.details},
                LayoutRunPorts{pages, placements, interaction, random});
  run.RunLayout();
  out.Flush();
  if (placements.FirstError() != 0) fuzz::Fail("placement file not written");

  const std::vector<PlacementRecord> sheets = fuzz::ReadPlacements(kPlacementFileName);
  fuzz::CheckBooks(job_before, session.job, sheets, run.Pieces(), session.operation.FixedOrientation(),
                   &session.details);
  fuzz::CheckSaveRetrieve(session);

  session.label_setup.SetCurrent(LabelFormat{2, 2, 3, 1, 6, 24});
  // The labels of a few sheets, to the end as the menu's last item prints
  // them: a run may have laid out thousands.
  const int sheet_count = static_cast<int>(sheets.size());
  session.LabelFirstSheet = static_cast<std::int16_t>(std::max(1, sheet_count - (choices >> 4)));
  session.LabelLastSheet = 999;
  pw::test::NullLabelScreen screen;
  Printout labels(printer, messages);
  PrinterLabelPaper paper(labels);
  const int labelled = PrintLabelRange(session, paper, messages, screen);
  const int wanted = sheet_count == 0 ? 0 : sheet_count - session.LabelFirstSheet + 1;
  if (labelled != wanted) fuzz::Fail("labels not printed for every sheet of the range");
  return 0;
}
