#pragma once

#include <array>
#include <string>
#include <vector>

#include "printing/line_writer.h"
#include "records/records.h"

namespace pw {

inline constexpr int kMaxLabelsAcross = 4;
inline constexpr int kLabelPaperWidth = 80;

// The texts of one row of labels: four lines for each position and the
// company line that every position carries as its fifth line.
struct LabelRowTexts {
  std::array<std::array<std::string, 4>, kMaxLabelsAcross> lines;  // [position][line]
  std::string company;
};

// Whether labels can be laid out in this format at all (a never saved
// Labl.set holds zeros).
bool LabelFormatUsable(const LabelFormat& format);

// The characters of a printed row of labels: the spaces before the first,
// the labels and the spaces between them.
int LabelRowWidth(const LabelFormat& format);

// One row of format.labels_across labels. A row exactly 80 characters wide
// gets no line ends between its text lines: the printer wraps by itself.
void PrintLabelRow(LineWriter& out, const LabelFormat& format, const LabelRowTexts& row);

// The size of a piece as placed: "12.00 x   24.00" or "12 1/2  x24".
std::string LabelSizeText(double length, double height, bool fractional);

// "Mfg by " and as much of the company name as the label line leaves room for.
std::string MfgByText(const CompanyInfo& company, int chars_per_line);

// One piece's label: its own four lines (description, job name, size as
// placed, sheet number) and the figures they come from.
struct PieceLabel {
  std::array<std::string, 4> lines;
  int sheet_no = 0;
  int piece_no = 0;
  double length = 0;  // as placed
  double height = 0;
};

// The labels of sheet layout sheet_no in the order they print: one per
// placed piece in slots 1..100.
std::vector<PieceLabel> SheetLabels(const PlacementRecord& layout, int sheet_no, const JobData& job,
                                    const CustomerInfo& customer, bool fractional);

// The labels of sheet layout sheet_no: one per placed piece in slots 1..100,
// labels_across to a row, the last row part-filled.
void PrintSheetLabels(LineWriter& out, const PlacementRecord& layout, int sheet_no,
                      const JobData& job, const CustomerInfo& customer, const CompanyInfo& company,
                      const LabelFormat& format, bool fractional);

// The three rows of sample labels with which the label setup tries a format.
void PrintSampleLabelRows(LineWriter& out, const LabelFormat& format);

}  // namespace pw
