/*
 * Checks that file names pass between the UTF-8 spelling on disk and the code page 437 spelling
 * used inside the program. The first tests call the two converters directly, including on names
 * that cannot be converted and on random bytes. The folder tests then send real files through
 * listing, resolving and probing, where a name from a listing must lead back to the file it came
 * from. Names already in UTF-8, and names on disk that are neither, have to work as well.
 */
#include "platform/disk_names.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

#include "platform/folder_listing.h"
#include "platform/path_resolve.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

// "küche" and friends: ü is 0x81 in code page 437, é 0x82, ß 0xE1.
const std::string kKucheCp437 = "K\x81" "CHE.USR";

TEST(DiskNamesTest, AccentedNamesMapBetweenUtf8AndCodePage437) {
  struct Case {
    std::string disk, cp437;
  };
  for (const Case& c : std::vector<Case>{{"job1.usr", "job1.usr"},
                                         {"küche.usr", "k\x81" "che.usr"},
                                         {"Café Straße", "Caf\x82 Stra\xE1" "e"},
                                         {"", ""}}) {
    EXPECT_EQ(DiskNameToCp437(c.disk), c.cp437) << c.disk;
    EXPECT_EQ(Cp437ToDiskName(c.cp437), c.disk) << c.disk;
  }
}

TEST(DiskNamesTest, NamesCodePage437CannotSpellAreKeptByteForByte) {
  for (const std::string disk : {"\xE2\x82\xAC.usr",  // the euro sign
                                 "K\x81" "CHE.usr",   // not UTF-8
                                 "\xC3",              // cut short
                                 "\xC0\xAF",          // overlong "/"
                                 "\xF0\x9F\x98\x80"}) {
    // The name is returned whole when any part of it cannot be converted: for the euro sign even
    // the plain ".usr" behind it comes back with the original bytes in front.
    EXPECT_EQ(DiskNameToCp437(disk), disk);
  }
}

TEST(DiskNamesTest, RandomNamesRoundTrip) {
  // The fixed seed gives the same names on each run, so a failure can be repeated.
  std::mt19937 gen(437);
  const auto random_name = [&] {
    std::string name(gen() % 40, '\0');
    // Values run from 1 to 255: a zero byte cannot occur in a file name. Lengths run from 0 to 39,
    // so the empty name is covered too.
    for (char& c : name) c = static_cast<char>(1 + gen() % 255);
    return name;
  };
  for (int round = 0; round < 5000; ++round) {
    const std::string name = random_name();
    EXPECT_EQ(DiskNameToCp437(Cp437ToDiskName(name)), name);
    // Disk bytes: converted names go back to the same bytes.
    const std::string disk = random_name();
    const std::string shown = DiskNameToCp437(disk);
    // An unchanged name is either plain ASCII or one that could not be converted. The second kind
    // need not survive the way back: a lone 0x81 stays 0x81 here, but Cp437ToDiskName would make
    // it a two-byte ü.
    if (shown != disk) {
      EXPECT_EQ(Cp437ToDiskName(shown), disk);
    }
  }
}

class DiskNamesFolderTest : public ::testing::Test {
 protected:
  // This folder is the current one while a test runs, so the relative names in the tests lie
  // inside it.
  test::TempFolder folder_;
};

TEST_F(DiskNamesFolderTest, ListedAccentedNamesOpenTheirFiles) {
  test::WriteBytes("küche.usr", {7});
  std::vector<FolderEntry> entries;
  // Starts as true so that the check below proves ListFolder cleared it.
  bool more = true;
  ASSERT_EQ(ListFolder(".", "*.USR", 128, entries, more), 0);
  ASSERT_EQ(entries.size(), 1u);
  // The upper-case pattern matches the lower-case name, and the listing keeps the disk's letter
  // case, with ü as the single byte 0x81.
  EXPECT_EQ(entries[0].name, "k\x81" "che.usr");
  EXPECT_FALSE(more);
  EXPECT_EQ(ResolvePath(kKucheCp437), "küche.usr");
  EXPECT_EQ(ResolvePath(entries[0].name), "küche.usr");
}

TEST_F(DiskNamesFolderTest, NewAccentedNamesAreCreatedInUtf8) {
  std::filesystem::create_directory("Büro");
  // The existing folder is matched without regard to case and takes its disk spelling. The file is
  // new, so its name keeps the typed case and is only converted, 0x94 becoming ö.
  EXPECT_EQ(ResolvePath("B\x81RO/Br\x94tchen.usr"), "Büro/Brötchen.usr");
  EXPECT_EQ(ProbeCreateFile("NEU-\x81.usr"), 0);
  EXPECT_FALSE(std::filesystem::exists("NEU-ü.usr")) << "the probe erases what it made";
}

TEST_F(DiskNamesFolderTest, NewNamesFromTheSystemStayInUtf8) {
  // A command line's output name, or the program's folder, already in UTF-8.
  EXPECT_EQ(ResolvePath("Küche.csv"), "Küche.csv");
  EXPECT_EQ(DiskSpelling("Küche.csv"), "Küche.csv");
  EXPECT_EQ(DiskSpelling("K\x81" "che.csv"), "Küche.csv");
  EXPECT_EQ(DiskSpelling("plain.csv"), "plain.csv");
}

TEST_F(DiskNamesFolderTest, NamesThatAreNotUtf8AreStillFound) {
  // A 0x81 without a lead byte is not valid UTF-8. The resolver has to return these raw bytes,
  // because the converted spelling would name a file that does not exist.
  test::WriteBytes("K\x81" "CHE.usr", {1});
  EXPECT_EQ(ResolvePath(kKucheCp437), "K\x81" "CHE.usr");
}

TEST_F(DiskNamesFolderTest, PathsTheSystemGaveInUtf8StillResolve) {
  std::filesystem::create_directory("Müller");
  test::WriteBytes("Müller/A.usr", {1});
  EXPECT_EQ(ResolvePath(folder_.path() + "/Müller/a.usr"), folder_.path() + "/Müller/A.usr");
  ASSERT_EQ(::chdir("Müller"), 0);
  std::string here;
  ASSERT_EQ(CurrentFolder(here), 0);
  // The current folder is reported in code page 437 with a slash at the end, so the tail is 8
  // bytes long: ü counts as one.
  EXPECT_EQ(here.substr(here.size() - 8), "/M\x81ller/");
  EXPECT_EQ(ResolvePath(here + "A.USR"), folder_.path() + "/Müller/A.usr");
}

}  // namespace
}  // namespace pw
