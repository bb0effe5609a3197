/*
 * Maps the parts of a terminal sequence to the PC keyboard's character and scan pair. The key
 * decoder splits the bytes and calls CsiKey, Ss3Key, AltKey or LinuxConsoleFunctionKey, none of
 * which keeps state. CsiKey and Ss3Key reduce the modifier parameter to a single Modifier and
 * share CursorKey, which leads to the editing key table and FunctionKey. An empty result means
 * that the PC has no such key here, and the caller decides whether to ignore it or report it.
 */
#include "platform/key_sequences.h"

#include <array>
#include <cctype>
#include <cstring>

#include "platform/pc_keys.h"

namespace pw::key_sequences {

namespace {

// Character 0 marks a key without a character; the scan code alone tells which one it is.
KeyPress Extended(int scan) { return {0, static_cast<std::uint8_t>(scan)}; }

// Function key n (1..12) with a modifier; Alt outranks Ctrl outranks Shift,
// as on the PC.
KeyPress FunctionKey(int n, Modifier modifier) {
  // F11 and F12 have their own run of codes, in pairs for plain, Shift, Ctrl and Alt. Ctrl-F12 is
  // therefore kF11 + 1 + 4.
  if (n >= 11) {
    int base = pc_key::kF11 + (n - 11);
    switch (modifier) {
      case Modifier::kNone: return Extended(base);
      case Modifier::kShift: return Extended(base + 2);
      case Modifier::kCtrl: return Extended(base + 4);
      case Modifier::kAlt: return Extended(base + 6);
    }
  }
  // F1 to F10 are consecutive within each modifier's block, so Ctrl-F3 is kCtrlF1 + 2.
  int first = pc_key::kF1;
  if (modifier == Modifier::kShift) first = pc_key::kShiftF1;
  if (modifier == Modifier::kCtrl) first = pc_key::kCtrlF1;
  if (modifier == Modifier::kAlt) first = pc_key::kAltF1;
  return Extended(first + n - 1);
}

// A cursor or editing key: plain (Shift does not change it on the PC), Ctrl, Alt.
struct EditingKey {
  int plain, ctrl, alt;
};
// In these tables the order is plain, Ctrl, Alt. "CSI 1;3A" carries modifier 3, which is Alt, and
// so becomes character 0 with scan 152.
constexpr EditingKey kUp{pc_key::kUp, 141, 152};
constexpr EditingKey kDown{pc_key::kDown, 145, 160};
constexpr EditingKey kRight{pc_key::kRight, pc_key::kCtrlRight, 157};
constexpr EditingKey kLeft{pc_key::kLeft, pc_key::kCtrlLeft, 155};
constexpr EditingKey kHome{pc_key::kHome, 119, 151};
constexpr EditingKey kEnd{pc_key::kEnd, 117, 159};
constexpr EditingKey kPageUp{pc_key::kPageUp, 132, 153};
constexpr EditingKey kPageDown{pc_key::kPageDown, 118, 161};
constexpr EditingKey kInsert{pc_key::kInsert, 146, 162};
constexpr EditingKey kDelete{pc_key::kDelete, 147, 163};

KeyPress Editing(EditingKey key, Modifier modifier) {
  if (modifier == Modifier::kCtrl) return Extended(key.ctrl);
  if (modifier == Modifier::kAlt) return Extended(key.alt);
  return Extended(key.plain);
}

std::optional<KeyPress> CursorKey(char final_byte, Modifier modifier) {
  switch (final_byte) {
    case 'A': return Editing(kUp, modifier);
    case 'B': return Editing(kDown, modifier);
    case 'C': return Editing(kRight, modifier);
    case 'D': return Editing(kLeft, modifier);
    case 'H': return Editing(kHome, modifier);
    case 'F': return Editing(kEnd, modifier);
    case 'P': case 'Q': case 'R': case 'S':
      // 'P' to 'S' are F1 to F4: 'R' - 'P' + 1 = 3.
      return FunctionKey(final_byte - 'P' + 1, modifier);
    default: return std::nullopt;
  }
}

// CSI n ~ (xterm, VTE, tmux, rxvt's 7~/8~ and 11~..15~, the Linux console).
std::optional<KeyPress> TildeKey(int n, Modifier modifier, const KeyDecoderOptions& options) {
  switch (n) {
    case 1: case 7: return Editing(kHome, modifier);
    case 2: return Editing(kInsert, modifier);
    case 3: return Editing(kDelete, modifier);
    case 4: case 8: return Editing(kEnd, modifier);
    case 5: return Editing(kPageUp, modifier);
    case 6: return Editing(kPageDown, modifier);
    // The terminal numbering skips 16 and 22, so the offset grows by one after each gap: 15 is F5,
    // 17 is F6 and 23 is F11.
    case 11: case 12: case 13: case 14: case 15: return FunctionKey(n - 10, modifier);
    case 17: case 18: case 19: case 20: case 21: return FunctionKey(n - 11, modifier);
    case 23: case 24:
      // Here 23 and 24 become Shift-F1 and Shift-F2. The modifier is fixed because the number
      // itself already stands for the shifted key.
      if (options.linux_console) return FunctionKey(n - 22, Modifier::kShift);
      return FunctionKey(n - 12, modifier);
    // Shift-F3..F10 of the Linux console (also xterm's F13.. in VT220 mode).
    case 25: case 26: return FunctionKey(n - 22, Modifier::kShift);
    // The numbers 27 and 30 are skipped too: 26 is Shift-F4, 28 is Shift-F5 and 31 is Shift-F7.
    case 28: case 29: return FunctionKey(n - 23, Modifier::kShift);
    case 31: case 32: case 33: case 34: return FunctionKey(n - 24, Modifier::kShift);
    default: return std::nullopt;
  }
}

// Carries the scan code along with the character, so a keypad key can be told from the main key
// that types the same character.
KeyPress Typed(char character, int scan) {
  return {static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}

// Application keypad SS3 finals that are the same on every terminal.
std::optional<KeyPress> KeypadKey(char final_byte) {
  // Indexed by digit, not in order of scan code: 'w' is digit 7 and gives scan 71, while 'p' is
  // digit 0 and gives 82.
  static constexpr std::array<std::uint8_t, 10> kDigitScans = {82, 79, 80, 81, 75,
                                                               76, 77, 71, 72, 73};
  if (final_byte >= 'p' && final_byte <= 'y') {
    int digit = final_byte - 'p';
    return Typed(static_cast<char>('0' + digit), kDigitScans[digit]);
  }
  switch (final_byte) {
    case 'j': return Typed('*', 55);
    case 'k': return Typed('+', pc_key::kGreyPlus);
    case 'm': return Typed('-', pc_key::kGreyMinus);
    case 'n': return Typed('.', pc_key::kDelete);
    case 'o': return Typed('/', 53);
    case 'M': return Typed('\r', 28);
    case 'X': return Typed('=', 13);
    default: return std::nullopt;
  }
}

}  // namespace

Modifier ModifierFromParameter(int parameter) {
  // The parameter is 1 plus a sum of bits: Shift 1, Alt 2, Ctrl 4. The PC has one modifier per
  // key, so the order of the tests decides: 6 leaves 5, Ctrl and Shift, and gives Ctrl; 4 leaves
  // 3, Alt and Shift, and gives Alt. Values of 0 and 1 both mean none.
  int bits = parameter > 1 ? parameter - 1 : 0;
  if (bits & 2) return Modifier::kAlt;
  if (bits & 4) return Modifier::kCtrl;
  if (bits & 1) return Modifier::kShift;
  return Modifier::kNone;
}

std::optional<KeyPress> CsiKey(int first, int modifier_parameter, char final_byte,
                               const KeyDecoderOptions& options) {
  Modifier modifier = ModifierFromParameter(modifier_parameter);
  // Only sequences ending in '~' name the key by number. For the others the final byte decides and
  // `first` is not used.
  if (final_byte == '~') return TildeKey(first, modifier, options);
  if (final_byte == 'Z') return Extended(pc_key::kShiftTab);
  return CursorKey(final_byte, modifier);
}

std::optional<KeyPress> Ss3Key(int modifier_parameter, char final_byte,
                               const KeyDecoderOptions& options) {
  // Must come before the shared tables, where 'P' to 'S' would be taken for F1 to F4. Finals not
  // listed here fall through to those tables.
  if (options.linux_console) {
    switch (final_byte) {
      case 'P': return std::nullopt;  // NumLock
      case 'Q': return Typed('/', 53);
      case 'R': return Typed('*', 55);
      case 'S': return Typed('-', pc_key::kGreyMinus);
      case 'l': return Typed('+', pc_key::kGreyPlus);
      default: break;
    }
  } else if (final_byte == 'l') {
    return Typed(',', 83);  // VT220 keypad comma
  }
  // Keypad keys ignore the modifier; it counts only for the cursor and function keys below.
  if (auto key = KeypadKey(final_byte)) return key;
  return CursorKey(final_byte, ModifierFromParameter(modifier_parameter));
}

std::optional<KeyPress> AltKey(char byte) {
  // Scan codes run on along a keyboard row, so a letter's place in its row is added to the row's
  // first code: 'd' is at index 2 of the row from 30 and gives 32.
  static constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int kRowScans[] = {16, 30, 44};
  // Folds case, so ESC D and ESC d are the same Alt key. The inner cast is needed because tolower
  // is undefined for negative values other than EOF.
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  for (int row = 0; row < 3; ++row) {
    // strchr also finds the terminating zero, so a zero byte would otherwise match just past the
    // end of the first row.
    if (lower == 0) break;
    if (const char* at = std::strchr(kRows[row], lower)) {
      return Extended(kRowScans[row] + static_cast<int>(at - kRows[row]));
    }
  }
  // The top row runs on from 120: '1' is 120, '9' is 128, then '0', '-' and '=' follow as 129 to
  // 131.
  if (byte >= '1' && byte <= '9') return Extended(120 + byte - '1');
  if (byte == '0') return Extended(129);
  if (byte == '-') return Extended(130);
  if (byte == '=') return Extended(131);
  static constexpr const char* kPunctuation = "[];'`\\,./";
  // Parallel to kPunctuation, so both must change together: the backslash is at index 5 and gives
  // 43. Only unshifted characters are listed, so '{' finds nothing.
  static constexpr int kPunctuationScans[] = {26, 27, 39, 40, 41, 43, 51, 52, 53};
  if (byte != 0) {
    if (const char* at = std::strchr(kPunctuation, byte)) {
      return Extended(kPunctuationScans[at - kPunctuation]);
    }
  }
  return std::nullopt;
}

std::optional<KeyPress> LinuxConsoleFunctionKey(char final_byte) {
  // The finals 'A' to 'E' stand for F1 to F5, so 'C' gives 3. In CursorKey the same letters would
  // be cursor keys, which is why this form has its own function.
  if (final_byte >= 'A' && final_byte <= 'E') {
    return FunctionKey(final_byte - 'A' + 1, Modifier::kNone);
  }
  return std::nullopt;
}

}  // namespace pw::key_sequences
