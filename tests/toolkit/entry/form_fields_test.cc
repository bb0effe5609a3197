#include "toolkit/entry/form_fields.h"

#include "entry_fixture.h"

namespace pw::entry_test {
namespace {

class FormFieldsTest : public EntryTest {};

TEST_F(FormFieldsTest, FormRowFollowsTheScrolledWindow) {
  Tk().form_window.top = 4;
  Tk().form_window.height = 8;
  EXPECT_EQ(Form_Row(1, 1), 4);
  EXPECT_EQ(Form_Row(1, 8), 11);
  EXPECT_EQ(Form_Row(1, 9), 0);
  EXPECT_EQ(Form_Row(3, 2), 0);
  EXPECT_EQ(Form_Row(3, 3), 4);
}

TEST_F(FormFieldsTest, FieldActionDecisions) {
  struct Case {
    int state, action;
    int field_mode, output_mode;
  } cases[] = {
      // The active field is edited on the screen.
      {0, 0, 0, 0},
      // Other fields, and every field on a redraw, are drawn into the form
      // buffer in their state's mode; an active one drawn so shows as mode 1.
      {0, 1, 1, 3},
      {1, 0, 1, 3},
      {2, 1, 2, 3},
      {3, 1, 3, 3},
      {1, 2, 1, 3},
      {2, 3, 2, 3},
  };
  for (const auto& c : cases) {
    Tk().output_mode = 9;
    Tk().Field_Mode = 9;
    Field_Action(c.state, c.action);
    SCOPED_TRACE(testing::Message() << "state " << c.state << " action " << c.action);
    EXPECT_EQ(Tk().Field_Mode, c.field_mode);
    EXPECT_EQ(Tk().output_mode, c.output_mode);
  }
}

}  // namespace
}  // namespace pw::entry_test
