#pragma once

#include <string>

#include "shell/records.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/masked_edit.h"

namespace pw {

inline constexpr int kAddressFields = 7;

// A text mask of width characters of any kind, in the compact form.
inline std::string AnyTextMask(int width) { return {char{31}, static_cast<char>(width), char{0}}; }

// Runs the editor of a string field; an edit that changed it is written
// back through set.
template <class Editor, class Set>
void EditStringValue(std::string value, Editor edit, Set set) {
  edit(value);
  if (Tk().Field_Mode == 0 && Field_Changed) set(value);
}

// The name and address fields that the customer and the company screens
// share: three name lines, city, state, ZIP code and telephone number.
template <std::size_t N>
void RunAddressField(AddressRecord<N>& r, int field) {
  const auto text = [](int width) {
    return [width](std::string& v) {
      Field_Context.Mask = AnyTextMask(width);
      Edit_Text(v);
    };
  };
  switch (field) {
    case 1: EditStringValue(r.Name1(), text(33), [&](const std::string& v) { r.SetName1(v); }); break;
    case 2: EditStringValue(r.Name2(), text(33), [&](const std::string& v) { r.SetName2(v); }); break;
    case 3: EditStringValue(r.Name3(), text(33), [&](const std::string& v) { r.SetName3(v); }); break;
    case 4: EditStringValue(r.City(), text(25), [&](const std::string& v) { r.SetCity(v); }); break;
    case 5: EditStringValue(r.State(), Edit_State, [&](const std::string& v) { r.SetState(v); }); break;
    case 6: EditStringValue(r.Zip(), Edit_Zip, [&](const std::string& v) { r.SetZip(v); }); break;
    default: EditStringValue(r.Phone(), Edit_Phone, [&](const std::string& v) { r.SetPhone(v); }); break;
  }
}

}  // namespace pw
