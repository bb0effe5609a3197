// The manufacturing messages screen driven by keys.
#include "screens/messages_screen.h"

#include "screen_fixture.h"

namespace pw::screens_test {
namespace {

using MessagesScreenTest = ScreenTest;

TEST_F(MessagesScreenTest, ANoteAndWhereItIsPrinted) {
  MessageSet messages;
  // Each note takes two fields, its text and then its placement, so field 5 is the text of note 3
  // and field 6 its placement.
  std::int16_t field = 5;
  // The space moves the placement one step on from its first choice, and Enter accepts it.
  Type({"Edge band all visible sides\r", " \r", "\x1b"});
  EXPECT_TRUE(EditMessages(messages, field));
  EXPECT_EQ(messages.MessageText(3), "Edge band all visible sides");
  EXPECT_EQ(messages.MessagePlacement(3), 1);  // "Layout Pages"
  EXPECT_EQ(Shown(12, 1, 27), "Edge band all visible sides");
  EXPECT_EQ(Shown(12, 61, 20), "Layout Pages        ");
  EXPECT_TRUE(
      terminal.Showed("Enter messages to be printed on the Cover Sheet and/or Sheet Layout pages"));
}

TEST_F(MessagesScreenTest, NextFieldFromTheLastGoesToTheFirst) {
  MessageSet messages;
  std::int16_t field = 20;
  Type({kDown, "\x1b"});
  // Moving between fields is not a change, so the result is false.
  EXPECT_FALSE(EditMessages(messages, field));
  EXPECT_EQ(field, 1);
}

TEST_F(MessagesScreenTest, ShowsTheNotesOfTheJobAndKeepsThemOnEsc) {
  MessageSet messages;
  messages.SetMessageText(10, "Last note");
  messages.SetMessagePlacement(10, 2);
  const MessageSet before = messages;
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditMessages(messages, field));
  EXPECT_EQ(messages, before);
  // Note n stands on row 9 + n: note 3 on row 12, note 10 on row 19.
  EXPECT_EQ(Shown(19, 1, 9), "Last note");
  EXPECT_EQ(Shown(19, 61, 4), "Both");
}

}  // namespace
}  // namespace pw::screens_test
