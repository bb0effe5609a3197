/*
 * Turns a screen of character and attribute byte pairs into one string of ANSI escape sequences
 * and UTF-8 text. RenderScreen compares the new screen with the previous one and emits only the
 * cells that differ, asking AttributeSequence for a colour change when the attribute differs from
 * the last one drawn. The colour mode, which ColourModeFromEnvironment can choose, decides how
 * those colours are written. Nothing is remembered between calls, so `previous` must match what
 * the terminal shows.
 */
#include "platform/screen_renderer.h"

#include <array>
#include <string_view>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw {

namespace {

// CGA colour order is blue, green, red in bits 0-2; ANSI's is red, green, blue.
constexpr std::array<int, 8> kAnsiOfCga = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
  int red, green, blue;
};
// Indexed by the 4-bit CGA colour. Entry 6 is brown, with its green halved to 85, so the table
// can't be computed from the bits alone.
constexpr std::array<Rgb, 16> kCgaRgb = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

void AppendRgb(std::string& out, int selector, Rgb colour) {
  out += ';' + std::to_string(selector) + ";2;" + std::to_string(colour.red) + ';' +
         std::to_string(colour.green) + ';' + std::to_string(colour.blue);
}

void AppendCursorMove(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Null counts as empty. COLORTERM is matched whole and wins over TERM; an unset TERM gets the
// eight-colour mode.
ColourMode ColourModeFromEnvironment(const char* term, const char* colorterm) {
  std::string_view colour_term = colorterm ? colorterm : "";
  if (colour_term == "truecolor" || colour_term == "24bit") return ColourMode::kTrueColour;
  std::string_view name = term ? term : "";
  if (name.empty() || name == "linux" || name == "dumb" || Contains(name, "vt1") ||
      Contains(name, "vt2")) {
    return ColourMode::kEight;
  }
  return ColourMode::kSixteen;
}

// The leading 0 resets bold and blink left by an earlier cell, so each sequence stands alone. For
// 0x1E, sixteen colours give "0;93;44" and eight give "0;1;33;44".
std::string AttributeSequence(std::uint8_t attribute, ColourMode mode) {
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  bool blink = (attribute & 0x80) != 0;
  std::string out = "\x1b[0";
  switch (mode) {
    case ColourMode::kTrueColour:
      AppendRgb(out, 38, kCgaRgb[foreground]);
      AppendRgb(out, 48, kCgaRgb[background]);
      break;
    case ColourMode::kSixteen:
      out += ';' + std::to_string((foreground & 8 ? 90 : 30) + kAnsiOfCga[foreground & 7]);
      out += ';' + std::to_string(40 + kAnsiOfCga[background]);
      break;
    case ColourMode::kEight:
      // Codes 30-37 have no bright half, so bold carries the intensity bit.
      if (foreground & 8) out += ";1";
      out += ';' + std::to_string(30 + kAnsiOfCga[foreground & 7]);
      out += ';' + std::to_string(40 + kAnsiOfCga[background]);
      break;
  }
  if (blink) out += ";5";
  out += 'm';
  return out;
}

std::string RenderScreen(const ScreenBytes* previous, const ScreenBytes& next, ColourMode mode) {
  std::string out;
  if (previous == nullptr) out = "\x1b[0m\x1b[2J";
  bool drew = false;
  // No attribute byte equals -1, so the first drawn cell sets its colours.
  int attribute = -1;  // unknown
  for (int row = 1; row <= kScreenRows; ++row) {
    // Forces a move at each row's first drawn cell, so nothing depends on how the terminal wraps.
    int cursor_column = 0;  // unknown
    for (int column = 1; column <= kScreenColumns; ++column) {
      std::size_t at = static_cast<std::size_t>(((row - 1) * kScreenColumns + column - 1) * 2);
      std::uint8_t character = next[at];
      std::uint8_t cell_attribute = next[at + 1];
      if (previous != nullptr && (*previous)[at] == character &&
          (*previous)[at + 1] == cell_attribute) {
        continue;
      }
      if (cursor_column != column) AppendCursorMove(out, row, column);
      if (cell_attribute != attribute) {
        out += AttributeSequence(cell_attribute, mode);
        attribute = cell_attribute;
      }
      AppendUtf8(out, Cp437ToUnicode(character));
      cursor_column = column + 1;
      drew = true;
    }
  }
  // An unchanged screen yields an empty string.
  if (drew) out += "\x1b[0m";
  return out;
}

}  // namespace pw
