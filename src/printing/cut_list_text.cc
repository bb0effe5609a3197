/*
 * Turns a CutSequence into words and fixed-column lines. CutListRows makes the text fields of each
 * cut, and CutListLines sets them under a heading built by the same Row helper, which keeps the
 * columns aligned. Measurements in rows and totals both go through CutMeasureText, so they are
 * rounded alike.
 */
#include "printing/cut_list_text.h"

#include "printing/print_fields.h"

namespace pw {
namespace {

// Widths in characters. With the two gaps of 2 blanks, the part name starts after 4 + 6 + 2 + 10 +
// 12 + 12 + 2 = 48 characters.
constexpr int kNumberWidth = 4;
constexpr int kStageWidth = 6;
constexpr int kDirectionWidth = 10;
constexpr int kMeasureWidth = 12;

std::string Row(const std::string& number, const std::string& stage, const std::string& direction,
                const std::string& fence, const std::string& length, const std::string& part) {
  // Blanks gives nothing for a negative count, so a text wider than its column is kept whole and
  // moves the rest to the right.
  std::string line = Blanks(kNumberWidth - static_cast<int>(number.size())) + number +
                     Blanks(kStageWidth - static_cast<int>(stage.size())) + stage + Blanks(2) +
                     direction;
  PadTo(line, kNumberWidth + kStageWidth + 2 + kDirectionWidth);
  line += Blanks(kMeasureWidth - static_cast<int>(fence.size())) + fence +
          Blanks(kMeasureWidth - static_cast<int>(length.size())) + length + Blanks(2) + part;
  return line;
}

}  // namespace

std::string CutDirectionText(const SawCut& cut) {
  const bool along_length = cut.Axis == CutAxis::kY;
  // Stage 0 is the edge trim; from stage 1 on the axis alone chooses the word.
  if (cut.Stage == 0) return along_length ? "Trim edge" : "Trim end";
  return along_length ? "Rip" : "Crosscut";
}

std::string CutPartText(const SawCut& cut) {
  if (cut.Part == "sheet") return "Sheet";
  // A dot marks a piece within a strip: "2" becomes "Strip 2" and "2.1" becomes "Part 2.1".
  return (cut.Part.find('.') == std::string::npos ? "Strip " : "Part ") + cut.Part;
}

std::string CutMeasureText(double v, bool fractional) { return ReportMeasure(v, fractional, 2); }

std::vector<CutListRow> CutListRows(const CutSequence& cuts, bool fractional) {
  std::vector<CutListRow> rows;
  for (const SawCut& c : cuts.Cuts) {
    rows.push_back(CutListRow{std::to_string(c.Number), std::to_string(c.Stage),
                              CutDirectionText(c), CutMeasureText(c.Fence, fractional),
                              CutMeasureText(c.To - c.From, fractional), CutPartText(c)});
  }
  return rows;
}

std::string CutTotalsText(const CutTotals& totals, bool fractional) {
  return std::to_string(totals.Cuts) + (totals.Cuts == 1 ? " cut" : " cuts") + ", cut length " +
         CutMeasureText(totals.Length, fractional) + ", " + std::to_string(totals.Stages) +
         (totals.Stages == 1 ? " stage" : " stages");
}

std::vector<std::string> CutListLines(const CutSequence& cuts, bool fractional) {
  // The failure takes the place of the heading as well, so callers can print the result without
  // testing Cuttable first.
  if (!cuts.Cuttable()) return {cuts.Failure};
  std::vector<std::string> lines{Row("Cut", "Stage", "Direction", "Fence", "Length", "Part")};
  for (const CutListRow& r : CutListRows(cuts, fractional))
    lines.push_back(Row(r.Number, r.Stage, r.Direction, r.Fence, r.Length, r.Part));
  return lines;
}

}  // namespace pw
