/*
 * Reads the time given for the printouts and loads the settings records the batch commands share.
 * The three loaders work alike: without a name they load the default file and report nothing; with
 * a name they first let CheckWhole confirm that the file is there and long enough. The check has
 * to come first because the loaders take no error from the load itself. An empty result means
 * success.
 */
#include "report_options.h"

#include <charconv>
#include <cstdint>

#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "records/settings_files.h"

namespace pw::batch {

namespace {

// Digits from..from+count of text as a number within lo..hi.
bool Field(std::string_view text, std::size_t from, std::size_t count, int lo, int hi, int& out) {
  // The length of text is not checked here: from + count must lie within it, which ParseNow
  // ensures first.
  const char* begin = text.data() + from;
  const auto [end, ec] = std::from_chars(begin, begin + count, out);
  // The number must fill the field, so "1:" in a field of two is refused although from_chars reads
  // the 1.
  return ec == std::errc() && end == begin + count && out >= lo && out <= hi;
}

std::optional<std::string> CheckWhole(const std::string& name, std::size_t record_size,
                                      std::string_view what) {
  std::uint64_t size = 0;
  if (const int code = FileSizeOf(name, size)) return "cannot read " + name + ": " + DosErrorText(code);
  // Compares the length alone; a longer file passes and the contents are not looked at.
  if (size < record_size) {
    return name + " is too short for " + std::string(what) + " (" + std::to_string(record_size) + " bytes)";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseNow(std::string_view text, DateTime& now) {
  // The fields are gathered here and copied at the end, so now keeps its value when the text is
  // refused.
  DateTime t;
  // The length is tested first, which keeps the indexes below and the last field, characters 17
  // and 18, within the text.
  const bool shape = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' &&
                     text[13] == ':' && text[16] == ':';
  if (!shape || !Field(text, 0, 4, 1980, 2099, t.year) || !Field(text, 5, 2, 1, 12, t.month) ||
      !Field(text, 8, 2, 1, 31, t.day) || !Field(text, 11, 2, 0, 23, t.hour) ||
      !Field(text, 14, 2, 0, 59, t.minute) || !Field(text, 17, 2, 0, 59, t.second)) {
    return "--now takes \"YYYY-MM-DD HH:MM:SS\", not '" + std::string(text) + "'";
  }
  now = t;
  return std::nullopt;
}

DateTime PrintingTime(const std::optional<DateTime>& fixed) {
  // The system clock is read at the time of the call, and just when no time was fixed.
  return fixed ? *fixed : SystemClock().Now();
}

std::optional<std::string> LoadCompany(const std::optional<std::string>& name, CompanyInfo& company) {
  if (!name) {
    LoadCompanyInfo(company);
    return std::nullopt;
  }
  if (auto reason = CheckWhole(*name, CompanyInfo::kSize, "the company record")) return reason;
  LoadCompanyInfo(company, *name);
  return std::nullopt;
}

std::optional<std::string> LoadLabels(const std::optional<std::string>& name, LabelSetup& setup) {
  if (!name) {
    LoadLabelSetup(setup);
    return std::nullopt;
  }
  if (auto reason = CheckWhole(*name, LabelSetup::kSize, "the label format")) return reason;
  LoadLabelSetup(setup, *name);
  return std::nullopt;
}

std::optional<std::string> LoadOperation(const std::optional<std::string>& name,
                                         OperationParameters& operation) {
  if (!name) {
    LoadOperationParameters(operation);
    return std::nullopt;
  }
  if (auto reason = CheckWhole(*name, OperationParameters::kSize, "the operation parameters")) {
    return reason;
  }
  LoadOperationParameters(operation, *name);
  return std::nullopt;
}

}  // namespace pw::batch
