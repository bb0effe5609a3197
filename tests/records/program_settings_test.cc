/*
 * Covers settings kept as key = value lines of text: typed reads, rewriting, the file they live
 * in, and the layout search choice stored among them. Text is parsed into a record, changed
 * through the setters and turned back into text. A value that cannot be used raises no error,
 * because each typed read brings its own fallback, and numeric reads their bounds too. The search
 * choice comes from the settings when they name one, otherwise from the older Search.set.
 */
#include "records/program_settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/file_calls.h"
#include "records/layout_search_settings.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

std::vector<std::uint8_t> BytesOf(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

class ProgramSettingsTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

TEST(ProgramSettingsText, TypedValuesReadBackAndBadOnesGiveTheFallback) {
  // Lines may end in CR LF or LF, and blanks around key and value are dropped. The first equals
  // sign divides a line, so the value of name keeps its own "= 2".
  const ProgramSettings s = ProgramSettings::FromText(
      "# a comment = not a key\r\n"
      "  threads =  4 \r\n"
      "trim = 0.125\n"
      "cuts = yes\n"
      "odd = maybe\n"
      "big = 99\n"
      "name = Shop queue = 2\n"
      "threads = 8\n"
      "no equals sign here\n");
  EXPECT_EQ(s.Integer("threads", 0, 0, 64), 4) << "the first of a key given twice counts";
  EXPECT_EQ(s.Number("trim", 0, 0, 10), 0.125);
  EXPECT_TRUE(s.Flag("cuts", false));
  EXPECT_TRUE(s.Flag("odd", true));
  // Asking again with the opposite fallback shows that "maybe" yields the caller's answer and not
  // a fixed one.
  EXPECT_FALSE(s.Flag("odd", false));
  // 99 is not pulled back to the bound of 64; the fallback 3 is given instead.
  EXPECT_EQ(s.Integer("big", 3, 0, 64), 3) << "out of bounds";
  EXPECT_EQ(s.Integer("trim", 3, 0, 64), 3) << "not a whole number";
  EXPECT_EQ(s.Number("odd", 1.5, 0, 10), 1.5);
  EXPECT_EQ(s.Text("name"), "Shop queue = 2");
  EXPECT_EQ(s.Text("missing", "dflt"), "dflt");
  EXPECT_FALSE(s.Has("a comment"));
  EXPECT_FALSE(s.Has("no equals sign here"));
}

// A rewrite keeps every line it did not set where it stood, and what it sets
// anew goes last.
TEST(ProgramSettingsText, RewritingKeepsUnknownLinesAndTheirOrder) {
  const std::string text =
      "# kept\n"
      "future_key = something\n"
      "\n"
      "threads = 2\n"
      "threads = 9\n"
      "junk line\n";
  ProgramSettings s = ProgramSettings::FromText(text);
  EXPECT_EQ(s.ToText(), "# kept\nfuture_key = something\n\nthreads = 2\nthreads = 9\njunk line\n");
  // Reads take the first of a repeated key, so the first is the one to change. Changing the second
  // would leave the old value in effect.
  s.SetInteger("threads", 3);
  s.SetNumber("trim", 0.1);
  // A line break inside a value would split it into two lines when read back, so it becomes a
  // blank, and the outer blanks go.
  s.SetText("queue", "  a\nb  ");
  EXPECT_EQ(s.ToText(),
            "# kept\nfuture_key = something\n\nthreads = 3\nthreads = 9\njunk line\n"
            "trim = 0.1\nqueue = a b\n");
  EXPECT_EQ(ProgramSettings::FromText(s.ToText()), s);
}

TEST(ProgramSettingsText, NumbersReadBackExactly) {
  // One third has no finite decimal form, so the text must carry enough digits to restore the same
  // double. The fallback -1 is none of these values and would show a failed read.
  for (const double value : {0.0, 0.1, 1.0 / 3, 2800.0, 3.0 / 16, 1e-7}) {
    ProgramSettings s;
    s.SetNumber("n", value);
    EXPECT_EQ(ProgramSettings::FromText(s.ToText()).Number("n", -1, -1, 1e9), value) << s.ToText();
  }
}

TEST_F(ProgramSettingsTest, AMissingFileIsEmptySettingsAndASaveWritesTheText) {
  // The old key must vanish: a missing file loads as empty settings with code 0, not as the record
  // left unchanged.
  ProgramSettings s = ProgramSettings::FromText("x = 1\n");
  ASSERT_EQ(LoadProgramSettings(s), 0);
  EXPECT_EQ(s, ProgramSettings());
  s.SetFlag("cuts", true);
  ASSERT_EQ(SaveProgramSettings(s), 0);
  EXPECT_EQ(TextOf(ReadBytes(folder_.path() + "/Panelwise.cfg")), "cuts = yes\n");
  ProgramSettings read;
  ASSERT_EQ(LoadProgramSettings(read, "PANELWISE.CFG"), 0);
  EXPECT_EQ(read, s);
}

TEST_F(ProgramSettingsTest, AFailedSaveKeepsTheOldFile) {
  WriteBytes(folder_.path() + "/Panelwise.cfg", BytesOf("threads = 2\n"));
  ProgramSettings s;
  s.SetInteger("threads", 5);
  {
    // With just the rename refused, the old text survives only if the new text was not written
    // straight into Panelwise.cfg.
    const ScopedFileCalls failing(test::WithFailingRename(EACCES));
    EXPECT_NE(SaveProgramSettings(s), 0);
  }
  EXPECT_EQ(TextOf(ReadBytes(folder_.path() + "/Panelwise.cfg")), "threads = 2\n");
}

// The search choice moved from Search.set into the settings file: a folder
// of an earlier copy keeps its choice until the settings file holds one.
TEST_F(ProgramSettingsTest, TheSearchChoiceComesFromTheSettingsElseFromSearchSet) {
  ProgramSettings empty;
  EXPECT_FALSE(SavedLayoutSearch(empty).has_value()) << "no file chooses a search";

  WriteBytes(folder_.path() + "/Search.set", {1, 0, 7, 0});
  auto earlier = SavedLayoutSearch(empty);
  ASSERT_TRUE(earlier.has_value());
  EXPECT_EQ(earlier->Search(), LayoutSearch::kStrong);
  EXPECT_EQ(earlier->StrongSecondsToUse(), 7);

  // Search.set still says 7 seconds here, yet no case takes them: once the settings name a search,
  // the default fills in missing or unusable seconds. 61 is one over the limit, and the unknown
  // word "fastest" means the standard search.
  const struct {
    const char* text;
    LayoutSearch search;
    int seconds;
  } cases[] = {
      {"search = standard\n", LayoutSearch::kStandard, kDefaultStrongSeconds},
      {"search = strong\nstrong_seconds = 30\n", LayoutSearch::kStrong, 30},
      {"strong_seconds = 61\nsearch = strong\n", LayoutSearch::kStrong, kDefaultStrongSeconds},
      {"search = fastest\n", LayoutSearch::kStandard, kDefaultStrongSeconds},
  };
  for (const auto& c : cases) {
    const auto chosen = SavedLayoutSearch(ProgramSettings::FromText(c.text));
    ASSERT_TRUE(chosen.has_value()) << c.text;
    EXPECT_EQ(chosen->Search(), c.search) << c.text;
    EXPECT_EQ(chosen->StrongSecondsToUse(), c.seconds) << c.text;
  }

  ProgramSettings stored = ProgramSettings::FromText("other = 1\n");
  // The choice read from Search.set moves into the settings, behind the keys already there. From
  // then on the settings decide.
  StoreLayoutSearch(stored, *earlier);
  EXPECT_EQ(stored.ToText(), "other = 1\nsearch = strong\nstrong_seconds = 7\n");
}

}  // namespace
}  // namespace pw
