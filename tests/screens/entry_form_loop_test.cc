// The entry form loop over a small form of three integer fields, one per
// body line, with a form buffer of its own.
#include "screens/entry_form_loop.h"

#include <array>

#include "screen_fixture.h"
#include "toolkit/entry/number_edit.h"

namespace pw::screens_test {
namespace {

constexpr int kColumn = 10;

// A minimal form whose fields are numbered 1 to 3 and lie on the body line of the same number.
// RunField serves both for drawing a field and for editing it, and notes the edits so that tests
// can check the path the loop took.
class CountsForm : public EntryForm {
 public:
  int FieldCount() const override { return 3; }
  FieldPlace Place(int field) const override { return {field, kColumn, 3}; }
  const Field_Context_Record& Defaults() const override { return defaults; }
  void RunField(int field) override {
    // Field_Mode is 0 for editing and something else for drawing, so drawing must neither be noted
    // nor change a value.
    if (Tk().Field_Mode == 0) edited.push_back(field);
    Entry().Field_Context.Width = 3;
    Entry().Field_Context.Empty_Allowed = false;
    std::int16_t& value = values[static_cast<std::size_t>(field - 1)];
    // The editor works on a copy, which is stored after an edit that changed the field.
    std::int16_t copy = value;
    Edit_Integer(copy);
    if (Tk().Field_Mode == 0 && Entry().Field_Changed) value = copy;
  }
  void AfterEdit(int& field) override {
    if (field == jump_from && Entry().Field_Changed) {
      // Runs after the field was left. Field and command are set together to choose the next stop,
      // and the test expects field 3 to be edited right after field 1.
      field = 3;
      Tk().current_command = 80;
    }
  }

  Field_Context_Record defaults;
  std::array<std::int16_t, 3> values{1, 2, 3};
  std::vector<int> edited;
  // No field has number 0, so the hook does nothing unless a test sets this.
  int jump_from = 0;
};

class EntryFormLoopTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base sets up first, and then the form window is pointed at this fixture's buffer. Height
    // and body_lines are equal, so the whole form fits without scrolling.
    ScreenTest::SetUp();
    FormWindow& w = Tk().form_window;
    w.top = 5;
    w.left = 1;
    w.width = 80;
    w.height = 3;
    w.body_lines = 3;
    w.body = buffer.data();
    w.image = nullptr;
    // A cell is two bytes with the character first, so a step of 2 blanks the characters and
    // leaves the second bytes at zero.
    for (std::size_t i = 0; i < buffer.size(); i += 2) buffer[i] = ' ';
  }
  // Characters of the form buffer's body line.
  std::string BufferText(int line, int column, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += static_cast<char>(
          buffer[static_cast<std::size_t>(((line - 1) * 80 + column - 1 + i) * 2)]);
    }
    return text;
  }

  std::array<std::uint8_t, 3 * 80 * 2> buffer{};
  CountsForm form;
};

TEST_F(EntryFormLoopTest, ACurrentFieldOutsideTheFormStartsAtTheFirst) {
  // The values lie just below, just above and far beyond the valid range of 1 to 3. Each must
  // start at field 1 and hand that number back.
  for (const std::int16_t start : {std::int16_t{0}, std::int16_t{4}, std::int16_t{99}}) {
    form.edited.clear();
    std::int16_t field = start;
    Type({"\x1b"});
    EXPECT_FALSE(RunEntryFormLoop(form, field));
    EXPECT_EQ(form.edited, std::vector<int>{1}) << start;
    EXPECT_EQ(field, 1);
  }
}

TEST_F(EntryFormLoopTest, FieldsAreDrawnIntoTheBufferAndEditsKeptThere) {
  // Fills the buffer without any editing, each number set to the right in its three columns.
  DrawFieldsIntoForm(form);
  EXPECT_EQ(BufferText(1, kColumn, 3), "  1");
  EXPECT_EQ(BufferText(3, kColumn, 3), "  3");
  EXPECT_TRUE(form.edited.empty());
  std::int16_t field = 2;
  Type({"42\r", "\x1b"});
  EXPECT_TRUE(RunEntryFormLoop(form, field));
  EXPECT_EQ(form.values[1], 42);
  EXPECT_EQ(BufferText(2, kColumn, 3), " 42");
  // Edits are also written to the buffer, and output_mode must be 0 once the loop has returned.
  EXPECT_EQ(Tk().output_mode, 0);
}

TEST_F(EntryFormLoopTest, AHookMayMoveToAnotherField) {
  form.jump_from = 1;
  std::int16_t field = 1;
  Type({"7\r", "\x1b"});
  EXPECT_TRUE(RunEntryFormLoop(form, field));
  EXPECT_EQ(form.edited, (std::vector<int>{1, 3}));
  EXPECT_EQ(field, 3);
}

TEST_F(EntryFormLoopTest, AbortLeavesAndKeepsTheFieldsAlreadyLeft) {
  std::int16_t field = 1;
  // F10 is pressed in field 2 and "y" confirms it. The 8 was stored when field 1 was left, so
  // aborting does not take it back and the loop still reports a change.
  Type({"8\r", kF10, "y"});
  EXPECT_TRUE(RunEntryFormLoop(form, field));
  EXPECT_EQ(form.values[0], 8);
  EXPECT_EQ(form.edited, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace pw::screens_test
