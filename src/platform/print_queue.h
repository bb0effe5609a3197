#pragma once

#include <string>
#include <string_view>

namespace pw {

// A queue of the system's print spooler, reached through its own clients.
// Abstract so tests can put a fake queue in its place; the real one is
// SpoolerQueues.
class PrintQueues {
 public:
  virtual ~PrintQueues() = default;

  // Whether queue `name` takes jobs now; the reason when it does not.
  virtual bool Accepting(const std::string& name, std::string& reason) = 0;

  // Hands `document` (a PDF) to queue `name` as one job titled `title`.
  // False, with the reason, when the queue did not take it.
  virtual bool Submit(const std::string& name, const std::string& title, std::string_view document,
                      std::string& reason) = 0;
};

// The spooler's clients lpstat and lp, found on PATH and run without a
// shell (their arguments as given, never parsed), in a session of their
// own so that they never read the terminal, with their messages in
// English. A client that does not answer in time is stopped.
class SpoolerQueues final : public PrintQueues {
 public:
  explicit SpoolerQueues(int answer_timeout_ms = 60000) : timeout_ms_(answer_timeout_ms) {}

  bool Accepting(const std::string& name, std::string& reason) override;
  bool Submit(const std::string& name, const std::string& title, std::string_view document,
              std::string& reason) override;

 private:
  int timeout_ms_;
};

}  // namespace pw
