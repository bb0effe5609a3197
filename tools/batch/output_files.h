#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pdf/paper.h"

namespace pw::batch {

// A finished output (a report, a PDF, a cut list) to FILE, replacing it only
// once all of it is written, or to standard output for "-". A link is
// followed to the file it names; a device, a pipe or an open stream such as
// /dev/stdout is written through. The reason, when it cannot be written:
// "cannot write `what` FILE: ...".
std::optional<std::string> WriteOutput(const std::string& name, std::string_view bytes, std::string_view what);

// "cannot write `what` FILE: " and why, for the DOS error `code` (`what` may
// be empty).
std::string CannotWrite(std::string_view what, std::string_view name, int code);

// --paper's value, or the reason it is not one.
std::optional<std::string> ParsePaper(const std::string& value, std::optional<Paper>& paper);

}  // namespace pw::batch
