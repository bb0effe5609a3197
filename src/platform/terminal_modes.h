#pragma once

#include <string>

#include "platform/terminal.h"

namespace pw {

enum class TerminalKind {
  kXtermLike,     // xterm, VTE, tmux, Konsole, ...
  kLinuxConsole,  // no alternate screen, no mouse reports, its own cursor shapes
};

TerminalKind TerminalKindFromEnvironment(const char* term);

// Modes while the program runs: alternate screen, application keypad (so the
// grey minus and plus can be told apart), metaSendsEscape (Alt-letter as ESC
// letter), no autowrap, SGR mouse reports of presses and releases.
std::string EnterProgramModes(TerminalKind kind);
// Undoes EnterProgramModes, in reverse order, and leaves a cleared screen,
// the default rendition and a visible cursor of the terminal's own shape.
std::string LeaveProgramModes(TerminalKind kind);

std::string CursorShapeSequence(CursorShape shape, TerminalKind kind);

// Asks for 25 rows by 80 columns (xterm honours it; others ignore it).
inline constexpr const char* kRequestSize80x25 = "\x1b[8;25;80t";

}  // namespace pw
