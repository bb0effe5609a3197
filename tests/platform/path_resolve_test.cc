/*
 * Checks how a typed path is matched to the names on disk without regard to case, and how the
 * folder part is taken from a path. Components that exist take their disk spelling; the rest stay
 * as typed.
 */
#include "platform/path_resolve.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace pw {
namespace {

class PathResolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories("Jobs/Old");
    test::WriteBytes("job1.usr", {1});
    test::WriteBytes("Jobs/Old/Shop.USR", {2});
  }
  test::TempFolder folder_;
};

TEST_F(PathResolveTest, MatchesEveryComponentWithoutRegardToCase) {
  EXPECT_EQ(ResolvePath("JOB1.USR"), "job1.usr");
  EXPECT_EQ(ResolvePath("job1.usr"), "job1.usr");
  EXPECT_EQ(ResolvePath("JOBS/OLD/shop.usr"), "Jobs/Old/Shop.USR");
  // Backslashes separate folders too and come out as slashes.
  EXPECT_EQ(ResolvePath("jobs\\old\\SHOP.usr"), "Jobs/Old/Shop.USR");
  // A doubled slash is reduced to one, while the leading "./" is kept.
  EXPECT_EQ(ResolvePath("./jobs//OLD/shop.usr"), "./Jobs/Old/Shop.USR");
}

TEST_F(PathResolveTest, AbsoluteNamesStayAbsolute) {
  EXPECT_EQ(ResolvePath(folder_.path() + "/JOBS/old/SHOP.usr"), folder_.path() + "/Jobs/Old/Shop.USR");
}

TEST_F(PathResolveTest, MissingNamesAreKeptAsTypedInTheResolvedFolder) {
  EXPECT_EQ(ResolvePath("JOBS/NEW.usr"), "Jobs/NEW.usr");
  // Once a component is missing, nothing below it can be matched, so the remainder is only
  // appended: "JOBS" becomes "Jobs", "Nowhere/X.usr" stays.
  EXPECT_EQ(ResolvePath("JOBS/Nowhere/X.usr"), "Jobs/Nowhere/X.usr");
  EXPECT_EQ(ResolvePath("Fresh.set"), "Fresh.set");
}

TEST_F(PathResolveTest, TwoSpellingsOnDiskResolveToOneWhateverTheTypedCase) {
  test::WriteBytes("Op.set", {1});
  test::WriteBytes("OP.set", {2});
  // Which of the two files is chosen is left open. The rule is that each typed form leads to the
  // same one, even a form that matches the other file exactly.
  const std::string chosen = ResolvePath("op.SET");
  EXPECT_EQ(ResolvePath("Op.set"), chosen);
  EXPECT_EQ(ResolvePath("OP.set"), chosen);
  EXPECT_EQ(ResolvePath("OP.SET"), chosen);
}

TEST(FolderOfTest, GivesTheFolderPart) {
  EXPECT_EQ(FolderOf("BF.lbl"), ".");
  EXPECT_EQ(FolderOf("Jobs/A.usr"), "Jobs");
  EXPECT_EQ(FolderOf("/A.usr"), "/");
}

}  // namespace
}  // namespace pw
