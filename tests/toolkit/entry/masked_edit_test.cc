/*
 * Drives the masked field editors through showing, editing and clearing, and checks the stored
 * value against what stands on the screen. PlaceField sets up the shared field context, which each
 * test then adjusts before calling an editor; Field_Mode chooses between editing and drawing.
 * Values are stored without the mask's literals, so a phone number has 10 characters and takes 14
 * cells. Leaving a field passes a completeness check first, and the exit taken is left behind as a
 * command.
 */
#include "toolkit/entry/masked_edit.h"

#include "entry_fixture.h"
#include "toolkit/display/screen_text.h"

namespace pw::entry_test {
namespace {

class MaskedEditTest : public EntryTest {
 protected:
  static std::string PhoneMask() {
    return "(" + Codes(5, 3) + ") " + Codes(4, 3) + "-" + Codes(4, 4);
  }
};

TEST_F(MaskedEditTest, PhoneShownWithItsLiterals) {
  PlaceField("");
  Tk().Field_Mode = 1;
  std::string value = "5551234567";
  Edit_Phone(value);
  EXPECT_EQ(Cells(5, 10, 14), "(555) 123-4567");
  EXPECT_EQ(Attribute(5, 10), 0x1F);
  EXPECT_EQ(value, "5551234567");
  EXPECT_FALSE(Entry().Field_Changed);
  EXPECT_FALSE(Entry().Blank_Part_Allowed[1]);
}

// One scripted phone edit; incomplete tells whether the notice refusing an unfinished number must
// have appeared.
struct PhoneCase {
  const char* name;
  std::string value;
  bool exit_at_end;
  std::vector<Key> script;
  std::string expected;
  int command;
  bool incomplete;
};

// A blank area code is stored as three blanks, so the later digits keep their places. Left from
// part 2 lands on the third digit of part 1, turning 555 into 559; Backspace there also blanks
// that digit. Abort asks first: n resumes the edit, y leaves with command 1 and the value the
// field was entered with.
TEST_F(MaskedEditTest, PhoneByKeys) {
  const PhoneCase cases[] = {
      {"ten digits walk the parts", "", false, {"5551234567\r"}, "5551234567", 37, false},
      {"tenth digit leaves with Exit_At_End", "", true, {"5551234567"}, "5551234567", 37, false},
      {"first key clears every part",
       "9998887777",
       false,
       {"5551234567\r"},
       "5551234567",
       37,
       false},
      {"area code left blank",
       "",
       false,
       {kRight, kRight, kRight, "1234567\r"},
       "   1234567",
       37,
       false},
      {"one digit of the area code",
       "",
       false,
       {"5", kRight, kRight, "1234567\r", kF10, "y"},
       "",
       1,
       true},
      {"last digit missing", "", false, {"555123456\r", kF10, "y"}, "", 1, true},
      {"left from part 2 to the end of part 1",
       "5551234567",
       false,
       {kRight, kRight, kRight, kLeft, "9\r"},
       "5591234567",
       37,
       false},
      {"left on the first position leaves", "5551234567", false, {kLeft}, "5551234567", 29, false},
      {"backspace into part 1 blanks its last digit",
       "5551234567",
       false,
       {kRight, kRight, kRight, "\b8\r"},
       "5581234567",
       37,
       false},
      {"backspace then leave is incomplete",
       "5551234567",
       false,
       {kRight, kRight, kRight, "\b\r", kF10, "y"},
       "5551234567",
       1,
       true},
      {"Restor brings back the entry value",
       "5551234567",
       false,
       {"1", kF7, "\r"},
       "5551234567",
       37,
       false},
      {"Clear empties the field", "5551234567", false, {kF6, "\r"}, "", 37, false},
      {"Abort asked and refused stays",
       "5551234567",
       false,
       {"1", kF10, "n", kF10, "y"},
       "5551234567",
       1,
       false},
      {"down arrow leaves a complete field", "5551234567", false, {kDown}, "5551234567", 37, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlaceField("");
    Entry().Field_Context.Exit_At_End = c.exit_at_end;
    std::string value = c.value;
    Type(c.script);
    Edit_Phone(value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(terminal.Noticed("Incomplete"), c.incomplete);
    // After Abort or Restor the value equals the entry value again, so the field must count as
    // unchanged despite the typing.
    EXPECT_EQ(Entry().Field_Changed, c.expected != c.value);
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(MaskedEditTest, RequiredFieldCannotBeLeftEmpty) {
  PlaceField(Codes(3, 5));
  Entry().Field_Context.Empty_Allowed = false;
  std::string value;
  // Enter, Down and Up are each refused with a notice, which makes three. Abort skips the check
  // and is the way out of an empty required field.
  Type({"\r", kDown, kUp, kF10, "y"});
  Edit_Text(value);
  EXPECT_EQ(Command(), 1);
  EXPECT_EQ(terminal.notices.size(), 3u);
  EXPECT_TRUE(terminal.Noticed("Incomplete"));
}

TEST_F(MaskedEditTest, DateSlashesShownOnlyWhileEdited) {
  PlaceField("");
  const std::string digits = Codes(5, 2);
  Entry().Field_Context.Mask = digits + "/" + digits + "/" + digits;
  Entry().Field_Context.Pad_Char = 'N';
  // Right justification must not push the slashes or blanks of an empty date into the stored
  // value, which stays empty.
  Entry().Field_Context.Justify = 2;
  std::string value;
  Type({"x", "\x1b"});  // the refused key's notice shows the field as it is edited
  Edit_Masked(value, true, true);
  ASSERT_EQ(terminal.notices.size(), 1u);
  // A notice keeps a copy of the screen as lines of 81 characters, 80 cells and a line end. Row 5,
  // column 10 is therefore at 4 * 81 + 9.
  EXPECT_EQ(terminal.notices[0].substr(4 * 81 + 9, 8), "  /  /  ");
  EXPECT_EQ(Cells(5, 10, 8), std::string(8, ' '));
  EXPECT_EQ(value, "");

  Tk().Field_Mode = 1;
  Edit_Masked(value, true, true);
  EXPECT_EQ(Cells(5, 10, 8), std::string(8, ' '));
  value = "010293";
  Edit_Masked(value, true, true);
  EXPECT_EQ(Cells(5, 10, 8), "01/02/93");
}

// Drawing alone already changes the caller's string: seven characters under a mask of four are cut
// to "abcd".
TEST_F(MaskedEditTest, SinglePartValueIsCutEvenWhenOnlyShown) {
  PlaceField(Codes(3, 4));
  Tk().Field_Mode = 1;
  std::string value = "abcdefg";
  Edit_Masked(value, true, true);
  EXPECT_EQ(value, "abcd");
  EXPECT_EQ(Cells(5, 10, 4), "abcd");
}

TEST_F(MaskedEditTest, ClearModeBlanksTheAreaInAltColor) {
  PlaceField(Codes(3, 4));
  WritePlainText(5, 10, "abcd");
  // Mode 3 wipes the field's cells and paints them in Alt_Color, whatever the value holds.
  Tk().Field_Mode = 3;
  std::string value = "abcd";
  Edit_Masked(value, true, true);
  EXPECT_EQ(Cells(5, 10, 4), "    ");
  EXPECT_EQ(Attribute(5, 10), 0x08);
}

// The fill becomes part of the stored value, not just of the display: two letters in a width of 6
// get four dots in front.
TEST_F(MaskedEditTest, JustifiedAndFilledTextPart) {
  PlaceField(Codes(3, 6));
  Entry().Field_Context.Justify = 2;
  Entry().Field_Context.Pad_Char = '.';
  std::string value;
  Type({"ab\r"});
  Edit_Masked(value, true, true);
  EXPECT_EQ(value, "....ab");
  EXPECT_EQ(Cells(5, 10, 6), "....ab");
  EXPECT_EQ(Attribute(5, 10), 0x1F);
}

TEST_F(MaskedEditTest, CompactMaskAndZip) {
  // The compact mask expands to 30 positions, and the editor sets Width from it. Pad_Char N keeps
  // the 17 unused positions out of the stored name.
  PlaceField(std::string{'\x1f', '\x1e', '\x03'});
  std::string name;
  Entry().Field_Context.Pad_Char = 'N';
  Type({"Acme Cabinets\r"});
  Edit_Text(name);
  EXPECT_EQ(name, "Acme Cabinets");
  EXPECT_EQ(Entry().Field_Context.Width, 30);
  EXPECT_TRUE(Entry().Field_Changed);

  PlaceField("");
  std::string zip;
  // The a is refused with a notice and takes up no position, so the five digits still fill the
  // field.
  Type({"12a345\r"});
  Edit_Zip(zip);
  EXPECT_EQ(zip, "12345");
  EXPECT_TRUE(terminal.Noticed(" Illegal Character !"));
}

TEST_F(MaskedEditTest, SixPartsStopTheProgram) {
  PlaceField("");
  // Six one-digit parts are more than a mask may have, and the editor treats that as a program
  // error: it shows a notice and then halts.
  for (int i = 0; i < 6; ++i) Entry().Field_Context.Mask += Codes(4, 1) + "-";
  std::string value;
  Type({"\x1b"});  // closes the error notice
  EXPECT_THROW(Edit_Masked(value, true, true), ToolkitHalt);
}

}  // namespace
}  // namespace pw::entry_test
