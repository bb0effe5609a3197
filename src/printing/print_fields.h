#pragma once

#include <string>

#include "records/records.h"

namespace pw {

// int:w: right-aligned in width characters, wider when the number needs it.
std::string IntField(long value, int width);

// count blanks; none for a count below 1.
std::string Blanks(int count);

// Appends blanks until line is width characters long (a longer line stays).
void PadTo(std::string& line, std::size_t width);

// A measurement as the reports write it, without its padding: sixteenths
// when `fractional`, else with `decimals` digits.
std::string ReportMeasure(double v, bool fractional, int decimals);

// The description of piece size piece_no, or an empty text for a number that
// names no piece size (a damaged placement file).
std::string DescriptionOfPiece(const JobData& job, int piece_no);

}  // namespace pw
