/*
 * Drives Display_Message and the calls built on it against a headless terminal. Keys and clicks
 * are queued first because the call blocks, and the checks then read what the screen held at a
 * given input wait, since the box is gone again on return. Rows and columns count from 1, and a
 * screen cell is two bytes, the character and then its attribute. Two parameterised fixtures rerun
 * one test body over message kinds and over I/O error codes.
 */
#include <string>

#include "display_fixture.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw::testing {
namespace {

class MessageBoxTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ClearScreen(0x1F);
    // Taken after the clear, so a later comparison covers the character and the attribute of all
    // cells, not just the text.
    before_ = term.Screen();
  }
  char Show(MessageKind kind, const std::string& text) { return Display_Message(kind, text); }
  // Whether a row read `text` from `column` on any screen presented: a timed
  // notice is gone again when the call returns.
  bool Presented(int row, int column, const std::string& text) const {
    for (const ScreenBytes& screen : term.Presented()) {
      std::string line;
      for (int c = column; c < column + static_cast<int>(text.size()); ++c) {
        // Selects the character byte of a cell: row 3, column 1 gives (2 * 80 + 0) * 2 = 320, and
        // its attribute would be at 321.
        line += static_cast<char>(screen[static_cast<std::size_t>(((row - 1) * 80 + c - 1) * 2)]);
      }
      if (line == text) return true;
    }
    return false;
  }
  ScreenBytes before_;
};

// With the cursor at (1, 1) a one-line box goes just below it, from column 1.
TEST_F(MessageBoxTest, YesNoQuestionShowsVerifyBoxWithHighlightedKeys) {
  // The hex escape ends before y because y is no hex digit; a letter from a to f in that place
  // would be swallowed into the escape.
  term.PushKeys("\x1by");
  EXPECT_EQ(Show(MessageKind::kYesNo, "Abort"), 'Y');
  ASSERT_EQ(term.InputWaits(), 2u) << "Esc does not close kind 2";
  // The caller passes only "Abort" and the kind appends " (Y/N)?". That makes 12 visible
  // characters, and a blank and a frame on either side bring the box to 16 columns.
  EXPECT_EQ(term.LineAtWait(0, 2).substr(0, 16), "\xDA\xC4\xC4\xC4 Verify \xC4\xC4\xC4\xBF");
  EXPECT_EQ(term.LineAtWait(0, 3).substr(0, 16), "\xB3 Abort (Y/N)? \xB3");
  EXPECT_EQ(term.AttrAtWait(0, 3, 3), 0x5F) << "text colour";
  EXPECT_EQ(term.AttrAtWait(0, 3, 10), 0xDE) << "Y highlighted";
  EXPECT_EQ(term.AttrAtWait(0, 3, 11), 0x5F);
  EXPECT_EQ(term.AttrAtWait(0, 3, 12), 0xDE) << "N highlighted";
  EXPECT_EQ(term.AttrAtWait(0, 2, 6), 0x5E) << "title colour";
  EXPECT_EQ(term.AttrAtWait(0, 2, 1), 0x57) << "frame colour";
  EXPECT_EQ(term.Screen(), before_) << "the lines under the box are put back";
}

TEST_F(MessageBoxTest, ClickOnHighlightedPartAnswersWithItsKey) {
  term.PushClick(MouseButton::kLeft, 11, 3);  // the "/" between them: nothing
  term.PushClick(MouseButton::kLeft, 12, 3);  // N
  EXPECT_EQ(Show(MessageKind::kYesNo, "Abort"), 'N');
  // Both clicks are consumed as input: the first matches no key and the box waits again, the
  // second ends it.
  EXPECT_EQ(term.InputWaits(), 2u);
}

TEST_F(MessageBoxTest, EscClosesKind3WithAnswerZero) {
  term.PushKeys("\x1b");
  EXPECT_EQ(Show(MessageKind::kYesNoEsc, "Abort"), 0);
}

struct EscCase {
  MessageKind kind;
  bool esc_closes;
};

// MessageBoxTest already derives from the test base class, so only the parameter interface is
// added; TestWithParam would bring in a second copy of that base.
class EscByKindTest : public MessageBoxTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscByKindTest, EscClosesOnlyTheKindsThatAllowIt) {
  Tk().answer_keys = "AB";
  term.PushKeys("\x1b");
  // A kind that ignores Esc goes on waiting, so it alone gets a second key to end the call. The
  // answer comes back in upper case although b is typed.
  if (!GetParam().esc_closes) term.PushKeys("b");
  char answer = Show(GetParam().kind, "Question");
  EXPECT_EQ(answer, GetParam().esc_closes ? 0 : 'B');
  EXPECT_EQ(term.InputWaits(), GetParam().esc_closes ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EscByKindTest,
                         ::testing::Values(EscCase{MessageKind::kYesNoEsc, true},
                                           EscCase{MessageKind::kErrorNotice, true},
                                           EscCase{MessageKind::kChoice, false},
                                           EscCase{MessageKind::kChoiceEsc, true}));

TEST_F(MessageBoxTest, ErrorNoticeWaitsForEscOnly) {
  // Four keys that must be ignored, Enter among them, and then Esc, which makes five waits.
  term.PushKeys("ab\rn\x1b");
  EXPECT_EQ(Show(MessageKind::kErrorNotice, "Disk full."), 0);
  EXPECT_EQ(term.InputWaits(), 5u);
  EXPECT_NE(term.LineAtWait(0, 3).find("Disk full. Press ESC"), std::string::npos);
  EXPECT_NE(term.LineAtWait(0, 2).find(" Notice "), std::string::npos);
  EXPECT_EQ(term.LineAtWait(0, 2)[0], '\xC9') << "double frame";
}

TEST_F(MessageBoxTest, ClickOnEscClosesTheErrorNotice) {
  // "Oops. Press ESC": ESC is visible columns 13..15, screen columns 15..17.
  term.PushClick(MouseButton::kLeft, 15, 3);
  // A click on the word counts as the Esc key itself, hence the answer 0 after a single wait.
  EXPECT_EQ(Show(MessageKind::kErrorNotice, "Oops."), 0);
  EXPECT_EQ(term.InputWaits(), 1u);
}

TEST_F(MessageBoxTest, ChoiceTakesTheCallersAnswerKeys) {
  Tk().answer_keys = "PD";
  // x is not among the answer keys and is passed over; d matches without regard to case and is
  // returned as D.
  term.PushKeys("xd");
  // Each key letter stands between two toggles, the first switching the highlight on and the
  // second off. Toggles take no column on the screen, so click positions are counted without them.
  std::string text = "Send form to: " + kToggle + "P" + kToggle + "-Printer, " + kToggle + "D" +
                     kToggle + "-Disk File.";
  EXPECT_EQ(Show(MessageKind::kChoiceEsc, text), 'D');
  EXPECT_EQ(term.InputWaits(), 2u);
  EXPECT_NE(term.LineAtWait(0, 2).find(" Select "), std::string::npos);
}

TEST_F(MessageBoxTest, ClickOnAChoiceTypesThatKey) {
  Tk().answer_keys = "PD";
  // "Send form to: P-Printer, D-...": P at visible column 15, screen column 17.
  term.PushClick(MouseButton::kLeft, 17, 3);
  std::string text = "Send form to: " + kToggle + "P" + kToggle + "-Printer, " + kToggle + "D" +
                     kToggle + "-Disk File.";
  EXPECT_EQ(Show(MessageKind::kChoice, text), 'P');
}

TEST_F(MessageBoxTest, TimedNoticeBeepsAndStaysForItsLength) {
  std::string text(38, 'x');  // 40 bytes with the colour prefix
  Show(MessageKind::kTimedNotice, text);
  // ASSERT rather than EXPECT, because reading element 0 of an empty list below would run past its
  // end.
  ASSERT_EQ(term.Waits().size(), 1u);
  EXPECT_EQ(term.Waits()[0], 2001);
  ASSERT_EQ(term.Tones().size(), 1u);
  EXPECT_EQ(term.Tones()[0], (HeadlessTerminal::ToneRequest{80, 80}));
  EXPECT_EQ(term.InputWaits(), 0u) << "no key is read";
  EXPECT_EQ(term.Screen(), before_);
}

TEST_F(MessageBoxTest, BoxGoesAboveTheCursorNearTheBottom) {
  // A one-line box needs three rows. Below row 22 these would be 23 to 25; instead it takes 19 to
  // 21, ending just above the cursor, with its left edge still in column 30.
  SetCursorPosition(22, 30);
  term.PushKeys("n");
  Show(MessageKind::kYesNo, "Abort");
  EXPECT_EQ(term.LineAtWait(0, 19).substr(29, 3), "\xDA\xC4\xC4");
  EXPECT_EQ(term.LineAtWait(0, 20).substr(29, 8), "\xB3 Abort ");
}

TEST_F(MessageBoxTest, CallersCommandIsKeptAndCursorShapePutBack) {
  // The command lives in shared toolkit state. A caller may ask a question while handling one, so
  // the box's own key reading must not leave another in its place.
  Tk().current_command = cmd::kNextField;
  SetCursorShape(CursorShape::kUnderline);
  term.PushKeys("y");
  Show(MessageKind::kYesNo, "Abort");
  EXPECT_EQ(Tk().current_command, cmd::kNextField);
  EXPECT_EQ(term.Cursor(), CursorShape::kUnderline);
}

TEST_F(MessageBoxTest, TooLongMessageIsReportedAndCut) {
  // This key answers the report about the length; the timed notice that follows reads none.
  term.PushKeys("x");
  Show(MessageKind::kTimedNotice, std::string(77, 'a'));
  EXPECT_EQ(term.LineAtWait(0, 1).substr(0, 70),
            "String in _Message is too long for proc Display_Message. Hit any key. ");
  EXPECT_EQ(term.AttrAtWait(0, 1, 1), 0x4F);
  EXPECT_TRUE(Presented(3, 1, "\xB3 " + std::string(39, 'a') + " \xB3")) << "cut to 39";
}

TEST_F(MessageBoxTest, CutNeverLeavesHalfAColourSwitch) {
  term.PushKeys("x");
  // With the cut at 39 bytes, the 38 letters leave room for just the first byte of the switch, so
  // the cut falls inside it.
  std::string text = std::string(38, 'a') + kToggle + std::string(40, 'b');
  Show(MessageKind::kTimedNotice, text);
  EXPECT_TRUE(Presented(3, 1, "\xB3 " + std::string(38, 'a') + " \xB3"))
      << "the cut toggle is dropped, not reported";
  // The single wait belongs to the report about the length. Half a switch left at the end of the
  // text would bring up a second notice and a second wait.
  EXPECT_EQ(term.InputWaits(), 1u);
}

TEST_F(MessageBoxTest, StatusLineDrawsOnLine25InItsColours) {
  Show(MessageKind::kStatusLine, "Push " + kToggle + "F1" + kToggle + " for help");
  // The toggles take no columns: F1 stands in columns 6 and 7, and the blank in column 8 is
  // already back in the normal colour.
  EXPECT_EQ(term.Line(25).substr(0, 16), "Push F1 for help");
  EXPECT_EQ(term.AttrAt(25, 1), 0x0E);
  EXPECT_EQ(term.AttrAt(25, 6), 0x0A);
  EXPECT_EQ(term.AttrAt(25, 8), 0x0E);
  EXPECT_EQ(term.AttrAt(25, 80), 0x0E) << "filled out to 80 columns";
}

TEST_F(MessageBoxTest, DisabledStatusLineDrawsNothing) {
  Tk().status_line_enabled = false;
  // The count also catches a redraw that leaves the same content, which comparing screens alone
  // would miss.
  int presents = term.PresentCount();
  Show(MessageKind::kStatusLine, "hint");
  EXPECT_EQ(term.PresentCount(), presents);
  EXPECT_EQ(term.Screen(), before_);
}

TEST_F(MessageBoxTest, CentredStatusUsesTheWindowsStatusColours) {
  // During the call these window colours take the place of the palette's status entries, so the
  // text is drawn in 0x30 while the palette reads 0x0E again afterwards.
  Tk().form_window.status_normal_colour = 0x30;
  Tk().form_window.status_highlight_colour = 0x3F;
  ShowCentredStatus("abc");
  // Three of 80 columns are used, and 77 / 2 = 38 blanks go in front, so the text starts in column
  // 39.
  EXPECT_EQ(term.Line(25).substr(38, 3), "abc");
  EXPECT_EQ(term.AttrAt(25, 39), 0x30);
  EXPECT_EQ(Tk().palette[pal::kStatusNormal], 0x0E) << "palette put back";
}

TEST_F(MessageBoxTest, ShellMessagesGoThroughTheBox) {
  ToolkitMessages messages;
  term.PushKeys("n");
  EXPECT_EQ(messages.Display_Message(MessageKind::kYesNo, "Abort"), 'N');
  EXPECT_NE(term.LineAtWait(0, 3).find("Abort (Y/N)?"), std::string::npos);
  // Reaches the same choice keys that the tests above set directly in the toolkit state.
  messages.SetAnswerKeys("AB");
  term.PushKeys("b");
  EXPECT_EQ(messages.Display_Message(MessageKind::kChoice, "A or B"), 'B');
  EXPECT_EQ(messages.Display_Message(MessageKind::kTimedNotice, "Done"), 0);
}

struct IoErrorCase {
  int code;
  const char* text;
};

class IoErrorTest : public MessageBoxTest, public ::testing::WithParamInterface<IoErrorCase> {};

TEST_P(IoErrorTest, ShowsTheTextInTheNoticeBox) {
  // The error text appears in the notice kind of box, which only Esc or a click on it closes;
  // without this key the call would have nothing to end it.
  term.PushKeys("\x1b");
  ShowIOError(GetParam().code);
  std::string expected = std::string(GetParam().text) + " Press ESC";
  EXPECT_NE(term.LineAtWait(0, 3).find(expected), std::string::npos) << term.LineAtWait(0, 3);
  EXPECT_EQ(term.AttrAtWait(0, 3, 3), 0x4F) << "white on red";
}

// The last case is a code with no sentence of its own, which falls back to "Error: " and the
// number.
INSTANTIATE_TEST_SUITE_P(Codes, IoErrorTest,
                         ::testing::Values(IoErrorCase{2, "File not found."},
                                           IoErrorCase{150, "Disk is write-protected."},
                                           IoErrorCase{106, "Error: 106"}));

}  // namespace
}  // namespace pw::testing
