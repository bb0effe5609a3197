#pragma once

#include "records/program_state.h"

namespace pw::test {

// Four sheets, each cut with the same pattern of one 40 x 40 door from 48 x
// 48 stock, printed with cover and summary; labels one across.
inline void FourDoorSheetsJob(Session& s) {
  s.job.SetSheetLength(1, 48);
  s.job.SetSheetHeight(1, 48);
  s.job.SetSheetQuantity(1, 10);
  s.job.SetPieceDescription(1, "Door");
  s.job.SetPieceLength(1, 40);
  s.job.SetPieceHeight(1, 40);
  s.job.SetPieceQuantity(1, 4);
  s.operation.SetPrintCoverReport(true);
  s.operation.SetPrintSummary(true);
  s.operation.SetSizeVariation(1);
  s.operation.SetIterations(1);
  s.operation.SetEfficiencyTarget(90);
  s.label_setup.SetLabelsAcross(1);
  s.label_setup.SetLabelHeight(5);
  s.label_setup.SetCharsPerLine(30);
}

}  // namespace pw::test
