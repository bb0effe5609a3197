// The walk over a batch command's arguments: the job file and options with
// their values, and the first problem among them.
#include "job_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace pw::batch {
namespace {

// The outcome of one walk, kept together so a test can check the problem, the job name and the
// options in the order they were handed over.
struct Walk {
  ArgumentProblem problem;
  std::string job;
  std::vector<std::string> taken;  // "option=value"
};

// The callback decides which options exist: it turns down only "--bad" and records the rest.
Walk WalkArguments(std::vector<std::string_view> args) {
  Walk w;
  w.problem = ParseJobArguments(args, w.job, [&](std::string_view option, const std::string& value) {
    if (option == "--bad") return UnknownOption(option);
    w.taken.push_back(std::string(option) + "=" + value);
    return ArgumentProblem();
  });
  return w;
}

// An option takes the next argument as its value even when that starts with a dash, so "-" and
// "-x" are values here.
TEST(JobArgumentsTest, JobAndOptionsInAnyOrder) {
  const Walk w = WalkArguments({"--a", "1", "JOB.usr", "--b", "-", "--c", "-x"});
  EXPECT_EQ(w.problem, std::nullopt);
  EXPECT_EQ(w.job, "JOB.usr");
  EXPECT_EQ(w.taken, (std::vector<std::string>{"--a=1", "--b=-", "--c=-x"}));
}

TEST(JobArgumentsTest, TheFirstProblemIsTheOneReported) {
  struct Case {
    std::vector<std::string_view> args;
    std::string problem;
  };
  // A missing job file can only be known at the end, so an unknown option met earlier is reported
  // instead. Likewise "--bad" comes before the second job file B.usr.
  const Case cases[] = {
      {{}, "no job file given (try --help)"},
      {{"--a", "1"}, "no job file given (try --help)"},
      {{"JOB.usr", "--a"}, "option --a needs a value"},
      {{"A.usr", "B.usr"}, "more than one job file given: B.usr"},
      {{"JOB.usr", "--bad", "1", "B.usr"}, "unknown option --bad (try --help)"},
      {{"--bad", "1"}, "unknown option --bad (try --help)"},
  };
  for (const Case& c : cases) EXPECT_EQ(WalkArguments(c.args).problem, c.problem) << c.problem;
}

// 4294967296 is 2 to the power 32, one more than 32 unsigned bits hold, and "-1" must not wrap
// round to a large number.
TEST(JobArgumentsTest, NumbersMustFillTheWholeText) {
  EXPECT_EQ(NumberFrom<int>("12"), 12);
  EXPECT_EQ(NumberFrom<int>(""), std::nullopt);
  EXPECT_EQ(NumberFrom<int>("12x"), std::nullopt);
  EXPECT_EQ(NumberFrom<std::uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(NumberFrom<std::uint32_t>("4294967296"), std::nullopt);
  EXPECT_EQ(NumberFrom<double>("0.25"), 0.25);
  EXPECT_EQ(NumberFrom<double>("1e1x"), std::nullopt);
}

}  // namespace
}  // namespace pw::batch
