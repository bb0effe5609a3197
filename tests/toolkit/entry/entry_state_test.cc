#include <gtest/gtest.h>

#include "platform/headless_terminal.h"
#include "toolkit/entry/field_context.h"

namespace pw::entry_test {
namespace {

// A test that left a field half set up, the line editor in insert mode or the
// pop-up menus off must not hand that to the next one: resetting the toolkit
// starts the entry layer afresh too.
TEST(EntryStateTest, ResettingTheToolkitStartsTheEntryStateAfresh) {
  HeadlessTerminal terminal;
  ResetToolkit(&terminal);
  EntryState& e = Entry();
  e.Field_Context.Mask = "XXXX";
  e.Field_Context.Bound_Mode = 3;
  e.Field_Changed = true;
  e.Insert_Mode = true;
  e.Resume_Cursor = true;
  e.Saved_Cursor = 7;
  e.Refeed_Key = true;
  e.Bottom_Line_Index = 2;
  e.Legend_Cycling_Allowed = false;
  e.Blank_Part_Allowed[1] = true;
  e.Automatic_Menus = false;
  e.Hot_Key_Letters = "AB";
  e.Hot_Key_Mode = 1;

  ResetToolkit(&terminal);
  const EntryState fresh;
  EXPECT_EQ(e.Field_Context, fresh.Field_Context);
  EXPECT_FALSE(e.Field_Changed);
  EXPECT_FALSE(e.Insert_Mode);
  EXPECT_FALSE(e.Resume_Cursor);
  EXPECT_EQ(e.Saved_Cursor, 1);
  EXPECT_FALSE(e.Refeed_Key);
  EXPECT_EQ(e.Bottom_Line_Index, 0);
  EXPECT_TRUE(e.Legend_Cycling_Allowed);
  EXPECT_FALSE(e.Blank_Part_Allowed[1]);
  EXPECT_TRUE(e.Automatic_Menus);
  EXPECT_EQ(e.Hot_Key_Letters, "");
  EXPECT_EQ(e.Hot_Key_Mode, 0);
}

}  // namespace
}  // namespace pw::entry_test
