/*
 * Ties main menu items to the commands and screens they start. BuildMenuDispatch fills a table
 * indexed by item number with lambdas; they get the session at the call, while services are
 * captured by reference and have to outlive the table. Entry screens go through FromFirstField,
 * and for the job's own data the result goes into the matching change flag.
 */
#include "shell/program/menu_actions.h"

#include <cstdint>

#include "screens/company_screen.h"
#include "screens/customer_screen.h"
#include "screens/help_pages.h"
#include "screens/label_setup_screen.h"
#include "screens/messages_screen.h"
#include "screens/operation_screen.h"
#include "screens/part_sizes_screen.h"
#include "shell/program/job_commands.h"
#include "shell/program/label_commands.h"
#include "shell/program/layout_commands.h"

namespace pw {
namespace {

// Main menu item numbers.
enum Item : int {
  // These have to match the item numbers of the menu; a number absent here, such as 7 or 12, gets
  // no action from BuildMenuDispatch.
  kRetrieve = 3,
  kSave = 4,
  kErase = 5,
  kFileHelp = 6,
  kPartSizes = 8,
  kPartSizesHelp = 9,
  kCustomer = 10,
  kMessages = 11,
  kScreenOutput = 13,
  kPrinterOutput = 14,
  kViewLayouts = 15,
  kLayoutHelp = 16,
  kAllLabels = 18,
  kOneSheetLabels = 20,
  kLabelsToEnd = 21,
  kOperation = 23,
  kCompany = 24,
  kLabelSetup = 25,
  kGeneralHelp = 27,
  kSupport = 29,
  kImprovements = 30,
  kRegistration = 31,
  kOrderForm = 32,
};

// Every entry screen starts on its first field.
template <typename Screen>
bool FromFirstField(Screen&& edit) {
  // Whatever field number the screen leaves here is dropped on return.
  std::int16_t field = 1;
  return edit(field);
}

}  // namespace

MenuDispatch BuildMenuDispatch(ProgramServices& services) {
  // Refers to the services' own sink, not to a local object, so the lambdas capturing it can still
  // use it after this function returns.
  MessageSink& messages = services.messages;
  MenuDispatch d;
  d[kRetrieve] = [](Session& s) { RetrieveJob(s); };
  // A save clears the change flags itself, and only once the file is written.
  d[kSave] = [](Session& s) { SaveJob(s); };
  d[kErase] = [](Session& s) { EraseJob(s); };
  d[kFileHelp] = [&messages](Session&) { ShowFileHelp(messages); };

  d[kPartSizes] = [](Session& s) {
    s.PartSizesChanged = FromFirstField([&](std::int16_t& f) { return EditPartSizes(s.job, f); });
  };
  d[kPartSizesHelp] = [&messages](Session&) { ShowPartSizesHelp(messages); };
  d[kCustomer] = [](Session& s) {
    s.CustomerChanged =
        FromFirstField([&](std::int16_t& f) { return EditCustomerInfo(s.customer, f); });
  };
  d[kMessages] = [](Session& s) {
    s.MessagesChanged = FromFirstField([&](std::int16_t& f) { return EditMessages(s.messages, f); });
  };

  // The screen run clears PrintToPrinter before it checks the job, so the flag drops even when the
  // input is refused.
  d[kScreenOutput] = [&services](Session& s) { RunScreenLayout(s, services); };
  d[kPrinterOutput] = [&services](Session& s) { RunPrinterLayout(s, services); };
  d[kViewLayouts] = [&services](Session& s) { ViewLayouts(s, services); };
  d[kLayoutHelp] = [&messages](Session&) { ShowLayoutHelp(messages); };

  d[kAllLabels] = [&services](Session& s) { PrintAllLabels(s, services); };
  d[kOneSheetLabels] = [&services](Session& s) { PrintLabelsForOneSheet(s, services); };
  d[kLabelsToEnd] = [&services](Session& s) { PrintLabelsFromSheetToEnd(s, services); };

  // The settings screens save their own files; their changes are not the job's.
  d[kOperation] = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditOperationParameters(s.operation, f); });
  };
  d[kCompany] = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditCompanyInfo(s.company, f); });
  };
  d[kLabelSetup] = [&services](Session& s) {
    // Label setup also gets the printer and PrintToPrinter, the flag that a screen layout run
    // clears.
    FromFirstField([&](std::int16_t& f) {
      return EditLabelSetup(s.label_setup, f, services.printer, s.PrintToPrinter);
    });
  };

  d[kGeneralHelp] = [&messages](Session&) { ShowGeneralHelp(messages); };
  d[kSupport] = [&messages](Session&) { ShowSupport(messages); };
  d[kImprovements] = [&messages](Session&) { ShowImprovements(messages); };
  d[kRegistration] = [&messages](Session&) { ShowRegistrationSchedule(messages); };
  // Takes no message sink, so nothing is captured.
  d[kOrderForm] = [](Session&) { ShowOrderForm(); };
  return d;
}

}  // namespace pw
