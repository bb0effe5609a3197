/*
 * Feeds byte strings to KeyDecoder and compares the key and mouse events that come out. The caller
 * passes the time to Feed and Next, so no test sleeps: a later time given to Next plays the
 * silence that settles an undecided ESC, sequence or character. DecodeAll and ExpectKeys serve the
 * tables whose input arrives in one read, while the tests of split input drive a decoder by hand.
 * A key is a character and a scan code, either of which may be 0.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/pc_keys.h"

namespace pw {
namespace {

struct KeyCase {
  std::string input;
  KeyPress key;
};

// A key known by its scan code alone: Ext(59) is KeyPress{0, 59}. The scan code must fit a byte;
// the highest used here is 147.
KeyPress Ext(int scan) { return {0, static_cast<std::uint8_t>(scan)}; }

// Decodes all of `input` as one read followed by silence.
std::vector<InputEvent> DecodeAll(std::string_view input, KeyDecoderOptions options = {}) {
  KeyDecoder decoder(options);
  decoder.Feed(input, 0);
  std::vector<InputEvent> events;
  while (auto event = decoder.Next(KeyDecoder::kEscapeWaitMs)) events.push_back(*event);
  return events;
}

// Each case must give exactly one event, so a sequence that leaks a byte as a stray key fails on
// the count before any key is compared. DecodeAll makes a new decoder for each case, so nothing
// carries over to the next one.
void ExpectKeys(const std::vector<KeyCase>& cases, KeyDecoderOptions options = {}) {
  for (const KeyCase& c : cases) {
    std::vector<InputEvent> events = DecodeAll(c.input, options);
    ASSERT_EQ(events.size(), 1u) << testing::PrintToString(c.input);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::kKey);
    EXPECT_EQ(events[0].key, c.key) << testing::PrintToString(c.input) << " gave "
                                    << int(events[0].key.character) << "/"
                                    << int(events[0].key.scan);
  }
}

// The number after the semicolon is the modifier and selects the scan code: ESC [ 15~ gives 63,
// with 2 it gives 88, with 5 it gives 98 and with 3 it gives 108. Modifier 7, Ctrl with Alt,
// counts as Alt: 1;7Q gives 105, next to the 104 of 1;3P. Shift leaves an arrow unchanged, so 1;2A
// is still 72.
TEST(KeyDecoderTest, XtermVteAndTmuxSequences) {
  ExpectKeys({
      {"\x1bOP", Ext(59)},        {"\x1bOS", Ext(62)},        {"\x1b[15~", Ext(63)},
      {"\x1b[17~", Ext(64)},      {"\x1b[21~", Ext(68)},      {"\x1b[23~", Ext(133)},
      {"\x1b[1;2P", Ext(84)},     {"\x1b[1;2S", Ext(87)},     {"\x1b[15;2~", Ext(88)},
      {"\x1b[21;2~", Ext(93)},    {"\x1b[1;5P", Ext(94)},     {"\x1b[15;5~", Ext(98)},
      {"\x1b[21;5~", Ext(103)},   {"\x1b[1;3P", Ext(104)},    {"\x1b[15;3~", Ext(108)},
      {"\x1b[21;3~", Ext(113)},   {"\x1b[1;7Q", Ext(105)},    {"\x1bO2P", Ext(84)},
      {"\x1b[A", Ext(72)},        {"\x1b[B", Ext(80)},        {"\x1b[C", Ext(77)},
      {"\x1b[D", Ext(75)},        {"\x1bOA", Ext(72)},        {"\x1bOD", Ext(75)},
      {"\x1b[1;5D", Ext(115)},    {"\x1b[1;5C", Ext(116)},    {"\x1b[1;2A", Ext(72)},
      {"\x1b[H", Ext(71)},        {"\x1b[F", Ext(79)},        {"\x1bOH", Ext(71)},
      {"\x1bOF", Ext(79)},        {"\x1b[1~", Ext(71)},       {"\x1b[4~", Ext(79)},
      {"\x1b[7~", Ext(71)},       {"\x1b[8~", Ext(79)},       {"\x1b[2~", Ext(82)},
      {"\x1b[3~", Ext(83)},       {"\x1b[5~", Ext(73)},       {"\x1b[6~", Ext(81)},
      {"\x1b[3;5~", Ext(147)},    {"\x1b[Z", Ext(15)},        {"\x1bm", Ext(50)},
      {"\x1bM", Ext(50)},         {"\x1bq", Ext(16)},         {"\x1bp", Ext(25)},
      {"\x1b" "a", Ext(30)},      {"\x1bl", Ext(38)},         {"\x1bz", Ext(44)},
      {"\x1b" "1", Ext(120)},     {"\x1b" "0", Ext(129)},     {"\x1b[11~", Ext(59)},
  });
}

// Character and scan code must be compared together: the keypad minus is {'-', 74}, while the
// minus sent as a plain byte is {'-', 0}.
TEST(KeyDecoderTest, ApplicationKeypadTellsTheGreyKeysApart) {
  ExpectKeys({
      {"\x1bOm", {'-', 74}}, {"\x1bOk", {'+', 78}}, {"-", {'-', 0}},     {"+", {'+', 0}},
      {"\x1bOp", {'0', 82}}, {"\x1bOy", {'9', 73}}, {"\x1bOn", {'.', 83}},
      {"\x1bOM", {13, 28}},  {"\x1bOj", {'*', 55}}, {"\x1bOo", {'/', 53}},
  });
}

TEST(KeyDecoderTest, LinuxConsoleSequences) {
  // The option is needed because the same bytes mean different keys on the two kinds of terminal:
  // ESC [ 23~ is 84 here but 133 without it, and ESC O S is the keypad minus here but 62 without
  // it.
  KeyDecoderOptions console{.linux_console = true};
  ExpectKeys({
      {"\x1b[[A", Ext(59)},   {"\x1b[[D", Ext(62)},   {"\x1b[[E", Ext(63)},
      {"\x1b[17~", Ext(64)},  {"\x1b[21~", Ext(68)},  {"\x1b[23~", Ext(84)},
      {"\x1b[24~", Ext(85)},  {"\x1b[25~", Ext(86)},  {"\x1b[26~", Ext(87)},
      {"\x1b[28~", Ext(88)},  {"\x1b[29~", Ext(89)},  {"\x1b[31~", Ext(90)},
      {"\x1b[34~", Ext(93)},  {"\x1b[1~", Ext(71)},   {"\x1b[4~", Ext(79)},
      {"\x1bOS", {'-', 74}},  {"\x1bOl", {'+', 78}},  {"\x1bOR", {'*', 55}},
      {"\x1bOQ", {'/', 53}},  {"\x1bOp", {'0', 82}},  {"\x1bOM", {13, 28}},
  }, console);
  EXPECT_TRUE(DecodeAll("\x1bOP", console).empty());  // NumLock
}

// Both 0x7F and 0x08 give character 8, so Backspace reads the same whichever byte the terminal
// sends. The NUL case needs std::string(1, '\0') because a string built from the literal would end
// before its first byte.
TEST(KeyDecoderTest, SingleBytes) {
  ExpectKeys({
      {"\r", {13, 0}}, {"\t", {9, 0}},    {"\x7f", {8, 0}},      {"\b", {8, 0}},
      {"\x03", {3, 0}}, {"\x11", {17, 0}}, {"\x13", {19, 0}},     {"\x1a", {26, 0}},
      {"\x16", {22, 0}}, {"\x19", {25, 0}}, {std::string(1, '\0'), {0, 3}},
      {"a", {'a', 0}},  {" ", {' ', 0}},   {"~", {'~', 0}},       {"\n", {10, 0}},
  });
}

// One typed character gives one key however many bytes it takes, even when the code page lacks it:
// the four bytes of the emoji yield a single illegal key, not four.
TEST(KeyDecoderTest, TypedUtf8BecomesCodePage437) {
  ExpectKeys({
      {"\xc3\xa9", {0x82, 0}},       // e acute
      {"\xc3\xbc", {0x81, 0}},       // u umlaut
      {"\xc2\xb0", {0xF8, 0}},       // degree sign
      {"\xc2\xbd", {0xAB, 0}},       // one half
      {"\xe2\x94\x82", {0xB3, 0}},   // box vertical
      {"\xe2\x82\xac", pc_key::kIllegalKey},      // euro sign: not in the code page
      {"\xf0\x9f\x98\x80", pc_key::kIllegalKey},  // emoji
  });
}

TEST(KeyDecoderTest, MalformedUtf8GivesIllegalKeysAndResynchronises) {
  // The input is a stray 0xFF, a two-byte lead followed by a parenthesis, and two bytes of a
  // three-byte character. The parenthesis must come out as its own key: a broken character may not
  // swallow the byte that breaks it.
  std::vector<InputEvent> events = DecodeAll("\xff\xc3(\xe2\x82");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].key, pc_key::kIllegalKey);  // never a lead byte
  EXPECT_EQ(events[1].key, pc_key::kIllegalKey);  // lead without continuation
  EXPECT_EQ(events[2].key, (KeyPress{'(', 0}));
  EXPECT_EQ(events[3].key, pc_key::kIllegalKey);  // cut short
  EXPECT_EQ(DecodeAll("\xc0\xaf").size(), 2u);     // overlong slash: two illegal keys
}

TEST(KeyDecoderTest, CharacterSplitAcrossReadsIsJoined) {
  KeyDecoder decoder;
  decoder.Feed("\xe2\x94", 0);
  EXPECT_FALSE(decoder.Next(5).has_value()) << "the rest of the character may follow";
  // The three bytes together are U+2502, which is 0xB3 in code page 437.
  decoder.Feed("\x82", 10);
  const auto event = decoder.Next(10);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, (KeyPress{0xB3, 0}));
  EXPECT_FALSE(decoder.Next(100).has_value());

  decoder.Feed("\xe2\x94", 200);  // and nothing more: one illegal key after the wait
  EXPECT_FALSE(decoder.Next(200).has_value());
  const auto cut_short = decoder.Next(200 + KeyDecoder::kEscapeWaitMs);
  ASSERT_TRUE(cut_short.has_value());
  EXPECT_EQ(cut_short->key, pc_key::kIllegalKey);
  EXPECT_FALSE(decoder.Next(1000).has_value());
}

TEST(KeyDecoderTest, LoneEscIsDecidedByTheWait) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 1000);
  // The wait counts from the time given to Feed, and its end is inclusive: one millisecond earlier
  // the ESC is still open, at exactly kEscapeWaitMs it is a key.
  EXPECT_FALSE(decoder.Next(1000 + KeyDecoder::kEscapeWaitMs - 1).has_value());
  EXPECT_EQ(decoder.MillisecondsUntilDecided(1000 + 10), KeyDecoder::kEscapeWaitMs - 10);
  auto event = decoder.Next(1000 + KeyDecoder::kEscapeWaitMs);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, (KeyPress{27, 0}));
  // With the ESC delivered nothing is undecided, which is reported as -1 and not as 0.
  EXPECT_EQ(decoder.MillisecondsUntilDecided(2000), -1);
}

TEST(KeyDecoderTest, SequenceSplitAcrossReadsIsJoined) {
  KeyDecoder decoder;
  // The cut falls inside the number, so the decoder must keep the 1 and join it with the 5: the
  // whole is ESC [ 15~, scan code 63.
  decoder.Feed("\x1b[1", 0);
  EXPECT_FALSE(decoder.Next(5).has_value());
  decoder.Feed("5~", 10);
  auto event = decoder.Next(10);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, Ext(63));
}

TEST(KeyDecoderTest, UnfinishedSequencesAfterTheWait) {
  // ESC [ and ESC O alone are Alt-[ and Alt-O; a longer stump is dropped.
  EXPECT_EQ(DecodeAll("\x1bO")[0].key, Ext(24));
  EXPECT_EQ(DecodeAll("\x1b[")[0].key, Ext(26));
  EXPECT_TRUE(DecodeAll("\x1b[1;5").empty());
  EXPECT_TRUE(DecodeAll("\x1b[<0;10").empty());
}

// A second ESC does not make Alt-ESC: the first one is settled as a key and the second starts
// afresh, so it can still open a sequence such as ESC [ A.
TEST(KeyDecoderTest, EscEscIsTwoEscKeys) {
  std::vector<InputEvent> events = DecodeAll("\x1b\x1b");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].key, (KeyPress{27, 0}));
  events = DecodeAll("\x1b\x1b[A");  // xterm's Alt-Up without modifyCursorKeys
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, (KeyPress{27, 0}));
  EXPECT_EQ(events[1].key, Ext(72));
}

TEST(KeyDecoderTest, UnknownSequencesAreSwallowedWhole) {
  // Focus report, bracketed paste marker, device attributes reply, a key with
  // no PC code, Alt with a byte that has none.
  for (std::string input : {"\x1b[I", "\x1b[200~", "\x1b[?62;22c", "\x1b[57~", "\x1b[>1;2m"}) {
    // The x marks where the sequence ended: a leaked byte would add an event, and a sequence read
    // too far would swallow the x.
    std::vector<InputEvent> events = DecodeAll(input + "x");
    ASSERT_EQ(events.size(), 1u) << testing::PrintToString(input);
    EXPECT_EQ(events[0].key, (KeyPress{'x', 0}));
  }
  EXPECT_EQ(DecodeAll("\x1b#")[0].key, pc_key::kIllegalKey);
}

// A sequence is given up after 32 bytes without its final byte; what follows
// is read as keys, nothing waits for the end of an endless sequence.
TEST(KeyDecoderTest, OverlongSequenceCannotHoldInputBack) {
  KeyDecoder decoder;
  // ESC, [ and 30 of the 40 digits make up the 32 bytes that are dropped; the other 10 digits and
  // the x are typed keys. All of them come out at time 0, without any wait.
  decoder.Feed("\x1b[" + std::string(40, '1') + "x", 0);
  std::string typed;
  while (auto event = decoder.Next(0)) typed.push_back(static_cast<char>(event->key.character));
  EXPECT_EQ(typed, std::string(10, '1') + "x");
  EXPECT_EQ(decoder.MillisecondsUntilDecided(0), -1);
}

TEST(KeyDecoderTest, SgrMouseReleasesBecomeClicks) {
  struct MouseCase {
    std::string input;
    std::vector<MouseRelease> clicks;
  };
  // The three numbers are button, column and row; a final M is a press and a final m a release.
  // Adding 16 for Ctrl leaves the button as it is, so 16 with m is still a left click.
  std::vector<MouseCase> cases = {
      {"\x1b[<0;10;5m", {{MouseButton::kLeft, 10, 5}}},
      {"\x1b[<2;80;25m", {{MouseButton::kRight, 80, 25}}},
      {"\x1b[<0;3;4M\x1b[<0;3;4m", {{MouseButton::kLeft, 3, 4}}},  // press ignored
      {"\x1b[<16;1;1m", {{MouseButton::kLeft, 1, 1}}},            // with Ctrl
      {"\x1b[<1;3;4m", {}},                                      // middle
      {"\x1b[<64;3;4M\x1b[<65;3;4M", {}},                        // wheel
      {"\x1b[<32;3;4M", {}},                                     // drag
      {"\x1b[<0;3m", {}},                                        // malformed
      {"\x1b[M !!", {}},                                         // legacy report
  };
  for (const MouseCase& c : cases) {
    std::vector<InputEvent> events = DecodeAll(c.input);
    // Equal sizes are asserted first because the loop below uses the event's index for clicks too.
    ASSERT_EQ(events.size(), c.clicks.size()) << testing::PrintToString(c.input);
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].kind, InputEvent::Kind::kMouse);
      EXPECT_EQ(events[i].mouse, c.clicks[i]);
    }
  }
}

TEST(KeyDecoderTest, MixedStreamDecodesInOrder) {
  std::vector<InputEvent> events = DecodeAll("ab\x1bOP\x1b[<0;2;3m\r");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].key, (KeyPress{'a', 0}));
  EXPECT_EQ(events[2].key, Ext(59));
  EXPECT_EQ(events[3].kind, InputEvent::Kind::kMouse);
  EXPECT_EQ(events[4].key, (KeyPress{13, 0}));
}

// Bytes arriving in pieces, with no time passing between them, decode as if
// they had come at once.
TEST(KeyDecoderTest, HowTheBytesAreSplitChangesNothing) {
  std::string stream =
      "ab\x1bOP\x1b[15;5~\x1b[<0;10;5m\x1bm\xc3\xa9\x1b[[A\x1bOm\x1b[1;5D\x1b[?62c\x7f"
      "\x1b[" + std::string(40, '9') + "~\x1b\x1b[A\xe2\x82\xac\x1b[<2;3;4m\x1b[M !!z";
  std::vector<InputEvent> at_once = DecodeAll(stream);
  // The fixed seed gives the same cuts on each run with the same library, so a failing round can
  // be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    KeyDecoder decoder;
    std::vector<InputEvent> pieces;
    for (std::size_t at = 0; at < stream.size();) {
      std::size_t length = std::uniform_int_distribution<std::size_t>(1, 6)(random);
      // substr shortens the last piece to what is left, while at may step past the end, which
      // stops the loop. Next is drained after each piece so that the decoder really has to stop at
      // each cut.
      decoder.Feed(std::string_view(stream).substr(at, length), 0);
      at += length;
      while (auto event = decoder.Next(0)) pieces.push_back(*event);
    }
    while (auto event = decoder.Next(KeyDecoder::kEscapeWaitMs)) pieces.push_back(*event);
    ASSERT_EQ(pieces, at_once) << "round " << round;
  }
}

}  // namespace
}  // namespace pw
