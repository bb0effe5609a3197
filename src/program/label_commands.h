#pragma once

#include "program/program_services.h"
#include "records/program_state.h"

namespace pw {

// The label range of the last layout run (or the retrieved job) as the
// label menu's items choose it, then the labels printed. One sheet and
// "to the end" first ask for the starting sheet ("Starting Page", 1 to
// 100); Esc there keeps the one asked for last.
void PrintAllLabels(Session& session, ProgramServices& services);
void PrintLabelsForOneSheet(Session& session, ProgramServices& services);
void PrintLabelsFromSheetToEnd(Session& session, ProgramServices& services);

}  // namespace pw
