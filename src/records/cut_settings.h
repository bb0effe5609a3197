#pragma once

#include <string_view>

#include "records/program_settings.h"

namespace pw {

// The settings of the cut lists in the program's own settings file.
inline constexpr std::string_view kEdgeTrimKey = "edge_trim";                   // in the job's unit
inline constexpr std::string_view kPrintCutSequenceKey = "print_cut_sequence";  // yes / no
inline constexpr double kMostEdgeTrim = 999;

// None when the key is missing or unreadable: the layouts are then as ever.
inline double EdgeTrim(const ProgramSettings& settings) {
  return settings.Number(kEdgeTrimKey, 0, 0, kMostEdgeTrim);
}

// Off when missing, so the printed pages stay as they were.
inline bool PrintCutSequence(const ProgramSettings& settings) {
  return settings.Flag(kPrintCutSequenceKey, false);
}

}  // namespace pw
