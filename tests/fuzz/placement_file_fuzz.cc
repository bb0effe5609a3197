// libFuzzer target for the placement file: any bytes as BF.lbl are read by
// label printing for a range of sheets, copied beside the job by a save and
// back by a retrieve, both through the job commands on a headless terminal.
// The first two bytes choose the first sheet (1..100, as the menu asks for
// it) and the last (0xFF: to the end).
//
// Checked on every run: label printing stops at the last whole record; the
// copies hold the file's whole records, byte for byte, and nothing of a
// trailing partial one; the job saved is the job retrieved; nothing is
// written outside the scratch folder; View Layouts pages through whatever
// the file holds, its cuts shown and listed, to its summary and back, and
// leaves the file as it was; every cut list given for a record (with an
// edge trim when the first byte's bit 6 says so) replays soundly.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/headless_terminal.h"
#include "printouts/label_printing.h"
#include "engine/cut_sequence.h"
#include "records/cut_settings.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "program/job_commands.h"
#include "program/layout_commands.h"
#include "support/cut_replay.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace {

using namespace pw;

void SampleJob(Session& session) {
  session.customer.SetName1("Alder Kitchens");
  session.customer.SetJobName("Base units");
  session.company.SetName1("Birch Joinery");
  session.job.SetSheetLength(1, 96);
  session.job.SetSheetHeight(1, 48);
  for (int i = 1; i <= 49; i += 6) {
    session.job.SetPieceDescription(i, "Part " + std::to_string(i));
    session.job.SetPieceLength(i, 10 + i);
    session.job.SetPieceHeight(i, 5 + i / 2.0);
  }
  session.label_setup.SetCurrent(LabelFormat{2, 3, 4, 1, 7, 20});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterEmptyScratchFolder();
  fuzz::WriteGuard guard;
  fuzz::InputBytes input(data, size);
  const std::uint8_t first = input.Byte();
  const std::uint8_t last = input.Byte();
  const std::span<const std::uint8_t> file = input.Rest();
  fuzz::WriteFile("BF.lbl", file);
  const std::size_t whole = file.size() / PlacementRecord::kSize * PlacementRecord::kSize;
  const std::vector<std::uint8_t> records(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(whole));

  Session session;
  SampleJob(session);
  session.PlacementsLaidOutFor = session.job;  // the file stands for this job's last run
  session.LabelFirstSheet = static_cast<std::int16_t>(1 + first % 100);  // as "Starting Page" takes it
  session.LabelLastSheet = last == 0xFF ? 999 : last;
  session.FractionalFormat = (first & 0x80) != 0;
  test::RecordingMessages messages;
  FakePrinter printer;
  pw::test::NullLabelScreen screen;
  {
    Printout labels(printer, messages);
    PrinterLabelPaper paper(labels);
    const int printed = PrintLabelRange(session, paper, messages, screen);
    if (printed < 0 || static_cast<std::size_t>(printed) > whole / PlacementRecord::kSize) {
      fuzz::Fail("labels printed for sheets the file does not hold");
    }
  }

  HeadlessTerminal terminal;
  ResetToolkit(&terminal);
  terminal.PushKeys("job\r");
  if (!SaveJob(session)) fuzz::Fail("save refused");
  if (fuzz::ReadFile("JOB.LbL") != records) fuzz::Fail("the saved label file is not the placement file");
  fuzz::CheckSaveRetrieve(session);

  fuzz::WriteFile("BF.lbl", {});
  Session retrieved;
  terminal.PushKeys("job\rY");
  RetrieveJob(retrieved);
  if (terminal.PendingEvents() != 0) fuzz::Fail("retrieve did not take its keys");
  if (retrieved.job.Bytes() != session.job.Bytes() || retrieved.customer.Bytes() != session.customer.Bytes()) {
    fuzz::Fail("the job retrieved is not the job saved");
  }
  if (fuzz::ReadFile("BF.lbl") != records) fuzz::Fail("the retrieved placement file is not the saved one");

  const double trim = (first & 0x40) != 0 ? 0.5 : 0;
  retrieved.settings.SetNumber(kEdgeTrimKey, trim);
  for (std::size_t at = 0; at < whole; at += PlacementRecord::kSize) {
    PlacementRecord record;
    std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(at), PlacementRecord::kSize, record.Bytes().begin());
    const CutFrame frame{96, 48, trim, 0.125};
    const CutSequence cuts = CutSequenceOf(record, frame);
    if (!cuts.Cuttable()) continue;
    const std::vector<std::string> refused = ReplayCuts(record, frame, cuts.Cuts);
    if (!refused.empty()) fuzz::Fail("a cut list the replay refuses: " + refused.front());
  }

  RecordingInteraction interaction;
  FixedClock clock(DateTime{});
  ProgramServices services{printer, messages, interaction, screen, clock};
  const std::size_t notices = messages.shown.size();
  if (whole > 0) {
    terminal.PushExtended(79);  // End: the summary
    terminal.PushExtended(73);  // PgUp
    terminal.PushExtended(77);  // Right: no trials to step through
    terminal.PushExtended(80);  // Down
    terminal.PushExtended(71);  // Home
    terminal.PushKeys("cc");    // the cuts on the drawing, then their list
    terminal.PushExtended(80);  // Down
    terminal.PushExtended(81);  // PgDn
    terminal.PushKeys("\x1b");
  }
  ViewLayouts(retrieved, services);
  if (terminal.PendingEvents() != 0) fuzz::Fail("View Layouts did not take its keys");
  if (whole == 0 && messages.shown.size() != notices + 1) fuzz::Fail("no notice for an empty placement file");
  if (fuzz::ReadFile("BF.lbl") != records) fuzz::Fail("View Layouts changed the placement file");
  return 0;
}
