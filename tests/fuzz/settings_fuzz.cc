// libFuzzer target for the three settings files: any bytes as Co.set, Op.set
// and Labl.set (each possibly short or missing) are loaded, shown on their
// screens (headless terminal, a few keys, then Esc and No to saving), and
// then used as the program uses them: the company on the cover pages, the
// operation parameters by a layout run, the label format by the sample
// print and by label printing.
//
// The input starts with one byte per file choosing its length: 0xFF no
// file, 0xF0..0xFE a part of the record (so shorter than it), anything
// else the whole record and up to two bytes more. The files' bytes follow;
// what is left are keys for the screens.
//
// Checked on every run: a short or missing file leaves the record as it
// was; a loaded record holds the file's first bytes; saving and loading
// again gives the same record; the run keeps its books; nothing is written
// outside the scratch folder.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/layout_run.h"
#include "records/placement_file_sink.h"
#include "fuzz/fuzz_support.h"
#include "printing/label_row.h"
#include "printing/printed_layout_output.h"
#include "printouts/label_printing.h"
#include "printouts/report_printing.h"
#include "screens/company_screen.h"
#include "screens/label_setup_screen.h"
#include "screens/sample_labels.h"
#include "screens/operation_screen.h"
#include "records/settings_files.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace {

using namespace pw;

// Writes the file the length byte asks for; false when there is none.
bool WriteSettingsFile(const std::string& name, std::size_t record_size, std::uint8_t length,
                       fuzz::InputBytes& input, std::span<const std::uint8_t>& written) {
  if (length == 0xFF) return false;
  const std::size_t size =
      length >= 0xF0 ? (length - 0xF0) * record_size / 15 : record_size + length % 3;
  written = input.Take(size);
  fuzz::WriteFile(name, written);
  return true;
}

// The record after loading: the file's first bytes, or as it was before.
template <std::size_t N>
void CheckLoaded(const ByteImage<N>& record, const ByteImage<N>& before, bool exists,
                 std::span<const std::uint8_t> file, const char* what) {
  if (exists && file.size() >= N) {
    if (!std::equal(record.Bytes().begin(), record.Bytes().end(), file.begin())) {
      fuzz::Fail(std::string(what) + ": loaded record differs from the file");
    }
  } else if (record.Bytes() != before.Bytes()) {
    fuzz::Fail(std::string(what) + ": a short or missing file changed the record");
  }
}

template <typename Record, typename Save, typename Load>
void CheckSaveLoad(const Record& record, const std::string& name, Save save, Load load) {
  if (save(name) != 0) fuzz::Fail(name + ": save failed");
  Record back;
  load(back, name);
  if (back.Bytes() != record.Bytes()) fuzz::Fail(name + ": save then load changed the record");
}

// A small job all of whose pieces fit, so the operation parameters decide.
void SampleJob(Session& session) {
  session.customer.SetName1("Alder Kitchens");
  session.job.SetSheetLength(1, 96);
  session.job.SetSheetHeight(1, 48);
  session.job.SetSheetQuantity(1, 4);
  session.job.SetSawKerf(0.125);
  const double sizes[][3] = {{30, 20, 4}, {24, 12, 3}, {16, 16, 2}, {10, 4, 4}};
  for (int i = 0; i < 4; ++i) {
    session.job.SetPieceDescription(i + 1, "Part " + std::to_string(i + 1));
    session.job.SetPieceLength(i + 1, sizes[i][0]);
    session.job.SetPieceHeight(i + 1, sizes[i][1]);
    session.job.SetPieceQuantity(i + 1, static_cast<std::int16_t>(sizes[i][2]));
  }
  session.messages.SetMessageText(1, "Edge band the fronts");
  session.messages.SetMessagePlacement(1, 2);
}

// Each screen in turn: the keys, then Esc to leave and No to saving, which
// reads the file back.
void ShowOnTheirScreens(Session& session, std::span<const std::uint8_t> keys, FakePrinter& printer) {
  fuzz::TypingTerminal terminal;
  ResetToolkit(&terminal);
  SetImageDirectory(PANELWISE_BUILD_DIR);
  for (int screen = 0; screen < 3; ++screen) {
    for (const std::uint8_t key : keys) terminal.PushKey(fuzz::KeyFromByte(key));
    terminal.PushKeys("\x1bN\x1bN");
    std::int16_t field = 1;
    try {
      switch (screen) {
        case 0: EditCompanyInfo(session.company, field); break;
        case 1: EditOperationParameters(session.operation, session.search, session.settings, field); break;
        default: EditLabelSetup(session.label_setup, field, printer, session.PrintToPrinter); break;
      }
    } catch (const ScriptExhausted&) {
      // Keys that led into a question or a list the closing keys do not end.
    }
    while (terminal.PendingEvents() > 0) terminal.NextEvent(0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterEmptyScratchFolder();
  fuzz::WriteGuard guard;
  fuzz::InputBytes input(data, size);
  const std::uint8_t company_length = input.Byte();
  const std::uint8_t operation_length = input.Byte();
  const std::uint8_t label_length = input.Byte();
  std::span<const std::uint8_t> company_file, operation_file, label_file;
  const bool company_exists =
      WriteSettingsFile("Co.set", CompanyInfo::kSize, company_length, input, company_file);
  const bool operation_exists = WriteSettingsFile("Op.set", OperationParameters::kSize,
                                                  operation_length, input, operation_file);
  const bool label_exists =
      WriteSettingsFile("Labl.set", LabelSetup::kSize, label_length, input, label_file);

  Session session;
  SampleJob(session);
  session.company.SetName1("Before loading");
  session.operation.SetIterations(1);
  session.label_setup.SetCurrent(LabelFormat{1, 1, 2, 1, 5, 20});
  const Session before = session;
  LoadCompanyInfo(session.company);
  LoadOperationParameters(session.operation);
  LoadLabelSetup(session.label_setup);
  CheckLoaded(session.company, before.company, company_exists, company_file, "Co.set");
  CheckLoaded(session.operation, before.operation, operation_exists, operation_file, "Op.set");
  CheckLoaded(session.label_setup, before.label_setup, label_exists, label_file, "Labl.set");

  CheckSaveLoad(session.company, "SAVED.co",
                [&](const std::string& n) { return SaveCompanyInfo(session.company, n); },
                [](CompanyInfo& r, const std::string& n) { LoadCompanyInfo(r, n); });
  CheckSaveLoad(session.operation, "SAVED.op",
                [&](const std::string& n) { return SaveOperationParameters(session.operation, n); },
                [](OperationParameters& r, const std::string& n) { LoadOperationParameters(r, n); });
  CheckSaveLoad(session.label_setup, "SAVED.lab",
                [&](const std::string& n) { return SaveLabelSetup(session.label_setup, n); },
                [](LabelSetup& r, const std::string& n) { LoadLabelSetup(r, n); });

  FakePrinter printer;
  ShowOnTheirScreens(session, input.Take(24), printer);

  session.FractionalFormat = session.operation.NumberFormat() != 0;
  test::RecordingMessages messages;
  {
    Printout cover(printer, messages);
    PrintCoverReport(session, cover, messages, DateTime{});
  }

  const JobData job_before = session.job;
  {
    PrinterLineWriter out(printer);
    PrintedLayoutOutput pages(out, session.FractionalFormat);
    PlacementFileSink placements;
    RecordingInteraction interaction;
    CountingRandom random(7);
    LayoutRun run(LayoutRunInput{session.job, session.messages, session.operation},
                  LayoutRunPorts{pages, placements, interaction, random});
    run.RunLayout();
    const std::vector<PlacementRecord> sheets = fuzz::ReadPlacements(kPlacementFileName);
    fuzz::CheckBooks(job_before, session.job, sheets, run.Pieces(),
                     session.operation.FixedOrientation());
  }

  {
    // The label setup's sample print as the user starts it: Yes to a format
    // wider than the paper, Yes to the printer, a key after the sample. A
    // question the keys do not answer ends it, as a user walking away would.
    fuzz::TypingTerminal terminal;
    ResetToolkit(&terminal);
    if (LabelRowWidth(session.label_setup.Current()) > kLabelPaperWidth) terminal.PushKeys("Y");
    terminal.PushKeys("Y ");
    try {
      PrintSampleLabels(session.label_setup.Current(), printer, session.PrintToPrinter);
    } catch (const ScriptExhausted&) {
    }
    ResetToolkit(nullptr);
  }
  session.LabelFirstSheet = 1;
  session.LabelLastSheet = 999;
  pw::test::NullLabelScreen screen;
  Printout labels(printer, messages);
  PrinterLabelPaper paper(labels);
  PrintLabelRange(session, paper, messages, screen);
  return 0;
}
