/*
 * Defines entry settings as variables of the namespace, apart from the state that Entry() returns,
 * and sets them back to their starting values.
 */
#include "toolkit/entry/field_context.h"

namespace pw {

Field_Context_Record Field_Context;
bool Field_Changed = false;
bool Insert_Mode = false;
bool Resume_Cursor = false;
int Saved_Cursor = 1;
bool Refeed_Key = false;
std::uint8_t Bottom_Line_Index = 0;
bool Legend_Cycling_Allowed = true;
std::array<bool, _Max_Number_of_Subfields + 1> Blank_Part_Allowed{};
bool Automatic_Menus = true;
std::string Hot_Key_Letters;
std::uint8_t Hot_Key_Mode = 0;

// Each value here matches an initializer above; change both together or a reset differs from a
// fresh start.
void Reset_Entry_Globals() {
  Field_Context = Field_Context_Record{};
  Field_Changed = false;
  Insert_Mode = false;
  Resume_Cursor = false;
  Saved_Cursor = 1;
  Refeed_Key = false;
  Bottom_Line_Index = 0;
  Legend_Cycling_Allowed = true;
  Blank_Part_Allowed.fill(false);
  Automatic_Menus = true;
  Hot_Key_Letters.clear();
  Hot_Key_Mode = 0;
}

}  // namespace pw
