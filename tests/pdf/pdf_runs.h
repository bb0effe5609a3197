#pragma once

#include <string>
#include <vector>

#include "engine/layout_run.h"
#include "pdf/report_pdf.h"
#include "printing/line_writer.h"
#include "printing/printed_layout_output.h"
#include "printing/svg_pattern_recorder.h"
#include "records/job_file.h"
#include "records/settings_files.h"
#include "support/job_builder.h"
#include "support/layout_fakes.h"

namespace pw::test {

// A job of the repository's samples, with the operation parameters beside it.
struct SampleJob {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  OperationParameters params;
  CompanyInfo company;
  SampleJob() {
    const std::string samples = std::string(PANELWISE_SOURCE_DIR) + "/samples/";
    ReadJobFile(samples + "CABINET.usr", customer, job, messages);
    LoadOperationParameters(params, samples + "Op.set");
    company.SetName1("Quarter Sawn Cabinets");
  }
};

// n distinct patterns, one piece each: no two pieces share a 96 x 48 sheet.
inline JobData PatternsJob(int n) {
  std::vector<Piece> pieces;
  for (int i = 1; i <= n; ++i) pieces.push_back({50.0 + i, 30, 1});
  JobData job = MakeJob({{96, 48, n}}, pieces, 0.125);
  for (int i = 1; i <= n; ++i) job.SetPieceDescription(i, "Piece " + std::to_string(i));
  return job;
}

// One run of a job whose pages go both to the printer's text and to the PDF,
// as the batch tool makes them.
struct BothPrintouts {
  TextLineWriter text;
  PdfReport pdf;
  PrintedLayoutOutput printed;
  BothLayoutOutputs both{printed, pdf};
  PatternRecorder patterns{both};
  RecordingPlacements placements;
  RecordingInteraction interaction;
  CountingRandom random{5};
  std::string document;

  // print_cuts: the cut sequence printed, as Panelwise.cfg may ask.
  BothPrintouts(Paper paper, bool fractional, bool print_cuts = false)
      : pdf(paper, fractional, "test", print_cuts), printed(text, fractional, print_cuts) {}

  // details: the job's piece details, as the run is given them.
  void Run(JobData job, const MessageSet& messages, const OperationParameters& params, double edge_trim = 0,
           const PieceDetails* details = nullptr) {
    LayoutRun run(LayoutRunInput{job, messages, params, edge_trim, details},
                  LayoutRunPorts{patterns, placements, interaction, random});
    run.RunLayout();
    std::string problem;
    EXPECT_TRUE(pdf.Finish(document, problem)) << problem;
  }
};

}  // namespace pw::test
