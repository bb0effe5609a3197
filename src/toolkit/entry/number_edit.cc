#include "toolkit/entry/number_edit.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "numbers/decimal_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/mask.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_text.h"
#include "toolkit/entry/open_edits.h"

namespace pw {
namespace {

struct Type_Limits {
  double smallest;
  double largest;
  double marker;
};

constexpr Type_Limits kLimits[] = {
    {0, 254, 255},
    {0, 65534, 65535},
    {-32768, 32766, 32767},
    {-128, 126, 127},
    {-2147483647.0, 2147483646.0, 2147483647.0},
    {0, 0, 1.0e37},
};
constexpr int kRealType = 5;

// The value as the field shows it, rounded as the printed pages round it so
// that the screen and the paper agree.
std::string Shown_Text(double value, int width) {
  return FormatFixed(value, width, Entry().Field_Context.Decimals);
}

std::string Decimal_Text() {
  return "  Decimal Places: " + std::to_string(Entry().Field_Context.Decimals);
}
std::string Lower_Text() {
  return "  Lower Bound: " + Shown_Text(Entry().Field_Context.Lower_Bound, 15);
}
std::string Upper_Text() {
  return "  Upper Bound: " + Shown_Text(Entry().Field_Context.Upper_Bound, 15);
}

bool IsMarker(double value, int type) {
  return type == kRealType ? Is_Empty_Real(value) : value == kLimits[type].marker;
}

bool EndsNumberEdit(int command) {
  return command == 81 || command == 11 || (command >= 29 && command <= 37) ||
         (command >= 74 && command <= 77) || command == 85 || command == 86;
}

// Reads the typed text into value with every decimal typed: the field shows
// fewer, rounded, but the job keeps the measure the user gave. False, with the
// reason and value kept, when it is no number.
bool Read_Typed(const std::string& text, double& value, std::string& reason) {
  double typed = value;
  bool error = false;
  Parse_Number(text, typed, error);
  if (error) {
    reason = "Out of Range!";
    return false;
  }
  value = typed;
  return true;
}

// Whether a value the user typed may leave the field; false, with the reason,
// when the user must stay in it.
bool Typed_Value_Fits(double& value, int text_width, std::string& reason) {
  const int decimals = Entry().Field_Context.Decimals;
  const std::string shown = Shown_Text(value, text_width);
  bool error = false;
  if (decimals > 0 && shown.find('.') != static_cast<std::size_t>(text_width - decimals - 1)) {
    // More integer digits than the field can show: keep what fits.
    const int keep = text_width - decimals - 1;
    Parse_Number(shown.substr(0, static_cast<std::size_t>(keep > 0 ? keep : 0)), value, error);
    reason = Decimal_Text();
    return false;
  }
  if (Entry().Field_Context.Bound_Mode != 0) reason = Check_Range(value);
  return reason.empty();
}

void Edit_The_Real(double& value, int type, int text_width, bool confirm_abort) {
  const double remembered = value;
  const std::uint8_t saved_mode = Tk().Field_Mode;
  if (Tk().Field_Mode == 0 && Entry().Field_Context.Prompt.empty()) {
    const int bounds = Entry().Field_Context.Bound_Mode;
    if (bounds == 1 || bounds == 3) Entry().Field_Context.Prompt += Lower_Text();
    if (bounds == 2 || bounds == 3) Entry().Field_Context.Prompt += Upper_Text();
    if (Entry().Field_Context.Decimals > 0) Entry().Field_Context.Prompt += Decimal_Text();
  }
  Entry().Field_Context.Justify = 2;
  const std::string blank(80, ' ');
  // Until the user types, value is what the field was given and leaves it
  // exactly so: the shown text is rounded, and a value from a file may lie
  // outside the bounds, which check only what is typed.
  bool value_typed = false;
  std::string shown;  // what this pass shows, and the text being typed over it
  std::string text;
  // At a hang-up: Enter on what the field holds (the masked editor has left
  // it in text), refused as Enter would refuse it.
  const OpenEdit open([&] {
    const bool typed_now = text != shown;
    if (typed_now && text < blank) {
      value = Empty_Marker(type);
    } else {
      double entered = value;
      std::string reason;
      bool fits = !typed_now || Read_Typed(text, entered, reason);
      if (fits && (typed_now || value_typed)) fits = Typed_Value_Fits(entered, text_width, reason);
      value = fits ? entered : remembered;
    }
    Entry().Field_Changed = value != remembered;
  });
  for (bool done = false; !done;) {
    text = IsMarker(value, type) ? std::string() : Shown_Text(value, text_width);
    // A value from a file too wide for the field is not shown cut short
    // (567 as "56"), but as a row of stars until the user types over it.
    if (std::cmp_greater(text.size(), text_width))
      text.assign(static_cast<std::size_t>(text_width), '*');
    shown = text;
    const bool typed = Edit_Masked(text, confirm_abort, true);
    if (Tk().Field_Mode != 0) break;
    const int command = Tk().current_command;
    if (command == 1) {
      // Whatever an earlier pass refused is dropped with the rest.
      value = remembered;
      done = true;
    } else if (EndsNumberEdit(command)) {
      if (typed && text < blank) {
        value = Empty_Marker(type);
        done = true;
        continue;
      }
      std::string reason;
      bool refused = false;
      if (typed) {
        refused = !Read_Typed(text, value, reason);
        if (!refused) value_typed = true;
      }
      if (!refused && value_typed) refused = !Typed_Value_Fits(value, text_width, reason);
      if (refused && command == cmd::kExit) {
        // Esc leaves what may not stay and takes the old value with it, so a
        // value from a file beyond the bounds never traps the user.
        value = remembered;
        refused = false;
      }
      if (refused) {
        Display_Message(MessageKind::kTimedNotice, reason);
      } else {
        Tk().Field_Mode = 1;  // one more pass draws the value in Show_Color
      }
    }
  }
  Entry().Field_Changed = value != remembered;
  Tk().Field_Mode = saved_mode;
}

template <class Integer>
void Store(Integer* target, double value) {
  Normalise_Real(value);
  *target = static_cast<Integer>(std::trunc(value));
}

}  // namespace

double Empty_Marker(int type) { return kLimits[type].marker; }

// A blank real is stored as the 6-byte real nearest 1.0E37, whose fraction
// has 39 bits: near 1.0E37 those reals lie 2^83 apart, so a value is blank
// when it rounds to the same step (ties to even, as the record's conversion).
bool Is_Empty_Real(double value) {
  constexpr double kStep = 0x1p83;
  return std::nearbyint(value / kStep) == std::nearbyint(1.0e37 / kStep);
}

std::string Check_Range(double value) {
  double lower = Entry().Field_Context.Lower_Bound;
  double upper = Entry().Field_Context.Upper_Bound;
  Normalise_Real(value);
  Normalise_Real(lower);
  Normalise_Real(upper);
  const int mode = Entry().Field_Context.Bound_Mode;
  if ((mode == 1 || mode == 3) && value < lower) return "Too Small --> " + Lower_Text();
  if ((mode == 2 || mode == 3) && value > upper) return "Too Large --> " + Upper_Text();
  return std::string();
}

void Edit_Number(Number_Ref number, std::string_view unit, bool confirm_abort) {
  const int type = static_cast<int>(number.index());
  const int code = type == kRealType && Entry().Field_Context.Decimals > 0 ? 7 : 6;
  if (type != kRealType) {
    Entry().Field_Context.Decimals = 0;
    const Type_Limits& limits = kLimits[type];
    const int mode = Entry().Field_Context.Bound_Mode;
    if (limits.smallest > Entry().Field_Context.Lower_Bound || mode == 0 || mode == 2)
      Entry().Field_Context.Lower_Bound = limits.smallest;
    if (limits.largest < Entry().Field_Context.Upper_Bound || mode == 0 || mode == 1)
      Entry().Field_Context.Upper_Bound = limits.largest;
    Entry().Field_Context.Bound_Mode = 3;
  }
  const int width = Entry().Field_Context.Width > 0 ? Entry().Field_Context.Width : 1;
  Entry().Field_Context.Mask = Repeat_Code(code, width);
  int text_width = width;
  if (!unit.empty()) {
    Entry().Field_Context.Mask[0] = unit[0];
    text_width = width - 1;
  }
  double value = std::visit([](auto* n) { return static_cast<double>(*n); }, number);
  const auto store = [&] {
    std::visit(
        [value](auto* n) {
          if constexpr (std::is_same_v<decltype(n), double*>) {
            *n = value;
          } else {
            Store(n, value);
          }
        },
        number);
  };
  if (Tk().Field_Mode != 0) {
    Edit_The_Real(value, type, text_width, confirm_abort);
    return;
  }
  const OpenEdit open(store);
  Edit_The_Real(value, type, text_width, confirm_abort);
  store();
}

void Edit_Integer(std::int16_t& number) {
  Entry().Field_Context.Pad_Char = 'N';
  Edit_Number(&number, "", true);
}

void Edit_Real(double& number) {
  Entry().Field_Context.Pad_Char = 'N';
  Edit_Number(&number, "", true);
}

}  // namespace pw
