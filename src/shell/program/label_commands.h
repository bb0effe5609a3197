#pragma once

#include "shell/program/program_services.h"
#include "shell/program_state.h"

namespace pw {

// The label range of the last layout run (or the retrieved job) as the
// label menu's items choose it, then the labels printed.
void PrintAllLabels(Session& session, ProgramServices& services);
void PrintLabelsForOneSheet(Session& session, ProgramServices& services);
void PrintLabelsFromSheetToEnd(Session& session, ProgramServices& services);

// The "Starting Page" prompt: LabelFirstSheet, 1..100; Esc keeps it.
void AskStartingPage(Session& session);

}  // namespace pw
