/*
 * Runs a scrolling table in which each piece size is a row and each of its details a field.
 * EditPieceDetails loads the picture, turns the wanted row into a field number and hands a
 * PieceDetailsForm to the entry loop, which edits a field through RunCell. RunCell picks the
 * editor by column and gives it a setter that writes straight into the caller's details, so no
 * copy is kept to go back to. The job is only read, to draw a row's size beside its fields.
 */
#include "screens/piece_details_screen.h"

#include <algorithm>
#include <string>

#include "numbers/real48_text.h"
#include "screens/all_part_sizes_screen.h"
#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/help_pages.h"
#include "screens/row_table_form.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_messages.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kSizeColumn = 8;
constexpr int kSizeWidth = 16;
// The picture's colour of the row numbers, in which the sizes are shown too.
constexpr std::uint8_t kSizeColourCode = 0x17;

struct DetailColumn {
  TableColumn place;
  const char* prompt;
};

// RunCell relies on this order: the first entry is the Yes/No field, the last the part code, and
// those between follow kPieceEdges shifted by one, so column 3 edits kPieceEdges[2].
const DetailColumn kColumns[kPieceDetailsColumns] = {
    {{26, 3}, "Yes: the piece keeps its direction (grain along its length) and is never turned"},
    {{31, PieceDetails::kBandLength},
     "The band on the first edge along the length (L1); blank for none"},
    {{40, PieceDetails::kBandLength},
     "The band on the second edge along the length (L2); blank for none"},
    {{49, PieceDetails::kBandLength},
     "The band on the first edge along the height (W1); blank for none"},
    {{58, PieceDetails::kBandLength},
     "The band on the second edge along the height (W2); blank for none"},
    {{67, PieceDetails::kPartCodeLength},
     "A part code of up to 12 characters, shown on the drawings"},
};

std::vector<TableColumn> Places() {
  std::vector<TableColumn> places;
  for (const DetailColumn& c : kColumns) places.push_back(c.place);
  return places;
}

void ShowHelp() {
  ToolkitMessages messages;
  ShowAllPartSizesHelp(messages);
}

class PieceDetailsForm : public RowTableForm {
 public:
  PieceDetailsForm(const JobData& job, PieceDetails& details)
      : RowTableForm(PieceDetails::kPieces, Places(), 1, EntryFieldDefaults(), ShowHelp),
        job_(job),
        details_(details) {}

 private:
  void RunCell(int i, int column) override {
    Field_Context_Record& f = Entry().Field_Context;
    f.Prompt = kColumns[column].prompt;
    f.Width = kColumns[column].place.width;
    if (column == 0) {
      // Drawn into the form with the row's first field, so the size scrolls
      // with its row.
      if (Tk().output_mode != 0) ShowSize(i);
      EditFieldValue(
          static_cast<std::uint8_t>(details_.KeepsDirection(i) ? 1 : 0),
          [](std::uint8_t& keeps) { Edit_Yes_No(keeps); },
          [&](std::uint8_t keeps) { details_.SetKeepsDirection(i, keeps != 0); });
      return;
    }
    if (column == kPieceDetailsColumns - 1) {
      EditAnyText(details_.PartCode(i), f.Width,
                  [&](const std::string& v) { details_.SetPartCode(i, v); });
      return;
    }
    const PieceEdge edge = kPieceEdges[static_cast<std::size_t>(column - 1)];
    // Set after both early returns, so only the band columns ask for upper case.
    f.Upper_Case = true;
    EditAnyText(details_.Band(i, edge), f.Width,
                [&](const std::string& v) { details_.SetBand(i, edge, v); });
  }

  void ShowSize(int i) const {
    // One measure above 0 is enough to show the size; a row with neither gets blanks.
    const bool sized = job_.PieceLength(i) > 0 || job_.PieceHeight(i) > 0;
    std::string size =
        sized ? " " + Real48Text(job_.PieceLength(i)) + " x " + Real48Text(job_.PieceHeight(i))
              : "";
    // Pads or cuts to exactly 16 cells, columns 8 to 23: blanks wipe what a longer size left
    // there, and a long text can't run into the first field at column 26.
    size.resize(kSizeWidth, ' ');
    Toolkit& tk = Tk();
    // The attribute is shared toolkit state, so it is put back after the write.
    const std::uint8_t attribute = tk.text_attribute;
    tk.text_attribute = tk.form_window.colour_code_map[kSizeColourCode];
    WritePlainText(0, kSizeColumn, size);
    tk.text_attribute = attribute;
  }

  const JobData& job_;
  PieceDetails& details_;
};

}  // namespace

FieldPlace PieceDetailsFieldPlace(int field) {
  const std::vector<TableColumn> places = Places();
  return TableFieldPlace(places, 1, field);
}

bool EditPieceDetails(const JobData& job, PieceDetails& details, int first_row) {
  EntryScreen screen(PieceTableWindow("DETAILS.PIC"));
  if (!screen.Loaded()) return false;
  PieceDetailsForm form(job, details);
  // The first field of the row: row 3 gives (3 - 1) * 6 + 1 = 13. The clamp keeps a row outside
  // the table from giving a field that does not exist.
  std::int16_t field = static_cast<std::int16_t>(
      (std::clamp(first_row, 1, PieceDetails::kPieces) - 1) * kPieceDetailsColumns + 1);
  return screen.Edit(form, field);
}

}  // namespace pw
