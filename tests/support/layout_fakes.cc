#include "support/layout_fakes.h"

namespace pw {

int RecordingPlacements::Create() {
  ++creates;
  records.clear();
  return 0;
}
int RecordingPlacements::Append(const PlacementRecord& record) {
  records.push_back(record);
  return 0;
}
int RecordingPlacements::Close() {
  ++closes;
  return 0;
}

void RecordingOutput::SheetHeading(const LayoutContext&, const SheetPattern& sheet) {
  calls.push_back("heading " + std::to_string(sheet.SheetNo) + " size " + std::to_string(sheet.CurSize));
}
void RecordingOutput::RepeatLine(const LayoutContext&, const SheetPattern& sheet) {
  calls.push_back("repeat " + std::to_string(sheet.SheetNo) + " extra " + std::to_string(sheet.ExtraSheets));
}
void RecordingOutput::PartList(const LayoutContext&, const SheetPattern& sheet) {
  calls.push_back("parts " + std::to_string(sheet.SheetNo));
  patterns.push_back(sheet);
  layouts.push_back(*sheet.BestLayout);
}
void RecordingOutput::PageNotes(const LayoutContext&) { calls.push_back("notes"); }
void RecordingOutput::PageEnd(const LayoutContext&) { calls.push_back("end"); }
void RecordingOutput::SummaryPage(const LayoutContext&, const RunSummary& s) {
  calls.push_back("summary " + std::to_string(s.SheetNo));
  summary = s;
}

}  // namespace pw
