// A small form driven the way the entry screens drive theirs: a default
// field context per screen, one editor per field, and the command each
// editor leaves behind deciding where the form goes next.
#include <functional>

#include "entry_fixture.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/form_fields.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw::entry_test {
namespace {

struct Order {
  std::string name;
  // 32767 is the integer editor's mark for a blank field, so a fresh order shows empty cells there
  // instead of a number.
  std::int16_t quantity = 32767;
  std::uint8_t urgent = 0;
  std::string state;
  std::string due;
};

class FormLoopTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Tk().form_window.top = 3;
    Tk().form_window.height = 10;
    defaults.Show_Color = 0x1F;
    defaults.Edit_Color = 0x70;
    defaults.Alt_Color = 0x08;
    defaults.Pad_Char = 'N';
    defaults.Col = 20;
    // Each entry sets what differs from the defaults and then edits one member of order; its index
    // plus one is the field number.
    fields = {
        [this] {
          Entry().Field_Context.Mask = Codes(3, 15);
          Edit_Text(order.name);
        },
        [this] {
          Entry().Field_Context.Width = 3;
          Entry().Field_Context.Bound_Mode = 3;
          Entry().Field_Context.Lower_Bound = 0;
          Entry().Field_Context.Upper_Bound = 50;
          Edit_Integer(order.quantity);
        },
        [this] { Edit_Yes_No(order.urgent); },
        [this] { Edit_State(order.state); },
        [this] { Edit_Date(order.due); },
    };
  }

  // Body line i of the form holds field i.
  void SetUpField(int i) {
    // The whole context is overwritten on each visit, because the settings live in shared state:
    // otherwise the quantity's width and bounds would carry over to the next field.
    Entry().Field_Context = defaults;
    Entry().Field_Context.Row = Form_Row(1, i);
  }

  void DrawAll() {
    for (int i = 1; i <= static_cast<int>(fields.size()); ++i) {
      SetUpField(i);
      Tk().Field_Mode = 1;
      fields[static_cast<std::size_t>(i - 1)]();
    }
  }

  // Starts as if field 0 had been left forwards, so 0 % 5 + 1 opens field 1, and 5 % 5 + 1 later
  // wraps back to it. Command 37 goes forwards and 29 backwards; a command the loop does not know
  // edits the same field again.
  bool Run() {
    const int n = static_cast<int>(fields.size());
    bool changed = false;
    int current = 0;
    Tk().current_command = 37;
    for (;;) {
      const int command = Tk().current_command;
      if (command == 1 || command == 11 || command == 81) break;
      if (command == 37) current = current % n + 1;
      if (command == 29) current = current == 1 ? n : current - 1;
      visits.push_back(current);
      SetUpField(current);
      Tk().Field_Mode = 0;
      Tk().output_mode = 0;
      fields[static_cast<std::size_t>(current - 1)]();
      // Field_Changed speaks for the latest edit alone, so an unchanged last visit must not wipe
      // out an earlier change.
      changed = changed || Entry().Field_Changed;
    }
    return changed;
  }

  Field_Context_Record defaults;
  std::vector<std::function<void()>> fields;
  std::vector<int> visits;
  Order order;
};

TEST_F(FormLoopTest, TypingThroughEveryField) {
  DrawAll();
  EXPECT_EQ(Cells(4, 20, 3), "   ");  // a blank quantity
  EXPECT_EQ(Cells(5, 20, 3), "No ");
  Entry().Automatic_Menus = true;
  // The yes/no field moves on at the y itself, without Enter.
  Type({"Acme\r", "12\r", "y", "ny\r", "070493\r", "\x1b"});
  EXPECT_TRUE(Run());
  EXPECT_EQ(order.name, "Acme");
  EXPECT_EQ(order.quantity, 12);
  EXPECT_EQ(order.urgent, 1);
  EXPECT_EQ(order.state, "NY");
  EXPECT_EQ(order.due, "070493");
  EXPECT_EQ(visits, (std::vector<int>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(Cells(3, 20, 15), "Acme           ");
  EXPECT_EQ(Cells(4, 20, 3), " 12");
  EXPECT_EQ(Cells(5, 20, 3), "Yes");
  EXPECT_EQ(Cells(6, 20, 2), "NY");
  EXPECT_EQ(Cells(7, 20, 8), "07/04/93");
  EXPECT_EQ(Attribute(7, 20), 0x1F);
}

TEST_F(FormLoopTest, ArrowsWrapAroundAndRefusedValuesHoldTheForm) {
  order.name = "Acme";
  order.quantity = 5;
  DrawAll();
  Entry().Automatic_Menus = false;
  // Four Ups lead from field 1 through 5, 4 and 3 to 2. There 51 exceeds the bound of 50 and the
  // editor keeps the field, so visits gets no second 2; 7 is then accepted and Down leads to 3.
  Type({kUp, kUp, kUp, kUp, "51\r", "7", kDown, "\x1b"});
  EXPECT_TRUE(Run());
  EXPECT_EQ(visits, (std::vector<int>{1, 5, 4, 3, 2, 3}));
  EXPECT_TRUE(terminal.Noticed("Too Large -->   Upper Bound:              50"));
  EXPECT_EQ(order.quantity, 7);
  EXPECT_EQ(Command(), 11);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

}  // namespace
}  // namespace pw::entry_test
