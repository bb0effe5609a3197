/*
 * Sorts a command's arguments into the job file and pairs of option and value, handing the pairs
 * to the caller's take and stopping at the first problem. An empty result means success.
 */
#include "job_arguments.h"

namespace pw::batch {

ArgumentProblem ParseJobArguments(std::span<const std::string_view> args, std::string& job,
                                  const OptionTaker& take) {
  bool have_job = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // A lone "-" is no option, so it is taken as the job file.
    if (a.size() > 1 && a.starts_with('-')) {
      if (i + 1 >= args.size()) return "option " + std::string(a) + " needs a value";
      // ++i uses up the value, so in "--report -" or "--co -x" the second word is not looked at as
      // an option.
      if (auto problem = take(a, std::string(args[++i]))) return problem;
    } else if (!have_job) {
      job = std::string(a);
      have_job = true;
    } else {
      return "more than one job file given: " + std::string(a);
    }
  }
  if (!have_job) return std::string("no job file given (try --help)");
  return std::nullopt;
}

ArgumentProblem UnknownOption(std::string_view option) {
  return "unknown option " + std::string(option) + " (try --help)";
}

}  // namespace pw::batch
