#pragma once

#include "toolkit/display/message_sink.h"
#include "records/records.h"

namespace pw {

// Refuses a job with a sheet or piece size that has one dimension zero and
// the other positive, showing an error notice for each bad sheet size and
// one for the first bad piece. True when the job may be laid out.
bool CheckJobInput(const JobData& job, MessageSink& messages);

}  // namespace pw
