/*
 * Edits the user's own company record in a shadowed window. EditCompanyInfo describes the window
 * and lets EntryScreen load its picture and keep the old screen; CompanyForm then places the
 * address fields and hands each to the shared address editor, which works on the caller's record.
 * Only a changed record leads on to the save question.
 */
#include "screens/company_screen.h"

#include "screens/address_fields.h"
#include "screens/entry_screen.h"
#include "screens/settings_question.h"
#include "records/settings_files.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 2;
constexpr int kAddressColumn = 12;  // of the name lines, within the window

Field_Context_Record CompanyDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Prompt = "Enter the Name/Address of Your Company";
  return d;
}

class CompanyForm : public FixedEntryForm {
 public:
  CompanyForm(CompanyInfo& company, int left)
      : FixedEntryForm(kAddressFields, CompanyDefaults()), company_(company), left_(left) {}

  FieldPlace Place(int field) const override { return CompanyFieldPlace(field, left_); }
  void RunField(int field) override { RunAddressField(company_, field); }

 private:
  CompanyInfo& company_;
  int left_;
};

}  // namespace

FieldPlace CompanyFieldPlace(int field, int left) {
  return AddressFieldPlace(field, left + kAddressColumn);
}

bool EditCompanyInfo(CompanyInfo& company, std::int16_t& current_field, int top, int left) {
  // EntryWindow counts top from the first body line, so the header lines are added: with top 7 the
  // header takes rows 7 and 8 and the body starts on row 9.
  const EntryWindow window{.image_file = "Scompany.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 48,
                           .height = 8,
                           .header_lines = kHeaderLines,
                           .footer_lines = 2,
                           .shadow = true,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kStatusHighlight)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  CompanyForm form(company, left);
  const bool changed = screen.Edit(form, current_field);
  if (changed) {
    // The record already holds the new values here. Declining reads the file back over them, yet
    // the function still returns true, because a field was edited.
    AskToSaveSettings(
        kCompanyInfoSaveName, [&] { return SaveCompanyInfo(company); },
        [&] { LoadCompanyInfo(company); });
  }
  return changed;
}

}  // namespace pw
