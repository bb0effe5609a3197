/*
 * Checks how the layout command settles which search to run, for how long and on how many threads.
 * Two table tests call ResolveSearch and ResolveThreads directly, without a job or a folder, and
 * look at the ChosenSearch they fill. The last test runs the whole command in a fresh folder per
 * row and tells the searches apart by the number of sheets placed. What the user typed outranks
 * what is saved, and a contradiction in the typed options ends the run before a placement is
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_commands.h"
#include "layout_search_options.h"
#include "records/placement_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

// Returns an optional so that a table row can hold either a saved choice or {} for none. The
// seconds are passed on without a check, which lets a row save a damaged limit such as 999.
std::optional<LayoutSearchChoice> Saved(LayoutSearch search, std::int16_t seconds) {
  LayoutSearchChoice choice;
  choice.SetSearch(search);
  choice.SetStrongSeconds(seconds);
  return choice;
}

TEST(LayoutSearchOptionsTest, OptionsOverTheSavedChoiceOverTheDefaults) {
  constexpr auto kStandard = LayoutSearch::kStandard;
  constexpr auto kStrong = LayoutSearch::kStrong;
  struct Case {
    const char* what;
    std::optional<LayoutSearch> option;
    std::optional<double> time_limit;
    std::optional<LayoutSearchChoice> saved;
    bool usable;
    LayoutSearch search;
    // Rows for a standard search or a refused one put 0 here, and it is not compared.
    double seconds;  // for a strong search
  };
  // A time limit belongs to a strong search, whichever source chose that search. So 1.5 with a
  // saved strong choice replaces its 7 seconds, while 3 with --optimizer standard is refused even
  // though strong was saved. A saved limit also serves when the option picks strong over a saved
  // standard: 30 stays 30.
  const std::vector<Case> cases = {
      {"nothing said", {}, {}, {}, true, kStandard, 0},
      {"--optimizer strong alone", kStrong, {}, {}, true, kStrong, kBatchStrongSeconds},
      {"--optimizer strong with a limit", kStrong, 2.5, {}, true, kStrong, 2.5},
      {"saved strong", {}, {}, Saved(kStrong, 7), true, kStrong, 7},
      {"saved strong, limit given", {}, 1.5, Saved(kStrong, 7), true, kStrong, 1.5},
      {"saved strong with a damaged limit", {}, {}, Saved(kStrong, 999), true, kStrong, kDefaultStrongSeconds},
      {"saved standard, --optimizer strong takes its limit", kStrong, {}, Saved(kStandard, 30), true, kStrong, 30},
      {"saved strong, --optimizer standard", kStandard, {}, Saved(kStrong, 7), true, kStandard, 0},
      {"saved standard", {}, {}, Saved(kStandard, 7), true, kStandard, 0},
      {"a limit for a standard run", {}, 3, {}, false, kStandard, 0},
      {"a limit with saved standard", {}, 3, Saved(kStandard, 7), false, kStandard, 0},
      {"a limit with --optimizer standard", kStandard, 3, Saved(kStrong, 7), false, kStandard, 0},
  };
  for (const Case& c : cases) {
    ChosenSearch chosen;
    const ArgumentProblem problem = ResolveSearch(c.option, c.time_limit, c.saved, chosen);
    EXPECT_EQ(!problem.has_value(), c.usable) << c.what;
    // After a refusal the content of chosen is not part of what is checked.
    if (!c.usable) continue;
    EXPECT_EQ(chosen.search, c.search) << c.what;
    if (c.search == kStrong) {
      EXPECT_EQ(chosen.strong.Seconds, c.seconds) << c.what;
    }
  }
  EXPECT_EQ(SearchNamed("standard"), kStandard);
  EXPECT_EQ(SearchNamed("strong"), kStrong);
  // Names are matched with their case, so a capital letter makes the name unknown.
  EXPECT_EQ(SearchNamed("Strong"), std::nullopt);
}

TEST(LayoutSearchOptionsTest, ThreadsFromTheOptionOverTheSettingsOverEveryCore) {
  struct Case {
    const char* what;
    LayoutSearch search;
    std::optional<int> option;
    const char* settings;
    bool usable;
    int threads;
  };
  // A typed thread count is checked against the search, but one from the settings is not: 2 typed
  // for a standard run is refused, while 4 from the settings is simply carried along. Settings
  // that cannot be used fall back to 0, which stands for every core.
  const std::vector<Case> cases = {
      {"nothing said: every core", LayoutSearch::kStrong, {}, "", true, 0},
      {"the settings' threads", LayoutSearch::kStrong, {}, "search_threads = 4\n", true, 4},
      {"settings that do not read: every core", LayoutSearch::kStrong, {}, "search_threads = lots\n", true, 0},
      {"settings out of bounds: every core", LayoutSearch::kStrong, {}, "search_threads = 5000\n", true, 0},
      {"--threads over the settings", LayoutSearch::kStrong, 1, "search_threads = 4\n", true, 1},
      {"threads for a standard run", LayoutSearch::kStandard, 2, "", false, 0},
      {"the settings' threads with a standard run are no mistake", LayoutSearch::kStandard, {}, "search_threads = 4\n",
       true, 4},
  };
  for (const Case& c : cases) {
    ChosenSearch chosen;
    // ResolveThreads reads the search from chosen, so it has to be set before the call.
    chosen.search = c.search;
    const ArgumentProblem problem = ResolveThreads(c.option, ProgramSettings::FromText(c.settings), chosen);
    EXPECT_EQ(!problem.has_value(), c.usable) << c.what;
    if (c.usable) {
      EXPECT_EQ(chosen.strong.Threads, c.threads) << c.what;
    }
  }
}

// The span points into args, which is this function's own copy and lives until run returns.
int RunLayout(std::vector<std::string_view> args) {
  return kLayoutCommand.run(std::span<const std::string_view>(args.data(), args.size()));
}

// Writes the choice as the saved file the command looks for in its folder. The 30 seconds are
// there for standard too, so a run switched to strong by option has a limit to take.
void SaveChoice(LayoutSearch search) {
  LayoutSearchChoice choice;
  choice.SetSearch(search);
  choice.SetStrongSeconds(30);
  test::WriteBytes(std::string(kLayoutSearchChoiceFile),
                   std::vector<std::uint8_t>(choice.Bytes().begin(), choice.Bytes().end()));
}

// The cabinet job takes four sheets with the program's search and three with
// the strong one, which stops there, at the lower bound (a limit only caps
// how long it may look, so a slow build still finds them).
TEST(LayoutSearchOptionsTest, TheLayoutCommandFollowsTheFoldersSearchChoice) {
  const auto sample = test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr");
  struct Case {
    const char* what;
    std::optional<LayoutSearch> saved;
    std::vector<std::string_view> options;
    int status;
    int sheets;
    // The default lets rows without a settings file leave out this last value.
    const char* settings = nullptr;  // the settings file, when there is one
  };
  // Four sheets mean the standard search ran and three mean the strong one did. With strong in
  // Search.set and standard in Panelwise.cfg the result is 4, so the settings file outranks the
  // saved choice. Refused rows have 0 sheets.
  const std::vector<Case> cases = {
      {"no Search.set", {}, {}, kExitDone, 4},
      {"Search.set strong", LayoutSearch::kStrong, {}, kExitDone, 3},
      {"Search.set strong with a limit", LayoutSearch::kStrong, {"--time-limit", "20"}, kExitDone, 3},
      {"Search.set strong, --optimizer standard", LayoutSearch::kStrong, {"--optimizer", "standard"}, kExitDone, 4},
      {"Search.set standard, --optimizer strong", LayoutSearch::kStandard, {"--optimizer", "strong"}, kExitDone, 3},
      {"Search.set standard with a limit", LayoutSearch::kStandard, {"--time-limit", "1"}, kExitUnusable, 0},
      {"Panelwise.cfg standard over Search.set strong", LayoutSearch::kStrong, {}, kExitDone, 4, "search = standard\n"},
      {"Panelwise.cfg strong", {}, {}, kExitDone, 3, "search = strong\n"},
      {"Panelwise.cfg strong, one thread", {}, {"--threads", "1"}, kExitDone, 3, "search = strong\n"},
      {"Panelwise.cfg strong, every core", {}, {"--threads", "0"}, kExitDone, 3, "search = strong\n"},
      {"threads that do not read", {}, {"--threads", "two"}, kExitUnusable, 0, "search = strong\n"},
      {"too many threads", {}, {"--threads", "1000"}, kExitUnusable, 0, "search = strong\n"},
      {"threads for a standard run", {}, {"--threads", "2"}, kExitUnusable, 0},
  };
  for (const Case& c : cases) {
    // A new folder for each row keeps the placements, Search.set and Panelwise.cfg of one row from
    // deciding the next.
    test::TempFolder folder;
    test::WriteBytes("CABINET.usr", sample);
    if (c.saved) SaveChoice(*c.saved);
    if (c.settings != nullptr) {
      const std::string_view text = c.settings;
      test::WriteBytes("Panelwise.cfg", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // The fixed seed is the same for each row, so a different sheet count comes from the row's
    // choice and not from another random start.
    std::vector<std::string_view> args = {"CABINET.usr", "--seed", "4"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // A wrong status ends the whole test, since the sheet count below would mean nothing.
    ASSERT_EQ(RunLayout(args), c.status) << c.what;
    if (c.status != kExitDone) {
      EXPECT_EQ(CountPlacementRecords(kPlacementFileName), 0) << c.what << ": nothing written";
      continue;
    }
    EXPECT_EQ(CountPlacementRecords(kPlacementFileName), c.sheets) << c.what;
  }
}

}  // namespace
}  // namespace pw::batch
