#pragma once

#include <functional>
#include <string_view>

#include "engine/layout_output.h"
#include "engine/layout_watcher.h"
#include "records/placement_sink.h"

namespace pw {

// The run's only contact with the user: its two notices (shown as error
// notices that wait for Escape) and the pause after each sheet (tones, then a
// key).
class LayoutInteraction {
 public:
  virtual ~LayoutInteraction() = default;
  virtual void Notice(std::string_view text) = 0;
  virtual void WaitAfterSheet() = 0;
};

// Draws the pseudo-random integers of the group building: uniform in 0..11.
// A draw of 0 is drawn again, so a source must not give 0 for ever.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next12() = 0;
};

// Everything a run reaches outside itself.
struct LayoutRunPorts {
  LayoutOutput& output;  // every pattern and the totals; the sink decides what is printed
  PlacementSink& placements;  // one record per physical sheet
  LayoutInteraction& interaction;  // notices and the pause after a sheet
  RandomSource& random;  // seeded by the caller (time of day in the program)
  LayoutWatcher* watcher = nullptr;  // the screen that shows the patterns, if any
  // Asked before each sheet after the first and before each trial after a
  // sheet's first; true ends the run there, pieces left unplaced and no
  // notice given. Only a run made to be compared with another, within a time
  // share, sets it: the program's own runs never stop.
  std::function<bool()> stop = {};
};

}  // namespace pw
