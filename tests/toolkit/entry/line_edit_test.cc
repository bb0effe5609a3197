/*
 * Runs Edit_Line on scripted keys and checks what it leaves behind: the text in the record, the
 * command number that ended the edit, the cursor and the screen. A test sets the record and the
 * shared Entry() and Tk() state, queues its keys and then makes the call. Some of that state
 * outlives a call, so several tests make two or three calls in a row to see what one edit hands to
 * the next.
 */
#include "toolkit/entry/line_edit.h"

#include "entry_fixture.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/entry/mask.h"

namespace pw::entry_test {
namespace {

// One edit of a single part: the text and mode it starts with, the keys, and what must be left at
// the end.
struct LineCase {
  const char* name;
  std::string text;
  int maximum;
  bool insert;
  std::vector<Key> script;
  std::string expected;
  // Tells how the edit ended: 83 for Enter, 88 and 87 for stepping off the right and the left end.
  int command;
  // Counted from 1 within the text, not a screen column: "ab" typed from the start leaves 3, one
  // past the text. In a full field it stops on the last position instead.
  int cursor;
};

class LineEditTest : public EntryTest {
 protected:
  // The code picks the set of characters the field accepts; the tests of refused keys use 4, which
  // takes digits but not "x" or "y".
  Line_Edit_Record Record(const std::string& text, int code = 3) {
    Line_Edit_Record record;
    record.Allowed = Mask_Code_Characters(code);
    record.Text = text;
    return record;
  }
};

TEST_F(LineEditTest, KeysOnOnePart) {
  const LineCase cases[] = {
      {"first key types over", "hello", 10, false, {"ab\r"}, "ab", 83, 3},
      {"arrow first keeps the text", "hello", 10, false, {kRight, "X\r"}, "hXllo", 83, 3},
      {"End first then insert", "hello", 10, true, {kEnd, "!\r"}, "hello!", 83, 7},
      {"overwrite on last position stays", "abc", 3, false, {kEnd, "Z\r"}, "abZ", 83, 3},
      {"insert at full length drops the last", "abc", 3, true, {kHome, "X\r"}, "Xab", 83, 2},
      {"right on last position ends", "abc", 3, false, {kEnd, kRight}, "abc", 88, 3},
      {"left on first position ends", "abc", 3, false, {kLeft}, "abc", 87, 1},
      {"right stops one past the text",
       "ab",
       5,
       false,
       {kRight, kRight, kRight, kRight, "\r"},
       "ab",
       83,
       3},
      {"DelWrd on the last word", "ab cd", 10, false, {kCtrlRight, kF4, "\r"}, "ab ", 83, 4},
      {"DelWrd on the first word", "one two three", 20, false, {kF4, "\r"}, "two three", 83, 1},
      {"DelWrd on trailing blanks clears to the end",
       "ab   ",
       5,
       false,
       {kEnd, kLeft, kF4, "\r"},
       "ab ",
       83,
       4},
      {"ClrEOF", "hello world", 20, false, {kCtrlRight, kF5, "\r"}, "hello ", 83, 7},
      {"Backspace on first position of one part", "abc", 5, false, {"\b\r"}, "abc", 83, 1},
      {"Backspace deletes left", "abc", 5, false, {kEnd, "\b\r"}, "ab", 83, 3},
      {"Ins inserts a blank without moving",
       "abc",
       5,
       false,
       {kRight, kInsert, "\r"},
       "a bc",
       83,
       2},
      {"Tab inserts a blank too", "abc", 5, true, {kRight, "\t\r"}, "a bc", 83, 2},
      {"Del deletes at the cursor", "one two", 10, false, {kDelete, "\r"}, "ne two", 83, 1},
      {"Case toggles and moves on", "aBc", 5, false, {kF9, kF9, kF9, "\r"}, "AbC", 83, 4},
      {"word left to start of word",
       "one two",
       10,
       true,
       {kEnd, kCtrlLeft, "X\r"},
       "one Xtwo",
       83,
       6},
      {"word left twice",
       "one two",
       10,
       true,
       {kEnd, kCtrlLeft, kCtrlLeft, "X\r"},
       "Xone two",
       83,
       2},
      {"word right to next word", "one two", 10, true, {kCtrlRight, "X\r"}, "one Xtwo", 83, 6},
      {"word right past the last word",
       "one two",
       10,
       true,
       {kCtrlRight, kCtrlRight, "X\r"},
       "one twoX",
       83,
       9},
      {"Home after moving", "abc", 5, false, {kEnd, kHome, "Z\r"}, "Zbc", 83, 2},
      {"Esc ends", "abc", 5, false, {"\x1b"}, "abc", 11, 1},
      {"F10 ends", "abc", 5, false, {kF10}, "abc", 1, 1},
      {"Up ends", "abc", 5, false, {kUp}, "abc", 29, 1},
      {"Down ends", "abc", 5, false, {kDown}, "abc", 37, 1},
      {"F3 toggles insert", "abc", 5, false, {kRight, kF3, "X\r"}, "aXbc", 83, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest calls SetUp once per test, so each case calls it again to start afresh. The
    // insert mode is set after it, so that the fresh start cannot undo it.
    SetUp();
    Entry().Insert_Mode = c.insert;
    Line_Edit_Record record = Record(c.text);
    Type(c.script);
    const bool altered = Edit_Line(5, 10, c.maximum, true, record);
    EXPECT_EQ(record.Text, c.expected);
    // Comparing texts works only while no case here makes a change and takes it back; the result
    // tells of edits made, as the next test shows.
    EXPECT_EQ(altered, c.expected != c.text);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(Entry().Saved_Cursor, c.cursor);
    // A key left over would mean that the edit ended too early.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(LineEditTest, TextTypedAndTakenBackAgainWasAltered) {
  Entry().Insert_Mode = true;
  Line_Edit_Record record = Record("abc");
  Type({kEnd, "x", "\b", "\r"});
  // True although the text ends as it began: typing the "x" already counts as a change.
  EXPECT_TRUE(Edit_Line(5, 10, 5, true, record));
  EXPECT_EQ(record.Text, "abc");
}

TEST_F(LineEditTest, TypeOverDeletesFromTheCursorAndTheScreenFollows) {
  Line_Edit_Record record = Record("hello");
  Entry().Field_Context.Edit_Color = 0x70;
  Tk().text_attribute = 0x70;
  WritePlainText(5, 10, "hello   ");
  // Starts the edit at position 3 instead of 1, so the first typed key removes "llo" and keeps
  // "he".
  Entry().Resume_Cursor = true;
  Entry().Saved_Cursor = 3;
  Type({"X\r"});
  Edit_Line(5, 10, 8, true, record);
  EXPECT_EQ(record.Text, "heX");
  // The cells of the removed letters must be blanked, or the row would still read "heXlo".
  EXPECT_EQ(Cells(5, 10, 8), "heX     ");
}

TEST_F(LineEditTest, ScreenShowsEdits) {
  Line_Edit_Record record = Record("one two");
  Tk().text_attribute = 0x70;
  WritePlainText(5, 10, "one two   ");  // the caller draws the field first
  // The cursor stays on position 1, so four deletions take away "one " and draw "two" to the
  // front.
  Type({kDelete, kDelete, kDelete, kDelete, "\r"});
  Edit_Line(5, 10, 10, true, record);
  EXPECT_EQ(record.Text, "two");
  EXPECT_EQ(Cells(5, 10, 10), "two       ");
  EXPECT_EQ(Attribute(5, 10), 0x70);
}

TEST_F(LineEditTest, ExitAtLastEndsWithTheCharacter) {
  Line_Edit_Record record = Record("abc");
  record.Exit_At_Last = true;
  // End goes to position 3, the last of a full field, so "Z" replaces the "c" and ends the edit
  // without Enter. The table has the same keys with the flag unset, and there Enter is still
  // needed.
  Type({kEnd, "Z"});
  Edit_Line(5, 10, 3, true, record);
  EXPECT_EQ(record.Text, "abZ");
  EXPECT_EQ(Command(), 78);
  EXPECT_EQ(Entry().Saved_Cursor, 3);
}

TEST_F(LineEditTest, OverflowExitsLeavesTheLongerText) {
  Entry().Insert_Mode = true;
  Line_Edit_Record record = Record("abc");
  record.Overflow_Exits = true;
  Type({kHome, "X"});
  Edit_Line(5, 10, 3, true, record);
  // One character over the maximum of 3. Without the flag the "c" would be dropped, giving "Xab"
  // as in the table.
  EXPECT_EQ(record.Text, "Xabc");
  EXPECT_EQ(Command(), 78);
}

// A refused key changes nothing, not even whether the next key is the
// first: that one still types over, as it would have without the refusal.
TEST_F(LineEditTest, IllegalKeyIsRefusedAndLeavesTheFieldAsBefore) {
  const struct {
    const char* name;
    std::vector<Key> script;
    std::string expected;
  } cases[] = {
      {"refused alone", {"x\r"}, "123"},
      {"the next key types over", {"x5\r"}, "5"},
      {"two refused, then typed over", {"xy5\r"}, "5"},
      {"refused after typing", {"5x6\r"}, "56"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Line_Edit_Record record = Record("123", 4);
    Type(c.script);
    Edit_Line(5, 10, 5, true, record);
    EXPECT_TRUE(terminal.Noticed(" Illegal Character !"));
    // In "xy5" both refusals leave 5 as the first key, so it replaces "123". In "5x6" the 5 has
    // already done that, so the 6 is added behind it.
    EXPECT_EQ(record.Text, c.expected);
    EXPECT_EQ(Command(), 83);
  }
}

TEST_F(LineEditTest, UpperCaseConvertsTypedLetters) {
  Entry().Field_Context.Upper_Case = true;
  Line_Edit_Record record = Record("", 1);
  Type({"ny\r"});
  Edit_Line(5, 10, 2, true, record);
  EXPECT_EQ(record.Text, "NY");
}

TEST_F(LineEditTest, BackspaceOnFirstPositionOfALaterPartEnds) {
  Line_Edit_Record record = Record("12", 4);
  // On a single part the same key is ignored and the edit goes on; here it ends at once with 82
  // and the text untouched.
  record.Part_Index = 2;
  Type({"\b"});
  Edit_Line(5, 10, 2, true, record);
  EXPECT_EQ(Command(), 82);
  EXPECT_EQ(record.Text, "12");
}

TEST_F(LineEditTest, MultiPartTypeOverHandsTheKeyBack) {
  Line_Edit_Record record = Record("123", 4);
  record.Multi_Part = true;
  Type({"7"});
  Edit_Line(5, 10, 3, true, record);
  // The first typed key is not put into this part: the edit ends and the flag in Entry() carries
  // the key over to the next call.
  EXPECT_EQ(Command(), 3);
  EXPECT_TRUE(Entry().Refeed_Key);
  // The next edit types the same key again without reading one.
  Line_Edit_Record next = Record("   ", 4);
  Type({"\r"});
  Edit_Line(5, 10, 3, true, next);
  EXPECT_FALSE(Entry().Refeed_Key);
  // The key handed back replaces just the first blank and does not clear the part, so the length
  // stays 3.
  EXPECT_EQ(next.Text, "7  ");
}

TEST_F(LineEditTest, StartAtEnd) {
  Line_Edit_Record record = Record("ab", 3);
  record.Start_At_End = true;
  Type({"\r"});
  Edit_Line(5, 10, 5, true, record);
  EXPECT_EQ(Entry().Saved_Cursor, 3);
  Line_Edit_Record full = Record("abcde", 3);
  full.Start_At_End = true;
  Type({"\r"});
  Edit_Line(5, 10, 5, true, full);
  // One past the text would be 6, outside the field, so the cursor stands on the last character.
  EXPECT_EQ(Entry().Saved_Cursor, 5);
}

TEST_F(LineEditTest, CursorShapeFollowsInsertModeAndIsPutBack) {
  SetCursorShape(CursorShape::kHidden);
  Line_Edit_Record record = Record("abc");
  Type({kF3, "\r"});
  Edit_Line(5, 10, 5, true, record);
  EXPECT_TRUE(Entry().Insert_Mode);
  // One shape for each wait: block while overwriting, then underline once F3 has turned insert
  // mode on.
  EXPECT_EQ(terminal.shapes_at_input,
            (std::vector<CursorShape>{CursorShape::kBlock, CursorShape::kUnderline}));
  EXPECT_EQ(Tk().cursor_shape, CursorShape::kHidden);
  EXPECT_EQ(terminal.CursorColumn(), 10);
}

TEST_F(LineEditTest, F2StepsTheBottomLineThroughTheLegendChain) {
  Entry().Field_Context.Prompt = "Name of the customer";
  // With one legend in the chain, F2 goes from the prompt to legend set 1 and then back to the
  // prompt.
  Tk().legend_chain = {1};
  for (int i = 0; i < 80; ++i) {
    // Each cell takes two bytes, the character and then its attribute.
    Tk().legend_lines[1][i * 2] = 'L';
    Tk().legend_lines[1][i * 2 + 1] = 0x70;
  }
  Line_Edit_Record record = Record("abc");
  Type({"\r"});
  Edit_Line(5, 10, 5, true, record);
  EXPECT_NE(Cells(25, 1, 80).find("Name of the customer"), std::string::npos);

  Type({kF2, "\r"});
  Edit_Line(5, 10, 5, true, record);
  EXPECT_EQ(Cells(25, 1, 80), std::string(80, 'L'));
  EXPECT_EQ(Tk().legend_set_shown, 1);

  // The place in the chain is kept between edits: a fresh start would show the legend again, not
  // the prompt.
  Type({kF2, "\r"});
  Edit_Line(5, 10, 5, true, record);
  EXPECT_NE(Cells(25, 1, 80).find("Name of the customer"), std::string::npos);
  EXPECT_EQ(Entry().Bottom_Line_Index, 0);
}

}  // namespace
}  // namespace pw::entry_test
