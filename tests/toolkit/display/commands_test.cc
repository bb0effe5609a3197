/*
 * Queues keys and clicks, calls ReadCommand and checks what it leaves in the toolkit state, since
 * the command comes back there and not as a return value. Two tables cover the plain translations
 * of keys and clicks. The single tests cover input that needs more than one event or has side
 * effects, such as help, printing, hot commands and a missing mouse. The fixture resets the
 * toolkit before a test, so settings such as the hot set do not carry over.
 */
#include <vector>

#include "display_fixture.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/key_legend.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

struct KeyCase {
  const char* name;
  std::vector<KeyPress> keys;
  // Decides what the arrow keys mean: scan 72 gives kUp with 0, as in a menu, and kPrvFld with 2,
  // as in a form.
  int arrow_context;
  std::uint8_t command;
  int last_key;  // -1: not checked
};

class CommandReaderTest : public DisplayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CommandReaderTest, KeyGivesCommand) {
  const KeyCase& c = GetParam();
  for (KeyPress key : c.keys) term.PushKey(key);
  Tk().arrow_context = static_cast<std::uint8_t>(c.arrow_context);
  ReadCommand();
  EXPECT_EQ(Tk().current_command, c.command);
  if (c.last_key >= 0) {
    EXPECT_EQ(Tk().last_key, c.last_key);
  }
  EXPECT_EQ(term.PendingEvents(), 0u) << "every key of the case is read";
}

// Ext has a zero character and Ch a zero scan code. The grey keys set both, which is how '-' with
// scan 74 gives kPadMinus while '-' with scan 0 stays a typed character.
constexpr KeyPress Ext(std::uint8_t scan) { return {0, scan}; }
constexpr KeyPress Ch(std::uint8_t c) { return {c, 0}; }

// Two keys act as prefixes. After 17 (Ctrl-Q) the next key may be a control code or a letter, and
// one without a meaning, such as 'x', gives kNone. After scan 94 (Ctrl-F1) the next key is taken
// literally: Ctrl-B gives character 2, and both '2' and scan 3 give character 0, but a plain
// letter or another extended key gives kNone. A scan code without a command, such as 200, is still
// noted in last_key.
INSTANTIATE_TEST_SUITE_P(
    Keys, CommandReaderTest,
    ::testing::Values(
        KeyCase{"F10", {Ext(68)}, 2, cmd::kAbort, -1},
        KeyCase{"CtrlU", {Ch(21)}, 2, cmd::kAbort, -1},
        KeyCase{"F2", {Ext(60)}, 2, cmd::kBotmLn, -1},
        KeyCase{"UpInMenu", {Ext(72)}, 0, cmd::kUp, -1},
        KeyCase{"UpInForm", {Ext(72)}, 2, cmd::kPrvFld, -1},
        KeyCase{"DownInForm", {Ext(80)}, 2, cmd::kNextField, -1},
        KeyCase{"LeftInMenu", {Ext(75)}, 0, cmd::kLeft, -1},
        KeyCase{"LeftInForm", {Ext(75)}, 2, cmd::kCursorLeft, -1},
        KeyCase{"RightInForm", {Ext(77)}, 2, cmd::kCursorRight, -1},
        KeyCase{"CtrlQCtrlS", {Ch(17), Ch(19)}, 2, cmd::kStartOfField, -1},
        KeyCase{"CtrlQd", {Ch(17), Ch('d')}, 2, cmd::kEndOfField, -1},
        KeyCase{"CtrlQY", {Ch(17), Ch('Y')}, 2, cmd::kClrEOF, -1},
        KeyCase{"CtrlQl", {Ch(17), Ch('l')}, 2, cmd::kRestor, -1},
        KeyCase{"CtrlQx", {Ch(17), Ch('x')}, 2, cmd::kNone, -1},
        KeyCase{"GreyMinus", {{'-', 74}}, 2, cmd::kPadMinus, -1},
        KeyCase{"GreyPlus", {{'+', 78}}, 2, cmd::kPadPlus, -1},
        KeyCase{"MainMinus", {Ch('-')}, 2, cmd::kCharacter, '-'},
        KeyCase{"AltM", {Ext(50)}, 2, cmd::kTogglePopUp, -1},
        KeyCase{"LiteralCtrl2", {Ext(94), Ext(3)}, 2, cmd::kCharacter, 0},
        KeyCase{"LiteralDigit2", {Ext(94), Ch('2')}, 2, cmd::kCharacter, 0},
        KeyCase{"LiteralCtrlB", {Ext(94), Ch(2)}, 2, cmd::kCharacter, 2},
        KeyCase{"LiteralLetter", {Ext(94), Ch('A')}, 2, cmd::kNone, -1},
        KeyCase{"LiteralExtended", {Ext(94), Ext(72)}, 2, cmd::kNone, -1},
        KeyCase{"ScanBeyondTable", {Ext(200)}, 2, cmd::kNone, 200},
        KeyCase{"ExtendedScan0", {Ext(0)}, 2, cmd::kNone, -1},
        KeyCase{"Enter", {Ch(13)}, 2, cmd::kSelect, -1},
        KeyCase{"Esc", {Ch(27)}, 2, cmd::kExit, -1},
        KeyCase{"Backspace", {Ch(8)}, 2, cmd::kDeleteLeft, -1},
        KeyCase{"Tab", {Ch(9)}, 2, cmd::kInsertBlank, -1},
        KeyCase{"ShiftTab", {Ext(15)}, 2, cmd::kPrvFld, -1},
        KeyCase{"Del", {Ext(83)}, 2, cmd::kDeleteChar, -1},
        KeyCase{"CtrlC", {Ch(3)}, 2, cmd::kPageDown, -1},
        KeyCase{"PgUp", {Ext(73)}, 2, cmd::kPageUp, -1},
        KeyCase{"CtrlLeft", {Ext(115)}, 2, cmd::kWordLeft, -1},
        KeyCase{"CodePageCharacter", {Ch(0xE9)}, 2, cmd::kCharacter, 0xE9}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) { return std::string(param_info.param.name); });

// The click arrives between the two keys of the pair. The first read must join 17 with 's' across
// it, and the second must still deliver the click. PushClick takes the column before the row, so
// (10, 5) is row 5, column 10.
TEST_F(DisplayTest, CtrlQTakesTheNextKeyAndKeepsAClickForLater) {
  term.PushKey({17, 0});
  term.PushClick(MouseButton::kLeft, 10, 5);
  term.PushKey({'s', 0});
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kStartOfField);
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kMouseClick);
  EXPECT_EQ(Tk().mouse_row, 5);
  EXPECT_EQ(Tk().mouse_column, 10);
}

struct ClickCase {
  const char* name;
  MouseButton button;
  int column, row;
  int legend;
  std::uint8_t command;
};

class MouseCommandTest : public DisplayTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseCommandTest, ClickGivesCommand) {
  const ClickCase& c = GetParam();
  BuildKeyLegends({});
  if (c.legend != 0) ShowKeyLegend(c.legend);
  term.PushClick(c.button, c.column, c.row);
  ReadCommand();
  EXPECT_EQ(Tk().current_command, c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseCommandTest,
    ::testing::Values(ClickCase{"RightOnLine25", MouseButton::kRight, 40, 25, 0, cmd::kBotmLn},
                      ClickCase{"RightElsewhere", MouseButton::kRight, 40, 5, 0, cmd::kExit},
                      ClickCase{"LeftOnLine25NoLegend", MouseButton::kLeft, 3, 25, 0, cmd::kNone},
                      ClickCase{"LeftElsewhere", MouseButton::kLeft, 10, 5, 0, cmd::kMouseClick},
                      ClickCase{"LegendF1", MouseButton::kLeft, 1, 25, 1, cmd::kHelp},
                      ClickCase{"LegendF10", MouseButton::kLeft, 80, 25, 1, cmd::kAbort},
                      ClickCase{"LegendF3", MouseButton::kLeft, 17, 25, 1, cmd::kInsOv},
                      ClickCase{"LegendF5", MouseButton::kLeft, 33, 25, 1, cmd::kClrEOF},
                      ClickCase{"CtrlLegendNone", MouseButton::kLeft, 9, 25, 3, cmd::kNone}),
    [](const ::testing::TestParamInfo<ClickCase>& param_info) { return std::string(param_info.param.name); });

// Column 60 lies in entry 8, columns 57 to 64. The printer runs inside ReadCommand, which still
// reports kPrint to its caller.
TEST_F(DisplayTest, ClickOnThePrintKeyOfTheLegendPrints) {
  int printed = 0;
  Tk().print_form = [&] { ++printed; };
  BuildKeyLegends({});
  ShowKeyLegend(1);
  term.PushClick(MouseButton::kLeft, 60, 25);  // " 8 Print"
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kPrint);
  EXPECT_EQ(printed, 1);
}

// The click stands in for the Ctrl-F1 key, so the key queued after it is taken literally as
// character 2.
TEST_F(DisplayTest, ClickOnCtrlF1OfTheLegendTakesALiteralKey) {
  BuildKeyLegends({});
  ShowKeyLegend(3);
  term.PushClick(MouseButton::kLeft, 2, 25);
  term.PushKey({2, 0});
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kCharacter);
  EXPECT_EQ(Tk().last_key, 2);
}

TEST_F(DisplayTest, ClicksWithoutMouseAreIgnored) {
  HeadlessTerminal no_mouse(false);
  // Moves the toolkit from the fixture's terminal to one without a mouse; MouseStartup then has to
  // run again for the new terminal.
  ResetToolkit(&no_mouse);
  MouseStartup();
  no_mouse.PushClick(MouseButton::kLeft, 10, 5);
  no_mouse.PushKey({13, 0});
  ReadCommand();
  // Getting Enter's command from the first read proves that the click ahead of it was dropped.
  EXPECT_EQ(Tk().current_command, cmd::kSelect);
}

// A command in the hot set is reported as kHotCommand, with the real one in hot_command.
TEST_F(DisplayTest, HotCommandSetCatchesEsc) {
  Tk().hot_command_set.set(cmd::kExit);
  term.PushKey({27, 0});
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kHotCommand);
  EXPECT_EQ(Tk().hot_command, cmd::kExit);
}

TEST_F(DisplayTest, HelpLeavesScreenAndCursorAsTheyWere) {
  ClearScreen(0x1F);
  SetCursorPosition(7, 12);
  // Holds characters and attributes, so a colour left behind would fail the comparison as well.
  ScreenBytes before = term.Screen();
  term.PushKey({0, 59});
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kHelp);
  EXPECT_EQ(term.Screen(), before);
  EXPECT_EQ(term.CursorRow(), 7);
  EXPECT_EQ(term.CursorColumn(), 12);
  EXPECT_FALSE(Tk().hot_command_set.test(cmd::kHelp)) << "the hot set is put back";
}

TEST_F(DisplayTest, HelpInHotSetIsHandedToTheCaller) {
  Tk().hot_command_set.set(cmd::kHelp);
  // Character 10 (Ctrl-J) asks for help just as F1 does.
  term.PushKey({10, 0});
  ReadCommand();
  EXPECT_EQ(Tk().current_command, cmd::kHotCommand);
  EXPECT_EQ(Tk().hot_command, cmd::kHelp);
}

TEST_F(DisplayTest, PrintRunsTheInstalledFormPrinter) {
  int printed = 0;
  Tk().print_form = [&] { ++printed; };
  // Ctrl-P and F8 both print, hence two reads and a count of 2.
  term.PushKey({16, 0});
  term.PushKey({0, 66});
  ReadCommand();
  ReadCommand();
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(Tk().current_command, cmd::kPrint);
}

TEST_F(DisplayTest, ClosedInputEndsTheWaitInsteadOfSpinning) {
  EXPECT_THROW(ReadCommand(), ScriptExhausted);
}

}  // namespace
}  // namespace pw::testing
