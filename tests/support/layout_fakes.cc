/*
 * Records what a layout run sends to its placement sink and output, so a test can check it
 * afterwards. The sink calls here return 0.
 */
#include "support/layout_fakes.h"

namespace pw {

int RecordingPlacements::Create() {
  ++creates;
  // The list starts empty again, while the create and close counts carry on.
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

void RecordingOutput::PatternFound(const LayoutContext&, const SheetPattern& sheet) {
  calls.push_back("pattern " + std::to_string(sheet.SheetNo) + " size " + std::to_string(sheet.CurSize) +
                  " extra " + std::to_string(sheet.ExtraSheets));
  patterns.push_back(sheet);
  layouts.push_back(*sheet.BestLayout);
}
void RecordingOutput::RunDone(const LayoutContext&, const RunSummary& s) {
  calls.push_back("summary " + std::to_string(s.SheetNo));
  summary = s;
}

}  // namespace pw
