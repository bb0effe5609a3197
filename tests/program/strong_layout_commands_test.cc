// The Sheet Layout items with the strong search chosen: the layout it finds,
// its progress box and Esc, driven through the menu on a headless terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "program/main_menu.h"
#include "program/menu_actions.h"
#include "engine/piece_table.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "screens/strong_search_box.h"
#include "support/fake_printer.h"
#include "support/job_builder.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"

namespace pw::testing {
namespace {

constexpr KeyPress kEsc{27, 0}, kPageDown{0, 81};

// The pause after a sheet comes only once the search is over; the keys for
// the sheet view and the menu are typed then, so that none is there to be
// read (and dropped) while the search looks for Esc.
class KeysAtFirstPause final : public LayoutInteraction {
 public:
  explicit KeysAtFirstPause(std::function<void()> type) : type_(std::move(type)) {}
  void Notice(std::string_view text) override { notices.emplace_back(text); }
  void WaitAfterSheet() override {
    if (++waits == 1) type_();
  }
  std::vector<std::string> notices;
  int waits = 0;

 private:
  std::function<void()> type_;
};

std::string TextOf(const ScreenBytes& screen) {
  std::string text;
  for (std::size_t i = 0; i < screen.size(); i += 2) text.push_back(screen[i] == 0 ? ' ' : static_cast<char>(screen[i]));
  return text;
}

class StrongLayoutCommandsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    folder.emplace();
  }

  // With the pause after each sheet, where the later keys are typed.
  void Choose(LayoutSearch search, int seconds) {
    session.operation.SetPauseAfterSheet(true);
    session.search.SetSearch(search);
    session.search.SetStrongSeconds(static_cast<std::int16_t>(seconds));
  }

  // The menu keys, `during` while the search runs, then at the first pause
  // the view's keys and the way out.
  void Run(std::string_view menu_keys, std::vector<KeyPress> during, std::vector<KeyPress> in_view) {
    term.PushKeys(menu_keys);
    for (const KeyPress& k : during) term.PushKey(k);
    after_search = [this, in_view] {
      for (const KeyPress& k : in_view) term.PushKey(k);
      for (int i = 0; i < 4; ++i) term.PushKey(kEsc);
      term.PushKeys("ee");
    };
    RunMainMenuLoop(session, BuildMenuDispatch(services));
    EXPECT_EQ(term.PendingEvents(), 0u) << "every key was read";
  }

  // The sample job as the program reads it.
  void LoadSample(const std::vector<std::uint8_t>& bytes) {
    test::WriteBytes("CABINET.usr", bytes);
    ASSERT_EQ(ReadJobFile("CABINET.usr", session.customer, session.job, session.messages), 0);
  }

  int TotalPieces() const {
    int n = 0;
    for (int i = 1; i <= kRunPieceSizes; ++i) n += std::max<int>(0, session.job.PieceQuantity(i));
    return n;
  }

  bool BoxPresented() const {
    for (const ScreenBytes& s : term.Presented())
      if (TextOf(s).find(kStrongSearchTitle) != std::string::npos) return true;
    return false;
  }

  int PlacedPieces() const {
    int placed = 0;
    const int count = CountPlacementRecords();
    for (int n = 1; n <= count; ++n) {
      PlacementRecord record;
      EXPECT_EQ(ReadPlacementRecord(kPlacementFileName, n, record), 0);
      placed += record.UsedSlots();
    }
    return placed;
  }

  std::optional<test::TempFolder> folder;
  Session session;
  FakePrinter printer;
  test::RecordingMessages messages;
  std::function<void()> after_search;
  KeysAtFirstPause interaction{[this] { after_search(); }};
  test::NullLabelScreen label_screen;
  FixedClock clock{DateTime{2026, 12, 22, 2, 9, 30, 0, 0}};
  ProgramServices services{printer, messages, interaction, label_screen, clock};
};

// The cabinet sample: four sheets by the program's search, three by the
// strong one, which stops at its lower bound (the long limit is for a slow,
// busy build: how soon it gets there depends on how far each turn gets).
TEST_F(StrongLayoutCommandsTest, BothSheetLayoutItemsUseTheChosenSearch) {
  struct Case {
    const char* what;
    const char* keys;
    LayoutSearch search;
    int sheets;
    bool printed;
  };
  const std::vector<Case> cases = {
      {"Screen Output, standard", "pss", LayoutSearch::kStandard, 4, false},
      {"Screen Output, strong", "pss", LayoutSearch::kStrong, 3, false},
      {"Printer & Screen Output, strong", "psp", LayoutSearch::kStrong, 3, true},
  };
  const auto sample = test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    session = Session{};
    printer.received.clear();
    term.screens.clear();
    interaction.notices.clear();
    interaction.waits = 0;
    LoadSample(sample);
    Choose(c.search, 30);
    const int pieces = TotalPieces();
    Run(c.keys, {}, {kPageDown, kPageDown, kPageDown});

    EXPECT_EQ(CountPlacementRecords(), c.sheets) << c.what;
    EXPECT_EQ(PlacedPieces(), pieces) << c.what;
    EXPECT_EQ(interaction.notices, std::vector<std::string>{}) << c.what;
    EXPECT_TRUE(term.Showed(" Sheet " + std::to_string(c.sheets))) << c.what << ": the view's last sheet";
    EXPECT_FALSE(term.Showed(" Sheet " + std::to_string(c.sheets + 1))) << c.what;
    if (c.printed) {
      EXPECT_NE(printer.received.find("This is the piece layout for sheet number  3"), std::string::npos) << c.what;
      EXPECT_EQ(printer.received.find("This is the piece layout for sheet number  4"), std::string::npos) << c.what;
    }
  }
}

// Small pieces whose sides and a kerf never add up to the sheet's: the
// search cannot reach its lower bound and would go on for the whole minute.
TEST_F(StrongLayoutCommandsTest, EscStopsALongSearchAndKeepsAWholeLayout) {
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i) pieces.push_back({2.0 * (1 + i % 4) - 0.125, 2.0 * (1 + i / 12) - 0.125, 300});
  session.job = MakeJob({{97, 49, 5000}}, pieces, 0.125);
  Choose(LayoutSearch::kStrong, 60);
  const int total = TotalPieces();
  const auto start = std::chrono::steady_clock::now();
  Run("pss", {kEsc}, {});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "Esc ended the search";
  EXPECT_TRUE(BoxPresented());
  EXPECT_EQ(PlacedPieces(), total) << "the best so far, every piece placed";
  EXPECT_GE(interaction.waits, 1) << "the sheets were shown";
  EXPECT_TRUE(term.Showed(" Sheet 1")) << "the sheet view";
  // The box is there when the keyboard is looked at, and gone for the view.
  const auto with_box = std::count_if(term.screens.begin(), term.screens.end(), [](const std::string& s) {
    return s.find(kStrongSearchTitle) != std::string::npos;
  });
  EXPECT_EQ(with_box, 1);
}

}  // namespace
}  // namespace pw::testing
