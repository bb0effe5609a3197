#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "records/records.h"

namespace pw {

// The placement file of the last layout run: one PlacementRecord per
// physical sheet, in sheet order, no header.
inline constexpr std::string_view kPlacementFileName = "BF.lbl";

// Writes the placement file as a layout run goes. The run's records take
// the place of the file's when Close() ends the run: until then, and for
// good when the run does not end (the program killed, a write refused),
// label printing and the sheet view read the last run's placements. Each
// call returns 0 or the DOS error code.
class PlacementFileWriter {
 public:
  // Starts the run's file, empty.
  int Create(std::string_view name = kPlacementFileName);
  int Append(const PlacementRecord& record);
  int Close();

 private:
  AtomicOutputFile file_;
};

// Whole records in the file; a trailing partial record is not counted, and
// a missing or unreadable file holds none. `error`, when given, receives 0
// or the DOS code of the failure.
int CountPlacementRecords(std::string_view name = kPlacementFileName, int* error = nullptr);

// Reads record n (counted from 1). A record past the end is a read error
// (100). `record` changes only on success.
int ReadPlacementRecord(std::string_view name, int n, PlacementRecord& record);

}  // namespace pw
