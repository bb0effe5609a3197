#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The program's own settings, beyond the records older copies read: one
// readable text file beside Op.set, one "key = value" a line.
inline constexpr std::string_view kProgramSettingsFile = "Panelwise.cfg";

// The lines of the settings file as read, so that a rewrite keeps comments,
// keys this copy does not know and their order; a key set anew goes last.
class ProgramSettings {
 public:
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // A missing key, or a value that does not read as the type or lies
  // outside the bounds, gives the fallback.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  bool Flag(std::string_view key, bool fallback) const;  // yes / no
  long Integer(std::string_view key, long fallback, long lowest, long highest) const;
  double Number(std::string_view key, double fallback, double lowest, double highest) const;

  void SetText(std::string_view key, std::string_view value);
  void SetFlag(std::string_view key, bool value);
  void SetInteger(std::string_view key, long value);
  // The shortest text that reads back as exactly this value.
  void SetNumber(std::string_view key, double value);

  // The file's text from its bytes, and back. A line without "=" is kept as
  // it stands; keys and values lose their surrounding blanks.
  static ProgramSettings FromText(std::string_view text);
  std::string ToText() const;

  bool operator==(const ProgramSettings&) const = default;

 private:
  struct Line {
    std::string key;   // empty for a comment, a blank or an unreadable line
    std::string text;  // the value, or the whole line when key is empty
    bool operator==(const Line&) const = default;
  };
  const Line* Find(std::string_view key) const;

  std::vector<Line> lines_;
};

// A missing file leaves empty settings and returns 0; otherwise 0 or the
// DOS error code, and the settings are left alone on failure.
int LoadProgramSettings(ProgramSettings& settings, std::string_view path = kProgramSettingsFile);
// Replaces the file safely; returns 0 or the DOS error code.
int SaveProgramSettings(const ProgramSettings& settings,
                        std::string_view path = kProgramSettingsFile);

}  // namespace pw
