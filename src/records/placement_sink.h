#pragma once

#include "records/records.h"

namespace pw {

// Where a layout run records every physical sheet (the program writes BF.lbl).
// Results are 0 on success or an error code; the run does not act on them.
class PlacementSink {
 public:
  virtual ~PlacementSink() = default;
  virtual int Create() = 0;
  virtual int Append(const PlacementRecord& record) = 0;
  virtual int Close() = 0;
};

}  // namespace pw
