#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "records/records.h"

namespace pw::batch {

// "YYYY-MM-DD HH:MM:SS" as a clock reading, or the reason it is not one.
std::optional<std::string> ParseNow(std::string_view text, DateTime& now);

// The clock of the printouts: the time given with --now, else the system's.
DateTime PrintingTime(const std::optional<DateTime>& fixed);

// A settings file named on the command line must be there and whole; the
// default one of the current folder may be missing (its record stays zero).
// Returns the reason a named file cannot be used.
std::optional<std::string> LoadCompany(const std::optional<std::string>& name, CompanyInfo& company);
std::optional<std::string> LoadLabels(const std::optional<std::string>& name, LabelSetup& setup);
std::optional<std::string> LoadOperation(const std::optional<std::string>& name,
                                         OperationParameters& operation);

}  // namespace pw::batch
