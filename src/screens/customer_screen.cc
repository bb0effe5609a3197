/*
 * Edits the customer's address and the job's name and dates in one window. CustomerForm splits its
 * ten fields in two: the first group goes to the shared address code for both place and editing,
 * while fields 8 to 10 have their own table and editors. Edited values land in the caller's record
 * as each field is left, and EditCustomerInfo only reports whether there was a change.
 */
#include "screens/customer_screen.h"

#include "screens/address_fields.h"
#include "screens/entry_screen.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 2;
constexpr int kAddressColumn = 13;  // of the name lines, within the window
constexpr const char* kNamePrompt = "Enter the Name/Address of your customer's company";

// Fields 1..7 are the address fields.
const char* const kPrompts[kCustomerFields] = {
    kNamePrompt,
    kNamePrompt,
    kNamePrompt,
    kNamePrompt,
    "Only valid two character state codes are accepted",
    "Enter the Name/Address of Your Customer",
    "Enter your customer's telephone number",
    "Enter a descriptive name for this job",
    "Enter the date that this job is due to the customer",
    "Enter the date payment is due from your customer for this job",
};

// Fields 8..10, their columns counted within the window.
const FieldPlace kJobFieldPlaces[kCustomerFields - kAddressFields] = {
    {12, 22, 15},
    {14, 26, 8},
    {16, 26, 8},
};

Field_Context_Record CustomerDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Prompt = "Enter the Name/Address of Your Customer";
  return d;
}

class CustomerForm : public FixedEntryForm {
 public:
  CustomerForm(CustomerInfo& customer, int left)
      : FixedEntryForm(kCustomerFields, CustomerDefaults()), customer_(customer), left_(left) {}

  FieldPlace Place(int field) const override { return CustomerFieldPlace(field, left_); }

  void RunField(int field) override {
    // The form loop has just copied the defaults into the context, so the field's own prompt has
    // to be set here, before its editor runs. Fields count from 1 and the table from 0: field 8
    // takes kPrompts[7], the job name's prompt.
    Entry().Field_Context.Prompt = kPrompts[field - 1];
    CustomerInfo& c = customer_;
    switch (field) {
      case 8:
        // The 15 here matches the width given for field 8 in kJobFieldPlaces; change both
        // together.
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
  int left_;
};

}  // namespace

FieldPlace CustomerFieldPlace(int field, int left) {
  if (field <= kAddressFields) return AddressFieldPlace(field, left + kAddressColumn);
  FieldPlace place = kJobFieldPlaces[field - kAddressFields - 1];
  place.column += left;
  return place;
}

bool EditCustomerInfo(CustomerInfo& customer, std::int16_t& current_field, int top, int left) {
  const EntryWindow window{.image_file = "Scustome.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 50,
                           .height = 16,
                           .header_lines = kHeaderLines,
                           .footer_lines = 2,
                           .shadow = true,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kStatusHighlight)};
  EntryScreen screen(window);
  // Without a fitting picture the record and current_field stay as they were, and EntryScreen has
  // already shown the reason.
  if (!screen.Loaded()) return false;
  CustomerForm form(customer, left);
  return screen.Edit(form, current_field);
}

}  // namespace pw
