/*
 * Turns the pieces of sheet layouts into PDF label pages drawn with cairo. AddSheetLabels gets a
 * layout's labels from SheetLabels, and AddLabel gives each the next number in labels_, from which
 * PlaceOf works out its page and rectangle. labels_ and page_ carry over between calls, so a
 * layout goes on right after the last label of the one before, and the order of calls is the order
 * on the sheets.
 */
#include "pdf/labels_pdf.h"

#include <algorithm>
#include <vector>

#include "pdf/page_text.h"
#include "pdf/qr_code.h"
#include "platform/cp437.h"
#include "records/format.h"

namespace pw {

namespace {

constexpr double kLargestText = 12;  // points
constexpr double kSmallestText = 4;
constexpr double kLineHeight = 1.2;  // of the text size
constexpr double kPadding = 2 * kPointsPerMm;
constexpr double kCodeShare = 0.4;  // of the label's width at most

// The code's own separators written as percent escapes, so that a part
// code cannot end its field.
std::string FieldValue(std::string_view utf8) {
  std::string value;
  for (const char c : utf8) {
    // The percent sign is escaped too, so that a part code holding "%3B" becomes "%253B" and still
    // differs from an escaped semicolon.
    if (c == ';')
      value += "%3B";
    else if (c == '=')
      value += "%3D";
    else if (c == '%')
      value += "%25";
    else
      value += c;
  }
  return value;
}

}  // namespace

std::string LabelCodeText(const PieceLabel& label, std::string_view job_name,
                          std::string_view part_code) {
  return "SHEET=" + std::to_string(label.sheet_no) + ";PIECE=" + std::to_string(label.piece_no) +
         ";SIZE=" + FormatFixed(label.length, 0, 2) + "x" + FormatFixed(label.height, 0, 2) +
         (part_code.empty() ? "" : ";CODE=" + FieldValue(Cp437ToUtf8(part_code))) +
         ";JOB=" + Cp437ToUtf8(job_name);
}

PdfLabels::PdfLabels(const LabelSheet& sheet, const std::string& title)
    : sheet_(sheet), canvas_(title) {}

PdfLabels::Place PdfLabels::PlaceOf(const LabelSheet& s, int index) {
  // On a 3 x 7 sheet index 22 gives 22 % 21 = 1 and 22 / 21 = 1: second page, second column, first
  // row. across and down must both be above zero, or this divides by zero.
  const int on_page = index % s.PerSheet();
  Place p;
  p.page = index / s.PerSheet();
  p.x = (s.left + (on_page % s.across) * s.pitch_x) * kPointsPerMm;
  p.y = (s.top + (on_page / s.across) * s.pitch_y) * kPointsPerMm;
  p.width = s.width * kPointsPerMm;
  p.height = s.height * kPointsPerMm;
  return p;
}

void PdfLabels::AddSheetLabels(const PlacementRecord& layout, int sheet_no, const JobData& job,
                               const CustomerInfo& customer, const CompanyInfo& company,
                               const LabelFormat& format, bool fractional,
                               const PieceDetails* details) {
  const std::string mfg_by = MfgByText(company, format.chars_per_line);
  for (const PieceLabel& label : SheetLabels(layout, sheet_no, job, customer, fractional)) {
    // The range is checked before PartCode is asked; a piece number outside it gets a label
    // without a part code.
    const bool detailed =
        details != nullptr && label.piece_no >= 1 && label.piece_no <= PieceDetails::kPieces;
    AddLabel(label, mfg_by, customer.JobName(), detailed ? details->PartCode(label.piece_no) : "");
  }
}

void PdfLabels::AddLabel(const PieceLabel& label, const std::string& mfg_by,
                         std::string_view job_name, const std::string& part_code) {
  const Place at = PlaceOf(sheet_, labels_++);
  // A page is begun when its first label comes, so a run that exactly fills a sheet leaves no
  // empty page behind it.
  if (at.page >= canvas_.Pages()) page_ = canvas_.NewPage(PortraitSize(sheet_.paper));
  cairo_t* cr = page_;
  cairo_save(cr);
  cairo_rectangle(cr, at.x, at.y, at.width, at.height);
  cairo_clip(cr);  // nothing of a label lands on its neighbour

  const double inner_height = at.height - 2 * kPadding;
  // A 63.5 x 38.1 mm label has 34.1 mm inside the padding, but 0.4 of its width is 25.4 mm, so the
  // code is 25.4 mm square.
  const double side = std::min(inner_height, kCodeShare * at.width);
  if (const std::optional<QrCode> code = QrCode::Of(LabelCodeText(label, job_name, part_code)))
    code->Draw(cr, at.x + at.width - kPadding - side, at.y + (at.height - side) / 2, side);

  std::vector<std::string> lines;
  if (!part_code.empty()) lines.push_back(part_code);
  lines.insert(lines.end(), label.lines.begin(), label.lines.end());
  lines.push_back(mfg_by);
  // The part code and the description stand out.
  const std::size_t bold = part_code.empty() ? 1 : 2;
  const double count = static_cast<double>(lines.size());
  // Three paddings: left of the text, between text and code, and right of the code.
  const double text_width = at.width - side - 3 * kPadding;
  // Widths are measured at size 1, so text_width / widest is the size at which the longest line
  // just fits. The tiny start value keeps that division defined when the lines have no width.
  double widest = 1e-9;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    UseDrawingFont(cr, 1, k < bold);
    widest = std::max(widest, CodePageTextWidth(cr, lines[k]));
  }
  // Six lines in 34.1 mm (96.7 points) would allow 13.4 points, which is cut to 12. At the lower
  // limit the text may be too big for its room, and the clip cuts what leaves the label.
  const double size =
      std::clamp(std::min(inner_height / (kLineHeight * count), text_width / widest), kSmallestText,
                 kLargestText);
  const double leading = kLineHeight * size;
  double baseline = at.y + (at.height - count * leading) / 2 + 0.9 * size;
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t k = 0; k < lines.size(); ++k, baseline += leading) {
    UseDrawingFont(cr, size, k < bold);
    ShowCodePageText(cr, at.x + kPadding, baseline, lines[k]);
  }
  cairo_restore(cr);
}

}  // namespace pw
