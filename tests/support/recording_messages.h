#pragma once

#include <deque>
#include <string>
#include <vector>

#include "toolkit/display/message_sink.h"

namespace pw::test {

// A MessageSink that notes every message and answers from a queue
// (0 once the queue is empty).
class RecordingMessages : public MessageSink {
 public:
  struct Shown {
    MessageKind kind;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  char Display_Message(MessageKind kind, std::string_view text) override;

  std::vector<Shown> shown;
  std::deque<char> answers;
};

}  // namespace pw::test
