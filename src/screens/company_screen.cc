#include "screens/company_screen.h"

#include "screens/address_fields.h"
#include "screens/entry_screen.h"
#include "screens/settings_question.h"
#include "shell/settings_files.h"
#include "toolkit/display/message_box.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 2;

struct CompanyField {
  int body_line;
  int image_column;  // 0-based within the window
  int width;
};
const CompanyField kFields[kAddressFields] = {
    {1, 12, 33}, {3, 12, 33}, {4, 12, 33}, {6, 12, 25}, {6, 43, 2}, {8, 12, 5}, {8, 31, 14},
};

class CompanyForm : public EntryForm {
 public:
  CompanyForm(CompanyInfo& company, const Field_Context_Record& defaults, int left)
      : company_(company), defaults_(defaults), left_(left) {}

  int FieldCount() const override { return kAddressFields; }
  FieldPlace Place(int field) const override { return CompanyFieldPlace(field, left_); }
  const Field_Context_Record& Defaults() const override { return defaults_; }
  void RunField(int field) override { RunAddressField(company_, field); }

 private:
  CompanyInfo& company_;
  const Field_Context_Record& defaults_;
  int left_;
};

Field_Context_Record& DefaultContext() {
  static Field_Context_Record defaults = [] {
    Field_Context_Record d;
    d.Prompt = "Enter the Name/Address of Your Company";
    d.Pad_Char = 'N';
    d.Alt_Color = 0x1E;
    d.Empty_Allowed = true;
    d.Bound_Mode = 0;
    return d;
  }();
  return defaults;
}

}  // namespace

FieldPlace CompanyFieldPlace(int field, int left) {
  const CompanyField& f = kFields[field - 1];
  return {f.body_line, left + f.image_column, f.width};
}

bool EditCompanyInfo(CompanyInfo& company, std::int16_t& current_field, int top, int left) {
  Field_Context_Record& defaults = DefaultContext();
  defaults.Show_Color = PaletteColour(74);
  defaults.Edit_Color = PaletteColour(73);
  const EntryWindow window{.image_file = "Scompany.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 48,
                           .height = 8,
                           .header_lines = kHeaderLines,
                           .footer_lines = 2,
                           .shadow = true,
                           .status_normal = PaletteColour(77),
                           .status_highlight = PaletteColour(78)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  CompanyForm form(company, defaults, left);
  PleaseWait();
  DrawFieldsIntoForm(form);
  screen.Show();
  const bool changed = RunEntryFormLoop(form, current_field);
  if (changed) {
    AskToSaveSettings(
        kCompanyInfoSaveName, [&] { return SaveCompanyInfo(company); },
        [&] { LoadCompanyInfo(company); });
  }
  return changed;
}

}  // namespace pw
