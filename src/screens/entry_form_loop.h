#pragma once

#include <cstdint>

#include "toolkit/entry/field_context.h"

namespace pw {

// Where a field of an entry screen lies: its body line in the form window
// and the screen column of its first cell.
struct FieldPlace {
  int body_line = 1;
  int column = 1;
  int width = 1;
};

// The fields of one entry screen, as the entry form loop drives them.
class EntryForm {
 public:
  virtual ~EntryForm() = default;

  virtual int FieldCount() const = 0;
  virtual FieldPlace Place(int field) const = 0;
  // The screen's default field context, copied whole before every field.
  virtual const Field_Context_Record& Defaults() const = 0;
  // Sets what the field's table row gives (prompt, mask, width, bounds) and
  // runs its editor in the current Field_Mode, writing an edited value back
  // into the record.
  virtual void RunField(int field) = 0;
  // The body line the form window shows first; forms taller than their
  // window scroll it to keep the field being edited in view.
  virtual int FirstShownLine() const { return 1; }

  // Called before field is edited.
  virtual void BeforeEdit(int /*field*/) {}
  // Called after field was edited, with Field_Changed as the editor left it;
  // may move to another field and change the command the loop goes on with.
  virtual void AfterEdit(int& /*field*/) {}
};

// An entry form of a fixed number of fields that all start from one field
// context; the screen states where its fields lie and how each is edited.
class FixedEntryForm : public EntryForm {
 public:
  FixedEntryForm(int field_count, const Field_Context_Record& defaults)
      : field_count_(field_count), defaults_(defaults) {}

  int FieldCount() const override { return field_count_; }
  const Field_Context_Record& Defaults() const override { return defaults_; }

 private:
  int field_count_;
  Field_Context_Record defaults_;
};

// The field context an entry screen's fields start from unless the screen
// says otherwise: the palette's show and edit colours, yellow on blue as the
// alternate colour, empty values allowed and no bounds.
Field_Context_Record EntryFieldDefaults();

// Draws every field in display mode into the form buffer.
void DrawFieldsIntoForm(EntryForm& form);

// Edits the fields one by one from current_field on: next field after the
// last is the first and previous field before the first is the last; Abort,
// Exit and a hot command leave. Every edited field is kept in the form
// buffer. Returns whether any edit changed a value; current_field is left on
// the field last edited.
bool RunEntryFormLoop(EntryForm& form, std::int16_t& current_field);

}  // namespace pw
