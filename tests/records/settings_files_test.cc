/*
 * Checks the loaders and savers of the fixed-size binary settings records, largely by comparing
 * whole byte images, so that a change in a byte no getter shows is noticed too. A loader fills the
 * caller's record from the start of its file, and a saver writes the image back, reusing a file
 * already there under another spelling. Savers return a code, 0 for success. An unusable file
 * shows in these tests only by the record keeping what it held before the load.
 */
#include "records/settings_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;
using test::WriteBytes;

// N is deduced from the record's ByteImage base, so exactly as many bytes are made as the record
// holds and the copy cannot run past its end.
template <std::size_t N>
void Fill(ByteImage<N>& record, unsigned seed) {
  const auto bytes = test::RandomBytes(N, seed);
  std::copy(bytes.begin(), bytes.end(), record.Bytes().begin());
}

std::vector<std::uint8_t> ImageOf(const auto& record) {
  return std::vector<std::uint8_t>(record.Bytes().begin(), record.Bytes().end());
}

class SettingsFilesTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

// The loaders read Co.set and Op.set, the savers write CO.set and OP.set:
// load-then-save must give back the same bytes in the same single file.
TEST_F(SettingsFilesTest, RandomImagesSurviveLoadThenSaveInTheSameFile) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const auto company = test::RandomBytes(CompanyInfo::kSize, seed);
    // The offsets keep the three seed ranges apart (1 to 10, 101 to 110, 201 to 210), so a loader
    // that read another record's file would show up.
    const auto operation = test::RandomBytes(OperationParameters::kSize, seed + 100);
    const auto label = test::RandomBytes(LabelSetup::kSize, seed + 200);
    WriteBytes("Co.set", company);
    WriteBytes("Op.set", operation);
    WriteBytes("Labl.set", label);

    CompanyInfo c;
    OperationParameters o;
    LabelSetup l;
    LoadCompanyInfo(c);
    LoadOperationParameters(o);
    LoadLabelSetup(l);
    // Random bytes include values no screen would store. Loading must keep them as they are and
    // not correct them, or saving would alter the file.
    EXPECT_EQ(ImageOf(c), company);
    EXPECT_EQ(ImageOf(o), operation);
    EXPECT_EQ(ImageOf(l), label);

    ASSERT_EQ(SaveCompanyInfo(c), 0);
    ASSERT_EQ(SaveOperationParameters(o), 0);
    ASSERT_EQ(SaveLabelSetup(l), 0);
    // The outer parentheses stop the macro from taking the commas in the braces as separators
    // between its arguments.
    EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"Co.set", "Labl.set", "Op.set"}));
    EXPECT_EQ(ReadBytes("Co.set"), company);
    EXPECT_EQ(ReadBytes("Op.set"), operation);
    EXPECT_EQ(ReadBytes("Labl.set"), label);
  }
}

TEST_F(SettingsFilesTest, LoaderReadsWhatTheSaverWrote) {
  OperationParameters saved;
  saved.SetIterations(3);
  ASSERT_EQ(SaveOperationParameters(saved), 0);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"OP.set"});
  OperationParameters loaded;
  LoadOperationParameters(loaded);
  EXPECT_EQ(loaded.Iterations(), 3);
}

TEST_F(SettingsFilesTest, UnusableFilesLeaveTheRecords) {
  OperationParameters before;
  Fill(before, 5);
  OperationParameters o = before;
  LoadOperationParameters(o);  // missing
  EXPECT_EQ(o, before);
  // One byte less than a record is already too short, and nothing of it may reach the record.
  WriteBytes("OP.SET", std::vector<std::uint8_t>(OperationParameters::kSize - 1, 1));
  LoadOperationParameters(o);  // short
  EXPECT_EQ(o, before);

  // On POSIX systems a folder can be opened for reading although reading from it fails, so a
  // loader that checked only the opening would miss this.
  std::filesystem::create_directory("Co.set");
  CompanyInfo company;
  Fill(company, 6);
  const CompanyInfo company_before = company;
  LoadCompanyInfo(company);  // a folder
  EXPECT_EQ(company, company_before);
}

TEST_F(SettingsFilesTest, LongerFileGivesItsFirstRecord) {
  auto bytes = test::RandomBytes(LabelSetup::kSize + 10, 7);
  WriteBytes("LABL.SET", bytes);
  LabelSetup l;
  LoadLabelSetup(l);
  // The 10 extra bytes are ignored, unlike in a details file, where a single byte too many makes
  // it damaged.
  bytes.resize(LabelSetup::kSize);
  EXPECT_EQ(ImageOf(l), bytes);
}

TEST_F(SettingsFilesTest, PathOverloadsUseTheGivenFile) {
  std::filesystem::create_directory("Setup");
  CompanyInfo c;
  c.SetName1("Acme Panels");
  // The folder is found as Setup whatever the case given, while the new file takes its spelling
  // from the path, co.SET.
  ASSERT_EQ(SaveCompanyInfo(c, "SETUP/co.SET"), 0);
  EXPECT_EQ(ListFolder("Setup"), std::vector<std::string>{"co.SET"});
  CompanyInfo loaded;
  LoadCompanyInfo(loaded, "setup/CO.set");
  EXPECT_EQ(loaded.Name1(), "Acme Panels");
}

TEST_F(SettingsFilesTest, FailedSaveKeepsTheOldFileAndGivesTheCode) {
  const auto old_bytes = test::RandomBytes(LabelSetup::kSize, 8);
  WriteBytes("Labl.set", old_bytes);
  LabelSetup l;
  // The write fails partway, after the save has begun, so the old bytes survive only if they were
  // not being overwritten in place.
  ScopedFileCalls injected(test::WithFailingWrite(EIO, 20));
  EXPECT_EQ(SaveLabelSetup(l), 101);
  EXPECT_EQ(ReadBytes("Labl.set"), old_bytes);
}

// An earlier copy of the program kept the search choice in Search.set; a
// missing file leaves the record as it was.
TEST_F(SettingsFilesTest, AnEarlierSearchSetReadsInAnyCase) {
  // The record starts with the strong search so that a load resetting it to the standard one would
  // be noticed.
  LayoutSearchChoice search;
  search.SetSearch(LayoutSearch::kStrong);
  search.SetStrongSeconds(7);
  LoadLayoutSearchChoice(search);
  EXPECT_EQ(search.Search(), LayoutSearch::kStrong) << "a missing file leaves the record";

  WriteBytes(folder_.path() + "/Search.set", {1, 0, 9, 0});
  LayoutSearchChoice read;
  LoadLayoutSearchChoice(read, "SEARCH.SET");
  EXPECT_EQ(read.Search(), LayoutSearch::kStrong);
  EXPECT_EQ(read.StrongSecondsToUse(), 9);
}

TEST_F(SettingsFilesTest, SearchLimitsNoScreenAllowsGiveTheDefault) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    LayoutSearch search;
    int seconds;
  };
  // Seconds from 1 to 60 are used as stored. 0, 61 and the largest value give the default and are
  // not moved to the nearest limit. The two fields are judged separately: the unknown choice 7
  // falls back while its 5 seconds stay.
  const Case cases[] = {
      {{0, 0, 0, 0}, LayoutSearch::kStandard, kDefaultStrongSeconds},
      {{1, 0, 1, 0}, LayoutSearch::kStrong, 1},
      {{1, 0, 60, 0}, LayoutSearch::kStrong, 60},
      {{1, 0, 61, 0}, LayoutSearch::kStrong, kDefaultStrongSeconds},
      {{1, 0, 0xFF, 0xFF}, LayoutSearch::kStrong, kDefaultStrongSeconds},
      {{7, 0, 5, 0}, LayoutSearch::kStandard, 5},  // an unknown choice is the standard search
  };
  for (const Case& c : cases) {
    WriteBytes(folder_.path() + "/Search.set", c.bytes);
    LayoutSearchChoice search;
    LoadLayoutSearchChoice(search);
    // Without the cast the byte would be printed as a character in the failure message.
    EXPECT_EQ(search.Search(), c.search) << int(c.bytes[0]);
    EXPECT_EQ(search.StrongSecondsToUse(), c.seconds) << int(c.bytes[2]);
  }
}

}  // namespace
}  // namespace pw
