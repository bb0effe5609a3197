#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace pw {

// The description of the field being edited. A screen keeps a default copy of
// its own and copies it whole into the global one before it sets up a field.
struct Field_Context_Record {
  std::string Prompt;  // "N": clear the status line; empty: the editor's own
  std::string Mask;
  char Pad_Char = 'N';  // "N": text parts are not filled out
  std::uint8_t Show_Color = 0x07;
  std::uint8_t Edit_Color = 0x70;
  std::uint8_t Alt_Color = 0x07;
  bool Empty_Allowed = true;
  int Row = 1;
  int Col = 1;
  int Width = 0;
  int Decimals = 0;
  std::uint8_t Bound_Mode = 0;  // 0 none, 1 lower, 2 upper, 3 both
  bool Exit_At_End = false;
  bool Space_Exits = false;
  std::uint8_t Justify = 0;  // 0 keep, 1 left, 2 right, 3 centre
  bool Upper_Case = false;
  double Lower_Bound = 0;
  double Upper_Bound = 0;

  friend bool operator==(const Field_Context_Record&, const Field_Context_Record&) = default;
};

extern Field_Context_Record Field_Context;

// The field display mode, Field_Mode (0 edit; 1 show in Show_Color; 2 show in
// Alt_Color; 3 clear the field's area), is kept in the display toolkit's
// state, Tk().Field_Mode, because writing plain text depends on it.
extern bool Field_Changed;

// Line editor state that outlives one edit.
extern bool Insert_Mode;
extern bool Resume_Cursor;
extern int Saved_Cursor;
extern bool Refeed_Key;

// 0: the bottom line shows the field prompt; 1..4: that function-key legend.
extern std::uint8_t Bottom_Line_Index;
extern bool Legend_Cycling_Allowed;

constexpr int _Max_Number_of_Subfields = 5;
// Entry i lets part i be left wholly blank (never partly) although its code
// does not allow a blank; the phone editor uses it for the area code.
extern std::array<bool, _Max_Number_of_Subfields + 1> Blank_Part_Allowed;  // [1..5]

// Choice fields: automatic pop-up menus for the whole run (Alt-M toggles),
// and per-call settings that Reset_Pop_Up puts back after every choice field.
constexpr int Max_Pop_Up_Entries = 44;
extern bool Automatic_Menus;
extern std::string Hot_Key_Letters;  // the i-th letter selects choice i
extern std::uint8_t Hot_Key_Mode;    // list menu hot letters: 0 none, 1 first capital

using Char_Set = std::bitset<256>;

// Puts every global of the entry layer back to its start-up value.
void Reset_Entry_Globals();

}  // namespace pw
