#pragma once

#include <span>
#include <string_view>

namespace pw::batch {

// Exit codes shared by every command.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;  // the job's checks refused it
inline constexpr int kExitUnusable = 2;  // bad arguments or unreadable/unwritable files

// One command of the tool: its name, a line for the command list, the text
// of its own --help, and what runs it (arguments after the command name).
struct BatchCommand {
  std::string_view name;
  std::string_view summary;
  std::string_view help;
  int (*run)(std::span<const std::string_view> args);
};

// `layout JOB.usr ...`: a printing layout run without a screen.
extern const BatchCommand kLayoutCommand;
// `labels JOB.usr ...`: the labels of a layout run's sheets.
extern const BatchCommand kLabelsCommand;
// `import CUTLIST.csv JOB.usr`, `export JOB.usr CUTLIST.csv`: cut lists.
extern const BatchCommand kImportCommand;
extern const BatchCommand kExportCommand;

}  // namespace pw::batch
