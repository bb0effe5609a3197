/*
 * Checks WildcardMatch with a table of patterns and names, then with a long name that would defeat
 * naive backtracking.
 */
#include "platform/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(WildcardTest, DosPatterns) {
  // Case is ignored and the whole name must match. A star may stand for nothing, a question mark
  // needs exactly one character, and "*.*" also accepts a name without a dot, such as README.
  const WildcardCase cases[] = {
      {"*.usr", "JOB1.USR", true},     {"*.usr", "job1.usr", true},
      {"*.usr", "job1.usr.bak", false}, {"*.usr", "job1.us", false},
      {"*.USR", ".usr", true},          {"JOB?.usr", "JOB1.usr", true},
      {"JOB?.usr", "JOB12.usr", false}, {"JOB?.usr", "JOB.usr", false},
      {"*.*", "README", true},          {"*.*", "a.b", true},
      {"JOB*.*", "JOB1", true},         {"JOB*.*", "WORK", false},
      {"*", "", true},                  {"", "", true},
      {"", "a", false},                 {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbYd", false},        {"*a", "bbbba", true},
      {"??", "ab", true},               {"??", "abc", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(WildcardTest, ManyStarsDoNotBlowUp) {
  const std::string name(2000, 'a');
  // The missing b rules out a match, but trying every split of 2000 letters among the stars would
  // practically never finish.
  EXPECT_FALSE(WildcardMatch("*a*a*a*a*a*a*a*a*a*a*a*b", name));
  EXPECT_TRUE(WildcardMatch("*a*a*a*a*a*a*a*a*a*a*a*", name));
}

}  // namespace
}  // namespace pw
