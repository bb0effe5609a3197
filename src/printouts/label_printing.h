#pragma once

#include <string>
#include <string_view>

#include "pdf/label_sheets.h"
#include "pdf/labels_pdf.h"
#include "platform/printer.h"
#include "printouts/pdf_destination.h"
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

// The notice when the label sheet of PDF labels is neither a stock name nor
// measures that fit on the paper.
inline constexpr std::string_view kLabelSheetUnknownText =
    "The label sheet in Program Settings is not one the program knows.";

// The notice when a sheet layout's placements cannot be read.
std::string SheetLayoutUnreadableText(int sheet, int dos_code);

// Where the labels of a range of sheet layouts go: the text printer, or
// sheets of labels as PDF.
class LabelPaper {
 public:
  virtual ~LabelPaper() = default;
  // The labels of one sheet layout. False when the printer stopped taking
  // them (after the notice): the range ends there.
  virtual bool SheetLabels(const Session& session, const PlacementRecord& layout, int sheet_no,
                           const LabelFormat& format) = 0;
};

// The text printer, row by row in the label format.
class PrinterLabelPaper final : public LabelPaper {
 public:
  explicit PrinterLabelPaper(Printout& printout) : printout_(printout) {}
  bool SheetLabels(const Session& session, const PlacementRecord& layout, int sheet_no,
                   const LabelFormat& format) override;

 private:
  Printout& printout_;
};

// Sheets of labels for a page printer.
class PdfLabelPaper final : public LabelPaper {
 public:
  explicit PdfLabelPaper(PdfLabels& labels) : labels_(labels) {}
  bool SheetLabels(const Session& session, const PlacementRecord& layout, int sheet_no,
                   const LabelFormat& format) override;

 private:
  PdfLabels& labels_;
};

// Labels of sheet layouts LabelFirstSheet..LabelLastSheet of the session, as
// the main menu's label items print them: asks to go on, to position the
// paper, and whether the printer is ready, then prints the range.
void PrintLabels(Session& session, PrinterPort& printer, MessageSink& messages, LabelScreen& screen,
                 std::string_view placement_file = kPlacementFileName);

// The same as PDF on `sheet` to `destination`, the questions as they are.
void PrintLabels(Session& session, PdfDestination& destination, const LabelSheet& sheet,
                 MessageSink& messages, LabelScreen& screen,
                 std::string_view placement_file = kPlacementFileName);

// The range and the printing without the questions before them: a last
// sheet of 999 means the end; a last sheet past the end prints only the last
// sheet, after saying so. Stops at a read or printer failure, with a notice.
// Returns the number of sheet layouts whose labels were printed; the caller
// finishes the printout.
int PrintLabelRange(Session& session, LabelPaper& paper, MessageSink& messages, LabelScreen& screen,
                    std::string_view placement_file = kPlacementFileName);

}  // namespace pw
