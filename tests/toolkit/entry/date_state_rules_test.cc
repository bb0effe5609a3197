/*
 * Checks the date and state rules as plain functions on strings, with no terminal or toolkit state
 * involved.
 */
#include "toolkit/entry/date_state_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

TEST(DateRulesTest, CalendarDates) {
  // A blank may replace the leading zero of the month or day, so " 1 193" is January 1. An empty
  // string counts as no date and passes, but six blanks do not.
  const std::pair<std::string, bool> cases[] = {
      {"022992", true},  {"022993", false}, {"022900", false}, {"043193", false}, {"123199", true},
      {"130193", false}, {"", true},        {" 1 193", true},  {"000193", false}, {"010093", false},
      {"013293", false}, {"063093", true},  {"022893", true},  {"      ", false},
  };
  for (const auto& [value, valid] : cases)
    EXPECT_EQ(Valid_Date(value), valid) << '"' << value << '"';
}

TEST(StateRulesTest, PostalCodes) {
  EXPECT_EQ(State_Codes.size(), 159u);
  const std::pair<std::string, bool> cases[] = {
      {"NY", true},  {"DC", true}, {"PR", true}, {"VI", true},  {"WY", true},
      {"NX", false}, {"N", false}, {"", true},   {"KA", false},
  };
  for (const auto& [value, valid] : cases)
    EXPECT_EQ(Valid_State(value), valid) << '"' << value << '"';
}

}  // namespace
}  // namespace pw
