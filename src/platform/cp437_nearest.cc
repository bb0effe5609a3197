#include "platform/cp437_nearest.h"

#include <algorithm>
#include <iterator>

namespace pw {

namespace {

// text can be longer than one character, as "3/4" for U+00BE, so a replacement may widen a column.
struct Nearest {
  char32_t code_point;
  std::string_view text;
};
// Searched before kPlainLetters, so it also serves characters of that range that need two letters:
// U+0132 is "IJ" here and a dot there.
constexpr Nearest kPunctuation[] = {
    {0x00A6, "|"},   {0x00A9, "(C)"}, {0x00AD, ""},    {0x00AE, "(R)"}, {0x00B3, "3"},
    {0x00B4, "'"},   {0x00B9, "1"},   {0x00BE, "3/4"}, {0x00D7, "x"},   {0x0132, "IJ"},
    {0x0133, "ij"},  {0x0152, "OE"},  {0x0153, "oe"},  {0x2000, " "},   {0x2001, " "},
    {0x2002, " "},   {0x2003, " "},   {0x2004, " "},   {0x2005, " "},   {0x2006, " "},
    {0x2007, " "},   {0x2008, " "},   {0x2009, " "},   {0x200A, " "},   {0x200B, ""},
    {0x200C, ""},    {0x200D, ""},    {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},
    {0x2013, "-"},   {0x2014, "-"},   {0x2015, "-"},   {0x2018, "'"},   {0x2019, "'"},
    {0x201A, "'"},   {0x201B, "'"},   {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""},
    {0x201F, "\""},  {0x2026, "..."}, {0x202F, " "},   {0x2032, "'"},   {0x2033, "\""},
    {0x2039, "<"},   {0x203A, ">"},   {0x2044, "/"},   {0x205F, " "},   {0x2060, ""},
    {0x2122, "TM"},  {0x2153, "1/3"}, {0x2154, "2/3"}, {0x215B, "1/8"}, {0x215C, "3/8"},
    {0x215D, "5/8"}, {0x215E, "7/8"}, {0x2212, "-"},   {0x2215, "/"},   {0x3000, " "},
    {0xFB00, "ff"},  {0xFB01, "fi"},  {0xFB02, "fl"},  {0xFEFF, ""},
};

// The plain letter of U+00C0..U+017F, "." where there is none.
constexpr char32_t kFirstLatinLetter = 0x00C0;
// A letter's position is its code point less U+00C0, 32 to a line, so an edit must replace
// characters and never insert them. U+0107 is at 71, the eighth character of the third line: "c".
// The string's length also sets where the range ends.
constexpr std::string_view kPlainLetters =
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.."   // U+00C0
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.y"   // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"   // U+0100
    "GgGgHhHhIiIiIiIiIi..JjKk.LlLlLlL"   // U+0120
    "lLlNnNnNn...OoOoOo..RrRrRrSsSsSs"   // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+0160

// letter and accented are code page 437 bytes, while accent is a Unicode combining mark.
struct Accented {
  std::uint8_t letter;
  char32_t accent;
  std::uint8_t accented;
};
// Combining marks, not the accents that stand alone: acute is U+0301 here, while U+00B4 is in
// kPunctuation.
constexpr char32_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302, kTilde = 0x0303,
                   kDiaeresis = 0x0308, kRing = 0x030A, kCedilla = 0x0327;
// Capitals have entries of their own, and fewer of them: 'e' with kGrave gives 0x8A, but 'E' with
// kGrave finds nothing.
constexpr Accented kAccented[] = {
    {'C', kCedilla, 0x80},    {'u', kDiaeresis, 0x81}, {'e', kAcute, 0x82},
    {'a', kCircumflex, 0x83}, {'a', kDiaeresis, 0x84}, {'a', kGrave, 0x85},
    {'a', kRing, 0x86},       {'c', kCedilla, 0x87},   {'e', kCircumflex, 0x88},
    {'e', kDiaeresis, 0x89},  {'e', kGrave, 0x8A},     {'i', kDiaeresis, 0x8B},
    {'i', kCircumflex, 0x8C}, {'i', kGrave, 0x8D},     {'A', kDiaeresis, 0x8E},
    {'A', kRing, 0x8F},       {'E', kAcute, 0x90},     {'o', kCircumflex, 0x93},
    {'o', kDiaeresis, 0x94},  {'o', kGrave, 0x95},     {'u', kCircumflex, 0x96},
    {'u', kGrave, 0x97},      {'y', kDiaeresis, 0x98}, {'O', kDiaeresis, 0x99},
    {'U', kDiaeresis, 0x9A},  {'a', kAcute, 0xA0},     {'i', kAcute, 0xA1},
    {'o', kAcute, 0xA2},      {'u', kAcute, 0xA3},     {'n', kTilde, 0xA4},
    {'N', kTilde, 0xA5},
};

}  // namespace

std::optional<std::string_view> NearestCp437(char32_t code_point) {
  const auto* found = std::find_if(std::begin(kPunctuation), std::end(kPunctuation),
                                   [&](const Nearest& n) { return n.code_point == code_point; });
  if (found != std::end(kPunctuation)) return found->text;
  // The lower bound is tested first because the subtraction is unsigned: a code point under U+00C0
  // would wrap to a huge position, where substr throws.
  if (code_point >= kFirstLatinLetter && code_point < kFirstLatinLetter + kPlainLetters.size()) {
    const std::string_view letter = kPlainLetters.substr(code_point - kFirstLatinLetter, 1);
    // A dot marks a gap and is not an answer: U+00C6 ends in nullopt.
    if (letter != ".") return letter;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Cp437WithAccent(std::uint8_t letter, char32_t accent) {
  const auto* found =
      std::find_if(std::begin(kAccented), std::end(kAccented),
                   [&](const Accented& a) { return a.letter == letter && a.accent == accent; });
  if (found == std::end(kAccented)) return std::nullopt;
  return found->accented;
}

// Wider than kAccented: U+0304 is a combining accent here but has no pair there.
bool IsCombiningAccent(char32_t code_point) { return code_point >= 0x0300 && code_point <= 0x036F; }

}  // namespace pw
