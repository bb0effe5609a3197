#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pw {

// The one-byte command codes that the command reader delivers.
namespace cmd {
enum : std::uint8_t {
  kNone = 0,
  kAbort = 1,
  kCase = 2,
  kClear = 3,
  kClrEOF = 4,
  kDelWrd = 5,
  kHelp = 6,
  kInsOv = 7,
  kRestor = 8,
  kBotmLn = 9,
  kPrint = 10,
  kExit = 11,
  kInsRec = 12,
  kDelRec = 13,
  kFirst = 14,
  kLast = 15,
  kPrev = 16,
  kNext = 17,
  kSearch = 18,
  kPrvFld = 29,
  kMouseClick = 36,
  kNextField = 37,
  kDeleteChar = 38,
  kStartOfField = 39,
  kEndOfField = 40,
  kLiteral = 41,
  kWordLeft = 42,
  kWordRight = 43,
  kUp = 70,
  kDown = 71,
  kLeft = 72,
  kRight = 73,
  kScrollUp = 74,
  kScrollDown = 75,
  kPageUp = 76,
  kPageDown = 77,
  kCharacter = 78,
  kEditCurrentField = 80,  // neither on nor back: the form edits the same field again
  kHotCommand = 81,
  kDeleteLeft = 82,
  kSelect = 83,
  kInsertBlank = 84,
  kPadMinus = 85,
  kPadPlus = 86,
  kCursorLeft = 87,
  kCursorRight = 88,
  kTogglePopUp = 89,
};
}  // namespace cmd

// The commands that end the editing of a field and leave it: the hot
// command, Exit, the field moves, the cursor and page moves and the keypad's
// minus and plus.
bool LeavesField(int command);

std::array<std::uint8_t, 32> DefaultControlKeyTable();
std::array<std::uint8_t, 187> DefaultScanCodeTable();
std::array<std::string, 30> DefaultCommandNames();

// Waits for a key or a click and leaves its command in the toolkit's current
// command (the character in last key for 78, the caught command in hot
// command for 81). Runs Help and Print itself.
void ReadCommand();

// Waits for one key, whatever it is (clicks in between are kept for the
// command reader).
void WaitForKey();

// Drops every key and click the user has typed ahead, so that the next wait
// takes a key pressed from now on.
void DiscardWaitingKeys();

// For work that Esc stops and that reads no other key: takes the keys and
// clicks typed meanwhile, up to an Esc; true when there was one. Asking the
// terminal also lets a pending hang-up or SIGTERM end the program.
bool EscapeTyped();

// Mouse layer. Show and hide do nothing without a mouse.
void MouseStartup();
void ShowMouseCursor();
void HideMouseCursor();

}  // namespace pw
