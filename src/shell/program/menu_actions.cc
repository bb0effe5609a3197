#include "shell/program/menu_actions.h"

#include "shell/program/job_commands.h"
#include "shell/program/label_commands.h"
#include "shell/program/layout_commands.h"

namespace pw {
namespace {

// Main menu item numbers.
enum Item : int {
  kRetrieve = 3,
  kSave = 4,
  kErase = 5,
  kScreenOutput = 13,
  kPrinterOutput = 14,
  kAllLabels = 17,
  kOneSheetLabels = 19,
  kLabelsToEnd = 20,
};

}  // namespace

MenuDispatch BuildMenuDispatch(ProgramServices& services) {
  MenuDispatch d;
  d[kRetrieve] = [](Session& s) { RetrieveJob(s); };
  // A save clears the change flags itself, and only once the file is written.
  d[kSave] = [](Session& s) { SaveJob(s); };
  d[kErase] = [](Session& s) { EraseJob(s); };
  d[kScreenOutput] = [&services](Session& s) { RunScreenLayout(s, services); };
  d[kPrinterOutput] = [&services](Session& s) { RunPrinterLayout(s, services); };
  d[kAllLabels] = [&services](Session& s) { PrintAllLabels(s, services); };
  d[kOneSheetLabels] = [&services](Session& s) { PrintLabelsForOneSheet(s, services); };
  d[kLabelsToEnd] = [&services](Session& s) { PrintLabelsFromSheetToEnd(s, services); };
  return d;
}

}  // namespace pw
