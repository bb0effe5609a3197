#include "toolkit/entry/file_select.h"

#include "filesel_fixture.h"
#include "toolkit/entry/file_select_path.h"

namespace pw::filesel_test {
namespace {

// The visible entries of the list box in reading order.
std::vector<std::string> ListedNames(const std::string& screen, const std::vector<std::string>& candidates) {
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const auto& name : candidates) {
    const std::size_t at = screen.find(" " + name + " ");
    if (at != std::string::npos) found.push_back({at, name});
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& [at, name] : found) names.push_back(name);
  return names;
}

TEST_F(FileSelectTest, ListsTheCurrentFolderSortedWithTheParentFirst) {
  std::string path, chosen;
  bool error = true;
  terminal.PushKeys("\x1b");
  Select_File(true, path, chosen, error);

  EXPECT_FALSE(error);
  EXPECT_EQ(Command(), 11);
  EXPECT_EQ(chosen, "");
  ASSERT_FALSE(terminal.screens.empty());
  const std::string& list = terminal.screens.front();
  EXPECT_EQ(ListedNames(list, {"../", "ANOTHER/", "BETA.TXT", "JOB1.USR", "SUB/"}),
            (std::vector<std::string>{"../", "ANOTHER/", "BETA.TXT", "JOB1.USR", "SUB/"}));
  EXPECT_EQ(list.find("INNER.USR"), std::string::npos);
  // Esc leaves the screen as it was.
  EXPECT_EQ(terminal.Text(), std::string(25, '\n'));
}

TEST_F(FileSelectTest, WalksDownIntoAFolderAndPicksAFile) {
  std::string path = "*.*", chosen;
  bool error = false;
  terminal.PushKeys("S\r");  // letter search to SUB/, then into it
  terminal.PushKeys("I\r");
  Select_File(true, path, chosen, error);

  EXPECT_EQ(Command(), 83);
  EXPECT_EQ(chosen, "INNER.USR");
  EXPECT_EQ(path, Here() + "SUB/");
  EXPECT_TRUE(terminal.Showed("INNER.USR"));
}

TEST_F(FileSelectTest, ParentEntryGoesOneLevelUp) {
  std::string path = "sub/", chosen;
  bool error = false;
  terminal.PushExtended(kHome);
  terminal.PushKeys("\r");   // "../"
  terminal.PushKeys("J\r");  // JOB1.USR in the folder above
  Select_File(true, path, chosen, error);

  EXPECT_EQ(Command(), 83);
  EXPECT_EQ(chosen, "JOB1.USR");
  EXPECT_EQ(path, Here());
}

TEST_F(FileSelectTest, AFolderNameListsThatFolder) {
  std::string path = "SUB", chosen;
  bool error = false;
  terminal.PushKeys("I\r");
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, "INNER.USR");
  EXPECT_EQ(path, Here() + "SUB/");
}

TEST_F(FileSelectTest, APatternWildcardLastNameGetsAnyExtension) {
  std::string path = "JO*", chosen;
  bool error = false;
  terminal.PushKeys("\r");  // the only match is a file: shown, then chosen
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, "JOB1.USR");
  EXPECT_EQ(path, Here());
}

TEST_F(FileSelectTest, APatternMatchingOneFolderListsThatFolderEntry) {
  std::string path = "SU*", chosen;
  bool error = false;
  terminal.PushKeys("\r");  // SUB/, the only match
  terminal.PushKeys("I\r");
  Select_File(true, path, chosen, error);
  EXPECT_TRUE(terminal.screens.front().find(" SUB/ ") != std::string::npos);
  EXPECT_EQ(chosen, "INNER.USR");
  EXPECT_EQ(path, Here() + "SUB/");
}

TEST_F(FileSelectTest, ADriveNameListsTheCurrentFolder) {
  std::string path = "C:", chosen;
  bool error = false;
  terminal.PushKeys("B\r");
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, "BETA.TXT");
  EXPECT_EQ(path, Here());
}

TEST_F(FileSelectTest, HiddenFilesShowOnlyForAPatternThatAsksForThem) {
  MakeFile(".hidden", "h");
  std::string path, chosen;
  bool error = false;
  terminal.PushKeys("\x1b");
  Select_File(true, path, chosen, error);
  EXPECT_FALSE(terminal.Showed(".HIDDEN"));

  path = ".h*";
  terminal.PushKeys("\r");
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, ".HIDDEN");
}

TEST_F(FileSelectTest, DotFoldersInAPathAreFollowed) {
  std::string path = "sub/../sub/./", chosen;
  bool error = false;
  terminal.PushExtended(kHome);
  terminal.PushKeys("\r");   // "../" from SUB goes to the temporary folder
  terminal.PushKeys("B\r");
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, "BETA.TXT");
  EXPECT_EQ(path, Here());
}

TEST_F(FileSelectTest, NoMatchShowsNoFilesAndEnterActsAsEsc) {
  std::string path = "*.zzz", chosen = "old";
  bool error = false;
  terminal.PushKeys("\r");
  Select_File(true, path, chosen, error);
  EXPECT_TRUE(terminal.Showed("No Files"));
  EXPECT_EQ(Command(), 11);
  EXPECT_EQ(chosen, "");
  EXPECT_FALSE(error);
}

TEST_F(FileSelectTest, MissingFolderShowsTheDosErrorAndSetsError) {
  std::string path = "nowhere/deeper/*.*", chosen;
  bool error = false;
  terminal.PushKeys("\x1b");  // closes the notice
  Select_File(true, path, chosen, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(chosen, "");
  EXPECT_TRUE(terminal.Showed("Path not found"));
}

TEST_F(FileSelectTest, MoreThan128EntriesListsTheFirst128WithTooManyFiles) {
  struct Case {
    int files;
    bool too_many;
  };
  // "../" counts as one of the entries.
  for (const Case c : {Case{127, false}, Case{128, true}, Case{300, true}}) {
    SCOPED_TRACE(c.files);
    const std::string sub = "many" + std::to_string(c.files);
    for (int i = 0; i < c.files; ++i) MakeFile(sub + "/f" + std::to_string(1000 + i) + ".dat", "x");
    terminal.screens.clear();
    std::string path = sub + "/", chosen;
    bool error = false;
    terminal.PushKeys("F\r");  // the first file
    Select_File(true, path, chosen, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(terminal.Showed("Too Many Files"), c.too_many);
    ASSERT_EQ(Command(), 83);
    EXPECT_EQ(chosen.substr(0, 1), "F");
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/" + sub + "/" + "f" + chosen.substr(1, 4) + ".dat"));
  }
}

// Of more entries than the list holds, it keeps the folders, so that the
// user can always walk on, then the names that sort first: what is left out
// is the end of the list, whatever order the folder gives its names in.
TEST_F(FileSelectTest, AFullListKeepsItsFoldersAndItsFirstNames) {
  char name[16];
  for (int i = 1; i <= 140; ++i) {
    std::snprintf(name, sizeof name, "many/J%03d.usr", i);
    MakeFile(name, "x");
  }
  std::filesystem::create_directory(folder.path() + "/many/A1");
  MakeFile("many/Z9/inside.usr", "x");
  // Kept: "../", A1/, Z9/ and J001 to J125, listed as ../ A1/ J001 ... J125 Z9/.
  std::vector<std::string> candidates{"Z9/"};
  for (int i = 100; i <= 140; ++i) candidates.push_back("J" + std::to_string(i) + ".USR");
  std::vector<std::string> last_page{};
  for (int i = 107; i <= 125; ++i) last_page.push_back("J" + std::to_string(i) + ".USR");
  last_page.push_back("Z9/");

  std::string path = "many/", chosen;
  bool error = false;
  for (int page = 2; page <= 4; ++page) terminal.PushExtended(kPgDn);
  terminal.PushKeys("\x1b");
  Select_File(true, path, chosen, error);
  EXPECT_TRUE(terminal.Showed("Too Many Files"));
  const auto shown = std::find_if(terminal.screens.rbegin(), terminal.screens.rend(),
                                  [](const std::string& s) { return s.find("Too Many Files") != std::string::npos; });
  ASSERT_NE(shown, terminal.screens.rend());
  EXPECT_EQ(ListedNames(*shown, candidates), last_page);

  path = "many/";
  terminal.PushKeys("J\r");
  Select_File(true, path, chosen, error);
  EXPECT_EQ(chosen, "J001.USR");
}

TEST(ShortenPath, KeepsTheTailFromAFolderOn) {
  struct Case {
    std::string path;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"/HOME/JOBS/*.*", 50, "/HOME/JOBS/*.*"},
      {"/HOME/WORKSHOP/CUSTOMERS/KITCHENS/2026/DECEMBER/SMITH/*.*", 30, ".../2026/DECEMBER/SMITH/*.*"},
      {"/ABCDEFGHIJ/*.*", 8, ".../*.*"},
      {"/AB/CD", 6, "/AB/CD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string shortened = Shorten_Path(c.path, c.width);
    EXPECT_EQ(shortened, c.expected);
    EXPECT_LE(static_cast<int>(shortened.size()), std::max(c.width, 3));
  }
}

// The title shows the path in the case of the names on disk and typed, and
// is shortened from its start to the room the list leaves for it.
TEST_F(FileSelectTest, TheTitleShowsThePathAsItIsWithinTheBox) {
  const std::string deep = "a-rather-long-folder-name/another-long-folder-name/Third";
  for (const char* name : {"/w.txt", "/x.txt", "/y.txt", "/z.txt"}) MakeFile(deep + name, "x");
  MakeFile("Trial/one.usr", "x");
  MakeFile("Trial/two.usr", "x");
  MakeFile("Only/only.usr", "x");
  struct Case {
    std::string path;
    const char* keys;
    const char* title;
  };
  const Case cases[] = {
      {deep + "/", "\x1b", ".../another-long-folder-name/Third/*.*"},
      {"Trial/*.usr", "\x1b", ".../Trial/*.usr"},  // two entries side by side
      {"Only/*.usr", "\x1b", ".../*.usr"},         // one entry: the narrowest list
      {"", "S\r\x1b", "/sub/*.*"},                // into a folder from the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    terminal.screens.clear();
    terminal.PushKeys(c.keys);
    std::string path = c.path, chosen;
    bool error = false;
    Select_File(true, path, chosen, error);
    // On the list's top edge: the title ends before a frame character.
    const std::string edge = std::string(c.title) + " \xC4";
    EXPECT_TRUE(std::any_of(terminal.screens.begin(), terminal.screens.end(),
                            [&](const std::string& s) { return s.find(edge) != std::string::npos; }))
        << terminal.screens.back();
  }
}

}  // namespace
}  // namespace pw::filesel_test
