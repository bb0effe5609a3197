/*
 * Runs the file name prompt and its line editor on a scripted terminal, in a temporary current
 * folder holding a few files and folders in mixed case. Keys are queued before each call, in the
 * order in which the prompt and whatever it opens (the file list, the overwrite question, a
 * notice) will read them. The tests then compare the returned name, the command (83 after Enter,
 * 11 after Esc), the existed flag, the screens shown and the files left on disk.
 */
#include "toolkit/entry/ask_file_name.h"

#include "filesel_fixture.h"
#include "toolkit/entry/ask_file_line.h"

namespace pw::filesel_test {
namespace {

class AskFileNameTest : public FileSelectTest {
 protected:
  // Runs the prompt as the job commands do, with the given flags.
  std::string Ask(std::string name, const std::string& extension = "USR", bool must_exist = false,
                  bool confirm_overwrite = false) {
    // Cleared so that a true left by an earlier call in the same test cannot pass for the result
    // of this one.
    existed = false;
    Ask_File_Name(8, 7, 29, "File Name", extension, true, true, must_exist, confirm_overwrite, existed, name);
    return name;
  }
  bool existed = false;
};

TEST_F(AskFileNameTest, TypedNamesGetTheDefaultExtensionAndUpperCase) {
  struct Case {
    const char* typed;
    const char* extension;
    std::string expected;
    bool existed;
  };
  // The default extension is added only to a name without one: "job2" becomes JOB2.USR while
  // "notes.doc" keeps its own. The search of the disk ignores case, so "job1" finds job1.usr.
  const Case cases[] = {
      {"job2\r", "USR", "JOB2.USR", false},
      {"job1\r", "usr", "JOB1.USR", true},   // job1.usr on disk
      {"beta.txt\r", "USR", "BETA.TXT", true},
      {"notes.doc\r", "USR", "NOTES.DOC", false},
      {"plain\r", "", "PLAIN", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    terminal.PushKeys(c.typed);
    EXPECT_EQ(Ask("", c.extension), c.expected);
    EXPECT_EQ(Command(), 83);
    EXPECT_EQ(existed, c.existed);
  }
  // The names that did not exist were made and removed again.
  EXPECT_EQ(test::ListFolder(folder.path()),
            (std::vector<std::string>{"Another", "Beta.txt", "job1.usr", "sub"}));
}

TEST_F(AskFileNameTest, StartingTextIsTypedOverAndEscKeepsTheName) {
  terminal.PushKeys("\x1b");
  // After Esc the name comes back exactly as passed in, not in upper case as an accepted one does.
  EXPECT_EQ(Ask("start.usr"), "start.usr");
  EXPECT_EQ(Command(), 11);
  EXPECT_EQ(terminal.Text(), std::string(25, '\n'));  // screen put back

  // The first character typed replaces the whole starting text, so nothing of "*.usr" is left in
  // the result.
  terminal.PushKeys("other\r");
  EXPECT_EQ(Ask("*.usr"), "OTHER.USR");
}

TEST_F(AskFileNameTest, AnEmptyEntryOrAPatternOpensTheList) {
  terminal.PushKeys("\r");    // the starting text "*.usr" as it stands
  terminal.PushKeys("J\r");  // JOB1.USR from the list
  // A name picked from the list comes back with its full folder, whereas a typed one is returned
  // without a folder added.
  EXPECT_EQ(Ask("*.usr"), Here() + "JOB1.USR");
  EXPECT_TRUE(existed);
  EXPECT_TRUE(terminal.Showed("JOB1.USR"));
  EXPECT_FALSE(terminal.Showed("BETA.TXT"));

  // An existing folder opens its list instead of being given the default extension.
  terminal.PushKeys("sub\r");  // a folder name
  terminal.PushKeys("I\r");
  EXPECT_EQ(Ask(""), Here() + "SUB/INNER.USR");
}

TEST_F(AskFileNameTest, EscInTheListShowsThePromptAgain) {
  // Esc goes back one level at a time, from the list to the prompt and only then out of the
  // prompt.
  terminal.PushKeys("\r\x1b");  // list, leave it
  terminal.PushKeys("\x1b");    // leave the prompt
  EXPECT_EQ(Ask("*.usr"), "*.usr");
  EXPECT_EQ(Command(), 11);
}

TEST_F(AskFileNameTest, ADifferentExistingNameAsksBeforeOverwriting) {
  terminal.PushKeys("beta.txt\r");
  // Refusing returns to the prompt, so one more key is needed to leave it, and the old name is
  // kept.
  terminal.PushKeys("N");        // keep the prompt open
  terminal.PushKeys("\x1b");
  EXPECT_EQ(Ask("old.txt", "TXT", false, true), "old.txt");
  EXPECT_TRUE(terminal.Showed("Overwrite BETA.TXT"));

  terminal.screens.clear();
  terminal.PushKeys("beta.txt\rY");
  EXPECT_EQ(Ask("old.txt", "TXT", false, true), "BETA.TXT");
  EXPECT_TRUE(existed);

  // The name the prompt started with is taken without a question.
  terminal.screens.clear();
  terminal.PushKeys("\r");
  EXPECT_EQ(Ask("Beta.txt", "TXT", false, true), "BETA.TXT");
  // The screens recorded before were cleared above; otherwise the question shown by the previous
  // call would still be found.
  EXPECT_FALSE(terminal.Showed("Overwrite"));
}

TEST_F(AskFileNameTest, MustExistRefusesAMissingFile) {
  terminal.PushKeys("missing\r");
  terminal.PushKeys("\x1b");  // the notice
  terminal.PushKeys("\x1b");  // the prompt
  EXPECT_EQ(Ask("", "USR", true), "");
  EXPECT_TRUE(terminal.Showed("File not found"));
  EXPECT_EQ(Command(), 11);
  // Trying out a name may create the file for a moment, so this makes sure that a refused one
  // leaves nothing behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/MISSING.USR"));
}

TEST_F(AskFileNameTest, AnUnusableNameShowsWhyAndAsksAgain) {
  terminal.PushKeys("nowhere/job\r");
  terminal.PushKeys("\x1b");        // the notice
  // The refused text is replaced by the new typing, not added to, or the result would still
  // contain "nowhere".
  terminal.PushKeys("job3\r");      // asked again
  EXPECT_EQ(Ask(""), "JOB3.USR");
  EXPECT_TRUE(terminal.Showed("Path not found"));
}

TEST_F(AskFileNameTest, TheCheckNeverTouchesAnExistingFile) {
  terminal.PushKeys("JOB1.USR\r");
  EXPECT_EQ(Ask(""), "JOB1.USR");
  EXPECT_TRUE(existed);
  // The fixture wrote these bytes. Had the check created the file anew or emptied it, they would
  // be gone.
  const auto bytes = test::ReadBytes(folder.path() + "/job1.usr");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "job one");
}

TEST(FileExistsTest, OnlyReadableFilesCount) {
  test::TempFolder folder;
  test::WriteBytes(folder.path() + "/Here.dat", {1, 2});
  std::filesystem::create_directory(folder.path() + "/dir");
  // Bare names are looked up in the current folder, whatever their case; a folder, as "dir" below,
  // does not count as a file.
  EXPECT_TRUE(File_Exists("HERE.DAT"));
  EXPECT_TRUE(File_Exists("here.dat"));
  EXPECT_FALSE(File_Exists(""));
  EXPECT_FALSE(File_Exists("gone.dat"));
  EXPECT_FALSE(File_Exists("dir"));
}

class AskLineTest : public FileSelectTest {};

TEST_F(AskLineTest, BoxGrowsWithTheTextAndEnterStoresIt) {
  std::string text = "ab";
  terminal.PushKeys("a-name-longer-than-the-box\r");
  // The 26 characters typed are within the maximum of 76 but do not fit the starting width of 10,
  // so the box has to widen.
  Ask_Line(76, 10, 5, 20, "Title", true, false, 1, text);
  EXPECT_EQ(Command(), 83);
  EXPECT_EQ(text, "a-name-longer-than-the-box");
  // The box was wide enough for the whole text before Enter.
  EXPECT_TRUE(terminal.Showed("a-name-longer-than-the-box"));
  EXPECT_EQ(terminal.Text(), std::string(25, '\n'));
}

TEST_F(AskLineTest, EscLeavesTheTextAndClearRestorWork) {
  std::string text = "keep";
  // The caller's text is stored only on Enter, so the typed "xyz" is dropped and the second call
  // starts from "keep" again.
  terminal.PushKeys("xyz\x1b");
  Ask_Line(20, 10, 5, 20, "T", true, false, 1, text);
  EXPECT_EQ(Command(), 11);
  EXPECT_EQ(text, "keep");

  terminal.PushKeys("xyz");
  terminal.PushExtended(65);  // F7 Restor: back to the starting text
  terminal.PushKeys("\r");
  Ask_Line(20, 10, 5, 20, "T", true, false, 1, text);
  EXPECT_EQ(text, "keep");
}

TEST_F(AskLineTest, TheMaximumHoldsAndTrailingBlanksGo) {
  // With a maximum of 6, "abcdef" fills the line; then g replaces f and h replaces g. Blanks at
  // the end are cut when the text is stored.
  const std::pair<const char*, const char*> cases[] = {
      {"abcdef\r", "abcdef"},
      {"abcdefgh\r", "abcdeh"},  // at the maximum the last character is typed over
      {"ab  \r", "ab"},
  };
  for (const auto& [typed, expected] : cases) {
    SCOPED_TRACE(typed);
    std::string text;
    terminal.PushKeys(typed);
    Ask_Line(6, 4, 5, 20, "", true, false, 1, text);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace pw::filesel_test
