/*
 * Keeps a settings file as a list of lines and gives typed access to the keyed ones. Loading goes
 * from bytes through FromText to the list, and saving goes back through ToText to a replaced file.
 * The getters look a key up with Find and convert its text at each call, while the typed setters
 * format their value and pass it to SetText. A line with an empty key is carried along for the
 * rewrite and is invisible to lookups.
 */
#include "records/program_settings.h"

#include <charconv>
#include <cstdint>
#include <span>
#include <system_error>

#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "platform/safe_write.h"

namespace pw {
namespace {

// Far more than any settings file holds; a larger file is not one of ours.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// from_chars may stop early and still report success, so the end is checked too: "12" reads as 12,
// "12 mm" is refused. An empty text or a number too large for T is an error.
template <typename T>
bool ReadWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

const ProgramSettings::Line* ProgramSettings::Find(std::string_view key) const {
  for (const Line& line : lines_) {
    // Kept comments and repeated keys are stored with an empty key, so even a search for an empty
    // key must not match them.
    if (!line.key.empty() && line.key == key) return &line;
  }
  return nullptr;
}

std::string ProgramSettings::Text(std::string_view key, std::string_view fallback) const {
  const Line* line = Find(key);
  return std::string(line != nullptr ? std::string_view(line->text) : fallback);
}

bool ProgramSettings::Flag(std::string_view key, bool fallback) const {
  const Line* line = Find(key);
  if (line == nullptr) return fallback;
  if (line->text == "yes") return true;
  if (line->text == "no") return false;
  return fallback;
}

long ProgramSettings::Integer(std::string_view key, long fallback, long lowest,
                              long highest) const {
  const Line* line = Find(key);
  long value = 0;
  if (line == nullptr || !ReadWhole(line->text, value)) return fallback;
  // A value out of bounds is not moved to the nearest bound: with bounds 0 to 999 and fallback 0,
  // "1000" gives 0, not 999.
  return value >= lowest && value <= highest ? value : fallback;
}

double ProgramSettings::Number(std::string_view key, double fallback, double lowest,
                               double highest) const {
  const Line* line = Find(key);
  double value = 0;
  if (line == nullptr || !ReadWhole(line->text, value)) return fallback;
  // from_chars also reads "nan"; both comparisons are then false, so the fallback is returned.
  return value >= lowest && value <= highest ? value : fallback;
}

void ProgramSettings::SetText(std::string_view key, std::string_view value) {
  // A line end in a value would start a line of its own in the file.
  std::string kept(Trimmed(value));
  for (char& c : kept) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  for (Line& line : lines_) {
    if (line.key == key) {
      line.text = std::move(kept);
      return;
    }
  }
  lines_.push_back({std::string(key), std::move(kept)});
}

void ProgramSettings::SetFlag(std::string_view key, bool value) {
  SetText(key, value ? "yes" : "no");
}

void ProgramSettings::SetInteger(std::string_view key, long value) {
  SetText(key, std::to_string(value));
}

void ProgramSettings::SetNumber(std::string_view key, double value) {
  char text[32];
  // to_chars adds no terminating null, so the length comes from result.ptr. The longest shortest
  // form of a double, such as -2.2250738585072014e-308, takes 24 characters and fits.
  const auto result = std::to_chars(text, text + sizeof text, value);
  SetText(key, std::string_view(text, result.ptr));
}

ProgramSettings ProgramSettings::FromText(std::string_view text) {
  ProgramSettings settings;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The carriage return goes even from lines kept whole, since ToText ends each line with a bare
    // line feed.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = Trimmed(raw);
    // Only the first "=" divides the line, so "a = b=c" gives key "a" and value "b=c".
    const auto equals = line.find('=');
    const std::string_view key = line.starts_with('#') || equals == std::string_view::npos
                                     ? std::string_view()
                                     : Trimmed(line.substr(0, equals));
    if (key.empty()) {
      settings.lines_.push_back({{}, std::string(raw)});
    } else if (settings.Find(key) == nullptr) {
      settings.lines_.push_back({std::string(key), std::string(Trimmed(line.substr(equals + 1)))});
    } else {
      // A key given twice: the first counts, the others are kept as they are.
      settings.lines_.push_back({{}, std::string(raw)});
    }
  }
  return settings;
}

std::string ProgramSettings::ToText() const {
  std::string text;
  for (const Line& line : lines_) {
    // Keyed lines come out in one spacing, whatever they had: "a=1" is written as "a = 1".
    text += line.key.empty() ? line.text : line.key + " = " + line.text;
    text += '\n';
  }
  return text;
}

int LoadProgramSettings(ProgramSettings& settings, std::string_view path) {
  std::vector<std::uint8_t> bytes;
  // One byte more than the limit is asked for, so that an oversized file can be told from one of
  // exactly the limit and is refused instead of being parsed cut short.
  const int code = ReadFileBytes(path, bytes, kLargestSettingsFile + 1);
  if (code == kDosFileNotFound) {
    settings = ProgramSettings();
    return 0;
  }
  if (code != 0) return code;
  if (bytes.size() > kLargestSettingsFile) return kDosReadError;
  settings = ProgramSettings::FromText(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return 0;
}

int SaveProgramSettings(const ProgramSettings& settings, std::string_view path) {
  const std::string text = settings.ToText();
  return SafeWriteFile(path,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace pw
