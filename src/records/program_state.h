#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/piece_details.h"
#include "records/layout_search_choice.h"
#include "records/placement_owner.h"
#include "records/program_settings.h"
#include "records/records.h"

namespace pw {

// The job, the settings and the state of the menu loop: one of each for the
// whole program. Kept in one value so the batch tool and tests can own theirs.
struct Session {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  PieceDetails details;  // kept beside the job file; all zero when it has none
  OperationParameters operation;
  CompanyInfo company;
  LabelSetup label_setup;
  LayoutSearchChoice search;  // read and saved with the operation parameters
  // The program's own settings file as read; the search choice is kept in it.
  ProgramSettings settings;

  std::int16_t MenuChoice = 1;
  bool CustomerChanged = false;
  bool PartSizesChanged = false;
  bool MessagesChanged = false;
  // A change of the part sizes that no visit to a screen may clear, since
  // the screen did not make it: an import, or what another part sizes
  // screen changed. Only a save clears it.
  bool PartSizesChangedElsewhere = false;
  // The main menu item of the part sizes screen whose visit PartSizesChanged
  // tells of; 0 before the first.
  int PartSizesScreen = 0;
  bool PrintToPrinter = false;
  bool FractionalFormat = false;
  std::int16_t LabelFirstSheet = 1;
  std::int16_t LabelLastSheet = 1;
  // The job data file last retrieved or saved; empty for a job never saved.
  std::string JobFileName;
  // The job as it stood when the placement file got the placements it
  // holds, from a layout run or a retrieved job's label file; empty while
  // the file holds none of this session's making (since start-up).
  std::optional<JobData> PlacementsLaidOutFor;
  // A job's own placements that a retrieve could not put in the placement
  // file: still in its label file, made for the job as it was retrieved.
  struct LabelFilePlacements {
    std::string file;
    JobData laid_out_for;
  };
  std::optional<LabelFilePlacements> PlacementsLeftInLabelFile;

  // Labels, the sheet view and a save take the placements on file as this
  // job's only when they were made for a job that lays out alike. Before
  // there is any job (nothing typed, imported or retrieved since start-up)
  // they are the last job's, as an earlier run of the program left them.
  bool PlacementsAreThisJobs() const {
    if (PlacementsLaidOutFor.has_value()) return LaysOutAlike(*PlacementsLaidOutFor, job);
    return NoJobYet();
  }
  // The label file that holds this job's placements while the placement
  // file does not; empty when there is none.
  std::string LabelFileOfThisJob() const {
    if (PlacementsAreThisJobs() || !PlacementsLeftInLabelFile.has_value()) return {};
    if (!LaysOutAlike(PlacementsLeftInLabelFile->laid_out_for, job)) return {};
    return PlacementsLeftInLabelFile->file;
  }
  bool NoJobYet() const { return customer.IsClear() && job.IsClear() && messages.IsClear(); }

  bool PartSizesUnsaved() const { return PartSizesChanged || PartSizesChangedElsewhere; }
  bool HasUnsavedChanges() const {
    return CustomerChanged || PartSizesUnsaved() || MessagesChanged;
  }
  // After a save: nothing of the job is unsaved.
  void ClearChangeFlags() {
    CustomerChanged = PartSizesChanged = MessagesChanged = PartSizesChangedElsewhere = false;
  }

  void ClearJob() {
    customer.Clear();
    job.Clear();
    messages.Clear();
    details.Clear();
  }
};

}  // namespace pw
