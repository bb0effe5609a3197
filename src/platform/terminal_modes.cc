/*
 * Builds the escape strings that put a terminal into the program's modes and back, and those that
 * shape the cursor. Nothing is written here: callers send the strings, so the leave string can be
 * made ahead and stored for the restore. TerminalKind decides which parts go in, and a mode added
 * on entering needs its counterpart on leaving under the same condition.
 */
#include "platform/terminal_modes.h"

#include <string_view>

namespace pw {

namespace {

constexpr const char* kAlternateScreenOn = "\x1b[?1049h";
constexpr const char* kAlternateScreenOff = "\x1b[?1049l";
constexpr const char* kKeypadApplication = "\x1b=";
constexpr const char* kKeypadNumeric = "\x1b>";
constexpr const char* kMetaSendsEscapeOn = "\x1b[?1036h";
constexpr const char* kMetaSendsEscapeOff = "\x1b[?1036l";
constexpr const char* kAutowrapOff = "\x1b[?7l";
constexpr const char* kAutowrapOn = "\x1b[?7h";
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";
// The rendition is reset before the erase, because many terminals fill erased cells with the
// current background colour.
constexpr const char* kClear = "\x1b[0m\x1b[2J\x1b[H";
constexpr const char* kCursorVisible = "\x1b[?25h";

}  // namespace

TerminalKind TerminalKindFromEnvironment(const char* term) {
  // A missing TERM reads as an empty name and so counts as xterm-like; only the exact name "linux"
  // selects the console.
  std::string_view name = term ? term : "";
  return name == "linux" ? TerminalKind::kLinuxConsole : TerminalKind::kXtermLike;
}

std::string EnterProgramModes(TerminalKind kind) {
  std::string out;
  if (kind == TerminalKind::kXtermLike) out += kAlternateScreenOn;
  out += kKeypadApplication;
  if (kind == TerminalKind::kXtermLike) out += kMetaSendsEscapeOn;
  out += kAutowrapOff;
  if (kind == TerminalKind::kXtermLike) out += kMouseOn;
  return out;
}

std::string LeaveProgramModes(TerminalKind kind) {
  std::string out;
  if (kind == TerminalKind::kXtermLike) out += kMouseOff;
  out += kAutowrapOn;
  if (kind == TerminalKind::kXtermLike) out += kMetaSendsEscapeOff;
  out += kKeypadNumeric;
  out += kClear;
  // The clear above has wiped the alternate screen, so the main screen comes back with its old
  // contents; the console has just one screen, which stays cleared.
  if (kind == TerminalKind::kXtermLike) out += kAlternateScreenOff;
  // After the switch back: some terminals restore the cursor's visibility
  // with the main screen.
  out += kind == TerminalKind::kXtermLike ? "\x1b[0 q" : "\x1b[?0c";
  out += kCursorVisible;
  return out;
}

std::string CursorShapeSequence(CursorShape shape, TerminalKind kind) {
  bool console = kind == TerminalKind::kLinuxConsole;
  switch (shape) {
    case CursorShape::kHidden: return "\x1b[?25l";
    // Both visible shapes switch the cursor on first, since the shape before may have been
    // kHidden.
    case CursorShape::kUnderline: return console ? "\x1b[?25h\x1b[?2c" : "\x1b[?25h\x1b[3 q";
    case CursorShape::kBlock: return console ? "\x1b[?25h\x1b[?6c" : "\x1b[?25h\x1b[1 q";
  }
  return "";
}

}  // namespace pw
