#pragma once

#include <string>
#include <vector>

#include "pdf/label_sheets.h"
#include "pdf/pdf_canvas.h"
#include "printing/label_row.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// What a label's code holds: "SHEET=2;PIECE=7;SIZE=23.50x11.25;JOB=name",
// the size as placed in the job's unit with two decimals, the job name
// (UTF-8) last so that it may hold any character. A piece's part code
// comes before the job as "CODE=DR-01;", UTF-8 with any ';', '=' and '%'
// written as %3B, %3D and %25.
std::string LabelCodeText(const PieceLabel& label, std::string_view job_name,
                          std::string_view part_code = {});

// The labels of a run as PDF on sheets of labels: the five lines the label
// format gives each piece, in the order the printed labels come, one label
// after the other across and down the sheets, each with a QR code of its
// job, sheet and piece number and size beside the text. A piece whose
// size has a part code in the job's details has it in bold above the
// five lines, and in its QR code.
class PdfLabels {
 public:
  PdfLabels(const LabelSheet& sheet, const std::string& title);

  // The labels of one sheet layout; "Mfg by" cut as the label format cuts
  // it. details: the job's piece details (none for a job without).
  void AddSheetLabels(const PlacementRecord& layout, int sheet_no, const JobData& job,
                      const CustomerInfo& customer, const CompanyInfo& company,
                      const LabelFormat& format, bool fractional,
                      const PieceDetails* details = nullptr);

  int Labels() const { return labels_; }
  int Pages() const { return canvas_.Pages(); }
  bool Finish(std::string& pdf, std::string& error) { return canvas_.Finish(pdf, error); }

  // Where label `index` (0 up, in order) lies on its page, in points.
  struct Place {
    int page = 0;  // 0 up
    double x = 0, y = 0, width = 0, height = 0;
  };
  static Place PlaceOf(const LabelSheet& sheet, int index);

 private:
  void AddLabel(const PieceLabel& label, const std::string& mfg_by, std::string_view job_name,
                const std::string& part_code);

  LabelSheet sheet_;
  PdfCanvas canvas_;
  cairo_t* page_ = nullptr;
  int labels_ = 0;
};

}  // namespace pw
