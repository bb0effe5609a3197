// The label setup screen driven by keys.
#include "screens/label_setup_screen.h"

#include "screen_fixture.h"
#include "printing/label_row.h"
#include "records/settings_files.h"
#include "support/fake_printer.h"
#include "support/temp_folder.h"

namespace pw::screens_test {
namespace {

const LabelFormat kSetups[4] = {
    {2, 3, 3, 1, 8, 30}, {4, 5, 2, 2, 9, 35}, {0, 0, 4, 0, 6, 20}, {1, 1, 1, 1, 5, 40}};

class LabelSetupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (int k = 0; k < 4; ++k) setup.SetSetup(k, kSetups[k]);
    setup.SetCurrent(kSetups[0]);
  }
  bool Edit(std::int16_t& field) { return EditLabelSetup(setup, field, printer, print_to_printer); }

  LabelSetup setup;
  FakePrinter printer;
  bool print_to_printer = true;
};

TEST_F(LabelSetupTest, TheFormatInUseIsStoredIntoItsSetupWhenTheChoiceIsEntered) {
  std::int16_t field = 3;
  // 5 spaces before the first label, up to the choice, then Setup 2, 3, 4
  // and back to Setup 1.
  Type({"5", kUp, kUp, " ", " ", " ", " ", "\x1b", "n"});
  EXPECT_TRUE(Edit(field));
  EXPECT_EQ(setup.SelectedSetup(), 0);
  EXPECT_EQ(setup.FirstLabelSpaces(), 5);
  EXPECT_EQ(setup.Setup(0).first_label_spaces, 5);
  EXPECT_EQ(setup.Setup(1), kSetups[1]);
  EXPECT_EQ(Shown(2, 15, 2), " 5");
  EXPECT_EQ(Shown(19, 62, 7), "Setup 1");
  EXPECT_TRUE(terminal.Showed("Save and/or select label formats"));
}

TEST_F(LabelSetupTest, ChoosingAnotherSetupIsAChangeAndBringsItsNumbers) {
  std::int16_t field = 1;
  Type({" ", "\x1b", "y"});
  EXPECT_TRUE(Edit(field));
  EXPECT_TRUE(terminal.Showed("Save data changes to disk?"));
  EXPECT_EQ(setup.SelectedSetup(), 1);
  EXPECT_EQ(setup.Current(), kSetups[1]);
  EXPECT_EQ(setup.LastStoredSetup(), 1);
  EXPECT_EQ(Shown(8, 45, 1), "2");  // labels across of Setup 2
  const std::vector<std::uint8_t> saved = test::ReadBytes(folder.path() + "/Labl.set");
  EXPECT_EQ(saved, std::vector<std::uint8_t>(setup.Bytes().begin(), setup.Bytes().end()));
}

TEST_F(LabelSetupTest, NumbersOutsideTheirBoundsAreRefused) {
  struct Case {
    std::int16_t field;
    const char* refused;
    const char* notice;
    const char* accepted;
  };
  const Case cases[] = {
      {5, "5", "Too Large -->", "4"},   {7, "4", "Too Small -->", "5"},
      {7, "41", "Too Large -->", "40"}, {6, "21", "Too Large -->", "10"},
      {8, "41", "Too Large -->", "40"}, {8, "19", "Too Small -->", "20"},
  };
  for (const Case& c : cases) {
    setup.SetCurrent(kSetups[0]);
    terminal.screens.clear();
    std::int16_t field = c.field;
    Type({std::string(c.refused) + "\r", std::string(c.accepted) + "\r", "\x1b", "n"});
    EXPECT_TRUE(Edit(field));
    EXPECT_TRUE(terminal.Showed(c.notice)) << c.field << " " << c.refused;
  }
}

TEST_F(LabelSetupTest, DecliningToSaveReadsLablSetBack) {
  ASSERT_EQ(SaveLabelSetup(setup), 0);
  std::int16_t field = 3;
  Type({"9\r", "\x1b", "n"});
  EXPECT_TRUE(Edit(field));
  EXPECT_EQ(setup.FirstLabelSpaces(), 2);
}

TEST_F(LabelSetupTest, LeavingWithoutChangesAsksNothing) {
  std::int16_t field = 3;
  Type({"\x1b"});
  EXPECT_FALSE(Edit(field));
  EXPECT_TRUE(test::ListFolder(folder.path()).empty());
}

TEST_F(LabelSetupTest, YesInTheSampleFieldShowsTheSampleAndGoesBackToTheChoice) {
  struct Case {
    const char* to_printer;
    bool printed;
  };
  for (const Case& c : {Case{"y", true}, Case{"n", false}}) {
    setup.SetCurrent({2, 3, 2, 1, 6, 20});
    printer.received.clear();
    printer.printout_ends.clear();
    terminal.screens.clear();
    terminal.hide_typeahead = true;
    std::int16_t field = 2;
    // Yes, the printer question, any key after the sample, Esc on the
    // choice, no to the save question.
    Type({"y", c.to_printer, " ", "\x1b", "n"});
    EXPECT_TRUE(Edit(field));
    EXPECT_TRUE(terminal.Showed("Print Labels to Printer"));
    EXPECT_TRUE(terminal.Showed("  Job # = 123456         Job # = 123456"));
    EXPECT_TRUE(terminal.Showed("Push Any Key to Continue"));
    EXPECT_EQ(setup.PrintSample(), 0);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(printer.received.find("Mfg by My company") != std::string::npos, c.printed)
        << c.to_printer;
    // The sample is a printout of its own.
    EXPECT_EQ(printer.printout_ends,
              c.printed ? std::vector<std::size_t>{printer.received.size()} : std::vector<std::size_t>{})
        << c.to_printer;
  }
}

// Rows wider than the printer's line would wrap into each other: the screen
// says so before the sample and tries it only when asked to.
TEST_F(LabelSetupTest, AFormatWiderThanThePrinterIsQuestionedBeforeTheSample) {
  struct Case {
    LabelFormat format;  // spaces first, between, across, lines between, height, characters
    const char* question;  // nullptr: none
    const char* answer;
    bool sample;
  };
  const Case cases[] = {
      {{0, 0, 2, 1, 6, 40}, nullptr, "", true},  // exactly the 80 columns
      {{1, 0, 2, 1, 6, 40}, "The labels are 81 columns wide; the printer has 80. Try the sample", "n", false},
      {{2, 3, 3, 1, 8, 30}, "The labels are 98 columns wide; the printer has 80. Try the sample", "y", true},
      {{25, 25, 4, 0, 5, 40}, "The labels are 260 columns wide; the printer has 80. Try the sample", "n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LabelRowWidth(c.format));
    setup.SetCurrent(c.format);
    terminal.screens.clear();
    terminal.hide_typeahead = true;
    std::int16_t field = 2;
    std::vector<Key> keys{"y"};
    if (c.question != nullptr) keys.emplace_back(c.answer);
    if (c.sample) keys.insert(keys.end(), {"n", " "});  // not to the printer, a key after the sample
    keys.insert(keys.end(), {"\x1b", "n"});
    Type(keys);
    EXPECT_TRUE(Edit(field));
    EXPECT_EQ(terminal.Showed("columns wide"), c.question != nullptr);
    if (c.question != nullptr) {
      EXPECT_TRUE(terminal.Showed(c.question));
    }
    EXPECT_EQ(terminal.Showed("Print Labels to Printer"), c.sample);
    EXPECT_EQ(setup.PrintSample(), 0);
    EXPECT_EQ(field, 1);
  }
}

// The list of setups opens above its field, and the shadow under the list
// must leave the field in sight.
TEST_F(LabelSetupTest, TheOpenListOfSetupsLeavesItsFieldInSight) {
  Entry().Automatic_Menus = true;
  std::int16_t field = 1;
  Type({"\x1b", "\x1b"});  // closes the list, then leaves the screen
  EXPECT_FALSE(Edit(field));
  const auto open = std::find_if(terminal.screens.begin(), terminal.screens.end(),
                                 [](const std::string& s) { return s.find("Setup 4") != std::string::npos; });
  ASSERT_NE(open, terminal.screens.end());
  std::vector<std::string> rows;  // columns 62 to 73 of rows 12 to 19
  std::size_t at = 0;
  for (int row = 1; row <= 19; ++row) {
    if (row >= 12) rows.push_back(open->substr(at + 61, 12));
    at = open->find('\n', at) + 1;
  }
  const std::string rule(9, '\xC4');
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "\xDA" + rule + "\xBF ",
                      "\xB3 Setup 1 \xB3 ",
                      "\xB3 Setup 2 \xB3 ",
                      "\xB3 Setup 3 \xB3 ",
                      "\xB3 Setup 4 \xB3 ",
                      "\xC0" + rule + "\xD9 ",
                      "            ",  // the list's shadow
                      "Setup 1     ",  // the field
                  }));
}

// A damaged Labl.set may hold any selection; it is taken as the choice
// field shows it, never as a setup outside the four.
TEST_F(LabelSetupTest, ASelectionOutsideTheFourSetupsIsTakenAsShown) {
  for (const std::int16_t selected : {std::int16_t{-3}, std::int16_t{9}}) {
    setup.SetSelectedSetup(selected);
    std::int16_t field = 1;
    Type({"\x1b"});
    EXPECT_FALSE(Edit(field));
    EXPECT_EQ(setup.Setup(1), kSetups[0]) << selected;
    EXPECT_EQ(setup.LastStoredSetup(), 1) << selected;
    EXPECT_EQ(Shown(19, 62, 7), "Setup 2") << selected;
    setup.SetSetup(1, kSetups[1]);
  }
}

TEST_F(LabelSetupTest, AMissingPictureReturnsAtOnce) {
  SetImageDirectory("");  // the test's own empty folder
  std::int16_t field = 1;
  Type({"\x1b", "\x1b"});
  EXPECT_FALSE(Edit(field));
  EXPECT_TRUE(terminal.Showed("LABL.PIC. Form not available."));
}

}  // namespace
}  // namespace pw::screens_test
