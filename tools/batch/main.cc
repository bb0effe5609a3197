// panelwise-batch: the program's work without its screens, for scripts.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "batch_commands.h"
#include "platform/termination_signals.h"

namespace {

using pw::batch::BatchCommand;

// Add a command here; its help and the command list follow from the entry.
const BatchCommand* const kCommands[] = {&pw::batch::kLayoutCommand, &pw::batch::kLabelsCommand,
                                         &pw::batch::kImportCommand, &pw::batch::kExportCommand};

// Names and summaries are printed with an explicit length because a string_view need not end in a
// zero byte.
void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage: panelwise-batch COMMAND [ARGUMENTS]\n\ncommands:\n");
  for (const BatchCommand* c : kCommands)
    std::fprintf(to, "  %-10.*s %.*s\n", static_cast<int>(c->name.size()), c->name.data(),
                 static_cast<int>(c->summary.size()), c->summary.data());
  std::fprintf(to, "\n'panelwise-batch COMMAND --help' explains a command.\n");
}

}  // namespace

// Prepares file-size and termination handling before a command can write output, then picks the
// command by its exact name and returns that command's own exit code.
int main(int argc, char** argv) {
  pw::TreatFileSizeLimitAsWriteError();
  std::string error;
  if (!pw::RemoveUnfinishedOutputsOnTermination(&error)) {
    std::fprintf(stderr, "panelwise-batch: %s\n", error.c_str());
    return pw::batch::kExitUnusable;
  }
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // Must come before args[0] is read. Help that was asked for goes to stdout with kExitDone; a
  // missing command gets the same text on stderr with kExitUnusable.
  if (args.empty()) {
    PrintUsage(stderr);
    return pw::batch::kExitUnusable;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(stdout);
    return pw::batch::kExitDone;
  }
  for (const BatchCommand* c : kCommands) {
    if (args[0] != c->name) continue;
    const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
    // A help flag anywhere after the command wins, so "COMMAND x --help" prints the help and runs
    // nothing.
    for (std::string_view a : rest)
      if (a == "--help" || a == "-h") {
        std::fwrite(c->help.data(), 1, c->help.size(), stdout);
        return pw::batch::kExitDone;
      }
    return c->run(rest);
  }
  std::fprintf(stderr, "panelwise-batch: unknown command '%.*s' (try --help)\n",
               static_cast<int>(args[0].size()), args[0].data());
  return pw::batch::kExitUnusable;
}
