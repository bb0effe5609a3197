#pragma once

#include "records/program_state.h"
#include "toolkit/display/message_sink.h"

namespace pw {

inline constexpr char kJobNotLaidOutNotice[] =
    "This job has no sheet layouts yet. Run a sheet layout first.";

// True, after saying so, when the placement file holds sheet layouts that
// were not made for the job as it stands (another job's, or this one's
// before its part sizes changed), so that nothing takes them as its own.
bool JobNotLaidOut(const Session& session, MessageSink& messages);

}  // namespace pw
