#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/print_queue.h"

namespace pw::test {

// A print spooler that keeps the jobs it is given; it can be set to take
// no jobs, or to refuse the one it is handed.
class FakePrintQueues final : public PrintQueues {
 public:
  struct Job {
    std::string queue, title, document;
  };

  bool Accepting(const std::string& name, std::string& reason) override {
    asked.push_back(name);
    if (!accepting) reason = name + " not accepting requests";
    return accepting;
  }
  bool Submit(const std::string& name, const std::string& title, std::string_view document,
              std::string& reason) override {
    if (refuse) {
      reason = "lp: The printer or class does not exist.";
      return false;
    }
    jobs.push_back({name, title, std::string(document)});
    return true;
  }

  bool accepting = true;
  bool refuse = false;
  std::vector<std::string> asked;
  std::vector<Job> jobs;
};

}  // namespace pw::test
