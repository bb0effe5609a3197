#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pw {

// The description of the field being edited. A screen keeps a default copy of
// its own and copies it whole into the toolkit's before it sets up a field.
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

constexpr int _Max_Number_of_Subfields = 5;

// What the data-entry layer keeps between calls. It is part of the toolkit's
// one state, so that resetting the toolkit resets it too.
struct EntryState {
  Field_Context_Record Field_Context;

  // The field display mode, Field_Mode (0 edit; 1 show in Show_Color; 2 show
  // in Alt_Color; 3 clear the field's area), is kept with the display state,
  // because writing plain text depends on it.
  bool Field_Changed = false;

  // Line editor state that outlives one edit.
  bool Insert_Mode = false;
  bool Resume_Cursor = false;
  int Saved_Cursor = 1;
  bool Refeed_Key = false;

  // 0: the bottom line shows the field prompt; 1..4: that function-key legend.
  std::uint8_t Bottom_Line_Index = 0;
  bool Legend_Cycling_Allowed = true;

  // Entry i lets part i be left wholly blank (never partly) although its code
  // does not allow a blank; the phone editor uses it for the area code.
  std::array<bool, _Max_Number_of_Subfields + 1> Blank_Part_Allowed{};  // [1..5]

  // Choice fields: automatic pop-up menus for the whole run (Alt-M toggles),
  // and per-call settings that Reset_Pop_Up puts back after every choice field.
  bool Automatic_Menus = true;
  std::string Hot_Key_Letters;    // the i-th letter selects choice i
  std::uint8_t Hot_Key_Mode = 0;  // list menu hot letters: 0 none, 1 first capital
};

}  // namespace pw
