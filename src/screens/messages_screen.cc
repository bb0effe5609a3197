/*
 * Edits the notes and the place where each is printed. Odd fields are texts and even fields are
 * placements, so the note number, the editor and the screen position all follow from the field
 * number. Edits go directly into the caller's message set, and nothing here saves them to disk or
 * undoes them.
 */
#include "screens/messages_screen.h"

#include <string>

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kFirstNoteLine = 6;
constexpr int kTextColumn = 1;
constexpr int kPlacementColumn = 61;
constexpr int kPlacementWidth = 20;
constexpr std::uint8_t kScreenColour = 0x1E;

// The colours are fixed here instead of coming from the palette, as on the other entry screens.
const EntryWindow kWindow{.image_file = "MFGMESS.PIC",
                          .top = 5,
                          .left = 1,
                          .width = 80,
                          .height = 16,
                          .status_normal = 0x07,
                          .status_highlight = 0x0F,
                          .palette_colours = false,
                          .backdrop = kScreenColour};

// Fields 5 and 6 both give 3, as 6 / 2 and as 7 / 2 rounded down.
int NoteOf(int field) { return (field + 1) / 2; }

class MessagesForm : public FixedEntryForm {
 public:
  explicit MessagesForm(MessageSet& messages)
      : FixedEntryForm(kMessagesFields, MakeDefaults()), messages_(messages) {}

  FieldPlace Place(int field) const override { return MessagesFieldPlace(field); }

  void RunField(int field) override {
    const int j = NoteOf(field);
    if (field % 2 == 1) {
      Entry().Field_Context.Width = MessageSet::kNoteLength;
      EditAnyText(messages_.MessageText(j), MessageSet::kNoteLength,
                  [&](const std::string& v) { messages_.SetMessageText(j, v); });
      return;
    }
    // The number stored is the position in this list, so reordering the choices would change what
    // existing notes mean.
    Entry().Field_Context.Mask = "Cover Page\\Layout Pages\\Both";
    EditFieldValue(messages_.MessagePlacement(j), Pop_Up_Choice,
                   [&](std::int16_t v) { messages_.SetMessagePlacement(j, v); });
  }

 private:
  static Field_Context_Record MakeDefaults() {
    Field_Context_Record d;
    d.Prompt = "Enter messages to be printed on the Cover Sheet and/or Sheet Layout pages";
    d.Pad_Char = 'N';
    d.Show_Color = 0x74;
    d.Edit_Color = 0x4F;
    d.Alt_Color = 0x1E;
    d.Empty_Allowed = true;
    d.Width = kPlacementWidth;
    d.Bound_Mode = 0;
    return d;
  }

  MessageSet& messages_;
};

}  // namespace

FieldPlace MessagesFieldPlace(int field) {
  const int line = kFirstNoteLine - 1 + NoteOf(field);
  if (field % 2 == 1) return {line, kTextColumn, MessageSet::kNoteLength};
  return {line, kPlacementColumn, kPlacementWidth};
}

bool EditMessages(MessageSet& messages, std::int16_t& current_field) {
  EntryScreen screen(kWindow);
  // Without its picture the screen returns before the form exists, leaving the messages untouched.
  if (!screen.Loaded()) return false;
  MessagesForm form(messages);
  return screen.Edit(form, current_field);
}

}  // namespace pw
