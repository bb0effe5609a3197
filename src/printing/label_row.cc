/*
 * Prints piece labels in rows of up to four across. SheetLabels turns the placed pieces of a
 * layout into label texts, PrintSheetLabels gathers them into a LabelRowTexts, and PrintLabelRow
 * writes each row, line by line across all positions. Both printing paths depend on
 * LabelFormatUsable, which keeps positions within the fixed array.
 */
#include "printing/label_row.h"

#include <string>

#include "printing/print_fields.h"
#include "records/format.h"

namespace pw {

namespace {

constexpr int kLabelSlots = 100;

std::string DropLeadingBlanks(std::string text, std::size_t at_most) {
  std::size_t n = 0;
  while (n < at_most && n < text.size() && text[n] == ' ') ++n;
  return text.erase(0, n);
}

std::string DropTrailingBlanks(std::string text, std::size_t at_most) {
  for (std::size_t n = 0; n < at_most && !text.empty() && text.back() == ' '; ++n) text.pop_back();
  return text;
}

}  // namespace

bool LabelFormatUsable(const LabelFormat& f) {
  return f.labels_across >= 1 && f.labels_across <= kMaxLabelsAcross;
}

// With 2 labels across, spacing 2, 38 characters per label and 2 leading spaces this is 2 + 76 + 2
// = 80, exactly kLabelPaperWidth.
int LabelRowWidth(const LabelFormat& f) {
  const int across = f.labels_across;
  return (across - 1) * f.label_spacing + f.chars_per_line * across + f.first_label_spaces;
}

void PrintLabelRow(LineWriter& out, const LabelFormat& f, const LabelRowTexts& row) {
  if (!LabelFormatUsable(f)) return;
  const int across = f.labels_across;
  const int width = LabelRowWidth(f);
  for (int k = 0; k < 5; ++k) {
    out.Write(Blanks(f.first_label_spaces));
    for (int p = 0; p < across; ++p) {
      std::string text = k < 4 ? row.lines[p][k] : row.company;
      // The test keeps a negative width from turning into a huge std::size_t.
      if (f.chars_per_line > 0) PadTo(text, static_cast<std::size_t>(f.chars_per_line));
      out.Write(text);
      if (p + 1 < across) out.Write(Blanks(f.label_spacing));
    }
    // The company line (k == 4) is left open here in either case.
    if (k < 4 && width != kLabelPaperWidth) out.EndLine();
  }
  // The first of these line ends closes the company line. With label_height 5 and lines_between 1
  // there are 2: one ends that line and one leaves an empty line before the next row.
  out.EmptyLines(f.lines_between + f.label_height - 4);
}

std::string LabelSizeText(double length, double height, bool fractional) {
  std::string text;
  if (fractional) {
    text = DropTrailingBlanks(FormatFraction(length), 9) + "  x" +
           DropTrailingBlanks(FormatFraction(height), 9);
  } else {
    text = FormatFixed(length, 7, 2) + " x " + FormatFixed(height, 7, 2);
  }
  // Only the front is trimmed; the second number keeps its field's blanks, as in "12.00 x
  // 24.00".
  return DropLeadingBlanks(text, 8);
}

std::string MfgByText(const CompanyInfo& company, int chars_per_line) {
  // "Mfg by " takes 7 characters, so a 30 character line leaves 23 for the name. With no room
  // left, substr is skipped, since a negative count would convert to a huge one.
  const int room = chars_per_line - 7;
  return "Mfg by " + (room > 0 ? company.Name1().substr(0, static_cast<std::size_t>(room)) : "");
}

std::vector<PieceLabel> SheetLabels(const PlacementRecord& layout, int sheet_no, const JobData& job,
                                    const CustomerInfo& customer, bool fractional) {
  std::vector<PieceLabel> labels;
  for (int j = 1; j <= kLabelSlots; ++j) {
    const double length = layout.RightX(j) - layout.LeftX(j);
    const double height = layout.TopY(j) - layout.BottomY(j);
    // Written as a negation so that a length that is not a number is skipped along with empty
    // slots.
    if (!(length > 0.001)) continue;
    const int piece_no = layout.PieceNo(j);
    labels.push_back(PieceLabel{
        {DescriptionOfPiece(job, piece_no), customer.JobName(),
         LabelSizeText(length, height, fractional), "Sheet Number " + IntField(sheet_no, 3)},
        sheet_no,
        piece_no,
        length,
        height});
  }
  return labels;
}

void PrintSheetLabels(LineWriter& out, const PlacementRecord& layout, int sheet_no,
                      const JobData& job, const CustomerInfo& customer, const CompanyInfo& company,
                      const LabelFormat& format, bool fractional) {
  if (!LabelFormatUsable(format)) return;
  LabelRowTexts row;
  int in_row = 0;
  const auto print_row = [&] {
    row.company = MfgByText(company, format.chars_per_line);
    PrintLabelRow(out, format, row);
    // Clearing the texts keeps a part-filled last row from repeating labels of the row before.
    row = LabelRowTexts{};
    in_row = 0;
  };
  for (const PieceLabel& label : SheetLabels(layout, sheet_no, job, customer, fractional)) {
    row.lines[in_row] = label.lines;
    if (++in_row == format.labels_across) print_row();
  }
  // Prints the labels left over: 7 labels at 3 across give two full rows and this one with 1.
  if (in_row > 0) print_row();
}

void PrintSampleLabelRows(LineWriter& out, const LabelFormat& format) {
  LabelRowTexts row;
  // All four positions are filled, whatever the format; PrintLabelRow reads only the first
  // labels_across.
  for (auto& label : row.lines) {
    label = {"Job # = 123456", "Job Description", "Size = 999.9", "Customer Name"};
  }
  row.company = "Mfg by My company";
  for (int i = 0; i < 3; ++i) PrintLabelRow(out, format, row);
}

}  // namespace pw
