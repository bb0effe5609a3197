#pragma once

#include <string>

#include "engine/cut_sequence.h"
#include "engine/layout_output.h"
#include "pdf/paper.h"
#include "pdf/pdf_canvas.h"
#include "platform/clock.h"
#include "records/banding_totals.h"
#include "records/records.h"

namespace pw {

// The job report as PDF, page for page what the printer gets from the same
// run: the cover pages; for every pattern a page with its heading, the
// sheet drawn to scale in place of the character drawing, the part list,
// the share used and the layout notes; the summary page when the run's
// parameters ask for it. With the cut sequence printed, each pattern's
// drawing shows its cuts by number, its cut list follows its part list,
// and the summary ends with the job's cut totals. With the job's piece
// details (the run's LayoutContext::details), the drawings show grain,
// banded edges and part codes, and the summary ends with the banding each
// band takes. Texts are those of the printed pages, in a monospace face,
// so columns line up as on the printout. Every pattern has a page of its
// own.
class PdfReport final : public LayoutOutput {
 public:
  // fractional: the FractionalFormat of the run; title: the document's (a
  // job name, PC code page text).
  // print_cuts: as the printed run's.
  PdfReport(Paper paper, bool fractional, const std::string& title, bool print_cuts = false);

  void Cover(const CompanyInfo& company, const CustomerInfo& customer, const JobData& job,
             const MessageSet& messages, const DateTime& now);
  void PatternFound(const LayoutContext& ctx, const SheetPattern& sheet) override;
  void RunDone(const LayoutContext& ctx, const RunSummary& summary) override;

  int Pages() const { return canvas_.Pages(); }
  // The document; false, with the reason, when cairo could not make it.
  bool Finish(std::string& pdf, std::string& error) { return canvas_.Finish(pdf, error); }

 private:
  Paper paper_;
  bool fractional_;
  bool print_cuts_;
  JobCutTotals job_cuts_;
  BandingCount banding_;
  PdfCanvas canvas_;
};

}  // namespace pw
