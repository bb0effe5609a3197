#include "program/menu_actions.h"

#include <cstdint>
#include <string_view>
#include <tuple>

#include "screens/all_part_sizes_screen.h"
#include "screens/company_screen.h"
#include "screens/customer_screen.h"
#include "screens/help_pages.h"
#include "screens/label_setup_screen.h"
#include "screens/messages_screen.h"
#include "screens/operation_screen.h"
#include "screens/part_sizes_screen.h"
#include "screens/program_settings_screen.h"
#include "program/cut_list_commands.h"
#include "screens/stock_sheets_screen.h"
#include "program/job_commands.h"
#include "program/label_commands.h"
#include "program/layout_commands.h"
#include "program/main_menu.h"
#include "toolkit/entry/open_edits.h"

namespace pw {
namespace {

// Every entry screen starts on its first field.
template <typename Screen>
bool FromFirstField(Screen&& edit) {
  // A new variable for each opening, passed by reference so that the screen can move it; the last
  // position is not kept.
  std::int16_t field = 1;
  return edit(field);
}

// A job screen's visit to the job's `records`. Should the program be ended
// from outside while it is open, the save takes what the screen holds: the
// visit has changed the job when the records (the field being typed in
// them, as Enter would leave it) differ from those it began with.
template <typename Screen, typename Changed, typename... Records>
bool VisitJobScreen(Screen&& edit, Changed mark_changed, Records&... records) {
  const std::tuple<Records...> before(records...);
  const OpenEdit open([&] {
    if (!(std::tie(records...) == before)) mark_changed();
  });
  return FromFirstField(edit);
}

// A visit to the part sizes screen of menu item `screen`: one without
// changes clears what an earlier visit to the same screen changed, never a
// change this screen did not see made (another screen's, an import's).
void NotePartSizesVisit(Session& s, int screen, bool changed) {
  if (s.PartSizesChanged && s.PartSizesScreen != screen) s.PartSizesChangedElsewhere = true;
  s.PartSizesChanged = changed;
  s.PartSizesScreen = screen;
}

}  // namespace

MenuDispatch BuildMenuDispatch(ProgramServices& services) {
  MessageSink& messages = services.messages;
  MenuDispatch d;
  auto item = [&d](std::string_view parent, std::string_view caption) -> MenuAction& {
    return d[MainMenuItemNumber(parent, caption)];
  };
  item("File", "Retreive") = [](Session& s) { RetrieveJob(s); };
  // A save clears the change flags itself, and only once the file is written.
  item("File", "Save") = [](Session& s) { SaveJob(s); };
  item("File", "Erase") = [](Session& s) { EraseJob(s); };
  item("File", "Import Cut List") = [](Session& s) { ImportCutListFile(s); };
  item("File", "Export Cut List") = [](Session& s) { ExportCutListFile(s); };
  item("File", "Help") = [&messages](Session&) { ShowFileHelp(messages); };

  // Both table screens edit the job as the part sizes screen does.
  const auto part_sizes_screen = [&item](std::string_view caption, auto edit) {
    const int screen = MainMenuItemNumber("Part Sizes", caption);
    item("Part Sizes", caption) = [screen, edit](Session& s) {
      // Grain and Edges, opened from a part sizes screen, edits the details.
      const bool changed =
          VisitJobScreen([&](std::int16_t& f) { return edit(s, s.job, f); },
                         [&] { NotePartSizesVisit(s, screen, true); }, s.job, s.details);
      NotePartSizesVisit(s, screen, changed);
    };
  };
  part_sizes_screen("Enter Part Sizes", [](Session& s, JobData& job, std::int16_t& f) {
    return EditPartSizes(job, f, &s.details);
  });
  part_sizes_screen("All Part Sizes", [](Session& s, JobData& job, std::int16_t& f) {
    return EditAllPartSizes(job, f, &s.details);
  });
  part_sizes_screen("Stock Sheets", [](Session&, JobData& job, std::int16_t& f) {
    return EditStockSheets(job, f);
  });
  item("Part Sizes", "Help") = [&messages](Session&) { ShowPartSizesHelp(messages); };
  item("PANELWISE", "Customer Info") = [](Session& s) {
    s.CustomerChanged =
        VisitJobScreen([&](std::int16_t& f) { return EditCustomerInfo(s.customer, f); },
                       [&] { s.CustomerChanged = true; }, s.customer);
  };
  item("PANELWISE", "Mfg Messages") = [](Session& s) {
    s.MessagesChanged = VisitJobScreen([&](std::int16_t& f) { return EditMessages(s.messages, f); },
                                       [&] { s.MessagesChanged = true; }, s.messages);
  };

  item("Sheet Layout", "Screen Output") = [&services](Session& s) { RunScreenLayout(s, services); };
  item("Sheet Layout", "Printer & Screen Output") = [&services](Session& s) {
    RunPrinterLayout(s, services);
  };
  item("Sheet Layout", "View Layouts") = [&services](Session& s) { ViewLayouts(s, services); };
  item("Sheet Layout", "Help") = [&messages](Session&) { ShowLayoutHelp(messages); };

  item("Label Printing", "All Labels") = [&services](Session& s) { PrintAllLabels(s, services); };
  item("Partial Label List", "Print Labels for One Sheet") = [&services](Session& s) {
    PrintLabelsForOneSheet(s, services);
  };
  item("Partial Label List", "Labels from Sheet \"X\" to End") = [&services](Session& s) {
    PrintLabelsFromSheetToEnd(s, services);
  };

  // The settings screens save their own files; their changes are not the job's.
  item("Configuration", "Operation") = [](Session& s) {
    FromFirstField([&](std::int16_t& f) {
      return EditOperationParameters(s.operation, s.search, s.settings, f);
    });
  };
  item("Configuration", "Company") = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditCompanyInfo(s.company, f); });
  };
  item("Configuration", "Labels") = [&services](Session& s) {
    FromFirstField([&](std::int16_t& f) {
      return EditLabelSetup(s.label_setup, f, services.printer, s.PrintToPrinter);
    });
  };
  item("Configuration", "Program Settings") = [](Session& s) {
    FromFirstField([&](std::int16_t& f) { return EditProgramSettings(s.settings, f); });
  };

  item("Help", "General Help") = [&messages](Session&) { ShowGeneralHelp(messages); };
  item("Program Support", "Support") = [&messages](Session&) { ShowSupport(messages); };
  item("Program Support", "Improvements") = [&messages](Session&) { ShowImprovements(messages); };
  item("Program Support", "Registration Schedule") = [&messages](Session&) {
    ShowRegistrationSchedule(messages);
  };
  item("Program Support", "Order/Comment Form") = [](Session&) { ShowOrderForm(); };
  return d;
}

}  // namespace pw
