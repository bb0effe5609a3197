#include "program/menu_actions.h"

#include <cstdint>

#include "screens/company_screen.h"
#include "screens/customer_screen.h"
#include "screens/help_pages.h"
#include "screens/label_setup_screen.h"
#include "screens/messages_screen.h"
#include "screens/operation_screen.h"
#include "screens/part_sizes_screen.h"
#include "program/cut_list_commands.h"
#include "program/job_commands.h"
#include "program/label_commands.h"
#include "program/layout_commands.h"

namespace pw {
namespace {

// Main menu item numbers.
enum Item : int {
  kRetrieve = 3,
  kSave = 4,
  kErase = 5,
  kImportCutList = 6,
  kExportCutList = 7,
  kFileHelp = 8,
  kPartSizes = 10,
  kPartSizesHelp = 11,
  kCustomer = 12,
  kMessages = 13,
  kScreenOutput = 15,
  kPrinterOutput = 16,
  kLayoutHelp = 17,
  kAllLabels = 19,
  kOneSheetLabels = 21,
  kLabelsToEnd = 22,
  kOperation = 24,
  kCompany = 25,
  kLabelSetup = 26,
  kGeneralHelp = 28,
  kSupport = 30,
  kImprovements = 31,
  kRegistration = 32,
  kOrderForm = 33,
};

// Every entry screen starts on its first field.
template <typename Screen>
bool FromFirstField(Screen&& edit) {
  std::int16_t field = 1;
  return edit(field);
}

}  // namespace

MenuDispatch BuildMenuDispatch(ProgramServices& services) {
  MessageSink& messages = services.messages;
  MenuDispatch d;
  d[kRetrieve] = [](Session& s) { RetrieveJob(s); };
  // A save clears the change flags itself, and only once the file is written.
  d[kSave] = [](Session& s) { SaveJob(s); };
  d[kErase] = [](Session& s) { EraseJob(s); };
  d[kImportCutList] = [](Session& s) { ImportCutListFile(s); };
  d[kExportCutList] = [](Session& s) { ExportCutListFile(s); };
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

  d[kScreenOutput] = [&services](Session& s) { RunScreenLayout(s, services); };
  d[kPrinterOutput] = [&services](Session& s) { RunPrinterLayout(s, services); };
  d[kLayoutHelp] = [&messages](Session&) { ShowLayoutHelp(messages); };

  d[kAllLabels] = [&services](Session& s) { PrintAllLabels(s, services); };
  d[kOneSheetLabels] = [&services](Session& s) { PrintLabelsForOneSheet(s, services); };
  d[kLabelsToEnd] = [&services](Session& s) { PrintLabelsFromSheetToEnd(s, services); };

  // The settings screens save their own files; their changes are not the job's.
  d[kOperation] = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditOperationParameters(s.operation, s.search, f); });
  };
  d[kCompany] = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditCompanyInfo(s.company, f); });
  };
  d[kLabelSetup] = [&services](Session& s) {
    FromFirstField([&](std::int16_t& f) {
      return EditLabelSetup(s.label_setup, f, services.printer, s.PrintToPrinter);
    });
  };

  d[kGeneralHelp] = [&messages](Session&) { ShowGeneralHelp(messages); };
  d[kSupport] = [&messages](Session&) { ShowSupport(messages); };
  d[kImprovements] = [&messages](Session&) { ShowImprovements(messages); };
  d[kRegistration] = [&messages](Session&) { ShowRegistrationSchedule(messages); };
  d[kOrderForm] = [](Session&) { ShowOrderForm(); };
  return d;
}

}  // namespace pw
