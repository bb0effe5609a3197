#pragma once

#include "records/program_state.h"
#include "toolkit/display/message_sink.h"

namespace pw {

inline constexpr char kJobNotLaidOutNotice[] =
    "This job has no sheet layouts yet. Run a sheet layout first.";
inline constexpr char kJobLayoutsNotRestoredNotice[] =
    "This job's sheet layouts were not restored. Retrieve it again.";

// True, after saying so, when the placement file holds sheet layouts that
// were not made for the job as it stands (another job's, or this one's
// before its part sizes changed), so that nothing takes them as its own, or
// when the job's own could not be restored from its label file.
bool JobNotLaidOut(const Session& session, MessageSink& messages);

}  // namespace pw
