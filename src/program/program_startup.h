#pragma once

#include "toolkit/display/message_sink.h"
#include "records/program_state.h"

namespace pw {

// The program's own start-up, once the toolkit has the terminal: the label
// range and change flags reset, the settings files read (Co.set, Op.set,
// Labl.set), the job cleared, the colour palette for the program's own
// colours, and the introduction screen until a key is pressed. A missing
// picture is reported through messages.
void StartProgram(Session& session, MessageSink& messages);

// The version shown on the introduction screen.
inline constexpr char kProgramVersion[] = "1.03";

}  // namespace pw
