/*
 * Small text helpers that the printing code shares for padding, numbers, measurements and piece
 * descriptions.
 */
#include "printing/print_fields.h"

#include "records/format.h"

namespace pw {

std::string IntField(long value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, Blanks(width - static_cast<int>(text.size())));
  return text;
}

std::string Blanks(int count) {
  // A negative count must not reach the conversion to std::size_t, where it would become huge;
  // callers pass width differences unchecked.
  return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

void PadTo(std::string& line, std::size_t width) {
  // The test also keeps the unsigned subtraction from wrapping round.
  if (line.size() < width) line.append(width - line.size(), ' ');
}

std::string ReportMeasure(double v, bool fractional, int decimals) {
  std::string text = fractional ? FormatFraction(v) : FormatFixed(v, 0, decimals);
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone has no first character to cut from.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string DescriptionOfPiece(const JobData& job, int piece_no) {
  if (piece_no < 1 || piece_no > JobData::kPieceSizes) return {};
  return job.PieceDescription(piece_no);
}

}  // namespace pw
