#pragma once

#include <cstdint>

#include "records/records.h"
#include "toolkit/entry/field_context.h"

namespace pw {

// The status-line prompts of a piece size's four fields, column 0..3:
// length, height, quantity, description.
extern const char* const kPieceCellPrompts[4];

// The field defaults of the piece sizes' tables: sizes of 7 cells with two
// decimals, 0 to 999999.99.
Field_Context_Record PieceSizeFieldDefaults();

// Sets up and runs the editor of column 0..3 of piece size `piece`, width
// cells wide, with quantities of 0 to most_pieces; an edited value goes into
// the job. Enter Part Sizes and All Part Sizes edit their pieces alike.
void EditPieceCell(JobData& job, int piece, int column, int width, std::int16_t most_pieces);

}  // namespace pw
