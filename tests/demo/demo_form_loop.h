#pragma once

#include <functional>
#include <span>
#include <string>

#include "toolkit/entry/field_context.h"

namespace pw::demo {

// One field of a form: where it lies in the form window and how it is edited.
struct FormField {
  int body_line = 1;
  int image_column = 0;  // 0-based within the window
  int width = 1;
  std::string prompt;          // empty: the editor's own
  std::function<void()> edit;  // sets up what the field needs and runs its editor
};

// Draws every field in display mode into the form buffer of the current form
// window, so the first drawing of the window shows the values.
void DrawFieldsIntoForm(std::span<const FormField> fields, const Field_Context_Record& defaults);

// Edits the fields one by one from current_field on, the way every entry
// screen goes through its fields: the command an editor ends with decides
// the next field (after the last comes the first, before the first the
// last); Abort, Exit and a hot command leave. Each edited field is kept in
// the form buffer. Returns whether any edit changed a value; current_field
// is left on the field last edited.
bool RunFormLoop(std::span<const FormField> fields, const Field_Context_Record& defaults,
                 int& current_field);

}  // namespace pw::demo
