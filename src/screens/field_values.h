#pragma once

#include <cstdint>
#include <string>

#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/open_edits.h"

namespace pw {

// Whether the field just run was edited and its editor changed the value;
// only then is the value written back into the record, so that drawing a
// field never touches the record.
inline bool FieldEdited() { return Tk().Field_Mode == 0 && Entry().Field_Changed; }

// A text mask of width characters of any kind, in the compact form.
inline std::string AnyTextMask(int width) { return {char{31}, static_cast<char>(width), char{0}}; }

// Runs a field's editor on a copy of a record's value and writes an edited
// value back through set; at a hang-up, the value Enter would leave.
template <class Value, class Editor, class Set>
void EditFieldValue(Value value, Editor edit, Set set) {
  if (Tk().Field_Mode != 0) {
    edit(value);
    return;
  }
  const Value given = value;
  const OpenEdit open([&] {
    if (!(value == given)) set(value);
  });
  edit(value);
  if (FieldEdited()) set(value);
}

template <class Set>
void EditRealValue(double value, Set set) {
  EditFieldValue(
      value, [](double& v) { Edit_Real(v); }, set);
}

template <class Set>
void EditIntegerValue(std::int16_t value, Set set) {
  EditFieldValue(
      value, [](std::int16_t& v) { Edit_Integer(v); }, set);
}

// A text field of width characters of any kind.
template <class Set>
void EditAnyText(std::string value, int width, Set set) {
  EditFieldValue(
      std::move(value),
      [width](std::string& v) {
        Entry().Field_Context.Mask = AnyTextMask(width);
        Edit_Text(v);
      },
      set);
}

}  // namespace pw
