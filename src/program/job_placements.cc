/*
 * Keeps label printing and layout viewing from using sheets that belong to another job.
 */
#include "program/job_placements.h"

#include "records/placement_file.h"

namespace pw {

bool JobNotLaidOut(const Session& session, MessageSink& messages) {
  if (session.PlacementsAreThisJobs()) return false;
  if (!session.LabelFileOfThisJob().empty()) {
    messages.Display_Message(MessageKind::kErrorNotice, kJobLayoutsNotRestoredNotice);
    return true;
  }
  // Without records there is nothing to mistake for this job's, so the caller goes on.
  if (CountPlacementRecords(kPlacementFileName) <= 0) return false;
  messages.Display_Message(MessageKind::kErrorNotice, kJobNotLaidOutNotice);
  return true;
}

}  // namespace pw
