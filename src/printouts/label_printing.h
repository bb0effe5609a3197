#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "printouts/printout.h"
#include "toolkit/display/message_sink.h"
#include "records/placement_file.h"
#include "records/program_state.h"

namespace pw {

// What label printing shows on the screen besides its message boxes.
class LabelScreen {
 public:
  virtual ~LabelScreen() = default;
  virtual void ClearScreen() = 0;
  // A progress line at the cursor, ended.
  virtual void WriteLine(std::string_view text) = 0;
};

// The notice when there is nothing to label.
inline constexpr std::string_view kNoSheetLayoutsText =
    "There are no sheet layouts to label yet. Run a sheet layout first.";

// The notice when Labl.set holds no usable format.
inline constexpr std::string_view kLabelFormatNotSetUpText =
    "No label format is set up. Enter one under Configuration, Labels.";

// The notice when a sheet layout's placements cannot be read.
std::string SheetLayoutUnreadableText(int sheet, int dos_code);

// Labels of sheet layouts LabelFirstSheet..LabelLastSheet of the session, as
// the main menu's label items print them: asks to go on, to position the
// paper, and whether the printer is ready, then prints the range.
void PrintLabels(Session& session, PrinterPort& printer, MessageSink& messages,
                 LabelScreen& screen, std::string_view placement_file = kPlacementFileName);

// The range and the printing without the questions before them: a last
// sheet of 999 means the end; a last sheet past the end prints only the last
// sheet, after saying so. Stops at a read or printer failure, with a notice.
// Returns the number of sheet layouts whose labels were printed; the caller
// finishes the printout.
int PrintLabelRange(Session& session, Printout& printout, MessageSink& messages,
                    LabelScreen& screen, std::string_view placement_file = kPlacementFileName);

}  // namespace pw
