/*
 * Checks dates and state codes as plain text, without touching the toolkit's state. Unreadable
 * digits count as 0, which the month, day and year tests all refuse.
 */
#include "toolkit/entry/date_state_rules.h"

#include "toolkit/entry/number_text.h"

namespace pw {

const std::string_view State_Codes =
    "AL AK AR AZ CA CO CT DE DC FL GA HI ID IA IL IN KS KY LA MA MI MT MS ME MD MN MO NM NY ND NC "
    "NH NV NE NJ OH OK OR PA PR RI SC SD TX TN UT VA VI VT WA WI WV WY ";

namespace {

int NumberAt(std::string_view value, std::size_t from) {
  double number = 0;
  bool error = false;
  Parse_Number(value.substr(from, 2), number, error);
  return error ? 0 : static_cast<int>(number);
}

}  // namespace

bool Valid_Date(std::string_view value) {
  if (value.empty()) return true;
  if (value.size() < 6) return false;
  const int month = NumberAt(value, 0);
  const int day = NumberAt(value, 2);
  const int year = NumberAt(value, 4);
  // Day 31 passes here, so the months of 31 days need no further test below.
  if (year == 0 || day < 1 || day > 31) return false;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return true;
    case 4:
    case 6:
    case 9:
    case 11:
      return day <= 30;
    case 2:
      // The two-digit year decides: 022996 passes because 96 divides by 4, 022997 does not.
      return day <= (year % 4 == 0 ? 29 : 28);
    default:
      return false;
  }
}

// The match is by exact case, so the value must already be in upper case.
bool Valid_State(std::string_view value) {
  if (value.empty()) return true;
  if (value.size() != 2) return false;
  // Codes sit at every third position, so only whole codes match.
  for (std::size_t at = 0; at + 2 <= State_Codes.size(); at += 3) {
    if (State_Codes.substr(at, 2) == value) return true;
  }
  return false;
}

}  // namespace pw
