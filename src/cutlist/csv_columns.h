#pragma once

#include <string_view>

namespace pw::cutlist {

// The columns as export writes them: the names other tools look for first,
// then this tool's own.
inline constexpr std::string_view kLengthColumn = "Length";
inline constexpr std::string_view kWidthColumn = "Width";
inline constexpr std::string_view kQuantityColumn = "Quantity";
inline constexpr std::string_view kDescriptionColumn = "Description";
inline constexpr std::string_view kKindColumn = "Kind";
inline constexpr std::string_view kValueColumn = "Value";
// Those of the pieces' details, written only for a job that has some.
inline constexpr std::string_view kGrainColumn = "Grain";
inline constexpr std::string_view kEdgeColumnNames[4] = {"Edge L1", "Edge L2", "Edge W1",
                                                         "Edge W2"};
inline constexpr std::string_view kPartCodeColumn = "Part Code";
inline constexpr std::string_view kKeepsGrain = "yes";

// The kinds of row.
inline constexpr std::string_view kSheetKind = "sheet";
inline constexpr std::string_view kPieceKind = "piece";
inline constexpr std::string_view kKerfKind = "kerf";
inline constexpr std::string_view kCostKind = "cost";
inline constexpr std::string_view kBasisKind = "basis";

// The values of a basis row: cost of the pieces' area, or of whole sheets.
inline constexpr std::string_view kActualAreaBasis = "actual area";
inline constexpr std::string_view kSheetsBasis = "sheets";

// Bounds a cut list is held to.
inline constexpr double kLargestMeasure = 999999.99;
inline constexpr int kLargestQuantity = 999;
// The layout cuts piece sizes 1 to 48 only; the job's 49th is never cut.
inline constexpr int kImportedPieceSizes = 48;

}  // namespace pw::cutlist
