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
    int state, action, last_state;
    bool force;
    bool do_it, same;
    int field_mode, output_mode, last_after;
    bool force_after;
  } cases[] = {
      // The active field is edited on the screen whatever was drawn before.
      {0, 0, 1, false, true, true, 0, 0, 1, false},
      {0, 0, 2, true, true, false, 0, 0, 1, true},
      // Other fields are drawn into the form buffer, unless unchanged.
      {0, 1, 1, false, false, true, 1, 3, 1, false},
      {0, 1, 1, true, true, true, 1, 3, 1, false},
      {2, 1, 1, false, true, false, 2, 3, 2, false},
      {3, 1, 3, false, false, true, 3, 3, 3, false},
      {1, 2, 2, false, true, false, 1, 3, 1, false},
      // Redraw everything.
      {2, 3, 2, false, true, true, 2, 3, 2, false},
  };
  for (const auto& c : cases) {
    bool do_it = false;
    bool same = false;
    bool force = c.force;
    int last_state = c.last_state;
    Tk().output_mode = 9;
    Tk().Field_Mode = 9;
    Field_Action(c.state, c.action, do_it, last_state, force, same);
    SCOPED_TRACE(testing::Message()
                 << "state " << c.state << " action " << c.action << " last " << c.last_state);
    EXPECT_EQ(do_it, c.do_it);
    EXPECT_EQ(same, c.same);
    EXPECT_EQ(Tk().Field_Mode, c.field_mode);
    EXPECT_EQ(Tk().output_mode, c.output_mode);
    EXPECT_EQ(last_state, c.last_after);
    EXPECT_EQ(force, c.force_after);
  }
}

}  // namespace
}  // namespace pw::entry_test
