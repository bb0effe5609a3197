#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pdf/paper.h"

namespace pw::batch {

// A finished output (a report, a PDF) to FILE, replacing it only once all of
// it is written (a device or a pipe is written through), or to standard
// output for "-". The reason, when it cannot be written: "cannot write
// `what` FILE: ...".
std::optional<std::string> WriteOutput(const std::string& name, std::string_view bytes, std::string_view what);

// --paper's value, or the reason it is not one.
std::optional<std::string> ParsePaper(const std::string& value, std::optional<Paper>& paper);

}  // namespace pw::batch
