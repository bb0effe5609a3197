// The demonstration form driven by keys on the headless terminal, through
// the toolkit's start-up as the program has it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "demo_form.h"
#include "platform/pc_keys.h"
#include "support/fake_printer.h"
#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/toolkit_start.h"

namespace pw::demo {
namespace {

namespace key = pc_key;

// Keeps the screen also while a timed notice shows, so refused values can be
// seen although their notice is gone when the editor returns.
class RecordingTerminal : public test::SnapshotTerminal {
 public:
  RecordingTerminal() : SnapshotTerminal(Notices::kKept) {}
  // Each text shown at some time, in this order.
  bool ShowedInOrder(const std::vector<std::string_view>& texts) const {
    auto screen = screens.begin();
    for (std::string_view text : texts) {
      while (screen != screens.end() && screen->find(text) == std::string::npos) ++screen;
      if (screen == screens.end()) {
        ADD_FAILURE() << "not shown in order: " << text;
        return false;
      }
    }
    return true;
  }
  // Screen line row (1-based) as it was when input was last waited for.
  std::string LastLine(int row) const {
    const std::string& screen = screens.back();
    std::size_t start = 0;
    for (int r = 1; r < row; ++r) start = screen.find('\n', start) + 1;
    return screen.substr(start, screen.find('\n', start) - start);
  }
};

// A step of a key script: typed text (one key per byte) or an extended key.
using Key = std::variant<std::string_view, std::uint8_t>;

constexpr std::uint8_t kF2 = key::kF1 + 1, kF8 = key::kF1 + 7, kF10 = key::kF1 + 9;
// Body line n of the form is on this screen row; fields start at column 30.
constexpr int Row(int body_line) { return 4 + body_line; }

class DemoFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetImageDirectory(PANELWISE_BUILD_DIR);
    Toolkit_Startup(terminal, &printer);
  }
  void TearDown() override { Toolkit_Exit(); }

  void Type(const std::vector<Key>& script) {
    for (const Key& k : script) {
      if (const auto* text = std::get_if<std::string_view>(&k)) {
        terminal.PushKeys(*text);
      } else {
        terminal.PushExtended(std::get<std::uint8_t>(k));
      }
    }
  }

  // Runs the form on the typed keys; every key must have been used.
  bool Run() {
    bool shown = false;
    bool changed = false;
    EXPECT_NO_THROW(shown = RunDemoForm(values, changed));
    EXPECT_TRUE(shown);
    EXPECT_EQ(terminal.PendingEvents(), 0u);
    return changed;
  }

  test::TempFolder folder;  // the current folder, where printed files go
  RecordingTerminal terminal;
  FakePrinter printer;
  DemoValues values;
};

// A line of the form as the screen or a printout shows it from column 1:
// the blanks left of the window, the frame, label and field text, the frame.
std::string FormLine(std::string_view inside) {
  std::string line(10, ' ');
  line += '\xBA';
  line += inside;
  line.resize(69, ' ');
  return line + '\xBA';
}

TEST_F(DemoFormTest, TypingThroughEveryFieldWithAutomaticMenus) {
  Type({"Acme Tables\r", "6125551234\r", "55401\r", "023093\r", "070493\r", "mn\r", "600\r",
        "12\r", "-3\r", "12.5\r", key::kDown, "\r", "y", "\x1b"});
  EXPECT_TRUE(Run());
  EXPECT_EQ(DescribeValues(values, true),
            "Name: Acme Tables\nPhone: 6125551234\nZip: 55401\nDue: 070493\nState: MN\n"
            "Quantity: 12\nPrice: 12.50\nFinish: Oiled\nUrgent: Yes\nChanged: yes\n");
  EXPECT_TRUE(terminal.ShowedInOrder({"Invalid Date!", "Too Large -->   Upper Bound:             500",
                                      "Too Small -->   Lower Bound:            0.00",
                                      "\xB3 Painted  \xB3", "\xB3 Yes \xB3"}));
  // Back on the first field, every value is in the form as the editors show it.
  const std::vector<std::string> expected = {
      FormLine("  Customer name : Acme Tables"), FormLine("  Telephone     : (612) 555-1234"),
      FormLine("  Zip code      : 55401"),       FormLine("  Due date      : 07/04/93"),
      FormLine("  State         : MN"),
      FormLine("  Quantity      :  12            (1 to 500)"),
      FormLine("  Unit price    :    12.50"),    FormLine("  Finish        : Oiled"),
      FormLine("  Urgent        : Yes")};
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    EXPECT_EQ(terminal.LastLine(Row(2 + i)).substr(0, 70), expected[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(terminal.LastLine(25).find("Enter the name of the customer"), 25u);
}

TEST_F(DemoFormTest, ArrowsWrapAroundAndChoicesWithAutomaticMenusOnAndOff) {
  Type({key::kUp,                // from the first field to the last: its list opens
        key::kAltM,              // in the list: automatic menus off
        " ",                     // No -> Yes
        key::kShiftTab, "  ",    // the finish, stepped on twice by hand
        key::kUp, key::kDown,    // price and back
        key::kAltM,              // in a field without a list: automatic menus on
        "\x1b",                  // closes the list, the field waits
        "\r", "n",               // the urgent field's list: No, then the first field
        kF10, "y"});
  EXPECT_TRUE(Run());
  EXPECT_EQ(values.urgent, 0);
  EXPECT_EQ(values.finish, 2);
  EXPECT_TRUE(Entry().Automatic_Menus);
  const std::string manual_prompt = "Space Bar-Next item    Alt-M-Automatic menus";
  EXPECT_TRUE(terminal.ShowedInOrder({"\xB3 No  \xB3", "Urgent        : Yes", manual_prompt,
                                      "Finish        : Oiled", "Finish        : Raw wood",
                                      "\xB3 Raw wood \xB3", manual_prompt, "\xB3 Yes \xB3",
                                      "Abort (Y/N)?"}));
  EXPECT_EQ(terminal.LastLine(Row(10)).substr(0, 70), FormLine("  Urgent        : No"));
}

TEST_F(DemoFormTest, LegendCycleAndPrintToADiskFile) {
  Type({"Acme\r", kF2, kF2, kF8, "D", "order\r", "6125551234\r", "\x1b"});
  EXPECT_TRUE(Run());
  EXPECT_EQ(values.phone, "6125551234");  // the field goes on after the printout
  EXPECT_TRUE(terminal.ShowedInOrder(
      {" 1 Help  2BotmLn 3Ins/Ov 4DelWrd 5ClrEOF 6Clear  7Restor 8 Print 9 Case 10Abort",
       "Enter the customer's telephone number", "Send form to: P-Printer, D-Disk File.",
       "Destination File"}));

  const auto bytes = test::ReadBytes(folder.path() + "/ORDER.TXT");
  const std::string printed(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = printed.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(printed.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 4u + 14u);  // above the window's first body row, then the window
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
  EXPECT_EQ(lines[4].substr(0, 12), std::string(10, ' ') + "\xC9\xCD");
  EXPECT_NE(lines[4].find(" PANELWISE demonstration form "), std::string::npos);
  EXPECT_EQ(lines[6], FormLine("  Customer name : Acme"));
  EXPECT_EQ(lines[7], FormLine("  Telephone     :"));  // still being edited
  EXPECT_EQ(lines[11], FormLine("  Quantity      :   1            (1 to 500)"));
  EXPECT_EQ(lines[12], FormLine("  Unit price    :     0.00"));
  EXPECT_EQ(lines[17].substr(10, 2), "\xC8\xCD");
  EXPECT_TRUE(printer.received.empty());
}

TEST_F(DemoFormTest, WithoutItsPictureTheFormIsNotShown) {
  SetImageDirectory(folder.path());
  terminal.PushKeys("\x1b\x1b");  // the loader's two notices
  bool changed = true;
  EXPECT_FALSE(RunDemoForm(values, changed));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(terminal.ShowedInOrder({"Error with file: "}));
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

}  // namespace
}  // namespace pw::demo
