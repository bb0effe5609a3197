#pragma once

#include "records/program_state.h"

namespace pw {

// The cut list commands of the File pull-down. Each asks for a .csv file
// with the file-name prompt and reports what goes wrong on the screen; the
// job in memory is never half changed.

// Reads a cut list into the job: asks what the list leaves open (material,
// unit, sheet), shows every refused row and then changes nothing, or
// replaces the pieces (and the stock and settings the list gives) after
// asking when the part sizes hold unsaved changes, and shows the notes.
void ImportCutListFile(Session& session);

// Writes the job's stock, settings and pieces as a cut list, asking before
// an existing file is replaced.
void ExportCutListFile(Session& session);

}  // namespace pw
