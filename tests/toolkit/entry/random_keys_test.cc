// Random key scripts against every editor: none may crash or hang, and every
// value an editor gives back is one it could have accepted.
#include <functional>
#include <random>

#include "entry_fixture.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/date_state_rules.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw::entry_test {
namespace {

// The generator's output is used directly, with a remainder instead of a library distribution. The
// standard fixes the sequence of mt19937, so a seed gives the same keys on every platform and a
// failure can be repeated.
class RandomKeysTest : public EntryTest {
 protected:
  void PushRandomKeys(std::mt19937& random, int count) {
    static const std::string typed = "0123456789 .-+,abnyNYz/\r\x1b\b\t\x11\x13\x04\x01\x06\x07\x14\x19\x15";
    static const std::uint8_t extended[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71,  72,  73, 75,
                                            77, 79, 80, 81, 82, 83, 94, 15, 50, 115, 116, 255, 3};
    for (int i = 0; i < count; ++i) {
      // About one key in three is an extended code; the others are characters, both ones a field
      // takes and ones it refuses, and control keys.
      if (random() % 3 == 0) {
        terminal.PushExtended(extended[random() % std::size(extended)]);
      } else {
        terminal.PushKey({static_cast<std::uint8_t>(typed[random() % typed.size()]), 0});
      }
    }
  }

  // Runs edit again and again on the same script until the script runs out.
  void Drive(std::uint32_t seed, const std::function<void()>& set_up,
             const std::function<void()>& edit_and_check) {
    // Created once for all the rounds, so that each round continues the sequence and gets a
    // different script.
    std::mt19937 random(seed);
    for (int round = 0; round < 150; ++round) {
      SetUp();
      PushRandomKeys(random, 40);
      // Resets the value once a round, not before each call, so an editor also has to cope with
      // whatever the call before gave back.
      set_up();
      try {
        // A round normally ends when an editor asks for a key after the last one and
        // ScriptExhausted is thrown, which also skips the check of that unfinished call. Returning
        // 100 times on 40 keys means that some calls used no key at all, which in a form would be
        // an endless loop. A failed ASSERT leaves only the lambda, not this loop.
        for (int calls = 0; calls < 100; ++calls) edit_and_check();
        ADD_FAILURE() << "an editor returned 100 times on 40 keys";
      } catch (const ScriptExhausted&) {
      }
    }
  }
};

TEST_F(RandomKeysTest, TextFieldsGiveBackCompleteValues) {
  std::string phone, date, state;
  Drive(
      1, [&] { phone.clear(); },
      [&] {
        PlaceField("");
        Edit_Phone(phone);
        ASSERT_TRUE(phone.empty() || phone.size() == 10) << '"' << phone << '"';
        if (!phone.empty()) {
          const std::string area = phone.substr(0, 3);
          // The area code may be left out as three blanks but not in part: "   5550123" passes,
          // "21 5550123" does not. The next check covers the other seven characters.
          ASSERT_TRUE(area == "   " || area.find(' ') == std::string::npos) << phone;
          ASSERT_EQ(phone.find(' ', 3), std::string::npos) << phone;
        }
      });
  Drive(
      2, [&] { date.clear(); },
      [&] {
        PlaceField("");
        Edit_Date(date);
        ASSERT_TRUE(Valid_Date(date)) << '"' << date << '"';
      });
  Drive(
      3, [&] { state.clear(); },
      [&] {
        PlaceField("");
        Edit_State(state);
        ASSERT_TRUE(Valid_State(state)) << '"' << state << '"';
      });
}

TEST_F(RandomKeysTest, NumbersStayWithinTheirBounds) {
  // The starting value lies within the bounds, so leaving the field without typing passes too.
  std::int16_t count = 5;
  Drive(
      4, [&] { count = 5; },
      [&] {
        PlaceField("");
        Entry().Field_Context.Width = 4;
        Entry().Field_Context.Bound_Mode = 3;
        Entry().Field_Context.Lower_Bound = 0;
        Entry().Field_Context.Upper_Bound = 25;
        Edit_Integer(count);
        // Besides 0 to 25 the largest int16_t is accepted, as the real field below accepts its
        // empty value outside 0 to 100.
        ASSERT_TRUE((count >= 0 && count <= 25) || count == 32767) << count;
      });
  double length = 5;
  Drive(
      5, [&] { length = 5; },
      [&] {
        PlaceField("");
        Entry().Field_Context.Width = 6;
        Entry().Field_Context.Decimals = 2;
        Entry().Field_Context.Bound_Mode = 3;
        Entry().Field_Context.Lower_Bound = 0;
        Entry().Field_Context.Upper_Bound = 100;
        Edit_Real(length);
        ASSERT_TRUE((length >= 0 && length <= 100) || Is_Empty_Real(length)) << length;
      });
}

TEST_F(RandomKeysTest, ChoicesStayInTheList) {
  std::int16_t setup = 0;
  Drive(
      6, [&] { setup = 0; },
      [&] {
        PlaceField(" \\Setup 1\\Setup 2\\Setup 3\\Setup 4");
        Entry().Field_Context.Width = 7;
        Entry().Field_Context.Empty_Allowed = false;
        Entry().Hot_Key_Letters = "1234";
        Pop_Up_Choice(setup);
        // The list has five choices, indexes 0 to 4. The blank 0 is allowed although the field is
        // required, because the round starts there and the field may be left before a choice is
        // made.
        ASSERT_TRUE(setup >= 0 && setup <= 4) << setup;
      });
}

}  // namespace
}  // namespace pw::entry_test
