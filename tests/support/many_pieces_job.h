#pragma once

#include "records/records.h"

namespace pw::test {

// 48 small sizes that never fill a 97 x 49 sheet exactly, 300 of each:
// a strong search takes its whole time limit, and the placement file of a
// run grows to a megabyte.
inline JobData ManySmallPiecesJob() {
  JobData job;
  job.SetSheetLength(1, 97);
  job.SetSheetHeight(1, 49);
  job.SetSheetQuantity(1, 999);
  job.SetSawKerf(0.125);
  for (int i = 0; i < 48; ++i) {
    job.SetPieceLength(i + 1, 2 * (1 + i % 8) - 0.125);
    job.SetPieceHeight(i + 1, 2 * (1 + i / 8) - 0.125);
    job.SetPieceQuantity(i + 1, 300);
  }
  return job;
}

}  // namespace pw::test
