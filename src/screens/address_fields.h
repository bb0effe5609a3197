#pragma once

#include <array>
#include <string>

#include "screens/entry_form_loop.h"
#include "screens/field_values.h"
#include "records/records.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/masked_edit.h"

namespace pw {

inline constexpr int kAddressFields = 7;

// Where address field 1..7 lies, its column counted from that of the name
// lines, which is first_column.
inline FieldPlace AddressFieldPlace(int field, int first_column) {
  constexpr std::array<FieldPlace, kAddressFields> kPlaces{{
      {1, 0, 33}, {3, 0, 33}, {4, 0, 33}, {6, 0, 25}, {6, 31, 2}, {8, 0, 5}, {8, 19, 14},
  }};
  FieldPlace place = kPlaces[static_cast<std::size_t>(field - 1)];
  place.column += first_column;
  return place;
}

// The name and address fields that the customer and the company screens
// share: three name lines, city, state, ZIP code and telephone number.
template <std::size_t N>
void RunAddressField(AddressRecord<N>& r, int field) {
  using Text = const std::string&;
  switch (field) {
    case 1:
      EditAnyText(r.Name1(), 33, [&](Text v) { r.SetName1(v); });
      break;
    case 2:
      EditAnyText(r.Name2(), 33, [&](Text v) { r.SetName2(v); });
      break;
    case 3:
      EditAnyText(r.Name3(), 33, [&](Text v) { r.SetName3(v); });
      break;
    case 4:
      EditAnyText(r.City(), 25, [&](Text v) { r.SetCity(v); });
      break;
    case 5:
      EditFieldValue(r.State(), Edit_State, [&](Text v) { r.SetState(v); });
      break;
    case 6:
      EditFieldValue(r.Zip(), Edit_Zip, [&](Text v) { r.SetZip(v); });
      break;
    default:
      EditFieldValue(r.Phone(), Edit_Phone, [&](Text v) { r.SetPhone(v); });
      break;
  }
}

}  // namespace pw
