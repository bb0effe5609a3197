#pragma once

#include <cstdint>
#include <string>

#include "records/piece_details.h"
#include "records/records.h"
#include "records/layout_search_choice.h"
#include "records/program_settings.h"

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
  bool PrintToPrinter = false;
  bool FractionalFormat = false;
  std::int16_t LabelFirstSheet = 1;
  std::int16_t LabelLastSheet = 1;
  // The job data file last retrieved or saved; empty for a job never saved.
  std::string JobFileName;

  void ClearJob() {
    customer.Clear();
    job.Clear();
    messages.Clear();
    details.Clear();
  }
};

}  // namespace pw
