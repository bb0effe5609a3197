#include "screens/customer_screen.h"

#include "screens/address_fields.h"
#include "screens/entry_screen.h"
#include "toolkit/display/message_box.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 2;
constexpr const char* kNamePrompt = "Enter the Name/Address of your customer's company";

struct CustomerField {
  int body_line;
  int image_column;  // 0-based within the window
  int width;
  const char* prompt;  // nullptr: the screen's default
};
const CustomerField kFields[kCustomerFields] = {
    {1, 13, 33, kNamePrompt},
    {3, 13, 33, kNamePrompt},
    {4, 13, 33, kNamePrompt},
    {6, 13, 25, kNamePrompt},
    {6, 44, 2, "Only valid two character state codes are accepted"},
    {8, 13, 5, "Enter the Name/Address of Your Customer"},
    {8, 32, 14, "Enter your customer's telephone number"},
    {12, 22, 15, "Enter a descriptive name for this job"},
    {14, 26, 8, "Enter the date that this job is due to the customer"},
    {16, 26, 8, "Enter the date payment is due from your customer for this job"},
};

class CustomerForm : public EntryForm {
 public:
  CustomerForm(CustomerInfo& customer, const Field_Context_Record& defaults, int left)
      : customer_(customer), defaults_(defaults), left_(left) {}

  int FieldCount() const override { return kCustomerFields; }
  FieldPlace Place(int field) const override { return CustomerFieldPlace(field, left_); }
  const Field_Context_Record& Defaults() const override { return defaults_; }

  void RunField(int field) override {
    Field_Context.Prompt = kFields[field - 1].prompt;
    CustomerInfo& c = customer_;
    switch (field) {
      case 8:
        EditAnyText(c.JobName(), 15, [&](const std::string& v) { c.SetJobName(v); });
        break;
      case 9:
        EditFieldValue(c.JobDueDate(), Edit_Date,
                       [&](const std::string& v) { c.SetJobDueDate(v); });
        break;
      case 10:
        EditFieldValue(c.PaymentDueDate(), Edit_Date,
                       [&](const std::string& v) { c.SetPaymentDueDate(v); });
        break;
      default:
        RunAddressField(c, field);
        break;
    }
  }

 private:
  CustomerInfo& customer_;
  const Field_Context_Record& defaults_;
  int left_;
};

Field_Context_Record& DefaultContext() {
  static Field_Context_Record defaults = [] {
    Field_Context_Record d;
    d.Prompt = "Enter the Name/Address of Your Customer";
    d.Pad_Char = 'N';
    d.Alt_Color = 0x1E;
    d.Empty_Allowed = true;
    d.Bound_Mode = 0;
    return d;
  }();
  return defaults;
}

}  // namespace

FieldPlace CustomerFieldPlace(int field, int left) {
  const CustomerField& f = kFields[field - 1];
  return {f.body_line, left + f.image_column, f.width};
}

bool EditCustomerInfo(CustomerInfo& customer, std::int16_t& current_field, int top, int left) {
  Field_Context_Record& defaults = DefaultContext();
  defaults.Show_Color = PaletteColour(74);
  defaults.Edit_Color = PaletteColour(73);
  const EntryWindow window{.image_file = "Scustome.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 50,
                           .height = 16,
                           .header_lines = kHeaderLines,
                           .footer_lines = 2,
                           .shadow = true,
                           .status_normal = PaletteColour(77),
                           .status_highlight = PaletteColour(78)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  CustomerForm form(customer, defaults, left);
  PleaseWait();
  DrawFieldsIntoForm(form);
  screen.Show();
  return RunEntryFormLoop(form, current_field);
}

}  // namespace pw
